#include "Host.h"

#include "AfterFirstFrame.h"
#include "Desktop.h"
#include "LanguageSwitch.h"
#include "ModulePages.h"
#include "Notices.h"
#include "PanelHost.h"
#include "Records.h"
#include "connection/ConnectionChecks.h"
#include "connection/ModemController.h"
#include "connection/ModemDialogs.h"
#include "panel/PanelPage.h"
#include "panel/PanelStyle.h"
#include "process/HandOver.h"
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
#include "window/Screenshot.h"
#include "window/TrayIcon.h"

#include <ContactStore.h>
#include <SimulatedBackend.h>

#include <plugin/Core.h>
#include <plugin/PanelNames.h>

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>

#include <cstdio>

// The resources sit in a static library, whose objects are linked only when referred to.
static void initResources()
{
    // The macro declares a function of the global namespace, so it cannot be used inside a
    // namespace. That is why this wrapper stands outside the anonymous one below.
    Q_INIT_RESOURCE(dialharbor);
}

Host::Host(const HostOptions& options, QObject* parent)
    : QObject(parent)
    , m_options(options)
{
}

Host::~Host()
{
    m_desktop.reset();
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
    wire();
    // Creating the plugin's object already looks up the main menu.
    Startup::SetPluginContainer(&m_container);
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
    Screenshot screenshot(m_window.get());
    // Only a system's modem that is wanted connects to the bus for the picture.
    if (m_modem->systemBackend()) {
        screenshot.awaitReady();
        connect(m_modem.get(), &ModemController::systemSettled, &screenshot, &Screenshot::ready);
        m_modem->startBus();
    }
    if (!screenshot.save(fileName)) {
        m_error = screenshot.errorString();
        return false;
    }
    return true;
}

void Host::quit()
{
    if (m_desktop)
        m_desktop->tray()->allowClose();
    if (m_window)
        m_window->close();
    emit quitRequested();
}

void Host::showHome()
{
    // As when the panel was first placed: the panel in view, no status bar.
    m_mainFrame->SetMainPanelShown(true);
    m_statusBar->SetStatusBarShown(false);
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
    m_panel = std::make_unique<PanelHost>(m_window->panelPage(), m_style);
    m_notices = std::make_unique<Notices>(m_window.get(), m_statusBar.get());
    m_pages = std::make_unique<ModulePages>(m_window.get(), m_mainToolbar.get(), m_statusBar.get(),
        m_dialup.get(), m_modem.get(), m_languages.get(), m_records.get());
    QList<QAction*> moduleActions;
    for (const ModuleCatalog::Module module : ModuleCatalog::modules())
        moduleActions.append(m_mainToolbar->action(module));
    m_window->addModuleActions(moduleActions);
    m_window->setConnectionIndicator(new ConnectionIndicator(m_dialup.get()));
    m_window->setConnectionState(m_dialup->state());
    // In front of the separator above "About".
    m_helpMenuActions = std::make_unique<HelpMenuActions>(
        m_window->helpMenu(), m_window->helpMenu()->actions().value(0));
    auto* connectionStatus = new ConnectionStatusLabel(m_dialup.get(), m_window->statusBar());
    m_window->statusBar()->addPermanentWidget(connectionStatus);
    m_window->setStatusBarShown(m_statusBar->isStatusBarShown());

    m_container.add(MainToolbarService::Clsid, MainToolbarService::Code, m_mainToolbar.get());
    m_container.add(MainMenuService::Clsid, MainMenuService::Code, m_mainMenu.get());
    m_container.add(StatusBarService::Clsid, StatusBarService::Code, m_statusBar.get());
    m_container.add(MainFrameService::Clsid, MainFrameService::Code, m_mainFrame.get());
    m_container.add(DialupService::Clsid, DialupService::Code, m_dialup.get());

    if (m_options.screenshotFile.isEmpty()) {
        m_desktop = std::make_unique<Desktop>(m_window.get(), m_mainToolbar.get(),
            m_statusBar.get(), m_dialup.get(), m_modem.get(), m_records.get(), m_pages.get());
    }
    LanguageSwitch::Parts retranslated;
    retranslated.window = m_window.get();
    retranslated.toolbar = m_mainToolbar.get();
    retranslated.menu = m_mainMenu.get();
    retranslated.helpMenu = m_helpMenuActions.get();
    retranslated.statusBar = m_statusBar.get();
    retranslated.connectionStatus = connectionStatus;
    retranslated.tray = m_desktop ? m_desktop->tray() : nullptr;
    retranslated.panel = m_panel.get();
    retranslated.pages = m_pages.get();
    m_languageSwitch = std::make_unique<LanguageSwitch>(m_languages.get(), retranslated);
    m_handOver = std::make_unique<HandOver>(m_languages.get());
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
}

void Host::wire()
{
    MainWindow* window = m_window.get();
    DialupService* dialup = m_dialup.get();
    connect(m_modem.get(), &ModemController::choiceChanged, window, &MainWindow::setCurrentModem);
    connect(window, &MainWindow::modemRequested, m_modemDialogs.get(), &ModemDialogs::choose);
    connect(
        m_pages.get(), &ModulePages::modemRequested, m_modemDialogs.get(), &ModemDialogs::choose);
    connect(dialup, &DialupService::stateChanged, window, [window](DialupService::State state) {
        window->setModemChoiceEnabled(state == DialupService::State::Disconnected);
    });
    connect(dialup, &DialupService::stateChanged, window, &MainWindow::setConnectionState);

    connect(m_records.get(), &Records::allowanceWarning, m_notices.get(),
        &Notices::showAllowanceWarning);
    CommonUtils::SetUnopenedUrlHandler(
        [notices = QPointer<Notices>(m_notices.get())](const QString& address) {
            if (notices)
                notices->showUnopenedUrl(address);
        });
    connect(m_mainToolbar.get(), &MainToolbarService::unknownModule, m_notices.get(),
        &Notices::showUnknownModule);

    connect(window, &MainWindow::homeRequested, this, &Host::showHome);
    connect(window, &MainWindow::connectRequested, dialup, &DialupService::ConnectOrDisconnect);
    connect(window, &MainWindow::cancelConnectRequested, dialup, &DialupService::cancelConnecting);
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
    connect(m_statusBar.get(), &StatusBarService::statusBarShownChanged, window,
        &MainWindow::setStatusBarShown);
    connect(dialup, &DialupService::connectedChanged, m_panel.get(),
        [panel = m_panel.get()] { panel->notify(NotifyCode::ConnectionChanged); });
    // One rule however a page is reached (panel, toolbar, keyboard, --page): the module pages
    // show the status bar, the panel's page does without.
    connect(m_window->stack(), &QStackedWidget::currentChanged, this, [this] {
        m_statusBar->SetStatusBarShown(m_window->stack()->currentWidget() != m_window->panelPage());
    });
    connect(window, &MainWindow::quitRequested, this, &Host::quit);

    LanguageSwitch* languages = m_languageSwitch.get();
    connect(window, &MainWindow::languageRequested, languages, &LanguageSwitch::choose);
    connect(m_pages.get(), &ModulePages::languageRequested, languages, &LanguageSwitch::choose);
    connect(m_handOver.get(), &HandOver::languageRequested, languages, &LanguageSwitch::choose);
    connect(m_handOver.get(), &HandOver::frontRequested, window,
        [window] { TrayIcon::bringToFront(window); });
    if (m_desktop)
        connect(m_desktop->tray(), &TrayIcon::quitRequested, this, &Host::quit);
}

void Host::show()
{
    // Before show(), which may paint at once.
    m_afterFirstFrame
        = std::make_unique<AfterFirstFrame>(m_window.get(), [this] { startTheRest(); });
    if (m_desktop && m_desktop->tray()->show() && m_options.minimized) {
        // In the tray no frame comes: the rest starts after a second.
        m_desktop->followWindowShown(false);
        return;
    }
    if (m_options.minimized)
        m_window->showMinimized();
    else
        m_window->show();
}

void Host::startTheRest()
{
    // Measuring the captions reads every language's table: a window in the tray or minimized
    // waits with it until it first comes into sight.
    if (m_desktop && (!m_window->isVisible() || m_window->isMinimized())) {
        m_measureWhenShown
            = connect(m_desktop->tray(), &TrayIcon::windowShownChanged, this, [this](bool shown) {
                  if (!shown)
                      return;
                  disconnect(m_measureWhenShown);
                  m_panel->keepWholeInEveryLanguage(m_languages->directory());
              });
    } else {
        m_panel->keepWholeInEveryLanguage(m_languages->directory());
    }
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
            m_pages->sms();
            // None of the pages built may need more room than the window allows; a page built
            // later is measured when it is shown.
            m_window->keepToolBarWhole();
            connect(m_mainToolbar.get(), &MainToolbarService::moduleShown, m_window.get(),
                &MainWindow::keepToolBarWhole);
            // Once the page is there to tell of new messages; before the system bus, whose
            // connecting holds Qt's bus manager, which the session bus's needs too.
            if (m_desktop)
                m_desktop->startAfterFirstFrame();
            m_modem->startBus();
        });
    });
}
