#pragma once

#include "NetworkSelection.h"
#include "SystemBus.h"

class SystemModem;

// The network choice of ModemManager's modem: Modem3gpp.Scan and Register, and the operator,
// access technology and signal that the modem reports. It follows modem, which it must not
// outlive.
class SystemNetworks : public NetworkSelection {
    Q_OBJECT

public:
    // A scan may take minutes on a real modem.
    static constexpr int ScanTimeout = 240000;

    explicit SystemNetworks(SystemModem& modem, QObject* parent = nullptr);

    bool isAvailable() const override;
    QString operatorName() const override;
    QString operatorCode() const override;
    Technology technology() const override;
    int signalPercent() const override;
    bool isAutomatic() const override { return m_automatic; }

    void scan() override;
    void cancelScan() override;
    bool isScanning() const override { return m_scanning; }
    void registerOn(const QString& code) override;
    bool isRegistering() const override { return m_registering; }

    void setCallTimeouts(int milliseconds, int scanMilliseconds);

    // ModemManager's access technology bits as 2G to 5G.
    static Technology technologyFrom(uint accessTechnologies);

private:
    void follow();
    void propertiesChanged(const QString& interface, const QVariantMap& changed);
    QString errorText(const QDBusMessage& reply) const;
    // Why the modem cannot choose a network before it is asked; empty when it may.
    QString refusal() const;

    SystemModem& m_modem;
    // Answers about a modem that went away are dropped.
    SystemBus m_bus;
    int m_scanTimeout;
    // An answer to a cancelled scan is dropped.
    quint64 m_scanGeneration = 0;
    bool m_automatic = true;
    bool m_scanning = false;
    bool m_registering = false;
};
