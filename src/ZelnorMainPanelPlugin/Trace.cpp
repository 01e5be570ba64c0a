#include "Trace.h"

#include <QLoggingCategory>

#include <chrono>
#include <cstring>
#include <ctime>
#include <mutex>

namespace Trace {

const char* const PluginSource = "..\\..\\src\\ZelnorMainPanelPlugin\\ZelnorMainPanelPlugin";
const char* const HelpPopMenuSource = "..\\..\\src\\ZelnorMainPanelPlugin\\HelpPopMenu";
const char* const ConfigParseSource = "..\\..\\src\\ZelnorMainPanelPlugin\\StandardConfigParse";

namespace {

char* twoDigits(char* out, int value)
{
    out[0] = char('0' + value / 10 % 10);
    out[1] = char('0' + value % 10);
    return out + 2;
}

} // namespace

Line& Line::operator<<(const char* text)
{
    const int length = static_cast<int>(std::strlen(text));
    const int copied = qMin(length, int(sizeof m_text) - m_size);
    std::memcpy(m_text + m_size, text, size_t(copied));
    m_size += copied;
    return *this;
}

Line& Line::operator<<(int number)
{
    char digits[12];
    char* begin = digits + sizeof digits - 1;
    *begin = '\0';
    unsigned int magnitude = number < 0 ? 0u - unsigned(number) : unsigned(number);
    do {
        *--begin = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (number < 0)
        *--begin = '-';
    return *this << begin;
}

Line& Line::operator<<(TimeStamp)
{
    // QTime::currentTime() calls tzset(), which looks at the zone file on every call: a system
    // call per trace line. localtime_r reads it once, and the clock's text changes once a second.
    using namespace std::chrono;
    const system_clock::time_point now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const int milliseconds = static_cast<int>(
        duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    // One cache for every thread, not thread_local: the plugin is unloaded while threads still
    // list its thread-local block, and the leak checker's scan at exit trips over that entry.
    static std::mutex clockMutex;
    static std::time_t lastSeconds = -1;
    static char clockText[9];
    char text[13];
    {
        const std::lock_guard<std::mutex> lock(clockMutex);
        if (seconds != lastSeconds) {
            std::tm local {};
            localtime_r(&seconds, &local);
            char* out = twoDigits(clockText, local.tm_hour);
            *out++ = ':';
            out = twoDigits(out, local.tm_min);
            *out++ = ':';
            out = twoDigits(out, local.tm_sec);
            *out++ = ':';
            lastSeconds = seconds;
        }
        std::memcpy(text, clockText, sizeof clockText);
    }
    text[9] = char('0' + milliseconds / 100);
    twoDigits(text + 10, milliseconds % 100);
    text[12] = '\0';
    return *this << text;
}

QString Line::text() const
{
    return QString::fromLatin1(m_text, m_size);
}

bool enabled(QtMsgType type)
{
    // A warning may be fatal (QT_FATAL_WARNINGS) even where it is not printed: let Qt decide.
    if (type != QtDebugMsg)
        return true;
    // Null only while the application's statics are torn down; qDebug then still prints.
    const QLoggingCategory* category = QLoggingCategory::defaultCategory();
    return !category || category->isEnabled(type);
}

void write(QtMsgType type, const QMessageLogContext& context, const Line& line)
{
    qt_message_output(type, context, line.text());
}

} // namespace Trace
