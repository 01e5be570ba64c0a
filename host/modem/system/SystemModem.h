#pragma once

#include "DBusRead.h"
#include "SystemBus.h"

#include <QMap>
#include <QObject>
#include <QVariantMap>

#include <functional>

// ModemManager's modem and its SIM card as the system parts see them: the one copy of their
// properties, kept up to date from the modem's first announcement on. The backend, the network
// choice, the SIM's PIN, messages and USSD all follow this modem and read its facts here.
class SystemModem : public QObject {
    Q_OBJECT

public:
    explicit SystemModem(const QDBusConnection& bus, QObject* parent = nullptr);

    QDBusConnection connection() const { return m_bus.connection(); }
    void setTimeout(int milliseconds);

    // Asks ModemManager for its modems; done tells whether it answered.
    void lookUp(std::function<void(bool up)> done);
    // ModemManager went away: no modem, and answers to earlier calls are dropped.
    void serviceGone();
    bool isServiceUp() const { return m_serviceUp; }
    // ModemManager has answered, or gone away, and is not running now.
    bool isServiceDown() const { return m_serviceKnown && !m_serviceUp; }

    // Reads the modem's own and its 3GPP properties again, then calls then.
    void refresh(std::function<void()> then);
    // The lock that NetworkManager or an unlock has shown, before ModemManager tells it.
    void setUnlockRequired(uint lock);

    QString path() const { return m_path; }
    QString simPath() const { return m_simPath; }
    QString deviceIdentifier() const { return m_deviceIdentifier; }
    // The SIM's ICCID, as ModemManager has read it; empty while it could not.
    QString simIdentifier() const { return m_simIdentifier; }
    // The MCC and MNC of the SIM's issuer; empty while unknown.
    QString simOperatorId() const { return m_simOperatorId; }
    QString operatorName() const { return m_operatorName; }
    QString operatorCode() const { return m_operatorCode; }
    // Registered on another operator's network than the SIM's own.
    bool isRoaming() const { return m_roaming; }
    // 0 to 100, or -1 when unknown.
    int signalPercent() const { return m_signal; }
    uint accessTechnologies() const { return m_accessTechnologies; }
    // MMModemLock: what the SIM waits for.
    uint unlockRequired() const { return m_unlock; }
    // The tries left for lock (MMModemLock), -1 when unknown.
    int retries(uint lock) const;
    // MMModem3gppFacility bits of the locks that are on.
    uint facilityLocks() const { return m_facilityLocks; }
    // MMModemState, and why it failed when it did.
    int state() const { return m_state; }
    uint failedReason() const { return m_failedReason; }

    // The user's text for a modem failed for reason (MMModemStateFailedReason).
    static QString failedText(uint reason);

signals:
    // isServiceDown() changed.
    void serviceChanged();
    // Another modem, or none (an empty path); its properties are read by then.
    void modemChanged(const QString& path);
    // The modem has another SIM card, or none (an empty path).
    void simChanged(const QString& simPath);
    // Properties of the modem's interface changed: changed holds them, already taken in.
    void propertiesChanged(const QString& interface, const QVariantMap& changed);
    // The modem gained interfaces, with their properties (already taken in), or lost some.
    void interfacesAdded(const InterfaceMap& interfaces);
    void interfacesRemoved(const QStringList& interfaces);

private slots:
    void onInterfacesAdded(const QDBusMessage& message);
    void onInterfacesRemoved(const QDBusMessage& message);
    void onPropertiesChanged(const QDBusMessage& message);

private:
    void adopt(const QString& path, const InterfaceMap& interfaces);
    void forget();
    // Takes properties of the modem's interface in; true when they name another SIM card.
    bool read(const QString& interface, const QVariantMap& properties);
    // read(), then tells the parts.
    void take(const QString& interface, const QVariantMap& properties);
    void lookUpSim();

    SystemBus m_bus;
    bool m_serviceUp = false;
    QString m_path;
    QString m_simPath;
    QString m_deviceIdentifier;
    QString m_simIdentifier;
    QString m_simOperatorId;
    QString m_operatorName;
    QString m_operatorCode;
    bool m_roaming = false;
    int m_signal = -1;
    uint m_accessTechnologies = 0;
    bool m_serviceKnown = false;
    uint m_unlock = 0;
    QMap<uint, uint> m_retries;
    uint m_facilityLocks = 0;
    int m_state = 0;
    uint m_failedReason = 0;
};
