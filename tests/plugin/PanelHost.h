#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

#include "FakeHost.h"
#include "LoadedPlugin.h"
#include "PluginLibraryDir.h"
#include "TestTranslator.h"

// What a host sets up to show the main panel: translations ("en" to start with), a plugin
// library path with the help menu's description, the services, the loaded plugin and a window
// to place the panel in. Torn down in the order a host must keep: its window before the plugin.
class PanelHost {
public:
    explicit PanelHost(bool withHelpMenu = true);
    ~PanelHost();
    PanelHost(const PanelHost&) = delete;
    PanelHost& operator=(const PanelHost&) = delete;

    FakeHost& host() { return *m_host; }
    LoadedPlugin& plugin() { return *m_plugin; }
    QWidget& window() { return *m_window; }
    TestTranslator& translator() { return m_translator; }

    // Init, then ShowWindow into the window at the given size, shown and exposed; the calls
    // that placing the panel made are cleared from the log.
    bool show(const QSize& size = QSize(640, 480));

    // The panel's objects by name, whether placed in the window or still without a parent.
    QWidget* mainFrameWindow() const;
    template <typename T>
    T* find(const QString& name) const
    {
        QWidget* root = mainFrameWindow();
        return root ? root->findChild<T*>(name) : nullptr;
    }
    QString caption(const QString& buttonName) const;

    // A left click at the button's centre through the window system, as a user clicks.
    void click(const QString& buttonName);

    // The plugin's own trace lines among the captured ones (the platform may add its own), with
    // the time stamp and the source line of a check replaced by "<time>" and "<line>".
    static QStringList pluginTraces(const QStringList& traces);

private:
    TestTranslator m_translator { QStringLiteral("en") };
    std::unique_ptr<PluginLibraryDir> m_libraryDir;
    std::unique_ptr<FakeHost> m_host;
    std::unique_ptr<LoadedPlugin> m_plugin;
    std::unique_ptr<QWidget> m_window;
};
