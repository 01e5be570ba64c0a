/*
 * Imitates a SIM card's PIN rules. Switching the PIN check and changing the PIN both pass through
 * check(), which counts wrong tries, and only then store the new state; unblock() resets the
 * counters without it.
 */
#include "SimulatedSimPin.h"

bool SimulatedSimPin::check(Action action, const QString& pin)
{
    // Tested first, so the counter stops at 0; below that, isBlocked() would no longer hold.
    if (isBlocked()) {
        emit failed(action, Failure::Blocked, tr("The SIM card is blocked. Enter its PUK."));
        return false;
    }
    // A malformed PIN is turned away before the comparison and costs no try.
    if (!wellFormed(action, pinError(pin)))
        return false;
    if (m_pin.isEmpty() || pin == m_pin) {
        m_pinRetries = PinTries;
        return true;
    }
    // From 3 tries, wrong PINs lead to 2, 1 and then 0, which is the blocked state. A correct PIN
    // in between restores all 3.
    --m_pinRetries;
    emit changed();
    if (isBlocked())
        emit failed(action, Failure::Blocked,
            tr("The PIN was wrong too often. The SIM card is blocked; enter its PUK."));
    else
        emit failed(action, Failure::WrongCode,
            tr("The PIN is wrong; %n tries left.", nullptr, m_pinRetries));
    return false;
}

void SimulatedSimPin::setPinEnabled(const QString& pin, bool enabled)
{
    if (!check(enabled ? Action::EnablePin : Action::DisablePin, pin))
        return;
    m_pin = pin;
    m_enabled = enabled;
    emit changed();
    emit succeeded(enabled ? Action::EnablePin : Action::DisablePin);
}

void SimulatedSimPin::changePin(const QString& currentPin, const QString& newPin)
{
    if (!m_enabled) {
        emit failed(Action::ChangePin, Failure::Other,
            tr("Switch the PIN check on before changing the PIN."));
        return;
    }
    // The new PIN's form is checked first, so a mistake in it does not use up a try on the current
    // one.
    if (!wellFormed(Action::ChangePin, pinError(newPin)) || !check(Action::ChangePin, currentPin))
        return;
    m_pin = newPin;
    emit changed();
    emit succeeded(Action::ChangePin);
}

void SimulatedSimPin::unblock(const QString& puk, const QString& newPin)
{
    if (!wellFormed(Action::Unblock, pukError(puk))
        || !wellFormed(Action::Unblock, pinError(newPin)))
        return;
    m_pin = newPin;
    m_enabled = true;
    m_pinRetries = PinTries;
    m_pukRetries = PukTries;
    emit changed();
    emit succeeded(Action::Unblock);
}
