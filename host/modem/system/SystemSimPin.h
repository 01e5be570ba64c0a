#pragma once

#include "SimPin.h"
#include "SystemBus.h"

class SystemModem;

// The PIN of the SIM card in ModemManager's modem: Sim.EnablePin, Sim.ChangePin and Sim.SendPuk,
// with the lock and the tries left read from the modem. It follows modem, which it must not
// outlive.
class SystemSimPin : public SimPin {
    Q_OBJECT

public:
    explicit SystemSimPin(SystemModem& modem, QObject* parent = nullptr);

    bool isAvailable() const override;
    bool isPinEnabled() const override;
    bool isBlocked() const override;
    int pinRetries() const override;
    int pukRetries() const override;
    bool isBusy() const override { return m_busy; }

    void setPinEnabled(const QString& pin, bool enabled) override;
    void changePin(const QString& currentPin, const QString& newPin) override;
    void unblock(const QString& puk, const QString& newPin) override;

    void setCallTimeouts(int milliseconds, int forUserMilliseconds);

private:
    // Another modem or SIM card: what was on its way is about the old one.
    void follow();
    void propertiesChanged(const QString& interface, const QVariantMap& changed);
    void send(Action action, const QString& method, const QVariantList& arguments);
    void answered(Action action, const QDBusMessage& reply);

    SystemModem& m_modem;
    SystemBus m_bus;
    bool m_busy = false;
};
