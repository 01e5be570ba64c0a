/*
 * Keeps the demo modem's messages in a list, with a hash from id to list position that has to
 * follow each insertion and removal. Received and sent messages both enter through add(), which
 * only notes the change; receive() and finishSending() then call flushChanges(). Sending runs in
 * two halves, send() checking and scheduling, finishSending() storing the message and answering.
 * The lock hides the list but does not empty it.
 */
#include "SimulatedMessaging.h"

#include "PhoneNumber.h"

#include <QPointer>
#include <QTimer>

SimulatedMessaging::SimulatedMessaging(QObject* parent)
    : Messaging(parent)
{
    // Always the same moment, so that once read it stays read from one start to the next.
    add(operatorNumber(),
        tr("Welcome to DialHarbor! This is the demo modem, which stands in while no modem is "
           "found: its connection, messages and balance are made up. With a real modem, the "
           "messages you receive appear here."),
        true, QDateTime(QDate(2026, 1, 1), QTime(9, 0)));
}

QString SimulatedMessaging::operatorNumber()
{
    return QStringLiteral("22222");
}

QString SimulatedMessaging::notice() const
{
    return m_locked ? lockedText() : QString();
}

void SimulatedMessaging::setLocked(bool locked)
{
    if (locked == m_locked)
        return;
    // Set before the changes are noted, because messages() and message() look at m_locked and must
    // already answer for the new state.
    m_locked = locked;
    // Every message goes out of sight, or comes back.
    for (const Message& message : qAsConst(m_messages))
        noteChanged(message.id);
    noteChanged();
    flushChanges();
}

QVector<Messaging::Message> SimulatedMessaging::messages() const
{
    if (m_locked)
        return {};
    // The read flag is worked out on a copy, since the stored one is not kept up to date: outgoing
    // messages count as read, incoming ones go by isRead().
    QVector<Message> all = m_messages;
    for (Message& message : all)
        message.read = !message.incoming || isRead(message.id);
    return all;
}

Messaging::Message SimulatedMessaging::message(const QString& id) const
{
    if (m_locked)
        return Message();
    const auto found = m_positions.constFind(id);
    if (found == m_positions.cend())
        return Message();
    Message message = m_messages.at(*found);
    message.read = !message.incoming || isRead(id);
    return message;
}

int SimulatedMessaging::send(const QString& number, const QString& text)
{
    const int request = nextRequest();
    const QString problem = m_locked ? lockedText() : sendProblem(number, text);
    // Answered later in every case, as a modem would: the caller is still setting up.
    QTimer::singleShot(problem.isEmpty() ? m_sendDelay : 0, this,
        [this, request, problem, number = PhoneNumber::normalized(number), text] {
            if (!problem.isEmpty()) {
                emit sendFinished(request, problem);
                return;
            }
            finishSending(request, number, text);
        });
    return request;
}

void SimulatedMessaging::remove(const QString& id)
{
    if (m_locked)
        return;
    const auto found = m_positions.constFind(id);
    if (found == m_positions.cend())
        return;
    m_messages.remove(*found);
    // Removal shifts every later message down by one, so the positions are rebuilt: with three
    // messages, removing position 1 moves the one at 2 to 1.
    m_positions.clear();
    for (int i = 0; i < m_messages.size(); ++i)
        m_positions.insert(m_messages.at(i).id, i);
    forgetRead(id);
    noteChanged(id);
    flushChanges();
}

void SimulatedMessaging::receive(const QString& number, const QString& text)
{
    const QString id = add(number, text, true, QDateTime::currentDateTime());
    // Kept for when the card is unlocked, as the network keeps it.
    if (m_locked)
        return;
    flushChanges();
    emit received(id);
}

QString SimulatedMessaging::add(
    const QString& number, const QString& text, bool incoming, const QDateTime& timestamp)
{
    Message message;
    // The counter only rises, so an id is not used again after a removal. The welcome message,
    // added first, gets simulated/1.
    message.id = QStringLiteral("simulated/%1").arg(++m_lastId);
    message.number = number;
    message.text = text;
    message.timestamp = timestamp;
    message.incoming = incoming;
    message.delivered = !incoming;
    // The size before the append is the index the new message is about to take.
    m_positions.insert(message.id, m_messages.size());
    m_messages.append(message);
    noteChanged(message.id);
    return message.id;
}

void SimulatedMessaging::finishSending(int request, const QString& number, const QString& text)
{
    // Looked at when the delay ends, so a refusal set while a message is under way applies to it
    // too. A refused message is not added to the list.
    if (!m_refusal.isEmpty()) {
        emit sendFinished(request, tr("The network refused the message: %1").arg(m_refusal));
        return;
    }
    add(number, text, false, QDateTime::currentDateTime());
    flushChanges();
    emit sendFinished(request, QString());
}
