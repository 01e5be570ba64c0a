/*
 * Reduces phone numbers to bare digits, so that differently written forms of one line can be
 * compared with sameLine() or grouped for an index by lineKey(). Numbers that sameLine() accepts
 * share a key, but a shared key does not yet make them the same line.
 */
#include "Contact.h"

#include <algorithm>

namespace {

// Fewer digits than this are short codes, which match only exactly.
constexpr int MinimumLineDigits = 7;

} // namespace

QString Contact::significantDigits(const QString& number)
{
    DigitBuffer buffer;
    return significantDigits(number, buffer).toString();
}

QStringView Contact::significantDigits(QStringView number, DigitBuffer& buffer)
{
    buffer.clear();
    for (const QChar c : number) {
        // Zeros are dropped until a first digit is kept: 0170 1234567 becomes 1701234567, which is
        // how +49 170 1234567 ends. Digits outside ASCII are skipped because lineKey() subtracts
        // '0'.
        if (c.isDigit() && c.unicode() < 128 && !(buffer.isEmpty() && c == QLatin1Char('0')))
            buffer.append(c);
    }
    return QStringView(buffer.constData(), buffer.size());
}

bool Contact::operator==(const Contact& other) const
{
    return id == other.id && name == other.name && numbers == other.numbers
        && emails == other.emails && note == other.note;
}

bool Contact::sameNumber(const QString& number, const QString& other)
{
    return sameLine(significantDigits(number), significantDigits(other));
}

bool Contact::sameLine(QStringView a, QStringView b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    if (a == b)
        return true;
    const QStringView shorter = a.size() < b.size() ? a : b;
    const QStringView longer = a.size() < b.size() ? b : a;
    return shorter.size() >= MinimumLineDigits && longer.endsWith(shorter);
}

qint64 Contact::lineKey(QStringView digits)
{
    const qsizetype count = std::min<qsizetype>(digits.size(), MinimumLineDigits);
    // Starting from the count keeps lengths apart: 112 gives 3112, while 1701234567 gives
    // 71234567.
    qint64 key = count;
    for (qsizetype i = digits.size() - count; i < digits.size(); ++i)
        key = key * 10 + (digits.at(i).unicode() - '0');
    return key;
}
