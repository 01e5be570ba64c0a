#pragma once

#include "panel/PluginContainer.h"
#include "process/HostOptions.h"
#include "process/ModemSettings.h"
#include "window/DesktopNotifier.h"

#include <QObject>
#include <QPointer>

#include <memory>

class ConnectionChecks;
class AfterFirstFrame;
class ConnectionStatusLabel;
class ContactStore;
class Database;
class DialupService;
class HelpMenuActions;
class LanguageManager;
class MainFrameService;
class MainMenuService;
class MainToolbarService;
class MainWindow;
class ModemController;
class ModemDialogs;
class PanelHost;
class PanelStyle;
class PhonebookPage;
class Reconnector;
class Records;
class SettingsPage;
class SmsPage;
class StatusBarService;
class TrayIcon;

// The host application as a whole: its languages, its services in the plugin container, its
// main window, and the main panel plugin placed into that window. Everything the executable
// does between parsing its arguments and running the event loop.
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
    // Shows the window at its size, lets it settle and writes it into a PNG file, without
    // building what the picture does not show.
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
    TrayIcon* tray() const { return m_tray.get(); }
    Reconnector* reconnector() const { return m_reconnector.get(); }
    // Made once the first frame is out; null for a screenshot.
    DesktopNotifier* notifier() const { return m_notifier.get(); }
    // The module pages, built when first asked for.
    SettingsPage* settingsPage();
    SmsPage* smsPage();
    PhonebookPage* phonebookPage();
    // The records, opened when first asked for.
    Database* database();
    ContactStore* contacts();

    // The access point offered for the first connection profile: the customization file's
    // ID_DEFAULT_APN when it holds a valid one.
    static QString customizedApn();

    // The user's choice from the language menu: switch, remember, retranslate, tell the panel.
    void chooseLanguage(const QString& code);
    // The user's choice from the modem menu: remember it and use it once the link is down.
    void chooseModem(ModemSettings::Choice choice);
    // Back from a module page to the main panel.
    void showHome();
    // What a later start asked for: its language, and the window in front.
    void fulfil(const QStringList& arguments);
    // Says that no browser took address, and shows it to be copied.
    void showUnopenedUrl(const QString& address);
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
    // Each module page is built when it is first shown or asked for.
    void createPages();
    SettingsPage* createSettingsPage(QWidget* parent);
    // What the first frame does without, once show() has put it out: the records and the pages
    // not yet shown (the data used is recorded, the SMS page counts and announces the messages,
    // the update library looks for the settings page), and the system bus.
    void startTheRest();
    void showUnreadCount(int count);
    void showAllowanceWarning(const QString& text);
    // The tray, the reconnecting and, once the first frame is out, the desktop's notes.
    void startDesktop();
    void startNotifier();
    bool isShownInWindow(DesktopNotifier::Topic topic) const;
    void openNote(DesktopNotifier::Topic topic, const QString& target);
    void followWindowShown(bool shown);
    void keepPanelWhole();
    void retranslate();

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
    std::unique_ptr<AfterFirstFrame> m_afterFirstFrame;
    std::unique_ptr<Reconnector> m_reconnector;
    std::unique_ptr<TrayIcon> m_tray;
    std::unique_ptr<DesktopNotifier> m_notifier;
    QPointer<ConnectionStatusLabel> m_connectionStatus;
    QPointer<SettingsPage> m_settingsPage;
    QPointer<SmsPage> m_smsPage;
    QPointer<PhonebookPage> m_phonebookPage;
    QPointer<PanelStyle> m_style;
    bool m_settingsErrorShown = false;
    enum class Step { NotYet, Waiting, Done };
    Step m_panelKeptWhole = Step::NotYet;
};
