#pragma once

#include <QString>
#include <QtGlobal>

// Diagnostics of the plugin go to Qt's debug output in fixed shapes that the host's integrators
// grep for; the source paths name the files as the original build tree did.
//
// A line reaches the message handler exactly as qDebug would hand it over (type, category and
// context), but it is put together on the stack instead of through a printf format, and not at
// all while the host has debug output of the default category switched off.
namespace Trace {

extern const char* const PluginSource;
extern const char* const HelpPopMenuSource;
extern const char* const ConfigParseSource;

// Put into a Line: the current local time as "hh:mm:ss:zzz" (digits and colons, the same bytes in
// every local 8-bit encoding).
struct TimeStamp { };
constexpr TimeStamp Now {};

// One trace line under construction. The pieces are the plugin's own ASCII texts; a line longer
// than the buffer is cut.
class Line {
public:
    Line& operator<<(const char* text);
    Line& operator<<(int number);
    Line& operator<<(TimeStamp);

    QString text() const;
    int size() const { return m_size; }
    // Writes the size() characters to target.
    void widen(QChar* target) const;

private:
    char m_text[240];
    int m_size = 0;
};

// Whether a line of this type and the default category would reach the message handler.
bool enabled(QtMsgType type);
void write(QtMsgType type, const QMessageLogContext& context, const Line& line);

} // namespace Trace

// Write a Trace::Line (pieces joined with <<) as qDebug or qWarning would at this place of the
// source.
#define TRACE_OUTPUT(type, line)                                                                   \
    do {                                                                                           \
        if (Trace::enabled(type)) {                                                                \
            const QMessageLogContext traceContext(                                                 \
                QT_MESSAGELOG_FILE, QT_MESSAGELOG_LINE, QT_MESSAGELOG_FUNC, "default");            \
            Trace::write(type, traceContext, Trace::Line() << line);                               \
        }                                                                                          \
    } while (false)
#define TRACE_NOTHING                                                                              \
    do {                                                                                           \
    } while (false)

#if defined(QT_NO_DEBUG_OUTPUT)
#define TRACE_DEBUG(line) TRACE_NOTHING
#else
#define TRACE_DEBUG(line) TRACE_OUTPUT(QtDebugMsg, line)
#endif
#if defined(QT_NO_WARNING_OUTPUT)
#define TRACE_WARNING(line) TRACE_NOTHING
#else
#define TRACE_WARNING(line) TRACE_OUTPUT(QtWarningMsg, line)
#endif

// "Arg is NULL: <time>: <source>: <operation> <line>", written by every guard that finds a member,
// a service or the container missing.
#define TRACE_ARG_NULL(source, operation)                                                          \
    TRACE_DEBUG(                                                                                   \
        "Arg is NULL: " << Trace::Now << ": " << source << ": " << operation << " " << __LINE__)
