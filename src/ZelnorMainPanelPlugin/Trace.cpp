#include "Trace.h"

#include <QTime>

namespace Trace {

const char* const PluginSource = "..\\..\\src\\ZelnorMainPanelPlugin\\ZelnorMainPanelPlugin";
const char* const HelpPopMenuSource = "..\\..\\src\\ZelnorMainPanelPlugin\\HelpPopMenu";
const char* const ConfigParseSource = "..\\..\\src\\ZelnorMainPanelPlugin\\StandardConfigParse";

QByteArray timeStamp()
{
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss:zzz")).toLocal8Bit();
}

} // namespace Trace
