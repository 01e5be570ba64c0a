#include "Messaging.h"

#include "PhoneNumber.h"

#include <algorithm>

void Messaging::markRead(const QString& id)
{
    if (isRead(id) || message(id).id.isEmpty())
        return;
    m_read.append(id);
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

Messaging::Message Messaging::message(const QString& id) const
{
    const QVector<Message> all = messages();
    const auto found = std::find_if(
        all.cbegin(), all.cend(), [&](const Message& message) { return message.id == id; });
    return found == all.cend() ? Message() : *found;
}

int Messaging::unreadCount() const
{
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

bool Messaging::isRead(const QString& id) const
{
    return m_read.contains(id);
}

void Messaging::forgetRead(const QString& id)
{
    m_read.removeAll(id);
}
