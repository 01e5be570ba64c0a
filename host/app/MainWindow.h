#pragma once

#include "ModemSettings.h"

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

    QStackedWidget* stack() const { return m_stack; }
    PanelPage* panelPage() const { return m_panelPage; }
    QToolBar* mainToolBar() const { return m_toolBar; }
    QAction* homeAction() const { return m_homeAction; }
    QAction* statusBarAction() const { return m_statusBarAction; }
    QAction* helpTopicsAction() const { return m_helpTopicsAction; }
    QMenu* languageMenu() const { return m_languageMenu; }
    // Null for a language the menu does not offer.
    QAction* languageAction(const QString& code) const;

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
    void helpRequested();
    void statusBarRequested(bool shown);
    void languageRequested(const QString& code);
    void modemRequested(ModemSettings::Choice choice);

private:
    void showAbout();
    void updateHomeCheck();

    QStackedWidget* m_stack;
    PanelPage* m_panelPage;
    QToolBar* m_toolBar;
    QMenu* m_fileMenu;
    QMenu* m_viewMenu;
    QMenu* m_languageMenu;
    QMenu* m_helpMenu;
    QAction* m_quitAction;
    QAction* m_homeAction;
    QAction* m_statusBarAction;
    QAction* m_helpTopicsAction;
    QAction* m_aboutAction;
    QActionGroup* m_languageGroup;
    QMenu* m_modemMenu;
    QActionGroup* m_modemGroup;
};
