#include "Trace.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace Trace {

const char* const PluginSource = "..\\..\\src\\ZelnorMainPanelPlugin\\ZelnorMainPanelPlugin";
const char* const HelpPopMenuSource = "..\\..\\src\\ZelnorMainPanelPlugin\\HelpPopMenu";
const char* const ConfigParseSource = "..\\..\\src\\ZelnorMainPanelPlugin\\StandardConfigParse";

QByteArray timeStamp()
{
    // QTime::currentTime() calls tzset(), which looks at the zone file on every call: a system
    // call per trace line, most of what a notification costs. localtime_r reads it once.
    using namespace std::chrono;
    const system_clock::time_point now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const int milliseconds = static_cast<int>(
        duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm local {};
    localtime_r(&seconds, &local);
    // Digits and colons only, the same bytes in every local 8-bit encoding.
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d:%03d", local.tm_hour, local.tm_min,
        local.tm_sec, milliseconds);
    return QByteArray(text);
}

} // namespace Trace
