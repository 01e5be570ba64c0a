/*
 * Loads the library at the path set by the build and casts its root object to the interface asked
 * for. A failed load does not stop construction; the getters then return null and errorString()
 * tells why.
 */
#include "LoadedPlugin.h"

#include <QObject>

#include <plugin/PluginInterfaces.h>

LoadedPlugin::LoadedPlugin()
    : m_loader(QString::fromUtf8(PLUGIN_FILE))
{
    m_loader.load();
}

LoadedPlugin::~LoadedPlugin()
{
    m_loader.unload();
}

QObject* LoadedPlugin::instance()
{
    return m_loader.instance();
}

IUIPlugin* LoadedPlugin::ui()
{
    // Null also when the plugin does not implement the interface.
    return qobject_cast<IUIPlugin*>(instance());
}

INotify* LoadedPlugin::notify()
{
    return qobject_cast<INotify*>(instance());
}

IZelnorMainPanelPlugin* LoadedPlugin::panel()
{
    return qobject_cast<IZelnorMainPanelPlugin*>(instance());
}

QString LoadedPlugin::errorString() const
{
    return m_loader.errorString();
}
