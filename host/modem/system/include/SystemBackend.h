#pragma once

#include "FirstConnection.h"
#include "ModemBackend.h"
#include "SimPin.h"
#include "SystemBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class QDBusServiceWatcher;
class SystemMessaging;
class SystemUssd;
class SystemNetworks;
class SystemProfiles;
class SystemSimPin;
class SystemModem;

// The modem on the system D-Bus: ModemManager knows the modem (SystemModem keeps its facts),
// NetworkManager owns the link (a gsm connection profile activated on the modem's device),
// which is what this class drives. Modems, devices and both services may come and go at any
// time; every call is asynchronous and has a time limit.
class SystemBackend : public ModemBackend {
    Q_OBJECT

public:
    explicit SystemBackend(const QDBusConnection& bus, QObject* parent = nullptr);
    ~SystemBackend() override;
    // Stands for the system's modem while the connection to the system bus is being made: no
    // modem yet, and not settled.
    static std::unique_ptr<SystemBackend> awaitingBus();

    State state() const override { return m_state; }
    void connectLink() override;
    void disconnectLink() override;
    qint64 bytesReceived() const override;
    qint64 bytesSent() const override;
    QString displayName() const override;
    int signalPercent() const override;
    bool isRoaming() const override;
    void sendPin(const QString& pin) override;
    void cancelUnlock() override;
    bool canCancelConnecting() const override { return true; }
    void cancelConnecting() override;
    UssdSession* ussd() const override;
    ConnectionProfiles* profiles() override;
    NetworkSelection* networks() override;
    SimPin* simPin() override;
    Messaging* messaging() const override;

    // The bus it talks on, for the parts of the host that use the same modem.
    QDBusConnection bus() const { return m_bus.connection(); }
    // Both services answer and NetworkManager has a device for a modem that ModemManager knows.
    bool isAvailable() const;
    // What a lock other than the SIM's PIN and PUK means for the user; empty for those two.
    static QString lockText(uint lock);
    // Whether the last look at the bus has finished (with or without a modem).
    bool isSettled() const { return m_pendingLookups == 0; }
    QString modemPath() const;
    QString devicePath() const { return m_devicePath; }
    QString simPath() const;
    // The SIM's ICCID, as ModemManager has read it; empty while it could not.
    QString simIdentifier() const;
    QString simOperatorId() const override;
    Unlock pendingUnlock() const override;
    void setTrafficInterval(int milliseconds) override;
    bool isRadioEnabled() const { return m_wwanEnabled; }
    // Switches mobile broadband on (NetworkManager's WwanEnabled).
    void enableRadio();

    // The access point name for a connection profile created because none fits.
    QString apn() const { return m_apn; }
    void setApn(const QString& apn) { m_apn = apn; }
    // Used instead of the access point name above by the next profile created, then forgotten.
    void setFirstConnection(const FirstConnection& first) { m_firstConnection = first; }
    // The uuid of the profile that connecting activates when NetworkManager still has it;
    // empty: one that fits the modem.
    QString preferredProfile() const { return m_preferredProfile; }
    void setPreferredProfile(const QString& uuid) { m_preferredProfile = uuid; }

    // The time limits of calls that read state, and of calls that may wait for the user to
    // authorize them.
    void setCallTimeouts(int milliseconds, int forUserMilliseconds);

    static QString deviceReasonText(uint reason);

signals:
    void availabilityChanged(bool available);
    void settled();

private slots:
    void onDeviceAdded(const QDBusMessage& message);
    void onDeviceRemoved(const QDBusMessage& message);
    void onDeviceStateChanged(const QDBusMessage& message);
    void onPropertiesChanged(const QDBusMessage& message);

private:
    using Service = SystemBus::Service;
    using Wait = SystemBus::Wait;

    void call(const QDBusMessage& message, Wait wait, SystemBus::Callback done);
    void lookUp(Service service);
    void lookUpDevices();
    void lookUpDevice(const QString& path);
    void applyTrafficInterval();
    void serviceGone(Service service);
    void followModem(const QString& modemPath);
    void forgetDevice(bool modemRemoved);
    void readDeviceProperties(const QVariantMap& properties);
    void readStatistics(const QVariantMap& properties);
    void updateAvailability();
    void beginLookup();
    void endLookup();

    void activate();
    void chooseProfile(std::shared_ptr<QStringList> candidates, QString fallback);
    void activateProfile(const QString& profilePath);
    void addProfileAndActivate();
    void failConnecting(Problem kind, const QString& text);
    void deactivate(const QString& activeConnection);
    void reportCallError(const QDBusMessage& reply, Service service = Service::NetworkManager);
    void askForUnlock(bool afterWrongCode);
    void pinAnswered(const QDBusMessage& reply);
    void unlocked();
    void unblockFailed(SimPin::Failure failure, const QString& text);
    void setState(State state);
    bool isUp() const;
    void setDeviceState(uint newState, uint reason);

    // Replies to calls made before a service went away are no longer about this modem.
    SystemBus m_bus;
    std::unique_ptr<SystemModem> m_modem;
    std::unique_ptr<SystemMessaging> m_messaging;
    QDBusServiceWatcher* m_watcher;
    int m_pendingLookups = 0;

    bool m_networkManagerUp = false;
    // Looks at a NetworkManager that has its name but not yet its objects, a few times.
    static constexpr int StartupRetries = 20;
    static constexpr int StartupRetryMs = 100;
    int m_startupRetries = 0;
    bool m_wwanEnabled = true;
    uint m_trafficInterval = 1000;

    QString m_devicePath;
    QString m_activeConnection;
    uint m_deviceState = 0;
    // A device counter as last read, and what it counted since the link came up. A counter
    // that goes back has started again (a new PPP interface, say) and counts on from zero.
    struct Counter {
        quint64 last = 0;
        quint64 sinceUp = 0;
        void read(quint64 value)
        {
            sinceUp += value >= last ? value - last : value;
            last = value;
        }
    };
    Counter m_received;
    Counter m_sent;

    QString m_apn;
    std::optional<FirstConnection> m_firstConnection;
    QString m_preferredProfile;
    std::unique_ptr<SystemProfiles> m_profiles;
    std::unique_ptr<SystemNetworks> m_networks;
    std::unique_ptr<SystemSimPin> m_simPin;
    bool m_wasAvailable = false;
    State m_state = State::Disconnected;
    // Connecting waits for the SIM to be unlocked.
    bool m_waitingForUnlock = false;
    // The SIM took its code, but ModemManager has not yet set the modem up again.
    bool m_activateOnceUnlocked = false;
    // Counts the attempts given up, so that a late answer to one is undone.
    quint64 m_cancelledAttempts = 0;
    // ActivateConnection is on its way; once it was given up, the device's steps up are not
    // followed until it is down again.
    bool m_activationPending = false;
    bool m_givingUp = false;
    std::unique_ptr<SystemUssd> m_ussd;
};
