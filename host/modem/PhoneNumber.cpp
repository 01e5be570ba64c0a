#include "PhoneNumber.h"

#include <QCoreApplication>

QString PhoneNumber::normalized(const QString& number)
{
    QString digits;
    const QString trimmed = number.trimmed();
    for (int i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        if (c.isDigit() && c.unicode() < 128)
            digits.append(c);
        else if (c == QLatin1Char('+') && digits.isEmpty() && i == 0)
            digits.append(c);
        else if (!QStringLiteral(" -./()").contains(c))
            return QString();
    }
    const int count = digits.startsWith(QLatin1Char('+')) ? digits.size() - 1 : digits.size();
    // Short codes of the operator have three digits or more; no number has more than 15 (and a
    // little room for a prefix).
    if (count < 3 || count > 20)
        return QString();
    return digits;
}

QString PhoneNumber::problem(const QString& number)
{
    if (!normalized(number).isEmpty())
        return QString();
    return QCoreApplication::translate("PhoneNumber",
        "“%1” is not a phone number: use digits, with a + in front for an international number.")
        .arg(number.trimmed());
}
