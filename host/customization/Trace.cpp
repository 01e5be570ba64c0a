#include "Trace.h"

#include <QLoggingCategory>

#include <atomic>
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
    // list its thread-local block, and the leak checker's scan at exit trips over that entry. The
    // second and its hours, minutes and seconds share one word, so no lock is needed to read
    // them together: (seconds << 24) | (hours << 16) | (minutes << 8) | seconds of the minute.
    static std::atomic<quint64> clock { ~quint64(0) };
    quint64 cached = clock.load(std::memory_order_relaxed);
    if (cached >> 24 != quint64(seconds)) {
        std::tm local {};
        localtime_r(&seconds, &local);
        cached = quint64(seconds) << 24 | quint64(local.tm_hour) << 16 | quint64(local.tm_min) << 8
            | quint64(local.tm_sec);
        clock.store(cached, std::memory_order_relaxed);
    }
    char text[13];
    char* out = twoDigits(text, int(cached >> 16 & 0xff));
    *out++ = ':';
    out = twoDigits(out, int(cached >> 8 & 0xff));
    *out++ = ':';
    out = twoDigits(out, int(cached & 0xff));
    *out++ = ':';
    *out++ = char('0' + milliseconds / 100);
    out = twoDigits(out, milliseconds % 100);
    *out = '\0';
    return *this << text;
}

QString Line::text() const
{
    return QString::fromLatin1(m_text, m_size);
}

void Line::widen(QChar* target) const
{
    for (int i = 0; i < m_size; ++i)
        target[i] = QLatin1Char(m_text[i]);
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
    // One string reused for every line while no handler keeps a copy of it: a line costs no
    // allocation then. A handler that writes a trace itself, or another thread, finds it in use
    // and gets a string of its own.
    static std::mutex bufferMutex;
    static QString buffer;
    const std::unique_lock<std::mutex> lock(bufferMutex, std::try_to_lock);
    if (!lock.owns_lock()) {
        qt_message_output(type, context, line.text());
        return;
    }
    if (!buffer.isDetached())
        buffer = QString();
    buffer.resize(line.size());
    line.widen(buffer.data());
    qt_message_output(type, context, buffer);
}

} // namespace Trace
