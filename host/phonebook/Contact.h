#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

// One person or place in the phonebook.
struct Contact {
    // 0 until stored.
    qint64 id = 0;
    QString name;
    // In the user's order, as the user wrote them.
    QStringList numbers;
    QString note;

    bool operator==(const Contact& other) const;
    bool operator!=(const Contact& other) const { return !(*this == other); }

    // Whether number and other are the same line: equal digits, or one the other's national
    // form (+49 170 1234567 and 0170 1234567).
    static bool sameNumber(const QString& number, const QString& other);
    // The same for numbers that are sameNumber(), for an index: the line's last digits; empty
    // for a number without digits.
    static QString lineKey(const QString& number);
};

Q_DECLARE_METATYPE(Contact)
