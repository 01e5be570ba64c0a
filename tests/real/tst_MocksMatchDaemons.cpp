/*
 * Runs the same D-Bus calls against real NetworkManager and ModemManager daemons and against their
 * mocks, and holds both to one expected result. The two buses are set up once; the tests start the
 * services they need, and cleanup() stops them, except between passing rows of the profile test.
 * sides() yields the daemons first and the mocks second, and a test runs its body on both. Trace
 * sends a call and records the answer together with the signals around it, so that their order can
 * be compared. It must exist before the call whose signals matter, and after the calls that only
 * prepare.
 */
#include "MockBus.h"
#include "MockMessaging.h"
#include "RealDaemons.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QtTest>

#include <functional>
#include <memory>

using Settings = QMap<QString, QVariantMap>;

namespace {

// In milliseconds, both for the answer to a single call and for waiting on a state of the real
// modem.
constexpr int ModemTimeout = 20000;

// Serves as the name of the service and also as the interface of its root object, which is why
// some calls pass it twice.
const QString NetworkManager = QStringLiteral("org.freedesktop.NetworkManager");
const QString NetworkManagerPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString SettingsPath = QStringLiteral("/org/freedesktop/NetworkManager/Settings");
const QString SettingsInterface = QStringLiteral("org.freedesktop.NetworkManager.Settings");
const QString ProfileInterface
    = QStringLiteral("org.freedesktop.NetworkManager.Settings.Connection");
const QString DeviceInterface = QStringLiteral("org.freedesktop.NetworkManager.Device");
const QString ModemManager = QStringLiteral("org.freedesktop.ModemManager1");
const QString ModemManagerPath = QStringLiteral("/org/freedesktop/ModemManager1");
const QString ModemInterface = QStringLiteral("org.freedesktop.ModemManager1.Modem");
const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

// Gives the nested map that AddConnection and Update take. Autoconnect is off, so that
// NetworkManager does not activate the profile by itself and mix its own signals into a trace.
Settings gsmProfile(const QVariantMap& gsm)
{
    Settings settings;
    settings.insert(QStringLiteral("connection"),
        { { QStringLiteral("id"), QStringLiteral("Harbor") },
            { QStringLiteral("type"), QStringLiteral("gsm") },
            { QStringLiteral("autoconnect"), false } });
    settings.insert(QStringLiteral("gsm"), gsm);
    return settings;
}

// Only builds the message. The caller chooses whether to send it blocking or through
// Trace::call().
QDBusMessage method(const QString& service, const QString& path, const QString& interface,
    const QString& name, const QVariantList& arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, name);
    message.setArguments(arguments);
    return message;
}

// What a client of one bus sees, in the order it sees it: the services' signals that matter
// here and the answers to its own calls.
class Trace : public QObject {
    Q_OBJECT

public:
    // An empty path and interface match any object and interface of the service. Thus signals of
    // objects that do not exist yet, such as a new active connection, are received too.
    // StateChanged then arrives from several interfaces, and signalled() tells them apart.
    explicit Trace(const QDBusConnection& connection)
        : m_connection(connection)
    {
        for (const QString& service : { NetworkManager, ModemManager }) {
            for (const char* name : { "NewConnection", "ConnectionRemoved", "Updated", "Removed",
                     "StateChanged", "InterfacesAdded", "InterfacesRemoved" })
                m_connection.connect(service, QString(), QString(), QLatin1String(name), this,
                    SLOT(signalled(QDBusMessage)));
        }
    }

    // Sends message and waits for its answer, then a moment longer for what follows it.
    QDBusMessage call(const QDBusMessage& message)
    {
        // What came in before this call is dropped, so events() starts with this call.
        m_events.clear();
        QDBusMessage reply;
        bool answered = false;
        // Sent without blocking, so that the answer and the signals both come through the event
        // loop and are recorded as they arrive. A blocking call would return its answer ahead of
        // signals that arrived earlier but were not yet delivered.
        auto* watcher
            = new QDBusPendingCallWatcher(m_connection.asyncCall(message, ModemTimeout), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [&, watcher] {
            reply = watcher->reply();
            // An error is recorded as its name, a colon and its message. events() recognises
            // errors by that colon, and the expected errors are written in the same form.
            m_events << (reply.type() == QDBusMessage::ErrorMessage
                    ? reply.errorName() + QLatin1String(": ") + reply.errorMessage()
                    : QStringLiteral("reply"));
            answered = true;
            // Deleted later, because this runs inside the watcher's own signal.
            watcher->deleteLater();
        });
        // Waits a second longer than the call's own timeout, so a call that times out normally
        // still ends here as an error answer. The callback refers to variables of this function,
        // so the watcher must not outlive it.
        if (!QTest::qWaitFor([&] { return answered; }, ModemTimeout + 1000)) {
            // Its answer, should it come, finds no one waiting.
            delete watcher;
            m_events << QStringLiteral("no answer");
        }
        // Some signals follow the answer, such as the device reaching disconnected after
        // DeactivateConnection, and they belong to the same call.
        QTest::qWait(400);
        return reply;
    }

    // The events since the last call, those of the device only as "device NEW/REASON".
    QStringList events(const QStringList& kinds) const
    {
        // An event is chosen by its first word: "device 40/0" is kept when kinds has "device".
        // Answers and errors are kept whatever kinds says, so a failed call is visible in the
        // comparison. Nothing is cleared, so this can be asked repeatedly while more events
        // arrive.
        QStringList kept;
        for (const QString& event : m_events) {
            if (kinds.contains(event.section(QLatin1Char(' '), 0, 0)) || event == "reply"
                || event.contains(QLatin1Char(':')))
                kept << event;
        }
        return kept;
    }

private slots:
    // Turns a signal into one short text, or one text for each interface it names, so that traces
    // can be compared as lists of strings.
    void signalled(const QDBusMessage& message)
    {
        const QString member = message.member();
        const QVariantList arguments = message.arguments();
        // A device sends its new state, its old state and the reason. The old state is left out:
        // 40, 30 and 0 become "device 40/0".
        if (member == QLatin1String("StateChanged") && message.interface() == DeviceInterface) {
            m_events << QStringLiteral("device %1/%2")
                            .arg(arguments.value(0).toUInt())
                            .arg(arguments.value(2).toUInt());
        } else if (member == QLatin1String("StateChanged")
            && message.interface().endsWith(QLatin1String("Connection.Active"))) {
            // An active connection sends only its state and the reason, so here the reason is the
            // second argument.
            m_events << QStringLiteral("active %1/%2")
                            .arg(arguments.value(0).toUInt())
                            .arg(arguments.value(1).toUInt());
        } else if (member == QLatin1String("InterfacesAdded")) {
            // The first argument is the object's path and the second a nested map that has to be
            // unpacked. Its keys come out sorted, so the order of several interfaces added by one
            // signal carries no meaning.
            QMap<QString, QVariantMap> added;
            arguments.value(1).value<QDBusArgument>() >> added;
            for (const QString& interface : added.keys())
                m_events << QStringLiteral("added ") + interface.section(QLatin1Char('.'), -1);
        } else if (member == QLatin1String("InterfacesRemoved")) {
            // Here the second argument is a plain list of interface names, kept in the order sent.
            for (const QString& interface : arguments.value(1).toStringList())
                m_events << QStringLiteral("removed ") + interface.section(QLatin1Char('.'), -1);
        } else if (member != QLatin1String("StateChanged")) {
            // The other signals are recorded by their bare name. A StateChanged of some other
            // interface, such as the modem's own, reaches no branch and is dropped.
            m_events << member;
        }
    }

private:
    QDBusConnection m_connection;
    // In order of arrival. Emptied only when the next call starts.
    QStringList m_events;
};

} // namespace

// The mocks that the rest of the suite runs on, held against the daemons they stand for: the same
// calls, on each, give the same answers and the same signals in the same order.
class tst_MocksMatchDaemons : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void profileCallsAnswerAlike_data();
    void profileCallsAnswerAlike();
    void activationAndDeactivationAlike();
    void lockedModemAlike();
    void sentMessageAlike();

private:
    // The daemons' bus and the mocks' bus, each with the path of its modem (realModem on the
    // daemons'), to run the same calls on.
    struct Side {
        // The tests also tell the sides apart by modem, which is MockBus::ModemPath on the mocks'
        // side. It stays empty on the daemons' side where a test does not need the path.
        QDBusConnection connection;
        QString modem;
    };
    QList<Side> sides(const QString& realModem = QString()) const;
    // The path of the first modem device NetworkManager lists on connection.
    static QString modemDevice(const QDBusConnection& connection);
    static QVariant property(const QDBusConnection& connection, const QString& service,
        const QString& path, const QString& interface, const QString& name);
    void startRealModem(const QJsonObject& scenario);

    // Both buses are created in initTestCase() and kept for the whole run. What starts and stops
    // between tests are the services on them.
    std::unique_ptr<RealDaemons> m_daemons;
    std::unique_ptr<MockBus> m_mock;
};

void tst_MocksMatchDaemons::initTestCase()
{
    // Must come before the first message with a profile in it, since Qt cannot put the nested map
    // on the bus until its type is registered.
    qDBusRegisterMetaType<Settings>();
    m_daemons = std::make_unique<RealDaemons>();
    // Checked before the mocks' bus is created. When this slot fails, Qt Test runs none of the
    // tests.
    QVERIFY2(m_daemons->error().isEmpty(), qPrintable(m_daemons->error()));
    m_mock = std::make_unique<MockBus>();
    QVERIFY2(m_mock->error().isEmpty(), qPrintable(m_mock->error()));
}

// Runs after each test function and also after each of its rows.
void tst_MocksMatchDaemons::cleanup()
{
    // Printed before the daemons are stopped below, and only after a failure.
    if (QTest::currentTestFailed())
        m_daemons->printLogs();
    // The profile calls' rows share the two NetworkManagers.
    if (!QTest::currentTestFailed()
        && qstrcmp(QTest::currentTestFunction(), "profileCallsAnswerAlike") == 0)
        return;
    // Reached after a failed profile row as well, so the next row begins with newly started
    // services.
    m_daemons->stopAll();
    m_mock->stop(MockBus::Service::NetworkManager);
    m_mock->stop(MockBus::Service::ModemManager);
}

QString tst_MocksMatchDaemons::modemDevice(const QDBusConnection& connection)
{
    // A copy, because call() is not const. Copies of a QDBusConnection refer to the same
    // connection.
    QDBusConnection bus = connection;
    // If the call fails, the list below is empty and so is the returned path. That lets a caller
    // ask repeatedly until the device appears.
    const QDBusMessage reply
        = bus.call(method(NetworkManager, NetworkManagerPath, NetworkManager, "GetDevices"));
    for (const QDBusObjectPath& device :
        qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().value(0).value<QDBusArgument>())) {
        // 8 is the modem in NetworkManager's device types.
        if (property(connection, NetworkManager, device.path(), DeviceInterface, "DeviceType")
                .toUInt()
            == 8)
            return device.path();
    }
    return QString();
}

QVariant tst_MocksMatchDaemons::property(const QDBusConnection& connection, const QString& service,
    const QString& path, const QString& interface, const QString& name)
{
    QDBusConnection bus = connection;
    // Get answers with a variant wrapped in a D-Bus variant, and the last line unwraps both. After
    // an error an invalid QVariant results, which reads as 0 or as an empty string.
    const QDBusMessage reply
        = bus.call(method(service, path, PropertiesInterface, "Get", { interface, name }));
    return reply.arguments().value(0).value<QDBusVariant>().variant();
}

QList<tst_MocksMatchDaemons::Side> tst_MocksMatchDaemons::sides(const QString& realModem) const
{
    // The daemons come first, so a wrong expectation fails there before the mocks are asked.
    return { { m_daemons->connection(), realModem }, { m_mock->connection(), MockBus::ModemPath } };
}

// The simulated modem exists before ModemManager starts, and NetworkManager comes last. Returning
// only once the modem has a path lets the tests ask for its properties straight away.
void tst_MocksMatchDaemons::startRealModem(const QJsonObject& scenario)
{
    QVERIFY(m_daemons->startModem(scenario));
    QVERIFY(m_daemons->start(RealDaemons::Service::ModemManager));
    QVERIFY(m_daemons->start(RealDaemons::Service::NetworkManager));
    QVERIFY(!m_daemons->waitForModem(ModemTimeout).isEmpty());
}

// The expected column lists signals and answer in the order they must arrive. One list serves both
// sides, so the mocks have to repeat the daemon's error texts word for word.
void tst_MocksMatchDaemons::profileCallsAnswerAlike_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QVariantMap>("gsm");
    QTest::addColumn<QStringList>("expected");

    const QVariantMap valid { { QStringLiteral("apn"), QStringLiteral("internet.example") } };
    // The error's name with the colon and space that Trace::call() puts between name and message.
    const QString invalid
        = QStringLiteral("org.freedesktop.NetworkManager.Settings.Connection.InvalidProperty: ");
    const QString badApn = invalid
        + QStringLiteral("gsm.apn: 'two words' contains invalid char(s) (use [A-Za-z._-])");
    const QString badFlags = invalid
        + QStringLiteral("gsm.password-flags: failed to set property: gsm.password-flags: value of "
                         "type 'u' is invalid or out of range for property 'password-flags'");
    // 8 is the first value above 7, which a later row expects to be accepted. It is passed as
    // unsigned, so that it travels as type 'u', the type the error text names.
    const QVariantMap flags8 { { QStringLiteral("apn"), QStringLiteral("internet.example") },
        { QStringLiteral("password"), QStringLiteral("secret") },
        { QStringLiteral("password-flags"), QVariant::fromValue(8u) } };
    const QVariantMap twoWords { { QStringLiteral("apn"), QStringLiteral("two words") } };

    // The signal comes before the answer, so a client learns of the new profile before its own
    // call returns.
    QTest::newRow("added") << "AddConnection" << valid
                           << QStringList { QStringLiteral("NewConnection"), "reply" };
    QTest::newRow("added, two") << "AddConnection2" << valid
                                << QStringList { QStringLiteral("NewConnection"), "reply" };
    // An empty APN is accepted, although an empty password, some rows below, is refused.
    QTest::newRow("added, empty APN")
        << "AddConnection" << QVariantMap { { QStringLiteral("apn"), QString() } }
        << QStringList { QStringLiteral("NewConnection"), "reply" };
    // With the error as the only event, this also requires that a refused call sends no
    // NewConnection.
    QTest::newRow("added, invalid APN") << "AddConnection" << twoWords << QStringList { badApn };
    QTest::newRow("added two, invalid APN")
        << "AddConnection2" << twoWords << QStringList { badApn };
    QTest::newRow("added, empty password")
        << "AddConnection"
        << QVariantMap { { QStringLiteral("apn"), QStringLiteral("internet.example") },
               { QStringLiteral("password"), QString() } }
        << QStringList { invalid + QStringLiteral("gsm.password: property is empty") };
    QTest::newRow("added, flags out of range")
        << "AddConnection" << flags8 << QStringList { badFlags };
    QTest::newRow("added, flags 7 (all)")
        << "AddConnection"
        << QVariantMap { { QStringLiteral("apn"), QStringLiteral("internet.example") },
               { QStringLiteral("password-flags"), QVariant::fromValue(7u) } }
        << QStringList { QStringLiteral("NewConnection"), "reply" };
    QTest::newRow("updated") << "Update" << valid
                             << QStringList { QStringLiteral("Updated"), "reply" };
    QTest::newRow("updated, invalid APN") << "Update" << twoWords << QStringList { badApn };
    QTest::newRow("updated, flags out of range") << "Update" << flags8 << QStringList { badFlags };
    // Removed comes from the profile itself and ConnectionRemoved from the settings object, in
    // this order and both before the answer. The gsm map goes unused, because Delete takes no
    // arguments.
    QTest::newRow("deleted") << "Delete" << QVariantMap()
                             << QStringList { QStringLiteral("Removed"),
                                    QStringLiteral("ConnectionRemoved"), "reply" };
}

void tst_MocksMatchDaemons::profileCallsAnswerAlike()
{
    QFETCH(QString, call);
    QFETCH(QVariantMap, gsm);
    QFETCH(QStringList, expected);

    // Asked for on each row, because a failed row has had both services stopped by cleanup().
    QVERIFY(m_daemons->start(RealDaemons::Service::NetworkManager));
    QVERIFY(m_mock->start(MockBus::Service::NetworkManager));
    // Side is taken by value, since calling through its connection needs one that is not const.
    for (Side side : sides()) {
        QDBusConnection& connection = side.connection;
        // The comparisons below stop at the first difference, and this line in the output tells on
        // which side it was.
        qInfo("on the %s", side.modem == MockBus::ModemPath ? "mock" : "daemon");
        QDBusMessage message;
        if (call.startsWith(QLatin1String("AddConnection"))) {
            message = method(NetworkManager, SettingsPath, SettingsInterface, call,
                { QVariant::fromValue(gsmProfile(gsm)) });
            // AddConnection2 takes the same profile and then two more arguments, a number with
            // flags and a map, which stays empty.
            if (call == QLatin1String("AddConnection2"))
                message << QVariant::fromValue(1u) << QVariantMap();
        } else {
            // Update and Delete need a profile to work on. It is added before the trace exists, so
            // its NewConnection is not recorded.
            const QDBusMessage added = connection.call(method(NetworkManager, SettingsPath,
                SettingsInterface, "AddConnection",
                { QVariant::fromValue(
                    gsmProfile({ { QStringLiteral("apn"), QStringLiteral("first.example") } })) }));
            const QString profile = added.arguments().value(0).value<QDBusObjectPath>().path();
            QVERIFY2(!profile.isEmpty(), qPrintable(added.errorMessage()));
            // These two are methods of the profile's own object, not of the settings object.
            message = method(NetworkManager, profile, ProfileInterface, call);
            if (call == QLatin1String("Update"))
                message << QVariant::fromValue(gsmProfile(gsm));
        }
        Trace trace(connection);
        // The returned answer is not needed, as the trace holds it as "reply" or as the error
        // text.
        trace.call(message);
        // Joined, so that a failure shows what came.
        QCOMPARE(trace
                     .events({ QStringLiteral("NewConnection"), QStringLiteral("Updated"),
                         QStringLiteral("Removed"), QStringLiteral("ConnectionRemoved") })
                     .join(QLatin1String(", ")),
            expected.join(QLatin1String(", ")));
    }
}

// ActivateConnection answers before the device moves; DeactivateConnection takes the device to
// deactivating (39: asked by the user), answers, then takes it to disconnected and ends the
// active connection (3: its device disconnected).
void tst_MocksMatchDaemons::activationAndDeactivationAlike()
{
    // An empty scenario asks for no lock, unlike the one in lockedModemAlike().
    startRealModem({});
    QVERIFY(m_mock->start(MockBus::Service::ModemManager));
    QVERIFY(m_mock->start(MockBus::Service::NetworkManager));
    QVERIFY(m_mock->addModem(QStringLiteral("Harbor Mobile"), 75));
    QVERIFY(m_mock->addModemDevice());
    // The real NetworkManager takes a while to list the modem as a device, and modemDevice()
    // returns an empty path until then.
    QTRY_VERIFY_WITH_TIMEOUT(!modemDevice(m_daemons->connection()).isEmpty(), ModemTimeout);
    // 8 is registered in ModemManager's modem states. The activation below should start from a
    // modem that has its network.
    QTRY_COMPARE_WITH_TIMEOUT(
        m_daemons->modemProperty(QStringLiteral("State")).toInt(), 8, ModemTimeout);

    for (Side side : sides()) {
        QDBusConnection& connection = side.connection;
        qInfo("on the %s", side.modem == MockBus::ModemPath ? "mock" : "daemon");
        const QString device = modemDevice(connection);
        QVERIFY(!device.isEmpty());
        // Each side gets its own profile, as profile paths are valid only on the bus that gave
        // them.
        const QDBusMessage added = connection.call(method(NetworkManager, SettingsPath,
            SettingsInterface, "AddConnection",
            { QVariant::fromValue(
                gsmProfile({ { QStringLiteral("apn"), QStringLiteral("internet.example") } })) }));
        const QString profile = added.arguments().value(0).value<QDBusObjectPath>().path();
        QVERIFY2(!profile.isEmpty(), qPrintable(added.errorMessage()));

        Trace trace(connection);
        // The last path, "/", stands for no particular object to connect to.
        const QDBusMessage activated = trace.call(
            method(NetworkManager, NetworkManagerPath, NetworkManager, "ActivateConnection",
                { QVariant::fromValue(QDBusObjectPath(profile)),
                    QVariant::fromValue(QDBusObjectPath(device)),
                    QVariant::fromValue(QDBusObjectPath(QStringLiteral("/"))) }));
        const QStringList activation = trace.events({ QStringLiteral("device") });
        QVERIFY2(activation.size() >= 2, qPrintable(activation.join(QLatin1String(", "))));
        // Only the first two events are compared, since the real attempt goes on by itself and may
        // have got further by now. "device 40/0" is the first step of an activation, without a
        // special reason.
        QCOMPARE(activation.mid(0, 2), (QStringList { "reply", "device 40/0" }));

        // The real attempt fails on its own a moment later (no PPP here): ask before it does.
        const QString active = activated.arguments().value(0).value<QDBusObjectPath>().path();
        // This call clears the trace, so the events of the activation do not appear in the next
        // comparison.
        trace.call(method(NetworkManager, NetworkManagerPath, NetworkManager,
            "DeactivateConnection", { QVariant::fromValue(QDBusObjectPath(active)) }));
        // Both the device and its active connection report twice, around the answer: 110 and 3 are
        // deactivating, 30 and 4 are the ends of it. This is an exact comparison, so a further
        // change of either one fails it.
        QCOMPARE(trace.events({ QStringLiteral("device"), QStringLiteral("active") }),
            (QStringList { "device 110/39", "active 3/0", "reply", "device 30/39", "active 4/3" }));
    }
}

// A locked modem has its 3GPP interface; the PIN has it removed and added again, and brings
// the USSD and messaging interfaces.
void tst_MocksMatchDaemons::lockedModemAlike()
{
    startRealModem({ { QStringLiteral("lock"), QStringLiteral("SIM PIN") } });
    QVERIFY(m_mock->start(MockBus::Service::ModemManager));
    // The third argument is the PIN that SendPin passes further down, so the two have to agree.
    QVERIFY(m_mock->addModem(QStringLiteral("Harbor Mobile"), 75, QStringLiteral("1234")));
    // Runs as Python inside the mock and gives the modem object a USSD interface, so addModem()
    // has to come first. A single arg() fills both places of %1. The checks below still require
    // that the interface is not listed before the PIN is entered.
    QVERIFY(m_mock->run(MockBus::Service::ModemManager,
        QStringLiteral(
            "objects['%1'].export(objects['%1'], "
            "'org.freedesktop.ModemManager1.Modem.Modem3gpp.Ussd', "
            "{'State': dbus.UInt32(1), 'NetworkNotification': '', 'NetworkRequest': ''})")
            .arg(MockBus::ModemPath)));
    MockMessaging messaging(*m_mock);
    // Installed while the modem is still locked; like USSD, messaging must not be listed until the
    // PIN has been accepted.
    QVERIFY(messaging.install());
    const QString real = m_daemons->waitForModem();
    // 2 is locked. Before that the real modem is still being set up, and its interfaces would not
    // be settled.
    QTRY_COMPARE_WITH_TIMEOUT(
        m_daemons->modemProperty(QStringLiteral("State")).toInt(), 2, ModemTimeout);

    for (Side side : sides(real)) {
        QDBusConnection& connection = side.connection;
        const QString& modem = side.modem;
        qInfo("on the %s", modem == MockBus::ModemPath ? "mock" : "daemon");
        const QDBusMessage objects = connection.call(method(ModemManager, ModemManagerPath,
            QStringLiteral("org.freedesktop.DBus.ObjectManager"), "GetManagedObjects"));
        // Object path, then interface, then property. A modem that is not listed gives an empty
        // map below, and the first check on it fails.
        QMap<QDBusObjectPath, QMap<QString, QVariantMap>> managed;
        objects.arguments().value(0).value<QDBusArgument>() >> managed;
        const QMap<QString, QVariantMap> interfaces = managed.value(QDBusObjectPath(modem));
        const QString m3 = QStringLiteral("org.freedesktop.ModemManager1.Modem.Modem3gpp");
        QVERIFY(interfaces.contains(m3));
        QVERIFY(!interfaces.contains(m3 + QStringLiteral(".Ussd")));
        QVERIFY(
            !interfaces.contains(QStringLiteral("org.freedesktop.ModemManager1.Modem.Messaging")));
        // Nothing known of the network yet: MM_MODEM_3GPP_REGISTRATION_STATE_UNKNOWN.
        QCOMPARE(interfaces.value(m3).value(QStringLiteral("RegistrationState")).toUInt(), 4u);
        QCOMPARE(interfaces.value(m3).value(QStringLiteral("OperatorName")).toString(), QString());

        // Read from the modem on each side, since SendPin is a method of the SIM's own object and
        // not of the modem.
        const QString sim
            = property(connection, ModemManager, modem, ModemInterface, QStringLiteral("Sim"))
                  .value<QDBusObjectPath>()
                  .path();
        // Created before the PIN is sent, because the interfaces change as a consequence of that
        // call.
        Trace trace(connection);
        trace.call(method(ModemManager, sim, QStringLiteral("org.freedesktop.ModemManager1.Sim"),
            "SendPin", { QStringLiteral("1234") }));
        const QStringList kinds { QStringLiteral("added"), QStringLiteral("removed") };
        // The new interfaces can come well after the answer. Waiting here runs the event loop, so
        // the trace goes on recording, and messaging is the last one expected.
        QTRY_VERIFY_WITH_TIMEOUT(
            trace.events(kinds).contains(QLatin1String("added Messaging")), ModemTimeout);
        QStringList changes;
        for (const QString& change : trace.events(kinds)) {
            // Other interfaces that come or go are left out, as the comparison is about these
            // three. The space in front makes the whole name count. An error is left out too and
            // shows as a missing "reply".
            if (change.endsWith(QLatin1String(" Modem3gpp")) || change.endsWith(" Ussd")
                || change.endsWith(" Messaging") || change == QLatin1String("reply"))
                changes << change;
        }
        // Messaging sorts before Modem3gpp, and keys within one signal come out sorted. This order
        // therefore also requires that messaging is announced by a later signal.
        QCOMPARE(changes,
            (QStringList { "reply", "removed Modem3gpp", "added Modem3gpp", "added Ussd",
                "added Messaging" }));
    }
}

// A message made to be sent has no time and no storage, before and after it is sent.
void tst_MocksMatchDaemons::sentMessageAlike()
{
    startRealModem({});
    // Only the real modem is enabled explicitly; the wait below then makes sure it is registered
    // before a message is sent.
    QVERIFY(m_daemons->enableModem());
    QVERIFY(m_mock->start(MockBus::Service::ModemManager));
    QVERIFY(m_mock->addModem(QStringLiteral("Harbor Mobile"), 75));
    MockMessaging messaging(*m_mock);
    QVERIFY(messaging.install());
    const QString real = m_daemons->waitForModem();
    QTRY_COMPARE_WITH_TIMEOUT(
        m_daemons->modemProperty(QStringLiteral("State")).toInt(), 8, ModemTimeout);

    for (Side side : sides(real)) {
        QDBusConnection& connection = side.connection;
        const QString& modem = side.modem;
        qInfo("on the %s", modem == MockBus::ModemPath ? "mock" : "daemon");
        // Create takes one argument, a map. The outer braces are the list of arguments and the
        // inner ones the entries of that map.
        const QDBusMessage created = connection.call(method(ModemManager, modem,
            QStringLiteral("org.freedesktop.ModemManager1.Modem.Messaging"), "Create",
            { QVariantMap { { QStringLiteral("number"), QStringLiteral("+4915112345678") },
                { QStringLiteral("text"), QStringLiteral("On my way") } } }));
        // Empty if the call failed, in which case the next line shows the error's text.
        const QString sms = created.arguments().value(0).value<QDBusObjectPath>().path();
        QVERIFY2(!sms.isEmpty(), qPrintable(created.errorMessage()));
        const QString smsInterface = QStringLiteral("org.freedesktop.ModemManager1.Sms");
        // Two passes over the same checks: the first looks at the new message and then sends it,
        // the second looks again after sending.
        for (int sent = 0; sent < 2; ++sent) {
            QCOMPARE(property(connection, ModemManager, sms, smsInterface, "Timestamp"),
                QVariant(QString()));
            QCOMPARE(
                property(connection, ModemManager, sms, smsInterface, "Storage"), QVariant(0u));
            if (sent == 0) {
                // Blocks until the message is sent or refused, so the second pass cannot run too
                // early. The longer timeout is given because sending waits for the modem.
                const QDBusMessage reply = connection.call(
                    method(ModemManager, sms, smsInterface, "Send"), QDBus::Block, ModemTimeout);
                QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
            }
        }
    }
}

// Creates a QCoreApplication and no windows. Its event loop is what delivers the signals and
// answers to Trace.
QTEST_GUILESS_MAIN(tst_MocksMatchDaemons)
#include "tst_MocksMatchDaemons.moc"
