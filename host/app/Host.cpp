#include "Host.h"

#include "AfterFirstFrame.h"
#include "PanelHost.h"
#include "Records.h"
#include "connection/ConnectionChecks.h"
#include "connection/ModemController.h"
#include "connection/ModemDialogs.h"
#include "connection/Reconnector.h"
#include "pages/charge/ChargePage.h"
#include "pages/charge/UsagePanel.h"
#include "pages/phonebook/PhonebookPage.h"
#include "pages/settings/DesktopSection.h"
#include "pages/settings/GeneralSection.h"
#include "pages/settings/ProfilesSection.h"
#include "pages/settings/SettingsPage.h"
#include "pages/sms/SmsPage.h"
#include "panel/PanelPage.h"
#include "panel/PanelStyle.h"
#include "process/LanguageManager.h"
#include "services/DialupService.h"
#include "services/MainFrameService.h"
#include "services/MainMenuService.h"
#include "services/MainToolbarService.h"
#include "services/StatusBarService.h"
#include "window/ConnectionIndicator.h"
#include "window/ConnectionStatusLabel.h"
#include "window/HelpMenuActions.h"
#include "window/HelpWindow.h"
#include "window/MainWindow.h"
#include "window/ModulePage.h"
#include "window/OutsideText.h"
#include "window/TrayIcon.h"

#include <ConnectionProfile.h>
#include <ContactStore.h>
#include <CustomizationFile.h>
#include <Database.h>
#include <SimulatedBackend.h>
#include <StandardConfigParse.h>
#include <SystemBackend.h>
#include <UsageAllowance.h>
#include <UsageRecorder.h>
#include <UsageStore.h>

#include <plugin/Core.h>
#include <plugin/PanelNames.h>

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>

#include <cstdio>

// The resources sit in a static library, whose objects are linked only when referred to.
static void initResources()
{
    Q_INIT_RESOURCE(dialharbor);
}

Host::Host(const HostOptions& options, QObject* parent)
    : QObject(parent)
    , m_options(options)
{
}

Host::~Host()
{
    // Nothing said on the desktop about the program's own end.
    m_notifier.reset();
    m_reconnector.reset();
    m_tray.reset();
    if (m_panel)
        m_panel->destroy();
    // The panel goes with the page it was placed on, while the code of its widgets is loaded.
    m_window.reset();
    m_panel.reset();
    if (Startup::GetPluginContainer() == &m_container)
        Startup::SetPluginContainer(nullptr);
    CommonUtils::SetUnopenedUrlHandler({});
    if (!m_options.pluginPath.isEmpty())
        CommonUtils::SetPluginLibraryPath(QString());
}

bool Host::start()
{
    initResources();
    usePanelStyle();
    // Init already asks for the panel's captions.
    startLanguage();
    if (!m_options.pluginPath.isEmpty())
        CommonUtils::SetPluginLibraryPath(m_options.pluginPath);

    createServices();
    // Creating the plugin's object already looks up the main menu.
    Startup::SetPluginContainer(&m_container);
    m_panel = std::make_unique<PanelHost>(m_window->panelPage(), m_style);
    if (!m_panel->start()) {
        m_error = m_panel->errorString();
        return false;
    }
    if (m_options.startConnected)
        m_dialup->simulation()->connectNow();
    for (const ModuleCatalog::Module module : ModuleCatalog::modules()) {
        if (ModuleCatalog::objectName(module) == m_options.page)
            m_mainToolbar->showModule(module);
    }
    return true;
}

void Host::reportError() const
{
    std::fprintf(stderr, "dialharbor: %s\n", qUtf8Printable(m_error));
    const QString platform = QGuiApplication::platformName();
    if (m_options.screenshotFile.isEmpty() && platform != QLatin1String("offscreen")
        && platform != QLatin1String("minimal")) {
        // The error may quote a file's path or the plugin loader's words.
        QMessageBox box(QMessageBox::Critical, MainWindow::productName(), m_error);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
}

bool Host::saveScreenshot(const QString& fileName)
{
    m_window->show();
    // Layouts, polishing and the panel's fitting all arrive as posted events.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    if (!m_window->grab().save(fileName, "PNG")) {
        m_error = tr("The screenshot %1 could not be written.").arg(fileName);
        return false;
    }
    return true;
}

void Host::chooseLanguage(const QString& code)
{
    if (!m_languages->setLanguage(code)) {
        m_statusBar->showMessage(m_languages->errorString());
        m_window->setCurrentLanguage(m_languages->language());
        if (m_settingsPage)
            m_settingsPage->general()->setCurrentLanguage(m_languages->language());
        return;
    }
    retranslate();
    // Said once: the language works all the same, only the next start will not know it.
    if (!LanguageManager::rememberLanguage(code) && !m_settingsErrorShown) {
        m_settingsErrorShown = true;
        m_statusBar->showMessage(
            tr("Your settings cannot be saved in %1.")
                .arg(QDir::toNativeSeparators(LanguageManager::settingsFileName())));
    }
}

void Host::fulfil(const QStringList& arguments)
{
    HostOptions wish;
    QString message;
    if (HostOptions::parse(arguments, wish, message) == HostOptions::Outcome::Run
        && !wish.language.isEmpty() && wish.language != m_languages->language())
        chooseLanguage(wish.language);
    TrayIcon::bringToFront(m_window.get());
}

void Host::quit()
{
    if (m_tray)
        m_tray->allowClose();
    if (m_window)
        m_window->close();
    emit quitRequested();
}

void Host::showUnopenedUrl(const QString& address)
{
    // Not modal: the address stays there to be copied while the user gets a browser.
    auto* message = new QMessageBox(QMessageBox::Warning, tr("No web browser"),
        tr("No web browser could be started for this address. You can copy it and open it "
           "yourself:"),
        QMessageBox::Close, m_window.get());
    message->setObjectName(QStringLiteral("unopenedUrlMessage"));
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->setInformativeText(address);
    message->setTextFormat(Qt::PlainText);
    // The address comes from the customization file; QMessageBox shows its informative text as
    // markup where it looks like some.
    if (auto* label = message->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        label->setTextFormat(Qt::PlainText);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    message->setWindowModality(Qt::NonModal);
    message->show();
}

void Host::showHome()
{
    // As when the panel was first placed: the panel in view, no status bar.
    m_mainFrame->SetMainPanelShown(true);
    m_statusBar->SetStatusBarShown(false);
}

SettingsPage* Host::settingsPage()
{
    m_mainToolbar->page(ModuleCatalog::Module::Settings)->ensureContent();
    return m_settingsPage;
}

SmsPage* Host::smsPage()
{
    m_mainToolbar->page(ModuleCatalog::Module::Sms)->ensureContent();
    return m_smsPage;
}

PhonebookPage* Host::phonebookPage()
{
    m_mainToolbar->page(ModuleCatalog::Module::Phonebook)->ensureContent();
    return m_phonebookPage;
}

QString Host::customizedApn()
{
    const QString apn = StandardConfigParse(QLatin1String(CustomizationFile::Path))
                            .getInfoValue(QLatin1String(CustomizationFile::DefaultApn))
                            .trimmed();
    return ConnectionProfile::apnError(apn).isEmpty() ? apn : QString();
}

void Host::followWindowShown(bool shown)
{
    // The traffic is read every second while the window shows it, else only as often as the
    // usage record needs it.
    m_dialup->setTrafficInterval(shown ? 1000 : UsageRecorder::DefaultInterval);
    if (auto* indicator = m_window->findChild<ConnectionIndicator*>())
        indicator->setShown(shown);
}

void Host::usePanelStyle()
{
    // One style for the process: a later host in it takes the one there is.
    m_style = qobject_cast<PanelStyle*>(QApplication::style());
    if (m_style)
        return;
    auto* style = new PanelStyle(QApplication::style());
    QApplication::setStyle(style); // the application owns it
    m_style = style;
}

void Host::startLanguage()
{
    m_languages = std::make_unique<LanguageManager>(m_options.translationsPath);
    m_languages->start(m_options.language);
}

void Host::createServices()
{
    m_dialup = std::make_unique<DialupService>();
    m_records = std::make_unique<Records>(m_dialup.get());
    connect(m_records.get(), &Records::allowanceWarning, this, &Host::showAllowanceWarning);
    m_dialup->simulation()->setStepInterval(m_options.stepInterval);

    m_window = std::make_unique<MainWindow>();
    m_window->resize(
        m_options.windowSize.isValid() ? m_options.windowSize : MainWindow::defaultSize());
    m_window->setCurrentLanguage(m_languages->language());
    m_mainToolbar
        = std::make_unique<MainToolbarService>(m_window->mainToolBar(), m_window->stack());
    m_mainMenu = std::make_unique<MainMenuService>(m_window.get());
    m_statusBar = std::make_unique<StatusBarService>(m_window->statusBar());
    m_mainFrame = std::make_unique<MainFrameService>(m_window->stack(), m_window->panelPage());
    startModem();
    m_connectionChecks
        = std::make_unique<ConnectionChecks>(m_dialup.get(), m_modem.get(), m_window.get());
    m_connectionChecks->setAllowance([this] { return m_records->allowance(); });
    createPages();
    QList<QAction*> moduleActions;
    for (const ModuleCatalog::Module module : ModuleCatalog::modules())
        moduleActions.append(m_mainToolbar->action(module));
    m_window->addModuleActions(moduleActions);
    m_window->setConnectionIndicator(new ConnectionIndicator(m_dialup.get()));
    m_window->setConnectionState(m_dialup->state());
    connect(m_dialup.get(), &DialupService::stateChanged, m_window.get(),
        &MainWindow::setConnectionState);
    // In front of the separator above "About".
    m_helpMenuActions = std::make_unique<HelpMenuActions>(
        m_window->helpMenu(), m_window->helpMenu()->actions().value(0));
    m_connectionStatus = new ConnectionStatusLabel(m_dialup.get(), m_window->statusBar());
    m_window->statusBar()->addPermanentWidget(m_connectionStatus);
    m_window->setStatusBarShown(m_statusBar->isStatusBarShown());

    m_container.add(MainToolbarService::Clsid, MainToolbarService::Code, m_mainToolbar.get());
    m_container.add(MainMenuService::Clsid, MainMenuService::Code, m_mainMenu.get());
    m_container.add(StatusBarService::Clsid, StatusBarService::Code, m_statusBar.get());
    m_container.add(MainFrameService::Clsid, MainFrameService::Code, m_mainFrame.get());
    m_container.add(DialupService::Clsid, DialupService::Code, m_dialup.get());

    CommonUtils::SetUnopenedUrlHandler(
        [this](const QString& address) { showUnopenedUrl(address); });

    MainWindow* window = m_window.get();
    connect(window, &MainWindow::homeRequested, this, &Host::showHome);
    connect(
        window, &MainWindow::connectRequested, m_dialup.get(), &DialupService::ConnectOrDisconnect);
    connect(window, &MainWindow::cancelConnectRequested, m_dialup.get(),
        &DialupService::cancelConnecting);
    // From the menu or F1: the topic of the page in view.
    connect(m_helpMenuActions.get(), &HelpMenuActions::helpRequested, this, [this] {
        m_mainMenu->ShowHelp();
        std::optional<ModuleCatalog::Module> shown;
        for (const ModuleCatalog::Module module : ModuleCatalog::modules()) {
            if (m_window->stack()->currentWidget() == m_mainToolbar->page(module))
                shown = module;
        }
        m_mainMenu->helpWindow()->showPageTopic(shown);
    });
    connect(window, &MainWindow::statusBarRequested, m_statusBar.get(),
        &StatusBarService::SetStatusBarShown);
    connect(window, &MainWindow::languageRequested, this, &Host::chooseLanguage);
    connect(m_statusBar.get(), &StatusBarService::statusBarShownChanged, window,
        &MainWindow::setStatusBarShown);
    connect(m_mainToolbar.get(), &MainToolbarService::unknownModule, this,
        [this](const QString& title) {
            m_statusBar->showMessage(tr("There is no module named “%1”.").arg(title));
        });
    connect(m_dialup.get(), &DialupService::connectedChanged, this, [this] {
        if (m_panel)
            m_panel->notify(NotifyCode::ConnectionChanged);
    });
    // One rule however a page is reached (panel, toolbar, keyboard, --page): the module pages
    // show the status bar, the panel's page does without.
    connect(m_window->stack(), &QStackedWidget::currentChanged, this, [this] {
        m_statusBar->SetStatusBarShown(m_window->stack()->currentWidget() != m_window->panelPage());
    });
    connect(window, &MainWindow::quitRequested, this, &Host::quit);
    if (m_options.screenshotFile.isEmpty())
        startDesktop();
}

void Host::startDesktop()
{
    m_reconnector = std::make_unique<Reconnector>(m_dialup.get());
    m_reconnector->setSettings(Reconnector::loadSettings());
    m_reconnector->setBarrier([this]() -> QString {
        UsageAllowance* allowance = m_records ? m_records->allowance() : nullptr;
        if (allowance
            && allowance->percentUsed(m_dialup->usesSimulation()
                       ? QLatin1String(UsageStore::Simulated)
                       : QLatin1String(UsageStore::System),
                   QDate::currentDate())
                >= 100)
            return tr("the data allowance for this period is used up.");
        return QString();
    });
    connect(
        m_reconnector.get(), &Reconnector::said, m_statusBar.get(), &StatusBarService::showMessage);
    connect(m_dialup.get(), &DialupService::linkLost, this, [this](const QString& reason) {
        m_statusBar->showMessage(reason.isEmpty() ? tr("The connection was lost.") : reason);
        if (m_notifier)
            m_notifier->notifyLinkLost(reason);
    });
    connect(
        m_dialup.get(), &DialupService::unlockRequired, this, [this](ModemBackend::Unlock kind) {
            if (m_notifier)
                m_notifier->notifySimLocked(kind);
        });

    m_tray = std::make_unique<TrayIcon>(m_dialup.get(), m_window.get());
    connect(m_tray.get(), &TrayIcon::messagesRequested, this,
        [this] { m_mainToolbar->showModule(ModuleCatalog::Module::Sms); });
    connect(m_tray.get(), &TrayIcon::quitRequested, this, &Host::quit);
    connect(m_tray.get(), &TrayIcon::windowShownChanged, this, &Host::followWindowShown);
    connect(
        m_tray.get(), &TrayIcon::keptRunning, m_statusBar.get(), &StatusBarService::showMessage);
}

void Host::startNotifier()
{
    if (!m_options.screenshotFile.isEmpty() || m_notifier)
        return;
    m_notifier = std::make_unique<DesktopNotifier>();
    m_notifier->setShownInWindow(
        [this](DesktopNotifier::Topic topic) { return isShownInWindow(topic); });
    connect(m_notifier.get(), &DesktopNotifier::activated, this, &Host::openNote);
}

bool Host::isShownInWindow(DesktopNotifier::Topic topic) const
{
    if (!m_window || !m_window->isVisible() || m_window->isMinimized()
        || !m_window->isActiveWindow())
        return false;
    const QWidget* current = m_window->stack()->currentWidget();
    switch (topic) {
    case DesktopNotifier::Topic::Message:
        return current == m_mainToolbar->page(ModuleCatalog::Module::Sms);
    case DesktopNotifier::Topic::Allowance:
        return current == m_mainToolbar->page(ModuleCatalog::Module::Charge);
    case DesktopNotifier::Topic::LinkLost:
    case DesktopNotifier::Topic::SimLocked:
        // The toolbar's indicator and the PIN dialog show them on every page.
        return true;
    }
    return false;
}

void Host::openNote(DesktopNotifier::Topic topic, const QString& target)
{
    TrayIcon::bringToFront(m_window.get());
    switch (topic) {
    case DesktopNotifier::Topic::Message:
        m_mainToolbar->showModule(ModuleCatalog::Module::Sms);
        smsPage()->open(target);
        break;
    case DesktopNotifier::Topic::Allowance:
        m_mainToolbar->showModule(ModuleCatalog::Module::Charge);
        break;
    case DesktopNotifier::Topic::LinkLost:
    case DesktopNotifier::Topic::SimLocked:
        break;
    }
}

SettingsPage* Host::createSettingsPage(QWidget* parent)
{
    m_settingsPage = new SettingsPage(m_dialup.get(), parent);
    const QString customized = customizedApn();
    m_settingsPage->profiles()->setDefaultApn(
        customized.isEmpty() ? ModemSettings::apn() : customized);
    GeneralSection* general = m_settingsPage->general();
    general->setCurrentLanguage(m_languages->language());
    general->setCurrentModem(m_modem->choice());
    general->setModemChoiceEnabled(m_dialup->state() == DialupService::State::Disconnected);
    connect(m_settingsPage, &SettingsPage::viewRequested, this,
        [this] { m_mainToolbar->showModule(ModuleCatalog::Module::Settings); });
    connect(general, &GeneralSection::languageRequested, this, &Host::chooseLanguage);
    connect(general, &GeneralSection::modemRequested, this, &Host::chooseModem);
    auto* desktop = new DesktopSection(general);
    general->addSection(desktop);
    connect(desktop, &DesktopSection::reconnectSettingsChanged, this,
        [this](const Reconnector::Settings& settings) {
            if (m_reconnector)
                m_reconnector->setSettings(settings);
        });
    connect(m_languages.get(), &LanguageManager::languageChanged, general,
        &GeneralSection::setCurrentLanguage);
    return m_settingsPage;
}

void Host::createPages()
{
    m_mainToolbar->page(ModuleCatalog::Module::Settings)
        ->setContentFactory([this](QWidget* parent) { return createSettingsPage(parent); });
    m_mainToolbar->page(ModuleCatalog::Module::Charge)->setContentFactory([this](QWidget* parent) {
        m_records->open();
        auto* charge = new ChargePage(m_dialup.get(), parent);
        charge->setUsagePanel(new UsagePanel(m_dialup.get(), m_records->usage(),
            m_records->allowance(), m_records->recorder(), m_records->database()->errorString()));
        return charge;
    });

    // In a window smaller than they need, the pages scroll rather than hold the window large.
    const auto scrolling = [](QWidget* page, QWidget* parent) {
        auto* area = new QScrollArea(parent);
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(true);
        area->setWidget(page);
        return area;
    };
    m_mainToolbar->page(ModuleCatalog::Module::Sms)
        ->setContentFactory([this, scrolling](QWidget* parent) {
            m_records->open();
            m_smsPage = new SmsPage(m_dialup.get(), m_records->contacts(),
                m_records->messageReads(), m_records->messageSentTimes());
            connect(m_smsPage, &SmsPage::unreadCountChanged, this, &Host::showUnreadCount);
            connect(m_smsPage, &SmsPage::messageReceived, this,
                [this](const QString& id, const QString& sender) {
                    m_statusBar->showMessage(
                        tr("New message from %1").arg(OutsideText::isolated(sender)));
                    if (m_notifier && m_smsPage->messaging())
                        m_notifier->notifyMessage(
                            id, sender, m_smsPage->messaging()->message(id).text);
                });
            showUnreadCount(m_smsPage->unreadCount());
            return scrolling(m_smsPage, parent);
        });
    m_mainToolbar->page(ModuleCatalog::Module::Phonebook)
        ->setContentFactory([this, scrolling](QWidget* parent) {
            m_records->open();
            m_phonebookPage = new PhonebookPage(m_records->database(), m_records->contacts());
            connect(
                m_phonebookPage, &PhonebookPage::writeMessage, this, [this](const QString& number) {
                    m_mainToolbar->showModule(ModuleCatalog::Module::Sms);
                    smsPage()->compose(number);
                });
            return scrolling(m_phonebookPage, parent);
        });
}

void Host::show()
{
    // Before show(), which may paint at once.
    m_afterFirstFrame
        = std::make_unique<AfterFirstFrame>(m_window.get(), [this] { startTheRest(); });
    if (m_tray && m_tray->show() && m_options.minimized) {
        // In the tray no frame comes: the rest starts after a second.
        followWindowShown(false);
        return;
    }
    if (m_options.minimized)
        m_window->showMinimized();
    else
        m_window->show();
}

void Host::showUnreadCount(int count)
{
    m_mainToolbar->setCount(ModuleCatalog::Module::Sms, count);
    if (m_tray)
        m_tray->setUnreadCount(count);
    // The longer entry must not push the connection indicator out of the toolbar.
    m_window->keepToolBarWhole();
}

void Host::startTheRest()
{
    if (m_reconnector) {
        // Connecting at the start waits until the modem in use is known: the system's once it
        // has looked for its modem.
        if (m_modem->choice() == ModemSettings::Choice::Simulated) {
            m_reconnector->start();
        } else {
            connect(m_modem.get(), &ModemController::systemBackendChanged, m_reconnector.get(),
                [this](SystemBackend* system) {
                    connect(system, &SystemBackend::settled, m_reconnector.get(),
                        &Reconnector::start, Qt::QueuedConnection);
                });
        }
    }
    m_panel->keepWholeInEveryLanguage(m_languages->directory());
    // Each step in a turn of its own, so that the window paints between them; the phonebook
    // is read on a thread of its own.
    QTimer::singleShot(0, this, [this] {
        m_records->open();
        if (ContactStore* contacts = m_records->contacts())
            contacts->prepareIndex();
        // The other pages are built when opened: the SMS page keeps the read state of the
        // messages, from which the toolbar counts the unread ones and the status bar tells of
        // new ones.
        QTimer::singleShot(0, this, [this] {
            smsPage();
            // None of the pages built may need more room than the window allows; a page built
            // later is measured when it is shown.
            m_window->keepToolBarWhole();
            connect(m_mainToolbar.get(), &MainToolbarService::moduleShown, m_window.get(),
                &MainWindow::keepToolBarWhole);
            // Once the page is there to tell of new messages; before the system bus, whose
            // connecting holds Qt's bus manager, which the session bus's needs too.
            startNotifier();
            m_modem->startBus();
        });
    });
}

Database* Host::database()
{
    m_records->open();
    return m_records->database();
}

ContactStore* Host::contacts()
{
    m_records->open();
    return m_records->contacts();
}

void Host::showAllowanceWarning(const QString& text)
{
    m_statusBar->showMessage(text);
    // Once per period, and without stopping the window: the link goes on meanwhile.
    auto* box = new QMessageBox(
        QMessageBox::Warning, tr("Data allowance"), text, QMessageBox::Ok, m_window.get());
    box->setObjectName(QStringLiteral("allowanceWarning"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
    if (m_notifier)
        m_notifier->notifyAllowance(text);
}

void Host::startModem()
{
    m_modem = std::make_unique<ModemController>(m_dialup.get());
    m_modemDialogs = std::make_unique<ModemDialogs>(
        m_modem.get(), m_dialup.get(), m_statusBar.get(), m_window.get());
    m_modem->setApn(ModemSettings::startApn(m_options.apn));
    const ModemSettings::Choice choice
        = ModemSettings::startChoice(m_options.modem, !m_options.screenshotFile.isEmpty());
    m_modem->setChoice(choice);
    m_window->setCurrentModem(choice);
    connect(
        m_modem.get(), &ModemController::choiceChanged, this, [this](ModemSettings::Choice chosen) {
            m_window->setCurrentModem(chosen);
            if (m_settingsPage)
                m_settingsPage->general()->setCurrentModem(chosen);
        });

    MainWindow* window = m_window.get();
    connect(window, &MainWindow::modemRequested, this, &Host::chooseModem);
    connect(m_dialup.get(), &DialupService::stateChanged, window,
        [this, window](DialupService::State state) {
            window->setModemChoiceEnabled(state == DialupService::State::Disconnected);
            if (m_settingsPage)
                m_settingsPage->general()->setModemChoiceEnabled(
                    state == DialupService::State::Disconnected);
        });
}

void Host::chooseModem(ModemSettings::Choice choice)
{
    if (!ModemSettings::setChoice(choice))
        m_statusBar->showMessage(tr("The choice of modem could not be saved."));
    m_modem->setChoice(choice);
}

void Host::retranslate()
{
    m_window->retranslate();
    m_window->setCurrentLanguage(m_languages->language());
    m_mainToolbar->retranslate();
    m_mainMenu->retranslate();
    m_helpMenuActions->retranslate();
    m_statusBar->clearMessage();
    if (m_connectionStatus)
        m_connectionStatus->retranslate();
    if (m_tray)
        m_tray->retranslate();
    if (auto* indicator = m_window->findChild<ConnectionIndicator*>())
        indicator->retranslate();
    m_window->keepToolBarWhole();
    if (m_panel)
        m_panel->notify(NotifyCode::LanguageChanged);
}
