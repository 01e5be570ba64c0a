#include <plugin/Core.h>

namespace {
// Borrowed from the host, which outlives every plugin call.
IPluginContainer* g_pluginContainer = nullptr;
} // namespace

namespace Startup {

IPluginContainer* GetPluginContainer()
{
    return g_pluginContainer;
}

void SetPluginContainer(IPluginContainer* pContainer)
{
    g_pluginContainer = pContainer;
}

} // namespace Startup
