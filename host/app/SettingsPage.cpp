/*
 * Holds four sections as tabs and binds three of them to the dialup service's current backend.
 * follow() hands the backend's profiles, networks and SIM PIN to their sections, once at
 * construction and again when the backend is replaced. retranslate() sets the tab titles and
 * passes the call on to each section.
 */
#include "SettingsPage.h"

#include "DialupService.h"
#include "GeneralSection.h"
#include "NetworkSection.h"
#include "ProfilesSection.h"
#include "SimPinSection.h"

#include <QEvent>
#include <QTabWidget>
#include <QVBoxLayout>

SettingsPage::SettingsPage(DialupService* dialup, QWidget* parent)
    : QWidget(parent)
    , m_dialup(dialup)
    , m_tabs(new QTabWidget(this))
    , m_profiles(new ProfilesSection(m_tabs))
    , m_network(new NetworkSection(m_tabs))
    , m_simPin(new SimPinSection(m_tabs))
    , m_general(new GeneralSection(m_tabs))
{
    setObjectName(QStringLiteral("settingsContent"));
    m_tabs->setObjectName(QStringLiteral("settingsTabs"));
    // Added in the order of Tab's values, which showTab() and retranslate() use as indexes. The
    // titles stay empty until retranslate() runs.
    m_tabs->addTab(m_profiles, QString());
    m_tabs->addTab(m_network, QString());
    m_tabs->addTab(m_simPin, QString());
    m_tabs->addTab(m_general, QString());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);

    if (m_dialup)
        connect(m_dialup, &DialupService::backendChanged, this, &SettingsPage::follow);
    follow();
    retranslate();
}

void SettingsPage::showTab(Tab tab)
{
    m_tabs->setCurrentIndex(int(tab));
}

void SettingsPage::showUpdateSettings()
{
    // The section reloads before it is shown, so that the user does not see stale values.
    m_general->reloadUpdateSettings();
    showTab(Tab::General);
    emit viewRequested();
}

void SettingsPage::retranslate()
{
    m_tabs->setTabText(int(Tab::Profiles), tr("Profiles"));
    m_tabs->setTabText(int(Tab::Network), tr("Network"));
    m_tabs->setTabText(int(Tab::SimPin), tr("SIM PIN"));
    m_tabs->setTabText(int(Tab::General), tr("General"));
    m_profiles->retranslate();
    m_network->retranslate();
    m_simPin->retranslate();
    m_general->retranslate();
}

void SettingsPage::changeEvent(QEvent* event)
{
    // Qt sends this when a translator is installed or removed; the texts already set do not change
    // by themselves.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// backendChanged also says that the network moved; the sections are rebound only when the
// backend itself was replaced.
void SettingsPage::follow()
{
    ModemBackend* backend = m_dialup ? m_dialup->backend() : nullptr;
    // Having no backend does not count as unchanged: the sections are then given null, on the
    // first call too.
    if (backend == m_backend && backend)
        return;
    m_backend = backend;
    m_profiles->setProfiles(backend ? backend->profiles() : nullptr);
    m_network->setNetworks(backend ? backend->networks() : nullptr);
    m_simPin->setSimPin(backend ? backend->simPin() : nullptr);
}
