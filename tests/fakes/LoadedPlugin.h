#pragma once

#include <QPluginLoader>
#include <QString>

class INotify;
class IUIPlugin;
class IZelnorMainPanelPlugin;
class QObject;

// The built main panel plugin, loaded as the host loads it. Create the FakeHost first: the
// plugin's constructor already asks the container for the main menu.
class LoadedPlugin {
public:
    LoadedPlugin();
    // Unloading deletes the plugin object.
    ~LoadedPlugin();
    LoadedPlugin(const LoadedPlugin&) = delete;
    LoadedPlugin& operator=(const LoadedPlugin&) = delete;

    // The plugin's current instance: a new one after the previous was deleted. Null when the
    // library did not load.
    QObject* instance();
    IUIPlugin* ui();
    INotify* notify();
    IZelnorMainPanelPlugin* panel();
    QString errorString() const;

private:
    QPluginLoader m_loader;
};
