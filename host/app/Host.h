#pragma once

#include "panel/PluginContainer.h"
#include "process/HostOptions.h"

#include <QObject>
#include <QPointer>

#include <memory>

class AfterFirstFrame;
class ConnectionChecks;
class Desktop;
class DialupService;
class HandOver;
class HelpMenuActions;
class LanguageManager;
class LanguageSwitch;
class MainFrameService;
class MainMenuService;
class MainToolbarService;
class MainWindow;
class ModemController;
class ModemDialogs;
class ModulePages;
class Notices;
class PanelHost;
class PanelStyle;
class Records;
class StatusBarService;

// The host application as a whole, put together from its parts: its languages, its services in
// the plugin container, its main window with the module pages, and the main panel plugin placed
// into that window. Everything the executable does between parsing its arguments and running
// the event loop.
class Host : public QObject {
    Q_OBJECT

public:
    explicit Host(const HostOptions& options, QObject* parent = nullptr);
    // Tells the panel OnDestroy, deletes the window with the panel in it, unloads the plugin
    // and withdraws the container and the plugin library path from the core library.
    ~Host() override;

    // Sets everything up and places the panel; false with errorString() when the panel cannot
    // be loaded. The window is not shown yet.
    bool start();
    QString errorString() const { return m_error; }
    // Writes the error to stderr and, where somebody can see it, into a message box.
    void reportError() const;

    // Shows the window; the records and the other pages follow once its first frame is out.
    void show();
    // Writes the window into a PNG file, without building what the picture does not show; the
    // system's modem has its first answers first, unless its services are slow.
    bool saveScreenshot(const QString& fileName);

    MainWindow* window() const { return m_window.get(); }
    PluginContainer& container() { return m_container; }
    LanguageManager* languages() const { return m_languages.get(); }
    DialupService* dialup() const { return m_dialup.get(); }
    MainToolbarService* mainToolbar() const { return m_mainToolbar.get(); }
    MainMenuService* mainMenu() const { return m_mainMenu.get(); }
    StatusBarService* statusBar() const { return m_statusBar.get(); }
    MainFrameService* mainFrame() const { return m_mainFrame.get(); }
    PanelHost* panel() const { return m_panel.get(); }
    ModemController* modem() const { return m_modem.get(); }
    ConnectionChecks* connectionChecks() const { return m_connectionChecks.get(); }
    ModemDialogs* modemDialogs() const { return m_modemDialogs.get(); }
    HelpMenuActions* helpMenuActions() const { return m_helpMenuActions.get(); }
    Records* records() const { return m_records.get(); }
    ModulePages* pages() const { return m_pages.get(); }
    LanguageSwitch* languageSwitch() const { return m_languageSwitch.get(); }
    HandOver* handOver() const { return m_handOver.get(); }
    // Null for a screenshot.
    Desktop* desktop() const { return m_desktop.get(); }

    // Back from a module page to the main panel.
    void showHome();
    // File › Quit or the tray's Quit: the window closes, also from the tray, and the program
    // ends.
    void quit();

signals:
    void quitRequested();

private:
    void usePanelStyle();
    void startLanguage();
    void createServices();
    void startModem();
    void wire();
    // What the first frame does without, once show() has put it out: the records and the pages
    // not yet shown (the data used is recorded, the SMS page counts and announces the messages,
    // the update library looks for the settings page), the desktop's notes and the system bus.
    void startTheRest();

    HostOptions m_options;
    QString m_error;
    PluginContainer m_container;
    std::unique_ptr<LanguageManager> m_languages;
    std::unique_ptr<DialupService> m_dialup;
    // After the link the data used follows, before the window, whose pages use the records, so
    // that they go after it and before the link.
    std::unique_ptr<Records> m_records;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<MainToolbarService> m_mainToolbar;
    std::unique_ptr<MainMenuService> m_mainMenu;
    std::unique_ptr<StatusBarService> m_statusBar;
    std::unique_ptr<MainFrameService> m_mainFrame;
    std::unique_ptr<ModemController> m_modem;
    std::unique_ptr<ConnectionChecks> m_connectionChecks;
    std::unique_ptr<ModemDialogs> m_modemDialogs;
    std::unique_ptr<HelpMenuActions> m_helpMenuActions;
    std::unique_ptr<PanelHost> m_panel;
    std::unique_ptr<Notices> m_notices;
    std::unique_ptr<ModulePages> m_pages;
    std::unique_ptr<Desktop> m_desktop;
    std::unique_ptr<LanguageSwitch> m_languageSwitch;
    std::unique_ptr<HandOver> m_handOver;
    std::unique_ptr<AfterFirstFrame> m_afterFirstFrame;
    QPointer<PanelStyle> m_style;
    // Until a window that started out of sight comes into it.
    QMetaObject::Connection m_measureWhenShown;
};
