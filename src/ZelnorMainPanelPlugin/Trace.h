#pragma once

#include <QByteArray>
#include <QtGlobal>

// Diagnostics of the plugin go to Qt's debug output in fixed shapes that the host's integrators
// grep for; the source paths name the files as the original build tree did.
namespace Trace {

extern const char* const PluginSource;
extern const char* const HelpPopMenuSource;
extern const char* const ConfigParseSource;

// The current local time as "hh:mm:ss:zzz", in the local 8-bit encoding.
QByteArray timeStamp();

} // namespace Trace

// "Arg is NULL: <time>: <source>: <operation> <line>", written by every guard that finds a member,
// a service or the container missing.
#define TRACE_ARG_NULL(source, operation)                                                          \
    qDebug(                                                                                        \
        "Arg is NULL: %s: %s: %s %d", Trace::timeStamp().constData(), source, operation, __LINE__)
