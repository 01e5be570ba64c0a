#include <plugin/Core.h>

#include <QCoreApplication>
#include <QVarLengthArray>

namespace {

using Utf8Buffer = QVarLengthArray<char, 64>;

// text as NUL-terminated UTF-8 in buffer. Keys and plugin names are short ASCII and convert on
// the stack: a language change looks up every caption, and two heap copies per lookup were a
// good part of its cost.
const char* toUtf8(const QString& text, Utf8Buffer& buffer)
{
    buffer.clear();
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            const QByteArray utf8 = text.toUtf8();
            buffer.clear();
            buffer.append(utf8.constData(), utf8.size());
            break;
        }
        buffer.append(static_cast<char>(c.unicode()));
    }
    buffer.append('\0');
    return buffer.constData();
}

} // namespace

namespace Change {

QString tr(const QString& key, const QString& context)
{
    Utf8Buffer contextUtf8;
    Utf8Buffer keyUtf8;
    return QCoreApplication::translate(toUtf8(context, contextUtf8), toUtf8(key, keyUtf8));
}

} // namespace Change
