/*
 * Collects changes to messages into few signals and words the problems the user can meet.
 * noteChanged() gathers ids and queues one flushChanges(), which sends them all together;
 * markRead() flushes at once instead of waiting.
 */
#include "Messaging.h"

#include "PhoneNumber.h"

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
        // A message that comes back without an id is taken as not found.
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
    // A flush is already queued then and will carry this id too: two notes in a row give one
    // messagesChanged() with both ids.
    if (std::exchange(m_changePending, true))
        return;
    QMetaObject::invokeMethod(this, &Messaging::flushChanges, Qt::QueuedConnection);
}

void Messaging::flushChanges()
{
    // markRead() may have flushed already, and then the queued call finds nothing to do.
    if (!std::exchange(m_changePending, false))
        return;
    // The list is emptied before the signals, so a slot may note further changes without losing
    // them.
    const QStringList ids = std::exchange(m_changedIds, QStringList());
    emit messagesChanged(ids);
    emit changed();
}

QString Messaging::notice() const
{
    return isAvailable() ? QString() : tr("No modem is connected; messages appear once one is.");
}

QString Messaging::lockedText()
{
    return tr("The SIM card is locked: unlock it to read and send messages.");
}

QString Messaging::unsupportedText()
{
    return tr("This modem cannot send or receive text messages.");
}

int Messaging::unreadCount() const
{
    // The local copy keeps both iterators on the same container.
    const QVector<Message> all = messages();
    return int(std::count_if(all.cbegin(), all.cend(),
        [](const Message& message) { return message.incoming && !message.read; }));
}

QString Messaging::sendProblem(const QString& number, const QString& text)
{
    if (number.trimmed().isEmpty())
        return tr("Enter the number to send the message to.");
    const QString numberProblem = PhoneNumber::problem(number);
    if (!numberProblem.isEmpty())
        return numberProblem;
    if (text.isEmpty())
        return tr("The message is empty.");
    return QString();
}
