/*
 * Runs SystemBackend without a window against mock services whose replies, properties or signals
 * have the wrong shape. A data row carries Python for one of the services, run either before the
 * backend exists or once it follows the modem, then the step to take and the outcome expected.
 * Both tests share the columns from table() and the body in run(), so a new case is a new row.
 * After the step, run() sends a proper change to see that the backend still listens, and then
 * compares signal and PIN retries.
 */
#include "Messaging.h"
#include "NetworkSelection.h"
#include "SimPin.h"
#include "SystemBackend.h"

#include "MockBus.h"
#include "MockMessaging.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Service = MockBus::Service;

namespace {

// What the host is asked to do once the backend has looked at the bus.
enum class Step { Connect, Scan, ListMessages, SendMessage, Follow };

// The common end of several failure texts. Rows put the daemon's name in front, which also checks
// that the right one is blamed.
const QString Unreadable = QStringLiteral("gave an answer that cannot be read");

} // namespace

// Lets Step and Service travel through the QVariant that holds test data. The macro has to stand
// at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(MockBus::Service)

// NetworkManager and ModemManager, played by python-dbusmock on a private bus, answering with
// too few arguments or with other D-Bus types than theirs: what a buggy or newer daemon may
// send. The host reads nothing it has not checked, reports the usual failure and goes on
// following the modem.
class tst_HostileBus : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void emptyReplies_data();
    void emptyReplies();
    void wrongTypes_data();
    void wrongTypes();

private:
    void table();
    void run();

    std::unique_ptr<MockBus> m_bus;
    // Declared after the bus, so that it is destroyed before it.
    std::unique_ptr<SystemBackend> m_backend;
};

void tst_HostileBus::initTestCase()
{
    m_bus = std::make_unique<MockBus>();
    QVERIFY2(m_bus->error().isEmpty(), qPrintable(m_bus->error()));
    // QSignalSpy stores signal arguments as QVariant and needs the type known to do so for
    // problem().
    qRegisterMetaType<ModemBackend::Problem>();
    qRegisterMetaType<Step>();
}

void tst_HostileBus::cleanup()
{
    // The backend goes before the services, so their leaving is not one more event for it to
    // handle.
    m_backend.reset();
    m_bus->stop(Service::NetworkManager);
    m_bus->stop(Service::ModemManager);
}

// Declares the columns for both data functions, which call it before their first row. Values in a
// row must keep this order: service, before, after, step, failure, signal, pinRetries.
void tst_HostileBus::table()
{
    // Python run inside the mock before the backend starts, and once it follows the modem.
    QTest::addColumn<Service>("service");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<Step>("step");
    // What the failure says; empty: the step ends without one.
    QTest::addColumn<QString>("failure");
    // What the backend knows of the modem afterwards (-1: nothing).
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("pinRetries");
}

// A method of the mocked object at path replaced by one that answers with outSignature.
static QString answering(const QString& path, const QString& interface, const QString& method,
    const QString& inSignature, const QString& outSignature, const QString& answer = QString())
{
    // Gives Python source that replaces one method of a mocked object. An answer such as "[('a',
    // 'b')] * 3" becomes the method body "ret = [('a', 'b')] * 3"; with no answer the body is
    // empty and the reply carries no arguments, which fits an empty outSignature. All six strings
    // go into one arg() call, which fills the markers in a single pass, so a percent sign inside
    // an argument is left alone.
    return QStringLiteral("objects[%1].AddMethod(%2, %3, %4, %5, %6)")
        .arg(MockBus::pythonString(path), MockBus::pythonString(interface),
            MockBus::pythonString(method), MockBus::pythonString(inSignature),
            MockBus::pythonString(outSignature),
            MockBus::pythonString(
                answer.isEmpty() ? QString() : QStringLiteral("ret = ") + answer));
}

static const QString NetworkManagerPath = QStringLiteral("/org/freedesktop/NetworkManager");
static const QString NetworkManager = QStringLiteral("org.freedesktop.NetworkManager");
static const QString SettingsPath = QStringLiteral("/org/freedesktop/NetworkManager/Settings");
static const QString Settings = QStringLiteral("org.freedesktop.NetworkManager.Settings");
static const QString ModemManagerPath = QStringLiteral("/org/freedesktop/ModemManager1");
static const QString Modem = QStringLiteral("org.freedesktop.ModemManager1.Modem");
static const QString Modem3gpp = QStringLiteral("org.freedesktop.ModemManager1.Modem.Modem3gpp");
static const QString MessagingInterface
    = QStringLiteral("org.freedesktop.ModemManager1.Modem.Messaging");

// Each row makes one method answer with no arguments. It is replaced before the backend starts, so
// that even the calls made while starting meet it. The usual outcome, 75 and 3, says that the
// modem's own data was not touched by the bad reply.
void tst_HostileBus::emptyReplies_data()
{
    table();
    const Service nm = Service::NetworkManager;
    const Service mm = Service::ModemManager;
    // ModemManager still answers properly here, so the signal is known although no device can be
    // found to connect with.
    QTest::newRow("GetDevices") << nm
                                << answering(
                                       NetworkManagerPath, NetworkManager, "GetDevices", "", "")
                                << QString() << Step::Connect << "No modem found" << 75 << 3;
    // A NetworkManager whose properties cannot be read is reported like one that is not running.
    QTest::newRow("GetAll of NetworkManager")
        << nm << answering(NetworkManagerPath, "org.freedesktop.DBus.Properties", "GetAll", "s", "")
        << QString() << Step::Connect << "must be running" << 75 << 3;
    QTest::newRow("GetAll of the modem's device")
        << nm
        << answering(MockBus::DevicePath, "org.freedesktop.DBus.Properties", "GetAll", "s", "")
        << QString() << Step::Connect << "No modem found" << 75 << 3;
    // The network choice and the SIM's PIN read it as they follow the modem.
    QTest::newRow("GetAll of the modem")
        << mm << answering(MockBus::ModemPath, "org.freedesktop.DBus.Properties", "GetAll", "s", "")
        << QString() << Step::Follow << QString() << 75 << 3;
    // This reply is where the modem is learnt of, so neither signal nor PIN retries are known
    // afterwards.
    QTest::newRow("GetManagedObjects")
        << mm
        << answering(
               ModemManagerPath, "org.freedesktop.DBus.ObjectManager", "GetManagedObjects", "", "")
        << QString() << Step::Connect << "must be running" << -1 << -1;
    // The reply should hold the new profile's path; without it there is nothing to activate.
    QTest::newRow("AddConnection")
        << nm << answering(SettingsPath, Settings, "AddConnection", "a{sa{sv}}", "") << QString()
        << Step::Connect << "NetworkManager " + Unreadable << 75 << 3;
    // AddConnection still works in this row, so connecting gets one call further before it fails.
    QTest::newRow("ActivateConnection")
        << nm << answering(NetworkManagerPath, NetworkManager, "ActivateConnection", "ooo", "")
        << QString() << Step::Connect << "NetworkManager " + Unreadable << 75 << 3;
    QTest::newRow("Scan") << mm << answering(MockBus::ModemPath, Modem3gpp, "Scan", "", "")
                          << QString() << Step::Scan << "ModemManager " + Unreadable << 75 << 3;
    // No step asks for the list: the backend fetches it by itself, and run() just waits for the
    // failure.
    QTest::newRow("Messaging.List")
        << mm << answering(MockBus::ModemPath, MessagingInterface, "List", "", "") << QString()
        << Step::ListMessages << "ModemManager " + Unreadable << 75 << 3;
    QTest::newRow("Messaging.Create")
        << mm << answering(MockBus::ModemPath, MessagingInterface, "Create", "a{sv}", "")
        << QString() << Step::SendMessage << "ModemManager " + Unreadable << 75 << 3;
}

void tst_HostileBus::emptyReplies()
{
    run();
}

// Two kinds of row: those with "after" change a value or send a signal while the modem is
// followed, the others replace a method beforehand as emptyReplies_data() does, but with a
// readable answer of another type.
void tst_HostileBus::wrongTypes_data()
{
    table();
    const Service mm = Service::ModemManager;
    const QString modem = MockBus::pythonString(MockBus::ModemPath);
    // The 40 in front has the proper type, but the second field is an array where a boolean
    // belongs. The value is refused as a whole: the signal becomes unknown, neither 40 nor the
    // former 75.
    QTest::newRow("SignalQuality as (uau)")
        << mm << QString()
        << QStringLiteral("objects[%1].Set(%2, 'SignalQuality', dbus.Struct((dbus.UInt32(40), "
                          "dbus.Array([dbus.UInt32(1)], signature='u')), signature='uau'))")
               .arg(modem, MockBus::pythonString(Modem))
        << Step::Follow << QString() << -1 << 3;
    // The retry counts are wrapped in variants instead of being plain numbers. Just the PIN
    // retries become unknown; the signal keeps its 75.
    QTest::newRow("UnlockRetries as a{uv}")
        << mm << QString()
        << QStringLiteral("objects[%1].Set(%2, 'UnlockRetries', dbus.Dictionary("
                          "{dbus.UInt32(2): dbus.UInt32(3, variant_level=1)}, signature='uv'))")
               .arg(modem, MockBus::pythonString(Modem))
        << Step::Follow << QString() << 75 << -1;
    // The interface maps to a bare value where a map of its properties belongs. Such a signal is
    // dropped, so both numbers stay as they were.
    QTest::newRow("InterfacesAdded with oa{sv}")
        << mm << QString()
        << QStringLiteral("self.EmitSignal('org.freedesktop.DBus.ObjectManager', "
                          "'InterfacesAdded', 'oa{sv}', [dbus.ObjectPath(%1), "
                          "{%2: dbus.UInt32(1, variant_level=1)}])")
               .arg(modem, MockBus::pythonString(Modem3gpp))
        << Step::Follow << QString() << 75 << 3;
    // The changed properties are keyed by number instead of by name, so none can be matched and
    // none may change.
    QTest::newRow("PropertiesChanged with a{uv}")
        << mm << QString()
        << QStringLiteral("objects[%1].EmitSignal('org.freedesktop.DBus.Properties', "
                          "'PropertiesChanged', 'sa{uv}as', [%2, {dbus.UInt32(1): "
                          "dbus.UInt32(1, variant_level=1)}, []])")
               .arg(modem, MockBus::pythonString(Modem))
        << Step::Follow << QString() << 75 << 3;
    // Read as no profile fits: connecting makes one.
    QTest::newRow("AvailableConnections as as")
        << Service::NetworkManager << QString()
        << QStringLiteral("objects[%1].Set('org.freedesktop.NetworkManager.Device', "
                          "'AvailableConnections', dbus.Array(['a', 'b'], signature='s'))")
               .arg(MockBus::pythonString(MockBus::DevicePath))
        << Step::Follow << QString() << 75 << 3;
    // Three pairs of strings stand where object paths belong; run() also checks that no message is
    // made of them.
    QTest::newRow("Messaging.List answering a(ss)")
        << mm
        << answering(
               MockBus::ModemPath, MessagingInterface, "List", "", "a(ss)", "[('a', 'b')] * 3")
        << QString() << Step::ListMessages << "ModemManager " + Unreadable << 75 << 3;
    // A map, but one level too shallow, so the outcome is that of the empty reply.
    QTest::newRow("GetManagedObjects answering a{sv}")
        << mm
        << answering(ModemManagerPath, "org.freedesktop.DBus.ObjectManager", "GetManagedObjects",
               "", "a{sv}", "{'a': dbus.UInt32(1, variant_level=1)}")
        << QString() << Step::Connect << "must be running" << -1 << -1;
    // One network's map comes without the array around it. Its key looks right, yet it must not be
    // taken as a result.
    QTest::newRow("Scan answering a{sv}")
        << mm
        << answering(MockBus::ModemPath, Modem3gpp, "Scan", "", "a{sv}",
               "{'operator-code': dbus.String('26201', variant_level=1)}")
        << QString() << Step::Scan << "ModemManager " + Unreadable << 75 << 3;
}

void tst_HostileBus::wrongTypes()
{
    run();
}

// Expects a fresh pair of services per row; cleanup() stops them again. The order matters: mock
// objects, then "before", then the backend, then "after", then the step.
void tst_HostileBus::run()
{
    QFETCH(Service, service);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(Step, step);
    QFETCH(QString, failure);
    QFETCH(int, signal);
    QFETCH(int, pinRetries);

    QVERIFY(m_bus->start(Service::ModemManager));
    QVERIFY(m_bus->start(Service::NetworkManager));
    QVERIFY(m_bus->addModem(QStringLiteral("Harbor Mobile"), 75));
    MockMessaging messaging(*m_bus);
    QVERIFY(messaging.install());
    QVERIFY(m_bus->addModemDevice());
    // The script looks its object up by path, so the modem and its device have to exist by now.
    if (!before.isEmpty())
        QVERIFY(m_bus->run(service, before));

    m_backend = std::make_unique<SystemBackend>(QDBusConnection::systemBus());
    m_backend->setApn(QStringLiteral("internet.example"));
    // Both spies are attached before any waiting, because the failure to list messages comes
    // unasked and could otherwise be missed.
    QSignalSpy problems(m_backend.get(), &ModemBackend::problem);
    QSignalSpy messageProblems(m_backend->messaging(), &Messaging::problem);
    // Settled is enough for rows where no modem can be found. Availability is demanded below just
    // for "after", which changes a modem already followed.
    QTRY_VERIFY(m_backend->isSettled());
    if (!after.isEmpty()) {
        QTRY_VERIFY(m_backend->isAvailable());
        QVERIFY(m_bus->run(service, after));
    }

    QString reported;
    switch (step) {
    case Step::Connect:
        m_backend->connectLink();
        QTRY_COMPARE(problems.count(), 1);
        // problem() has its text as the second argument, while scanFailed() and the messaging
        // problem have it as the first.
        reported = problems.constFirst().at(1).toString();
        // A failed attempt must not leave the backend halfway connected.
        QTRY_COMPARE(m_backend->state(), ModemBackend::State::Disconnected);
        break;
    // The braces give the spy a scope of its own; without them the later case labels would jump
    // over its initialisation, which C++ forbids.
    case Step::Scan: {
        QSignalSpy failed(m_backend->networks(), &NetworkSelection::scanFailed);
        m_backend->networks()->scan();
        QTRY_COMPARE(failed.count(), 1);
        reported = failed.constFirst().at(0).toString();
        // A failure has to end the scan as well, or the host would go on showing it as running.
        QVERIFY(!m_backend->networks()->isScanning());
        break;
    }
    case Step::ListMessages:
        QTRY_COMPARE(messageProblems.count(), 1);
        reported = messageProblems.constFirst().at(0).toString();
        QVERIFY(m_backend->messaging()->messages().isEmpty());
        break;
    case Step::SendMessage: {
        QSignalSpy finished(m_backend->messaging(), &Messaging::sendFinished);
        // send() returns a request number at once and the outcome follows in sendFinished(),
        // matched by that number.
        const int request = m_backend->messaging()->send(
            QStringLiteral("+4917012345678"), QStringLiteral("Hello"));
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.constFirst().at(0).toInt(), request);
        reported = finished.constFirst().at(1).toString();
        break;
    }
    // Nothing is asked for, so "reported" stays empty and these rows have to leave the failure
    // column empty.
    case Step::Follow:
        break;
    }
    if (failure.isEmpty())
        QVERIFY2(reported.isEmpty(), qPrintable(reported));
    else
        QVERIFY2(reported.contains(failure), qPrintable(reported));

    // Whatever came before, the modem is still followed: a change that fits is taken in.
    if (m_backend->isAvailable()) {
        // D-Bus keeps the order of one sender's messages. Once the new name has come through, a
        // bad value sent earlier by the same service has arrived too, so the plain comparisons
        // below need not wait.
        QVERIFY(m_bus->run(Service::ModemManager,
            QStringLiteral("objects[%1].Set(%2, 'OperatorName', 'Harbor Roaming')")
                .arg(MockBus::pythonString(MockBus::ModemPath), MockBus::pythonString(Modem3gpp))));
        QTRY_COMPARE(m_backend->displayName(), QStringLiteral("Harbor Roaming"));
    }
    // Nothing is taken from a value of the wrong type, and the rest is kept.
    QCOMPARE(m_backend->signalPercent(), signal);
    QCOMPARE(m_backend->simPin()->pinRetries(), pinRetries);
}

// The backend needs an event loop but no widgets, so this main makes a QCoreApplication and runs
// without a display.
QTEST_GUILESS_MAIN(tst_HostileBus)
#include "tst_HostileBus.moc"
