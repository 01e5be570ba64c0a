#pragma once

#include <QObject>
#include <QPointer>

class ConnectionStatusLabel;
class HelpMenuActions;
class LanguageManager;
class MainMenuService;
class MainToolbarService;
class MainWindow;
class ModulePages;
class PanelHost;
class StatusBarService;
class TrayIcon;

// The user's choice of language, from the menu, the General tab or a later start: switched,
// remembered, every part of the window retranslated and the panel told.
class LanguageSwitch : public QObject {
    Q_OBJECT

public:
    // What is retranslated; tray and panel may be null.
    struct Parts {
        MainWindow* window = nullptr;
        MainToolbarService* toolbar = nullptr;
        MainMenuService* menu = nullptr;
        HelpMenuActions* helpMenu = nullptr;
        StatusBarService* statusBar = nullptr;
        ConnectionStatusLabel* connectionStatus = nullptr;
        TrayIcon* tray = nullptr;
        PanelHost* panel = nullptr;
        ModulePages* pages = nullptr;
    };

    LanguageSwitch(LanguageManager* languages, const Parts& parts, QObject* parent = nullptr);

    void choose(const QString& code);

private:
    void retranslate();

    QPointer<LanguageManager> m_languages;
    QPointer<MainWindow> m_window;
    QPointer<MainToolbarService> m_toolbar;
    QPointer<MainMenuService> m_menu;
    QPointer<HelpMenuActions> m_helpMenu;
    QPointer<StatusBarService> m_statusBar;
    QPointer<ConnectionStatusLabel> m_connectionStatus;
    QPointer<TrayIcon> m_tray;
    QPointer<PanelHost> m_panel;
    QPointer<ModulePages> m_pages;
    bool m_settingsErrorShown = false;
};
