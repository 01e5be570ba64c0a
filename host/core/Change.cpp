#include <plugin/Core.h>

#include <QByteArray>
#include <QCoreApplication>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Copies size UTF-16 units from source to target as bytes, and says whether all were ASCII (when
// not, target holds nothing useful). Eight units at a time where the processor allows, the last
// eight overlapping those before.
bool copiedAsAscii(const ushort* source, int size, char* target)
{
#if defined(__SSE2__)
    if (size >= 8) {
        const __m128i nonAsciiBits = _mm_set1_epi16(short(0xff80));
        auto copyEight = [&](int at) {
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + at));
            const __m128i nonAscii = _mm_and_si128(units, nonAsciiBits);
            if (_mm_movemask_epi8(_mm_cmpeq_epi16(nonAscii, _mm_setzero_si128())) != 0xffff)
                return false;
            _mm_storel_epi64(
                reinterpret_cast<__m128i*>(target + at), _mm_packus_epi16(units, units));
            return true;
        };
        for (int at = 0; at + 8 < size; at += 8) {
            if (!copyEight(at))
                return false;
        }
        return copyEight(size - 8);
    }
#endif
    ushort combined = 0;
    for (int i = 0; i < size; ++i) {
        combined |= source[i];
        target[i] = static_cast<char>(source[i]);
    }
    return combined < 0x80;
}

// A key or a context as NUL-terminated UTF-8. Keys and plugin names are short ASCII: they are
// copied onto the stack, and only other text takes the general conversion. A language change
// looks up every caption, and heap copies per lookup were a good part of its cost.
class Utf8Text {
public:
    explicit Utf8Text(const QString& text)
    {
        const int size = text.size();
        if (size < int(sizeof m_short)
            && copiedAsAscii(reinterpret_cast<const ushort*>(text.constData()), size, m_short)) {
            m_short[size] = '\0';
            m_data = m_short;
        } else {
            m_long = text.toUtf8();
            m_data = m_long.constData();
        }
    }
    Utf8Text(const Utf8Text&) = delete;
    Utf8Text& operator=(const Utf8Text&) = delete;

    const char* data() const { return m_data; }

private:
    char m_short[64];
    QByteArray m_long;
    const char* m_data;
};

} // namespace

namespace Change {

QString tr(const QString& key, const QString& context)
{
    const Utf8Text contextUtf8(context);
    const Utf8Text keyUtf8(key);
    return QCoreApplication::translate(contextUtf8.data(), keyUtf8.data());
}

} // namespace Change
