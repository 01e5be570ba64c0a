#include "PanelPlugin.h"

#include <CustomizationFile.h>

#include <plugin/Core.h>

PanelPlugin::PanelPlugin(const QString& fileName)
    : m_fileName(fileName)
    , m_loader(fileName)
{
}

PanelPlugin::~PanelPlugin()
{
    unload();
}

QString PanelPlugin::fileBelow(const QString& pluginLibraryPath)
{
    return pluginLibraryPath + QLatin1Char('/') + QLatin1String(CustomizationFile::Folder)
        + QStringLiteral("/ZelnorMainPanelPlugin.so");
}

QString PanelPlugin::defaultFileName()
{
    return fileBelow(CommonUtils::GetPluginLibraryPath());
}

bool PanelPlugin::load()
{
    m_instance = m_loader.instance();
    if (!m_instance) {
        m_error = tr("The main panel %1 could not be loaded: %2")
                      .arg(fileName(), m_loader.errorString());
        return false;
    }
    m_ui = qobject_cast<IUIPlugin*>(m_instance);
    m_notify = qobject_cast<INotify*>(m_instance);
    m_panel = qobject_cast<IZelnorMainPanelPlugin*>(m_instance);
    const char* missing = !m_ui ? qobject_interface_iid<IUIPlugin*>()
        : !m_notify             ? qobject_interface_iid<INotify*>()
        : !m_panel              ? qobject_interface_iid<IZelnorMainPanelPlugin*>()
                                : nullptr;
    if (missing) {
        m_ui = nullptr;
        m_notify = nullptr;
        m_panel = nullptr;
        m_error = tr("%1 is not the main panel: it lacks the interface %2.")
                      .arg(fileName(), QLatin1String(missing));
        m_loader.unload();
        return false;
    }
    return true;
}

// The name asked for: the loader forgets a name that leads to no file.
QString PanelPlugin::fileName() const
{
    return m_fileName;
}

void PanelPlugin::destroy()
{
    if (m_ui && !m_destroyed) {
        m_destroyed = true;
        m_ui->OnDestroy();
    }
}

void PanelPlugin::unload()
{
    destroy();
    m_ui = nullptr;
    m_notify = nullptr;
    m_panel = nullptr;
    if (m_loader.isLoaded())
        m_loader.unload();
}
