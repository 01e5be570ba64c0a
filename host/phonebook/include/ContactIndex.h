#pragma once

#include "Contact.h"

#include <QHash>
#include <QString>
#include <QVector>

// Every contact of the phonebook in memory, in the order of the current language, with what a
// search and a look-up by number need computed once: the digits of each number, and the
// contacts by the last digits of their numbers.
class ContactIndex {
public:
    explicit ContactIndex(QVector<Contact> sorted);

    const QVector<Contact>& contacts() const { return m_contacts; }
    // The position of the contact with id in contacts(), or -1.
    int positionOf(qint64 id) const { return m_positions.value(id, -1); }
    // The positions of those whose name contains text (in any case), or one of whose numbers
    // contains its digits; every position for an empty text.
    QVector<int> search(const QString& text) const;
    // The name of the first contact with number, or empty.
    QString nameForNumber(const QString& number) const;

private:
    QVector<Contact> m_contacts;
    QHash<qint64, int> m_positions;
    // The digits of each contact's numbers, each number's after a space.
    QVector<QString> m_digits;
    struct Line {
        int position;
        QString digits;
    };
    // Each number's significant digits with its contact's position, by line key, in the
    // phonebook's order.
    QHash<qint64, QVector<Line>> m_byLine;
};
