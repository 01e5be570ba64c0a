/*
 * Loads the panel plugin, shows its window inside a 640 by 480 host widget, and then clicks
 * buttons, sends notifications and triggers help entries on request. The constructor writes the
 * configuration, calls Init and ShowWindow, and looks up the buttons and the help menu; it stops
 * at the first failure and leaves the reason in m_problem. The other methods work on the pointers
 * found there, which belong to widgets under m_hostWidget.
 */
#include "PanelSession.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QRect>
#include <QTest>
#include <QWidget>

#include <plugin/PluginInterfaces.h>

#include <TestMenus.h>

namespace {

const QByteArray Customization = R"(<?xml version="1.0" encoding="UTF-8"?>
<qeltdoc>
    <customize_item>
        <conditions><item name="IMSI" value="00101"/></conditions>
        <results><item name="LOGO" value="logo.png"/></results>
    </customize_item>
    <customize_Info>
        <item name="ID_3GWEBSITE" value="https://www.example.com/3g"/>
        <item name="ID_WEBONLINE" value="https://shop.example.com/"/>
    </customize_Info>
</qeltdoc>
)";

enum Notification : unsigned int { LanguageChanged = 1024, ConnectionChanged = 1536 };

} // namespace

// The constructor fills m_buttons in this order, so reordering the names changes which button sits
// at which index.
const QStringList PanelSession::ButtonNames { "ZelnorMainPanelPlugin_DailupButton",
    "ZelnorMainPanelPlugin_SMSButton", "ZelnorMainPanelPlugin_PBButton",
    "ZelnorMainPanelPlugin_ChargeButton", "ZelnorMainPanelPlugin_SettingButton",
    "ZelnorMainPanelPlugin_HelpButton" };
const QString PanelSession::Language = QStringLiteral("en");
const QString PanelSession::OtherLanguage = QStringLiteral("de");

PanelSession::PanelSession()
{
    m_libraryDir.writeFile(TestMenus::ConfigPath, TestMenus::everyId());
    m_libraryDir.writeFile(
        QStringLiteral("plugins/ZelnorMainPanelPlugin/StandardConfigParse.xml"), Customization);
    QCoreApplication::installTranslator(&m_translator);

    IUIPlugin* ui = m_plugin.ui();
    if (!ui) {
        m_problem = QStringLiteral("plugin not loaded: ") + m_plugin.errorString();
        return;
    }
    if (!ui->Init()) {
        m_problem = QStringLiteral("Init failed");
        return;
    }
    m_hostWidget = std::make_unique<QWidget>();
    m_hostWidget->resize(640, 480);
    QRect rect(0, 0, 640, 480);
    if (!ui->ShowWindow(m_hostWidget.get(), rect)) {
        m_problem = QStringLiteral("ShowWindow failed");
        return;
    }
    m_hostWidget->show();

    for (const QString& name : ButtonNames) {
        auto* button = m_hostWidget->findChild<QAbstractButton*>(name);
        if (!button) {
            m_problem = QStringLiteral("no button ") + name;
            return;
        }
        m_buttons.append(button);
    }
    m_helpMenu = m_hostWidget->findChild<QMenu*>();
    // Separators do not count: a menu holding nothing else is reported as missing.
    if (!m_helpMenu || helpActions().isEmpty())
        m_problem = QStringLiteral("no help menu");
}

PanelSession::~PanelSession()
{
    // Also runs after a constructor that stopped early, even when Init() returned false.
    if (IUIPlugin* ui = m_plugin.ui())
        ui->OnDestroy();
    m_hostWidget.reset();
    // Nothing of the plugin may wait in the event queue once its code is unloaded.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::removeTranslator(&m_translator);
}

QList<QAction*> PanelSession::helpActions() const
{
    QList<QAction*> actions;
    if (!m_helpMenu)
        return actions;
    for (QAction* action : m_helpMenu->actions()) {
        if (!action->isSeparator())
            actions.append(action);
    }
    return actions;
}

void PanelSession::click(int id)
{
    QAbstractButton* pressed = button(id);
    if (!pressed)
        return;
    QTest::mouseClick(pressed, Qt::LeftButton);
    // An open popup menu takes the mouse input, which would swallow the click on the next button.
    if (m_helpMenu && m_helpMenu->isVisible())
        m_helpMenu->hide();
}

void PanelSession::clickEveryButton()
{
    for (int id = 0; id < m_buttons.size(); ++id)
        click(id);
}

void PanelSession::notify(unsigned int code)
{
    if (INotify* notify = m_plugin.notify())
        notify->Notify(code, 0, 0);
}

void PanelSession::notifyEverything()
{
    // The order is "de", then "en", so a call ends in English and disconnected, ready to be
    // repeated. The translator switches before the notification, so texts looked up in response
    // are already in the new language.
    for (const QString& language : { OtherLanguage, Language }) {
        m_translator.setLanguage(language);
        notify(LanguageChanged);
        m_host.dialup().setConnected(true);
        notify(ConnectionChanged);
        m_host.dialup().setConnected(false);
        notify(ConnectionChanged);
    }
}

void PanelSession::triggerEveryHelpAction()
{
    // helpActions() returns a separate list, so entries added to the menu by a handler are not
    // triggered in this pass.
    for (QAction* action : helpActions())
        action->trigger();
}
