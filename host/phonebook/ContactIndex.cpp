/*
 * Builds lookup tables over a sorted list of contacts once, so that searches and caller names need
 * no further parsing of the stored numbers. The tables refer to contacts by their position in that
 * list, and so results keep its order. search() matches parts of names or digits, while
 * nameForNumber() goes through the line keys of Contact.
 */
#include "ContactIndex.h"

#include <PhoneNumber.h>

#include <numeric>
#include <utility>

namespace {

QString digitsOf(const QString& text)
{
    QString digits;
    for (const QChar c : text) {
        if (c.isDigit())
            digits.append(c);
    }
    return digits;
}

} // namespace

ContactIndex::ContactIndex(QVector<Contact> sorted)
    : m_contacts(std::move(sorted))
{
    m_positions.reserve(m_contacts.size());
    m_digits.reserve(m_contacts.size());
    for (int i = 0; i < m_contacts.size(); ++i) {
        const Contact& contact = m_contacts.at(i);
        m_positions.insert(contact.id, i);
        QString digits;
        for (const QString& number : contact.numbers) {
            // The space keeps a search from matching across two numbers: 030 12 and 34 5 become "
            // 03012 345", in which 1234 is not found.
            digits += QLatin1Char(' ') + digitsOf(number);
            QString line = Contact::significantDigits(number);
            if (!line.isEmpty()) {
                const qint64 key = Contact::lineKey(line);
                m_byLine[key].append({ i, std::move(line) });
            }
        }
        m_digits.append(digits);
    }
}

QVector<int> ContactIndex::search(const QString& text) const
{
    const QString wanted = text.trimmed();
    QVector<int> found;
    if (wanted.isEmpty()) {
        // Empty text finds every contact: positions 0, 1, 2 and so on.
        found.resize(m_contacts.size());
        std::iota(found.begin(), found.end(), 0);
        return found;
    }
    const QString digits = digitsOf(wanted);
    // Only digits and separators: a number being typed.
    const bool isNumber = !digits.isEmpty()
        && !PhoneNumber::normalized(wanted + QStringLiteral("000")).isEmpty();
    for (int i = 0; i < m_contacts.size(); ++i) {
        if (m_contacts.at(i).name.contains(wanted, Qt::CaseInsensitive)
            || (isNumber && m_digits.at(i).contains(digits)))
            found.append(i);
    }
    return found;
}

QString ContactIndex::nameForNumber(const QString& number) const
{
    // Many names are looked up at a time: the digits go into a buffer on the stack.
    Contact::DigitBuffer buffer;
    const QStringView digits = Contact::significantDigits(number, buffer);
    if (digits.isEmpty())
        return QString();
    // The key covers seven digits at most, so 301234567 and 401234567 land in the same list;
    // sameLine() tells them apart.
    const auto found = m_byLine.constFind(Contact::lineKey(digits));
    if (found == m_byLine.cend())
        return QString();
    // In the phonebook's order, so the first that matches is the first contact.
    for (const Line& line : *found) {
        if (Contact::sameLine(line.digits, digits))
            return m_contacts.at(line.position).name;
    }
    return QString();
}
