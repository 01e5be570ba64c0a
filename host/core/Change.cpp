#include <plugin/Core.h>

#include <QCoreApplication>
#include <QVarLengthArray>

#include <cstring>

namespace {

using Utf8Buffer = QVarLengthArray<char, 64>;

// text as NUL-terminated UTF-8 in buffer. Keys and plugin names are short ASCII: they are copied
// in one pass onto the stack, and only other text takes the general conversion. A language
// change looks up every caption, and heap copies per lookup were a good part of its cost.
const char* toUtf8(const QString& text, Utf8Buffer& buffer)
{
    int size = text.size();
    buffer.resize(size + 1);
    const ushort* source = text.utf16();
    char* target = buffer.data();
    ushort combined = 0;
    for (int i = 0; i < size; ++i) {
        combined |= source[i];
        target[i] = static_cast<char>(source[i]);
    }
    if (combined >= 0x80) {
        const QByteArray utf8 = text.toUtf8();
        buffer.resize(utf8.size() + 1);
        std::memcpy(buffer.data(), utf8.constData(), size_t(utf8.size()));
        target = buffer.data();
        size = utf8.size();
    }
    target[size] = '\0';
    return target;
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
