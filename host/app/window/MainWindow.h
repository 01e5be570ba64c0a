#pragma once

#include "process/ModemSettings.h"
#include <ModemBackend.h>

#include <QMainWindow>

class PanelPage;
class QAction;
class QActionGroup;
class QMenu;
class QStackedWidget;
class QToolBar;

// The host's main window: menus, the main toolbar, the main view (the panel's page and the
// module pages in one stack) and the status bar. It only reports what the user asks for; the
// host acts on it.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

    static QSize defaultSize();
    // The product's name, as the window's title and wherever the host speaks for itself.
    static QString productName();

    QStackedWidget* stack() const { return m_stack; }
    PanelPage* panelPage() const { return m_panelPage; }
    QToolBar* mainToolBar() const { return m_toolBar; }
    QAction* homeAction() const { return m_homeAction; }
    QAction* statusBarAction() const { return m_statusBarAction; }
    QAction* connectAction() const { return m_connectAction; }
    QMenu* helpMenu() const { return m_helpMenu; }
    QMenu* languageMenu() const { return m_languageMenu; }
    // Null for a language the menu does not offer.
    QAction* languageAction(const QString& code) const;

    // The module entries go into the View menu as well. The indicator goes to the right end of
    // the toolbar, whose entries then all take focus from the keyboard.
    void addModuleActions(const QList<QAction*>& actions);
    void setConnectionIndicator(QWidget* indicator);
    // The window stays wide enough for the whole toolbar; again after its texts changed.
    void keepToolBarWhole();
    // The Connection menu's entry says what a press would do, or what is under way.
    void setConnectionState(ModemBackend::State state);
    static QString connectText(ModemBackend::State state);

    void setCurrentLanguage(const QString& code);
    QMenu* modemMenu() const { return m_modemMenu; }
    QAction* modemAction(ModemSettings::Choice choice) const;
    void setCurrentModem(ModemSettings::Choice choice);
    // The modem can be changed only while the link is down.
    void setModemChoiceEnabled(bool enabled);
    void setStatusBarShown(bool shown);
    void retranslate();

signals:
    void homeRequested();
    // File › Quit: the program is to end, also when the window would only go into the tray.
    void quitRequested();
    void connectRequested();
    void cancelConnectRequested();
    void statusBarRequested(bool shown);
    void languageRequested(const QString& code);
    void modemRequested(ModemSettings::Choice choice);

private:
    void showAbout();
    void updateHomeCheck();
    void updateConnectAction();

    QStackedWidget* m_stack;
    PanelPage* m_panelPage;
    QToolBar* m_toolBar;
    QMenu* m_fileMenu;
    QMenu* m_connectionMenu;
    QMenu* m_viewMenu;
    QMenu* m_languageMenu;
    QMenu* m_helpMenu;
    QAction* m_quitAction;
    QAction* m_connectAction;
    QAction* m_homeAction;
    QAction* m_statusBarAction;
    QAction* m_aboutAction;
    QActionGroup* m_languageGroup;
    QMenu* m_modemMenu;
    QActionGroup* m_modemGroup;
    ModemBackend::State m_connectionState = ModemBackend::State::Disconnected;
};
