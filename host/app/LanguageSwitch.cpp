/*
 * Carries out a change of language in a fixed order: load it, retranslate the window's parts, then
 * save the choice for the next start. If loading fails, nothing is retranslated or saved, and the
 * controls that show the language are set back to the one in force. The parts are held by QPointer
 * and not owned; the connection status, tray and panel may be missing, the others must be alive
 * when a choice is made.
 */
#include "LanguageSwitch.h"

#include "ModulePages.h"
#include "PanelHost.h"
#include "pages/settings/GeneralSection.h"
#include "pages/settings/SettingsPage.h"
#include "process/LanguageManager.h"
#include "services/MainMenuService.h"
#include "services/MainToolbarService.h"
#include "services/StatusBarService.h"
#include "window/ConnectionIndicator.h"
#include "window/ConnectionStatusLabel.h"
#include "window/HelpMenuActions.h"
#include "window/MainWindow.h"
#include "window/TrayIcon.h"

#include <plugin/PanelNames.h>

#include <QDir>

LanguageSwitch::LanguageSwitch(LanguageManager* languages, const Parts& parts, QObject* parent)
    : QObject(parent)
    , m_languages(languages)
    , m_window(parts.window)
    , m_toolbar(parts.toolbar)
    , m_menu(parts.menu)
    , m_helpMenu(parts.helpMenu)
    , m_statusBar(parts.statusBar)
    , m_connectionStatus(parts.connectionStatus)
    , m_tray(parts.tray)
    , m_panel(parts.panel)
    , m_pages(parts.pages)
{
}

void LanguageSwitch::choose(const QString& code)
{
    if (!m_languages->setLanguage(code)) {
        m_statusBar->showMessage(m_languages->errorString());
        m_window->setCurrentLanguage(m_languages->language());
        // Asks for the page only if it exists; one built later reads the current language itself.
        if (SettingsPage* settings = m_pages->builtSettings())
            settings->general()->setCurrentLanguage(m_languages->language());
        return;
    }
    // Has to precede the message below, because retranslate() clears the status bar.
    retranslate();
    // Said once: the language works all the same, only the next start will not know it.
    if (!LanguageManager::rememberLanguage(code) && !m_settingsErrorShown) {
        m_settingsErrorShown = true;
        m_statusBar->showMessage(
            tr("Your settings cannot be saved in %1.")
                .arg(QDir::toNativeSeparators(LanguageManager::settingsFileName())));
    }
}

void LanguageSwitch::retranslate()
{
    m_window->retranslate();
    m_window->setCurrentLanguage(m_languages->language());
    m_toolbar->retranslate();
    m_menu->retranslate();
    m_helpMenu->retranslate();
    // A message still showing is in the previous language.
    m_statusBar->clearMessage();
    if (m_connectionStatus)
        m_connectionStatus->retranslate();
    if (m_tray)
        m_tray->retranslate();
    if (auto* indicator = m_window->findChild<ConnectionIndicator*>())
        indicator->retranslate();
    // Texts change their width with the language, so this waits until the toolbar and the
    // indicator have their new ones.
    m_window->keepToolBarWhole();
    if (m_panel)
        m_panel->notify(NotifyCode::LanguageChanged);
}
