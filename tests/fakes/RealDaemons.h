#pragma once

#include "BusDaemon.h"

#include <QDBusConnection>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// The real ModemManager and NetworkManager on a private system bus, with a simulated AT modem
// (tests/fakes/atmodem.py) as the only modem. ModemManager runs in its test mode and is given
// the modem with its Test interface; NetworkManager runs in a network and mount namespace of
// its own, with its state and profiles in the test's folder. Construct it before anything
// touches the system bus: it points DBUS_SYSTEM_BUS_ADDRESS at its daemon. Everything it starts
// dies with the test process.
class RealDaemons {
public:
    enum class Service { NetworkManager, ModemManager };

    RealDaemons();
    ~RealDaemons();
    RealDaemons(const RealDaemons&) = delete;
    RealDaemons& operator=(const RealDaemons&) = delete;

    // Empty when the bus runs, else what went wrong.
    QString error() const { return m_error; }
    QDBusConnection connection() const;

    // The simulated modem, following scenario (the keys of atmodem.py's DEFAULTS); a running
    // ModemManager is given it at once, a later one as it starts.
    bool startModem(const QJsonObject& scenario = {});
    bool start(Service service);
    void stop(Service service);
    bool isRunning(Service service) const;
    // Stops the daemons and the modem, and forgets NetworkManager's profiles.
    void stopAll();

    // The path of ModemManager's modem once it is there (waiting up to timeout), else empty.
    QString waitForModem(int timeout = 15000);
    // A property of ModemManager's modem (its Modem interface), invalid while there is none.
    QVariant modemProperty(const QString& name);
    // ModemManager's Modem.Enable on the modem, answered.
    bool enableModem(bool enable = true);
    // A gsm profile named name with these gsm settings, added to NetworkManager (autoconnect
    // off), answered.
    bool addProfile(const QString& name, const QVariantMap& gsm);
    // A request to the running simulator (see atmodem.py), answered.
    bool tellModem(const QJsonObject& request);
    // The AT commands the simulator received since it started, in order.
    QStringList modemCommands() const;
    // The messages the modem sent, each "number: text".
    QStringList sentMessages() const;
    // The last lines the daemons logged, for a failed test's output.
    void printLogs() const;

private:
    bool startModemManager();
    bool startNetworkManager();
    bool giveModem();
    bool waitForName(const QString& name, bool present);
    QProcess& process(Service service);
    QString path(const QString& name) const;

    QString m_error;
    QTemporaryDir m_dir;
    std::unique_ptr<BusDaemon> m_daemon;
    QString m_address;
    QProcess m_modem;
    QProcess m_modemManager;
    QProcess m_networkManager;
    QString m_port;
    int m_runs = 0;
};
