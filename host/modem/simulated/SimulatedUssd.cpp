/*
 * Acts out a USSD dialogue as a small state machine. initiate() and respond() set the state to
 * Active and schedule a reply through answerLater() or failLater(). When the delay ends, the state
 * moves to WaitingForUser if the reply expects an answer, otherwise back to Idle. cancel() and
 * setLocked() raise m_generation, which makes replies already scheduled go unheard.
 */
#include "SimulatedUssd.h"

#include <QLocale>
#include <QTimer>

SimulatedUssd::SimulatedUssd(QObject* parent)
    : UssdSession(parent)
{
}

void SimulatedUssd::initiate(const QString& command)
{
    if (m_state != State::Idle) {
        emit failed(m_state == State::Unavailable
                ? unavailableText()
                : tr("A USSD session is already open; end it first."));
        return;
    }
    setState(State::Active);
    if (!isValidCode(command) || !command.startsWith(QLatin1String("*1"))) {
        failLater(refusedText());
        return;
    }
    // Drops the leading * and the last character, then splits: *100# gives one part, while
    // *101*123456789012# gives 101 and the number.
    const QStringList parts = command.mid(1, command.size() - 2).split(QLatin1Char('*'));
    if (parts.size() == 1) {
        answerLater(balanceText() + QLatin1Char('\n') + menuText(), true);
        return;
    }
    const QString voucher = parts.at(1);
    if (voucher.size() < 12 || voucher.size() > 16) {
        // Refused as a network refuses a code, which the modem reports as an error.
        failLater(refusedText());
        return;
    }
    // Added before balanceText() is called, so the answer shows the new amount: 1250 and 1500
    // cents make 27.50 EUR.
    m_balanceCents += TopUpCents;
    answerLater(tr("Your account was topped up by %1 EUR.")
                    .arg(QLocale::c().toString(TopUpCents / 100.0, 'f', 2))
            + QLatin1Char(' ') + balanceText(),
        false);
}

void SimulatedUssd::respond(const QString& response)
{
    if (m_state != State::WaitingForUser) {
        emit failed(tr("The network is not waiting for an answer."));
        return;
    }
    setState(State::Active);
    const QString choice = response.trimmed();
    if (choice == QLatin1String("1"))
        answerLater(tr("Your tariff: Prepaid Basic, 0.09 EUR per MB."), false);
    else if (choice == QLatin1String("2"))
        answerLater(balanceText(), false);
    else if (choice == QLatin1String("0"))
        answerLater(tr("Thank you. Goodbye."), false);
    else
        answerLater(tr("Unknown choice.") + QLatin1Char('\n') + menuText(), true);
}

void SimulatedUssd::cancel()
{
    // Going to Idle from here would lift the lock, which is left to setLocked().
    if (m_state == State::Unavailable)
        return;
    ++m_generation;
    setState(State::Idle);
}

void SimulatedUssd::setLocked(bool locked)
{
    // Nothing to do if the lock is already as asked. Without this, unlocking a card that is not
    // locked would end an open session.
    if (locked == (m_state == State::Unavailable))
        return;
    ++m_generation;
    setState(locked ? State::Unavailable : State::Idle);
}

void SimulatedUssd::answerLater(const QString& text, bool expectsResponse)
{
    const quint64 generation = m_generation;
    QTimer::singleShot(m_answerDelay, this, [this, generation, text, expectsResponse] {
        if (generation != m_generation)
            return;
        // The state changes before the signal, so a slot may call respond() or initiate() straight
        // from answered().
        setState(expectsResponse ? State::WaitingForUser : State::Idle);
        emit answered(text, expectsResponse);
    });
}

void SimulatedUssd::failLater(const QString& text)
{
    const quint64 generation = m_generation;
    QTimer::singleShot(m_answerDelay, this, [this, generation, text] {
        if (generation != m_generation)
            return;
        setState(State::Idle);
        emit failed(text);
    });
}

void SimulatedUssd::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

QString SimulatedUssd::balanceText() const
{
    // Networks write their amounts one way, whatever the user's language.
    return tr("Your balance is %1 EUR.").arg(QLocale::c().toString(m_balanceCents / 100.0, 'f', 2));
}

QString SimulatedUssd::menuText() const
{
    return tr("1 Tariff\n2 Balance\n0 End");
}
