#include "SettingsPage.h"

#include "pages/settings/GeneralSection.h"
#include "pages/settings/NetworkSection.h"
#include "pages/settings/ProfilesSection.h"
#include "pages/settings/SimPinSection.h"

#include <ActiveModem.h>

#include <QEvent>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

SettingsPage::SettingsPage(ActiveModem* dialup, QWidget* parent)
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
    // Each tab scrolls on its own, so that the page never makes the window larger than the
    // panel needs.
    for (QWidget* section : { static_cast<QWidget*>(m_profiles), static_cast<QWidget*>(m_network),
             static_cast<QWidget*>(m_simPin), static_cast<QWidget*>(m_general) }) {
        auto* scroll = new QScrollArea(m_tabs);
        scroll->setObjectName(section->objectName() + QStringLiteral("Scroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setWidget(section);
        m_tabs->addTab(scroll, QString());
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);

    if (m_dialup)
        connect(m_dialup, &ActiveModem::backendChanged, this, &SettingsPage::follow);
    follow();
    retranslate();
}

QWidget* SettingsPage::currentSection() const
{
    auto* scroll = qobject_cast<QScrollArea*>(m_tabs->currentWidget());
    return scroll ? scroll->widget() : nullptr;
}

void SettingsPage::showTab(Tab tab)
{
    m_tabs->setCurrentIndex(int(tab));
}

void SettingsPage::showUpdateSettings()
{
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
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// backendChanged also says that the network moved; the sections are rebound only when the
// backend itself was replaced.
void SettingsPage::follow()
{
    ModemBackend* backend = m_dialup ? m_dialup->backend() : nullptr;
    if (backend == m_backend && backend)
        return;
    m_backend = backend;
    m_profiles->setProfiles(backend ? backend->profiles() : nullptr);
    m_profiles->setModem(backend);
    m_network->setNetworks(backend ? backend->networks() : nullptr);
    m_simPin->setSimPin(backend ? backend->simPin() : nullptr);
}
