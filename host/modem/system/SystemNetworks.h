#pragma once

#include "NetworkSelection.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

#include <functional>

// The network choice of ModemManager's modem: Modem3gpp.Scan and Register, and the operator,
// access technology and signal that the modem reports.
class SystemNetworks : public NetworkSelection {
    Q_OBJECT

public:
    // A scan may take minutes on a real modem.
    static constexpr int ScanTimeout = 240000;

    explicit SystemNetworks(const QDBusConnection& bus, QObject* parent = nullptr);

    // The modem to work on; empty when there is none.
    void setModem(const QString& modemPath);
    QString modem() const { return m_modemPath; }

    bool isAvailable() const override { return !m_modemPath.isEmpty(); }
    QString operatorName() const override { return m_operatorName; }
    QString operatorCode() const override { return m_operatorCode; }
    Technology technology() const override;
    int signalPercent() const override { return m_signal; }
    bool isAutomatic() const override { return m_automatic; }

    void scan() override;
    void cancelScan() override;
    bool isScanning() const override { return m_scanning; }
    void registerOn(const QString& code) override;
    bool isRegistering() const override { return m_registering; }

    void setCallTimeouts(int milliseconds, int scanMilliseconds);

    // ModemManager's access technology bits as 2G to 5G.
    static Technology technologyFrom(uint accessTechnologies);

private slots:
    void onPropertiesChanged(const QDBusMessage& message);

private:
    void call(
        const QDBusMessage& message, int timeout, std::function<void(const QDBusMessage&)> done);
    void readProperties(const QString& interface, const QVariantMap& properties);
    QString errorText(const QDBusMessage& reply) const;
    // Why the modem cannot choose a network before it is asked; empty when it may.
    QString refusal() const;

    QDBusConnection m_bus;
    int m_timeout;
    int m_scanTimeout;
    // Answers about a modem that went away, or to a cancelled scan, are dropped.
    quint64 m_generation = 0;
    quint64 m_scanGeneration = 0;
    QString m_modemPath;
    QString m_operatorName;
    QString m_operatorCode;
    uint m_accessTechnologies = 0;
    int m_signal = -1;
    // ModemManager's State of the modem and why it failed.
    int m_modemState = 0;
    uint m_failedReason = 0;
    bool m_automatic = true;
    bool m_scanning = false;
    bool m_registering = false;
};
