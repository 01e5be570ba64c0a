#include "Messaging.h"

#include <QMetaObject>

#include <algorithm>
#include <utility>

void Messaging::markRead(const QString& id)
{
    markRead(QStringList { id });
}

void Messaging::markRead(const QStringList& ids)
{
    for (const QString& id : ids) {
        if (isRead(id) || message(id).id.isEmpty())
            continue;
        m_read.insert(id);
        noteChanged(id);
    }
    flushChanges();
}

void Messaging::noteChanged(const QString& id)
{
    if (!id.isEmpty())
        m_changedIds.append(id);
    if (std::exchange(m_changePending, true))
        return;
    QMetaObject::invokeMethod(this, &Messaging::flushChanges, Qt::QueuedConnection);
}

void Messaging::flushChanges()
{
    if (!std::exchange(m_changePending, false))
        return;
    const QStringList ids = std::exchange(m_changedIds, QStringList());
    emit messagesChanged(ids);
    emit changed();
}

QString Messaging::notice() const
{
    return isAvailable() ? QString() : tr("No modem is connected; messages appear once one is.");
}

QString Messaging::unsupportedText()
{
    return tr("This modem cannot send or receive text messages.");
}

int Messaging::unreadCount() const
{
    const QVector<Message> all = messages();
    return int(std::count_if(all.cbegin(), all.cend(),
        [](const Message& message) { return message.incoming && !message.read; }));
}

QString Messaging::normalizedNumber(const QString& number)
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

QString Messaging::sendProblem(const QString& number, const QString& text)
{
    if (number.trimmed().isEmpty())
        return tr("Enter the number to send the message to.");
    if (normalizedNumber(number).isEmpty())
        return tr("“%1” is not a phone number: use digits, with a + in front for an "
                  "international number.")
            .arg(number.trimmed());
    if (text.isEmpty())
        return tr("The message is empty.");
    return QString();
}
