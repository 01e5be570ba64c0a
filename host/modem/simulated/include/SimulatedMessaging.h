#pragma once

#include "Messaging.h"

#include <QHash>

// The messages of the simulated modem, in memory: a welcome message from the operator to
// begin with, and what is sent "delivered" after a short delay.
class SimulatedMessaging : public Messaging {
    Q_OBJECT

public:
    explicit SimulatedMessaging(QObject* parent = nullptr);

    QVector<Message> messages() const override;
    Message message(const QString& id) const override;
    bool isAvailable() const override { return !m_locked; }
    QString notice() const override;
    int send(const QString& number, const QString& text) override;
    void remove(const QString& id) override;

    // A message arriving from number.
    void receive(const QString& number, const QString& text);
    // How long sending takes, in milliseconds.
    void setSendDelay(int milliseconds) { m_sendDelay = milliseconds; }
    // Non-empty: every message sent from now on fails with this reason.
    void setRefusal(const QString& reason) { m_refusal = reason; }

    // While the SIM card is locked the modem shows no messages and sends none.
    void setLocked(bool locked);

    static QString operatorNumber();

private:
    QString add(
        const QString& number, const QString& text, bool incoming, const QDateTime& timestamp);
    void finishSending(int request, const QString& number, const QString& text);

    QVector<Message> m_messages;
    // The position of each id in m_messages.
    QHash<QString, int> m_positions;
    int m_lastId = 0;
    int m_sendDelay = 1500;
    QString m_refusal;
    bool m_locked = false;
};
