#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

#include <plugin/PluginInterfaces.h>

#include "FakeHost.h"
#include "LoadedPlugin.h"
#include "PluginLibraryDir.h"
#include "TestMenus.h"
#include "TestTranslator.h"
#include "UrlRecorder.h"

class QAbstractButton;
class QAction;
class QMenu;

// How a PanelFixture sets the panel up.
struct PanelOptions {
    // The help menu description at TestMenus::ConfigPath; no file when empty.
    QByteArray menuDescription = TestMenus::everyId();
    // The customization file at PanelFixture::CustomizationPath; no file when empty.
    QByteArray customization;
    // The test translator's start language; no test translator when empty.
    QString language = QStringLiteral("en");
    // Load the plugin at once; otherwise the first call of plugin() does, so that a test can
    // change the host before the plugin's constructor looks at it.
    bool load = true;
    // Init and ShowWindow at once (see show()); problem() tells what failed.
    bool show = false;
    // The host window's size and the rectangle ShowWindow places the panel in.
    QSize size = QSize(640, 480);
};

// The panel as a host sets it up: a plugin library path with the help menu description and the
// customization file, a translator, the host's services, an address recorder, the loaded plugin
// and a window to place the panel in. The destructor ends it as a host does: OnDestroy, its
// window deleted, every deferred deletion run, and only then the plugin unloaded.
class PanelFixture {
public:
    static const QString CustomizationPath;
    // Object names of the six module buttons, in button id order.
    static const QStringList ButtonNames;
    static const QString MainFrameWindowName;

    explicit PanelFixture(const PanelOptions& options = PanelOptions());
    ~PanelFixture();
    PanelFixture(const PanelFixture&) = delete;
    PanelFixture& operator=(const PanelFixture&) = delete;

    // The services; after dropHost() there is no container until restoreHost().
    FakeHost& host() { return *m_host; }
    bool hasHost() const { return m_host != nullptr; }
    void dropHost();
    void restoreHost();

    LoadedPlugin& plugin();
    IUIPlugin* ui() { return plugin().ui(); }
    INotify* notify() { return plugin().notify(); }
    // Unloads the plugin, which deletes its object; the next plugin() loads it again.
    void unloadPlugin();

    // The host window; null after deleteWindow(), as when a host drops its page.
    QWidget* window() const { return m_window.get(); }
    void deleteWindow();

    TestTranslator& translator() { return *m_translator; }
    PluginLibraryDir& libraryDir() { return *m_libraryDir; }
    const UrlRecorder& urls() const { return *m_urls; }

    // Init, then ShowWindow into the window at the options' size, shown and exposed; the calls
    // that placing the panel made are cleared from the log. False, with problem() set, when a
    // step fails.
    bool show();
    // ShowWindow alone, into the shown and exposed window.
    bool place();
    // Shows the host window and waits until the window system has exposed it.
    bool showWindow();
    // Empty while every step went well; otherwise what failed.
    QString problem() const { return m_problem; }

    // The panel's objects by name, whether placed in the window or still without a parent.
    QWidget* mainFrameWindow() const;
    template <typename T>
    T* find(const QString& name) const
    {
        QWidget* root = mainFrameWindow();
        return root ? root->findChild<T*>(name) : nullptr;
    }
    QAbstractButton* button(int id) const;
    QString caption(const QString& buttonName) const;
    // The help pop-up menu and its entries without separators.
    QMenu* helpMenu() const;
    QList<QAction*> helpActions() const;

    // A left click at the button's centre through the window system, as a user clicks.
    void click(const QString& buttonName);
    // A left click sent to the button with this id; the help menu it opens is hidden again.
    void press(int id);

    // The plugin's own trace lines among the captured ones (the platform may add its own), with
    // the time stamp and the source line of a check replaced by "<time>" and "<line>".
    static QStringList pluginTraces(const QStringList& traces);

private:
    bool fail(const QString& problem);

    PanelOptions m_options;
    std::unique_ptr<PluginLibraryDir> m_libraryDir;
    std::unique_ptr<TestTranslator> m_translator;
    std::unique_ptr<FakeHost> m_host;
    std::unique_ptr<UrlRecorder> m_urls;
    std::unique_ptr<LoadedPlugin> m_plugin;
    std::unique_ptr<QWidget> m_window;
    QString m_problem;
};
