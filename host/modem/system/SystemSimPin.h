#pragma once

#include "SimPin.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QMap>
#include <QVariantMap>

#include <functional>

// The PIN of the SIM card in ModemManager's modem: Sim.EnablePin, Sim.ChangePin and Sim.SendPuk,
// with the lock and the tries left read from the modem.
class SystemSimPin : public SimPin {
    Q_OBJECT

public:
    explicit SystemSimPin(const QDBusConnection& bus, QObject* parent = nullptr);

    // The modem and its SIM card; empty paths when there is none.
    void setModem(const QString& modemPath, const QString& simPath);

    bool isAvailable() const override { return !m_modemPath.isEmpty() && !m_simPath.isEmpty(); }
    bool isPinEnabled() const override;
    bool isBlocked() const override;
    int pinRetries() const override;
    int pukRetries() const override;
    bool isBusy() const override { return m_busy; }

    void setPinEnabled(const QString& pin, bool enabled) override;
    void changePin(const QString& currentPin, const QString& newPin) override;
    void unblock(const QString& puk, const QString& newPin) override;

    void setCallTimeouts(int milliseconds, int forUserMilliseconds);

private slots:
    void onPropertiesChanged(const QDBusMessage& message);
    void onInterfacesAdded(const QDBusMessage& message);

private:
    void call(
        const QDBusMessage& message, int timeout, std::function<void(const QDBusMessage&)> done);
    void send(Action action, const QString& method, const QVariantList& arguments);
    void readState(std::function<void()> then);
    void readProperties(const QString& interface, const QVariantMap& properties);
    void answered(Action action, const QDBusMessage& reply);

    QDBusConnection m_bus;
    int m_timeout;
    int m_userTimeout;
    quint64 m_generation = 0;
    QString m_modemPath;
    QString m_simPath;
    uint m_unlockRequired = 0;
    QMap<uint, uint> m_retries;
    uint m_facilityLocks = 0;
    bool m_busy = false;
};
