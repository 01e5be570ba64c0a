#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>

// One person or place in the phonebook.
struct Contact {
    // 0 until stored.
    qint64 id = 0;
    QString name;
    // In the user's order, as the user wrote them.
    QStringList numbers;
    // In the user's order.
    QStringList emails;
    QString note;

    bool operator==(const Contact& other) const;
    bool operator!=(const Contact& other) const { return !(*this == other); }

    // Whether number and other are the same line: equal digits, or one the other's national
    // form (+49 170 1234567 and 0170 1234567).
    static bool sameNumber(const QString& number, const QString& other);
    // The digits that name the line: no separators, no + and no leading zeros of a national or
    // international prefix.
    static QString significantDigits(const QString& number);
    // The same in buffer, for many look-ups at a time.
    using DigitBuffer = QVarLengthArray<QChar, 32>;
    static QStringView significantDigits(QStringView number, DigitBuffer& buffer);
    // sameNumber() of two numbers' significantDigits().
    static bool sameLine(QStringView digits, QStringView other);
    // The same for numbers that are sameNumber(), for an index: the line's last digits of its
    // significantDigits() as a number, and how many there are; 0 for none.
    static qint64 lineKey(QStringView digits);
};

Q_DECLARE_METATYPE(Contact)
