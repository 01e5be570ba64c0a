#include "ContactIndex.h"

#include <Messaging.h>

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
            digits += QLatin1Char(' ') + digitsOf(number);
            const QString key = Contact::lineKey(number);
            if (!key.isEmpty()) {
                QVector<int>& positions = m_byLine[key];
                if (positions.isEmpty() || positions.constLast() != i)
                    positions.append(i);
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
        found.resize(m_contacts.size());
        std::iota(found.begin(), found.end(), 0);
        return found;
    }
    const QString digits = digitsOf(wanted);
    // Only digits and separators: a number being typed.
    const bool isNumber = !digits.isEmpty()
        && !Messaging::normalizedNumber(wanted + QStringLiteral("000")).isEmpty();
    for (int i = 0; i < m_contacts.size(); ++i) {
        if (m_contacts.at(i).name.contains(wanted, Qt::CaseInsensitive)
            || (isNumber && m_digits.at(i).contains(digits)))
            found.append(i);
    }
    return found;
}

QString ContactIndex::nameForNumber(const QString& number) const
{
    // The candidates are in the phonebook's order, so the first that matches is the first.
    for (const int position : m_byLine.value(Contact::lineKey(number))) {
        const Contact& contact = m_contacts.at(position);
        for (const QString& own : contact.numbers) {
            if (Contact::sameNumber(own, number))
                return contact.name;
        }
    }
    return QString();
}
