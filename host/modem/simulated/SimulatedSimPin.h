#pragma once

#include "SimPin.h"

// A SIM card held in memory. Its PIN check starts switched off and the first PIN that switches
// it on becomes its PIN, so that the simulation has no built-in code; three wrong PINs block
// it, and then any well-formed PUK unblocks it.
class SimulatedSimPin : public SimPin {
    Q_OBJECT

public:
    static constexpr int PinTries = 3;
    static constexpr int PukTries = 10;

    using SimPin::SimPin;

    bool isAvailable() const override { return true; }
    bool isPinEnabled() const override { return m_enabled; }
    bool isBlocked() const override { return m_pinRetries == 0; }
    int pinRetries() const override { return m_pinRetries; }
    int pukRetries() const override { return m_pukRetries; }
    bool isBusy() const override { return false; }

    void setPinEnabled(const QString& pin, bool enabled) override;
    void changePin(const QString& currentPin, const QString& newPin) override;
    void unblock(const QString& puk, const QString& newPin) override;

private:
    // Whether pin is the card's, counting a wrong one; reports the failure.
    bool check(Action action, const QString& pin);

    bool m_enabled = false;
    QString m_pin;
    int m_pinRetries = PinTries;
    int m_pukRetries = PukTries;
};
