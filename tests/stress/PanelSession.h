#pragma once

#include <QList>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

#include <FakeHost.h>
#include <LoadedPlugin.h>
#include <PluginLibraryDir.h>
#include <TestTranslator.h>
#include <UrlRecorder.h>

class QAbstractButton;
class QAction;
class QWidget;

// One run of the panel as the host drives it: a fake host with a menu description and a
// customization file, the plugin loaded, initialised and shown in a host widget. The destructor
// ends it as the host does: OnDestroy, the host widget deleted, the plugin unloaded.
class PanelSession {
public:
    // Object names of the six module buttons, in button id order.
    static const QStringList ButtonNames;
    static const QString Language;
    static const QString OtherLanguage;

    PanelSession();
    ~PanelSession();
    PanelSession(const PanelSession&) = delete;
    PanelSession& operator=(const PanelSession&) = delete;

    // Empty when the panel is up with all its buttons and its help menu; else what is missing.
    QString problem() const { return m_problem; }

    FakeHost& host() { return m_host; }
    LoadedPlugin& plugin() { return m_plugin; }
    QWidget* hostWidget() const { return m_hostWidget.get(); }
    TestTranslator& translator() { return m_translator; }
    const UrlRecorder& urls() const { return m_urls; }
    QAbstractButton* button(int id) const { return m_buttons.value(id); }
    QMenu* helpMenu() const { return m_helpMenu; }
    QList<QAction*> helpActions() const;

    // A real left click on the button with this id; the help button's menu is hidden again.
    void click(int id);
    void clickEveryButton();
    void notify(unsigned int code);
    // Both notifications, the connection going up and down, in both languages.
    void notifyEverything();
    void triggerEveryHelpAction();

private:
    FakeHost m_host;
    PluginLibraryDir m_libraryDir;
    TestTranslator m_translator { Language };
    UrlRecorder m_urls;
    LoadedPlugin m_plugin;
    std::unique_ptr<QWidget> m_hostWidget;
    QList<QAbstractButton*> m_buttons;
    // The help menu object deletes it in OnDestroy.
    QPointer<QMenu> m_helpMenu;
    QString m_problem;
};
