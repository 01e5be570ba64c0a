#pragma once

#include <plugin/PluginInterfaces.h>

#include <QCoreApplication>
#include <QPluginLoader>
#include <QPointer>

// The main panel plugin as the host holds it: the library loaded with QPluginLoader and its
// object reached through the three interfaces the host drives. OnDestroy is sent once before
// the library is unloaded; the panel's widgets must be gone by then, their code is in it.
class PanelPlugin {
    Q_DECLARE_TR_FUNCTIONS(PanelPlugin)

public:
    explicit PanelPlugin(const QString& fileName);
    ~PanelPlugin();
    PanelPlugin(const PanelPlugin&) = delete;
    PanelPlugin& operator=(const PanelPlugin&) = delete;

    // The library in the panel's folder below a plugin library path.
    static QString fileBelow(const QString& pluginLibraryPath);
    // The library below the plugin library path the host runs with.
    static QString defaultFileName();

    // Loads the library and casts its object; false with errorString() when either fails.
    bool load();
    QString fileName() const;
    QString errorString() const { return m_error; }

    // Null until load() succeeded.
    IUIPlugin* ui() const { return m_ui; }
    INotify* notify() const { return m_notify; }
    IZelnorMainPanelPlugin* panel() const { return m_panel; }

    // OnDestroy, once.
    void destroy();
    void unload();

private:
    QString m_fileName;
    QPluginLoader m_loader;
    QPointer<QObject> m_instance;
    IUIPlugin* m_ui = nullptr;
    INotify* m_notify = nullptr;
    IZelnorMainPanelPlugin* m_panel = nullptr;
    bool m_destroyed = false;
    QString m_error;
};
