#include "SimulatedMessaging.h"

#include "PhoneNumber.h"

#include <QPointer>
#include <QTimer>

SimulatedMessaging::SimulatedMessaging(QObject* parent)
    : Messaging(parent)
{
    // Always the same moment, so that once read it stays read from one start to the next.
    add(operatorNumber(),
        tr("Welcome to DialHarbor! Your SIM card is ready: messages you receive appear here, "
           "and you can answer them or write new ones."),
        true, QDateTime(QDate(2026, 1, 1), QTime(9, 0)));
}

QString SimulatedMessaging::operatorNumber()
{
    return QStringLiteral("22222");
}

QVector<Messaging::Message> SimulatedMessaging::messages() const
{
    QVector<Message> all = m_messages;
    for (Message& message : all)
        message.read = !message.incoming || isRead(message.id);
    return all;
}

int SimulatedMessaging::send(const QString& number, const QString& text)
{
    const int request = nextRequest();
    const QString problem = sendProblem(number, text);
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
    for (int i = 0; i < m_messages.size(); ++i) {
        if (m_messages.at(i).id == id) {
            m_messages.remove(i);
            forgetRead(id);
            emit changed();
            return;
        }
    }
}

void SimulatedMessaging::receive(const QString& number, const QString& text)
{
    const QString id = add(number, text, true, QDateTime::currentDateTime());
    emit changed();
    emit received(id);
}

QString SimulatedMessaging::add(
    const QString& number, const QString& text, bool incoming, const QDateTime& timestamp)
{
    Message message;
    message.id = QStringLiteral("simulated/%1").arg(++m_lastId);
    message.number = number;
    message.text = text;
    message.timestamp = timestamp;
    message.incoming = incoming;
    message.delivered = !incoming;
    m_messages.append(message);
    return message.id;
}

void SimulatedMessaging::finishSending(int request, const QString& number, const QString& text)
{
    if (!m_refusal.isEmpty()) {
        emit sendFinished(request, tr("The network refused the message: %1").arg(m_refusal));
        return;
    }
    add(number, text, false, QDateTime::currentDateTime());
    emit changed();
    emit sendFinished(request, QString());
}
