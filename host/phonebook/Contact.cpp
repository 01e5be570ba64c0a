#include "Contact.h"

namespace {

// The digits that name the line: no separators, no + and no leading zeros of a national or
// international prefix.
QString significantDigits(const QString& number)
{
    QString digits;
    for (const QChar c : number) {
        if (c.isDigit() && c.unicode() < 128)
            digits.append(c);
    }
    int zeros = 0;
    while (zeros < digits.size() && digits.at(zeros) == QLatin1Char('0'))
        ++zeros;
    return digits.mid(zeros);
}

// Fewer digits than this are short codes, which match only exactly.
constexpr int MinimumLineDigits = 7;

} // namespace

bool Contact::operator==(const Contact& other) const
{
    return id == other.id && name == other.name && numbers == other.numbers && note == other.note;
}

bool Contact::sameNumber(const QString& number, const QString& other)
{
    const QString a = significantDigits(number);
    const QString b = significantDigits(other);
    if (a.isEmpty() || b.isEmpty())
        return false;
    if (a == b)
        return true;
    const QString& shorter = a.size() < b.size() ? a : b;
    const QString& longer = a.size() < b.size() ? b : a;
    return shorter.size() >= MinimumLineDigits && longer.endsWith(shorter);
}

QString Contact::lineKey(const QString& number)
{
    return significantDigits(number).right(MinimumLineDigits);
}
