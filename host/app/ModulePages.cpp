/*
 * Builds the content of the settings, charge, SMS and phonebook pages on demand and connects it to
 * the rest of the host. The constructor only hands a factory to each toolbar page; ensureContent()
 * is what the accessors use to get a page built. Until then the page pointers are null, so signals
 * from the modem and the link are dropped, and the factory reads the current state instead. Pages
 * that need the records open them first.
 */
#include "ModulePages.h"

#include "Records.h"
#include "connection/ModemController.h"
#include "pages/charge/ChargePage.h"
#include "pages/charge/UsagePanel.h"
#include "pages/phonebook/PhonebookPage.h"
#include "pages/settings/DesktopSection.h"
#include "pages/settings/GeneralSection.h"
#include "pages/settings/ProfilesSection.h"
#include "pages/settings/SettingsPage.h"
#include "pages/sms/SmsPage.h"
#include "process/LanguageManager.h"
#include "services/DialupService.h"
#include "services/MainToolbarService.h"
#include "services/StatusBarService.h"
#include "window/MainWindow.h"
#include "window/ModulePage.h"
#include "window/OutsideText.h"

#include <ConnectionProfile.h>
#include <CustomizationFile.h>
#include <Database.h>
#include <StandardConfigParse.h>

#include <QScrollArea>

using Module = ModuleCatalog::Module;

namespace {

// In a window smaller than they need, the pages scroll rather than hold the window large.
QWidget* scrolling(QWidget* page, QWidget* parent)
{
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    // Lets the page grow with the area; without it the page would keep its own size in a larger
    // window.
    area->setWidgetResizable(true);
    // The area takes ownership, which is why the pages passed in are created without a parent.
    area->setWidget(page);
    return area;
}

} // namespace

ModulePages::ModulePages(MainWindow* window, MainToolbarService* toolbar,
    StatusBarService* statusBar, DialupService* dialup, ModemController* modem,
    LanguageManager* languages, Records* records, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_toolbar(toolbar)
    , m_statusBar(statusBar)
    , m_dialup(dialup)
    , m_modem(modem)
    , m_languages(languages)
    , m_records(records)
{
    // The factories capture this with no context object to disconnect them, so this object must be
    // alive whenever one of them runs.
    toolbar->page(Module::Settings)->setContentFactory([this](QWidget* parent) {
        return createSettings(parent);
    });
    toolbar->page(Module::Charge)->setContentFactory([this](QWidget* parent) {
        return createCharge(parent);
    });
    toolbar->page(Module::Sms)->setContentFactory([this](QWidget* parent) {
        return createSms(parent);
    });
    toolbar->page(Module::Phonebook)->setContentFactory([this](QWidget* parent) {
        return createPhonebook(parent);
    });

    connect(modem, &ModemController::choiceChanged, this, [this](ModemSettings::Choice chosen) {
        if (m_settings)
            m_settings->general()->setCurrentModem(chosen);
    });
    // The modem can be chosen only in the Disconnected state; while connecting or disconnecting
    // the choice stays locked as well.
    connect(dialup, &DialupService::stateChanged, this, [this](DialupService::State state) {
        if (m_settings)
            m_settings->general()->setModemChoiceEnabled(
                state == DialupService::State::Disconnected);
    });
}

SettingsPage* ModulePages::settings()
{
    // Comes before the return because m_settings is assigned inside the factory, in
    // createSettings().
    m_toolbar->page(Module::Settings)->ensureContent();
    return m_settings;
}

SmsPage* ModulePages::sms()
{
    m_toolbar->page(Module::Sms)->ensureContent();
    return m_sms;
}

PhonebookPage* ModulePages::phonebook()
{
    m_toolbar->page(Module::Phonebook)->ensureContent();
    return m_phonebook;
}

SettingsPage* ModulePages::builtSettings() const
{
    // Null until the page has been built; for callers that want to update the page without causing
    // it to be built.
    return m_settings;
}

QString ModulePages::customizedApn()
{
    const QString apn = StandardConfigParse(QLatin1String(CustomizationFile::Path))
                            .getInfoValue(QLatin1String(CustomizationFile::DefaultApn))
                            .trimmed();
    // An APN that fails the check counts as none, so createSettings() falls back to the saved one.
    return ConnectionProfile::apnError(apn).isEmpty() ? apn : QString();
}

QWidget* ModulePages::createSettings(QWidget* parent)
{
    m_settings = new SettingsPage(m_dialup, parent);
    const QString customized = customizedApn();
    // The customization file goes before the user's settings: with internet in the file and web
    // saved, new profiles are offered internet.
    m_settings->profiles()->setDefaultApn(customized.isEmpty() ? ModemSettings::apn() : customized);
    GeneralSection* general = m_settings->general();
    // Catches up on changes made before the page existed; the connections keep it current from
    // here on.
    general->setCurrentLanguage(m_languages->language());
    general->setCurrentModem(m_modem->choice());
    general->setModemChoiceEnabled(m_dialup->state() == DialupService::State::Disconnected);
    connect(m_settings, &SettingsPage::viewRequested, this,
        [this] { m_toolbar->showModule(Module::Settings); });
    connect(general, &GeneralSection::languageRequested, this, &ModulePages::languageRequested);
    connect(general, &GeneralSection::modemRequested, this, &ModulePages::modemRequested);
    auto* desktop = new DesktopSection(general);
    general->addSection(desktop);
    connect(desktop, &DesktopSection::reconnectSettingsChanged, this,
        &ModulePages::reconnectSettingsChanged);
    // A successful switch reaches the tab this way, so LanguageSwitch sets it directly only after
    // a refused one.
    connect(m_languages, &LanguageManager::languageChanged, general,
        &GeneralSection::setCurrentLanguage);
    return m_settings;
}

QWidget* ModulePages::createCharge(QWidget* parent)
{
    // Has to come before the accessors below are used. Three factories call open(), in whatever
    // order the pages are built, so it must bear being called again.
    m_records->open();
    auto* charge = new ChargePage(m_dialup, parent);
    // The page is built even if the database did not open; its error text goes to the panel along
    // with the records.
    charge->setUsagePanel(new UsagePanel(m_dialup, m_records->usage(), m_records->allowance(),
        m_records->recorder(), m_records->database()->errorString()));
    return charge;
}

QWidget* ModulePages::createSms(QWidget* parent)
{
    m_records->open();
    m_sms = new SmsPage(
        m_dialup, m_records->contacts(), m_records->messageReads(), m_records->messageSentTimes());
    connect(m_sms, &SmsPage::unreadCountChanged, this, &ModulePages::showUnreadCount);
    connect(
        m_sms, &SmsPage::messageReceived, this, [this](const QString& id, const QString& sender) {
            m_statusBar->showMessage(tr("New message from %1").arg(OutsideText::isolated(sender)));
            // Without a messaging service the text cannot be looked up, so the status bar still
            // names the sender but the signal is not emitted.
            if (Messaging* messaging = m_sms->messaging())
                emit messageReceived(id, sender, messaging->message(id).text);
        });
    // The signal was connected after the page was constructed, so a count it already had is passed
    // on here by hand.
    showUnreadCount(m_sms->unreadCount());
    return scrolling(m_sms, parent);
}

QWidget* ModulePages::createPhonebook(QWidget* parent)
{
    m_records->open();
    m_phonebook = new PhonebookPage(m_records->database(), m_records->contacts());
    connect(m_phonebook, &PhonebookPage::writeMessage, this, [this](const QString& number) {
        m_toolbar->showModule(Module::Sms);
        // Goes through sms() instead of m_sms, since the SMS page may not have been built when the
        // user writes from the phonebook.
        sms()->compose(number);
    });
    return scrolling(m_phonebook, parent);
}

void ModulePages::showUnreadCount(int count)
{
    // The count goes to the toolbar entry and, through the signal, to listeners outside the
    // window.
    m_toolbar->setCount(Module::Sms, count);
    emit unreadCountChanged(count);
    // The longer entry must not push the connection indicator out of the toolbar.
    m_window->keepToolBarWhole();
}
