#pragma once

#include "BusDaemon.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QTemporaryDir>
#include <QVariantMap>

#include <memory>

// A private system bus for one test process, on which python-dbusmock plays NetworkManager
// (its own template) and ModemManager (a bare object manager that the test fills in).
// Construct it before anything touches the system bus: it points DBUS_SYSTEM_BUS_ADDRESS at
// its daemon, and QtDBus reads that once per process. The mocks can be stopped, paused and
// started again within one test; the daemon lives as long as this object.
class MockBus {
public:
    enum class Service { NetworkManager, ModemManager };

    static const QString ModemPath;
    static const QString SimPath;
    static const QString DevicePath;

    MockBus();
    ~MockBus();
    MockBus(const MockBus&) = delete;
    MockBus& operator=(const MockBus&) = delete;

    // Empty when the daemon runs, else what went wrong.
    QString error() const { return m_error; }
    QDBusConnection connection() const;

    bool start(Service service);
    void stop(Service service);
    // A paused mock receives calls but never answers them.
    void pause(Service service);
    void resume(Service service);
    bool isRunning(Service service) const;
    // A paused daemon takes new connections but answers nothing on them, not even the welcome
    // that every client waits for.
    void pauseDaemon();
    void resumeDaemon();

    // A modem with a SIM card at ModemPath and SimPath, announced by ModemManager. The SIM's
    // PIN is pin (empty: none asked); a wrong one costs a try, the last wrong try asks for
    // the PUK, whose right value is puk. Without a PIN the modem is registered. With one it is
    // locked as ModemManager leaves it: a 3GPP interface that knows nothing yet, no signal, a
    // SIM that tells nothing; the right PIN or PUK fills in the SIM, removes the 3GPP interface
    // and adds it again filled in, announces the modem's other interfaces one InterfacesAdded
    // each and leaves it disabled, for enableModem().
    bool addModem(const QString& operatorName, uint signalPercent, const QString& pin = QString(),
        uint pinRetries = 3, const QString& puk = QStringLiteral("12345678"));
    // Modem.Enable, as NetworkManager calls it once the SIM is unlocked: enabling (when the
    // stored messages are loaded), enabled, registered with the operator; or back to disabled.
    // Refused while the SIM is locked.
    bool enableModem(bool enable = true);
    // The first half of enabling alone: the modem stays enabling, its messages loaded.
    bool beginEnablingModem();
    void removeModem();
    // NetworkManager's device for the modem at DevicePath, disconnected.
    bool addModemDevice();
    void removeModemDevice();

    // One answer of ActivateConnection, as NetworkManager gives it: the active connection first,
    // then the device walks through states, each a pair of new state and reason, and is
    // activated (100); a failing attempt's active connection ends after its states instead.
    struct Attempt {
        QList<QPair<uint, uint>> states;
        bool fails = false;
    };
    // Replaces ActivateConnection by one that answers the n-th call with the n-th attempt, and
    // every later call with the last one.
    bool scriptActivation(const QList<Attempt>& attempts);
    bool scriptActivation(const QList<QPair<uint, uint>>& states, bool fails = false)
    {
        return scriptActivation(QList<Attempt> { { states, fails } });
    }
    // Makes a method of a mock refuse every call with the D-Bus error errorName.
    bool refuse(Service service, const QString& path, const QString& interface,
        const QString& method, const QString& signature, const QString& errorName);

    // Properties.Set on a mock's object: the mock stores the value and announces it with
    // PropertiesChanged.
    bool setProperty(Service service, const QString& path, const QString& interface,
        const QString& name, const QVariant& value);
    QVariant property(
        Service service, const QString& path, const QString& interface, const QString& name);
    // The mock's own methods (org.freedesktop.DBus.Mock) on an object.
    QDBusMessage mock(Service service, const QString& path, const QString& method,
        const QVariantList& arguments = {});
    // The methods called on an object, by name, in order.
    QStringList calledMethods(Service service, const QString& path);
    // The arguments of the last call of method on an object; empty when there was none.
    QVariantList lastCall(Service service, const QString& path, const QString& method);

    // text as a Python string literal, for the code that run() and addMethod() take.
    static QString pythonString(const QString& text);

    // Python statements run inside a mock, where self is its main object, objects maps each
    // object path to its mock object, and dbus is dbus-python: the way to give the mocks what
    // QtDBus cannot easily send, such as structs and typed dictionaries inside variants.
    bool run(Service service, const QString& code);
    // Adds or replaces a method whose body is Python, as run() takes it, with the call's
    // arguments in args and the answer in ret.
    bool addMethod(Service service, const QString& path, const QString& interface,
        const QString& name, const QString& inSignature, const QString& outSignature,
        const QString& code);

private:
    static QString busName(Service service);
    static QString mainPath(Service service);
    QProcess& process(Service service);
    bool waitForName(const QString& name, bool present);

    QString m_error;
    QTemporaryDir m_dir;
    BusDaemon m_daemon;
    QProcess m_networkManager;
    QProcess m_modemManager;
    QString m_address;
};
