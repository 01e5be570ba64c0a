/*
 * Names a country in two steps: the ISO code leads to an English name in a JSON list, and that
 * name is the key into a gettext catalogue of the wanted language. Both are read when first needed
 * and then kept, even when reading gave nothing, so a missing file is not tried again. name()
 * takes the mutex and the private readers rely on it being held. An empty result tells the caller
 * to find a name elsewhere.
 */
#include "CountryNames.h"

#include <plugin/Core.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QtEndian>

#include <algorithm>

namespace {

// Both files have some 40 kB.
constexpr qint64 MaximumSize = 4 * 1024 * 1024;

// A file that cannot be opened or is too large comes back empty; the JSON then yields no
// countries, and the catalogue falls below its header size.
QByteArray readSmallFile(const QString& path)
{
    QFile file(path);
    if (!CommonUtils::OpenRegularFile(file))
        return QByteArray();
    // Asking for one byte above the limit tells a file of exactly MaximumSize, which is kept, from
    // a longer one, without reading the longer one whole.
    const QByteArray content = file.read(MaximumSize + 1);
    return content.size() > MaximumSize ? QByteArray() : content;
}

} // namespace

CountryNames::CountryNames(const QString& isoCodesFile, const QString& localeDir)
    : m_isoCodesFile(isoCodesFile)
    , m_localeDir(localeDir)
{
}

CountryNames& CountryNames::system()
{
    static CountryNames names(QStringLiteral("/usr/share/iso-codes/json/iso_3166-1.json"),
        QStringLiteral("/usr/share/locale"));
    return names;
}

QString CountryNames::name(const QString& code, const QLocale& locale)
{
    // Held through the file reading and the use of the reference from catalogue(), as either
    // look-up may fill the caches.
    const QMutexLocker locker(&m_mutex);
    readEnglishNames();
    const QString english = m_english.value(code.toUpper());
    if (english.isEmpty())
        return QString();
    // "de_CH" first, then "de".
    const QString full = locale.name();
    // The fallback works per name, not per file: a country missing from the "de_CH" catalogue is
    // still looked up in "de". Without an underscore, both entries are the same and the second is
    // answered from the cache.
    for (const QString& language : { full, full.section(QLatin1Char('_'), 0, 0) }) {
        const QString translated = catalogue(language).value(english);
        if (!translated.isEmpty())
            return translated;
    }
    return QString();
}

void CountryNames::readEnglishNames()
{
    if (m_englishRead)
        return;
    // Set before reading, so that a failure also counts as read.
    m_englishRead = true;
    const QJsonArray countries = QJsonDocument::fromJson(readSmallFile(m_isoCodesFile))
                                     .object()
                                     .value(QLatin1String("3166-1"))
                                     .toArray();
    for (const QJsonValue& value : countries) {
        const QJsonObject country = value.toObject();
        const QString code = country.value(QLatin1String("alpha_2")).toString();
        // "Bolivia" rather than "Bolivia, Plurinational State of", where the file has one.
        QString name = country.value(QLatin1String("common_name")).toString();
        if (name.isEmpty())
            name = country.value(QLatin1String("name")).toString();
        if (code.size() == 2 && !name.isEmpty())
            m_english.insert(code.toUpper(), name);
    }
}

// The reference points into m_catalogues, and a later insert may invalidate it: take what is
// needed before the next call, as name() does.
const CountryNames::Catalogue& CountryNames::catalogue(const QString& language)
{
    auto found = m_catalogues.find(language);
    if (found == m_catalogues.end()) {
        // The name comes from the locale, never from outside: still, nothing but a plain
        // language tag makes a path.
        const bool plain
            = !language.isEmpty() && std::all_of(language.cbegin(), language.cend(), [](QChar c) {
                  // isLetterOrNumber() accepts letters of other scripts too, so the bound of 128
                  // narrows it to ASCII; a slash or a dot is refused.
                  return (c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('_');
              });
        found = m_catalogues.insert(language,
            plain ? readCatalogue(m_localeDir + QLatin1Char('/') + language
                + QStringLiteral("/LC_MESSAGES/iso_3166-1.mo"))
                  : Catalogue());
    }
    return *found;
}

// A gettext catalogue: a header, then two tables of (length, offset) pairs for the original
// and the translated strings. Whatever points outside the file ends the reading.
CountryNames::Catalogue CountryNames::readCatalogue(const QString& path)
{
    Catalogue catalogue;
    const QByteArray content = readSmallFile(path);
    const auto size = quint64(content.size());
    // The header words used here end at byte 20: the last, at 16, is four bytes long.
    if (size < 20)
        return catalogue;
    const auto* data = reinterpret_cast<const uchar*>(content.constData());
    // The magic number is stored in the byte order of the whole file. Read as little-endian, it
    // appears either as it is or with its bytes reversed, which decides how word() reads the rest.
    const quint32 magic = qFromLittleEndian<quint32>(data);
    bool little;
    if (magic == 0x950412deu)
        little = true;
    else if (magic == 0xde120495u)
        little = false;
    else
        return catalogue;
    const auto word = [data, little](quint64 at) {
        return little ? qFromLittleEndian<quint32>(data + at) : qFromBigEndian<quint32>(data + at);
    };
    const quint64 count = word(8);
    const quint64 originals = word(12);
    const quint64 translations = word(16);
    // word() checks no bounds, so both tables must fit before an entry is read. With 250 strings
    // and a table at 28, the file needs 28 + 250 * 8 = 2028 bytes. The 64-bit sums of 32-bit
    // values cannot overflow.
    if (originals + count * 8 > size || translations + count * 8 > size)
        return catalogue;
    const auto text = [&](quint64 table, quint64 index, QString* out) {
        const quint64 length = word(table + index * 8);
        const quint64 offset = word(table + index * 8 + 4);
        if (offset + length > size)
            return false;
        *out = QString::fromUtf8(content.constData() + offset, int(length));
        return true;
    };
    for (quint64 index = 0; index < count; ++index) {
        QString original;
        QString translated;
        // One bad entry discards those already read as well.
        if (!text(originals, index, &original) || !text(translations, index, &translated))
            return Catalogue();
        // In gettext the empty original carries the catalogue's own header, and an empty
        // translation means untranslated.
        if (!original.isEmpty() && !translated.isEmpty())
            catalogue.insert(original, translated);
    }
    return catalogue;
}
