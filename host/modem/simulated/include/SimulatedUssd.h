#pragma once

#include "UssdSession.h"

// The operator's network as the simulated modem knows it: its service codes start with *1. A
// plain one (such as *100#) answers with a made-up balance and a small menu; one with a number
// in it (such as *101*123456789012#) tops the balance up when the number has 12 to 16 digits,
// and is refused otherwise.
// Every other code is refused, as a network refuses codes it does not know. Answers arrive after a
// short delay, as from a real network.
class SimulatedUssd : public UssdSession {
    Q_OBJECT

public:
    explicit SimulatedUssd(QObject* parent = nullptr);

    State state() const override { return m_state; }
    void initiate(const QString& command) override;
    void respond(const QString& response) override;
    void cancel() override;

    // In cents; starts at 1250.
    qint64 balanceCents() const { return m_balanceCents; }
    static constexpr qint64 TopUpCents = 1500;

    // A locked SIM card leaves the modem without the network's services, as a real one does.
    void setLocked(bool locked);

    int answerDelay() const { return m_answerDelay; }
    void setAnswerDelay(int milliseconds) { m_answerDelay = qMax(0, milliseconds); }

private:
    void answerLater(const QString& text, bool expectsResponse);
    void failLater(const QString& text);
    void setState(State state);
    QString balanceText() const;
    QString menuText() const;

    State m_state = State::Idle;
    qint64 m_balanceCents = 1250;
    int m_answerDelay = 300;
    // Answers scheduled before a cancel are dropped.
    quint64 m_generation = 0;
};
