/*
 * Drives the real backend and the dial-up service against mocked NetworkManager and ModemManager,
 * and checks what a user of the two would see. A typical test starts the mocks, adds a modem and
 * its device, scripts how the next activation will go and presses ConnectOrDisconnect. The press
 * travels from the service through the backend onto the bus, and the answers come back as signals
 * that the fixture records as states, connection changes and problems. The bus is created once and
 * shared, while services, backend and recorders are set up afresh for each test or data row. Since
 * everything arrives over D-Bus, expectations on later events use the QTRY macros, which keep the
 * event loop running.
 */
#include "SystemBackend.h"
#include "services/DialupService.h"

#include "MockBus.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using State = ModemBackend::State;
using Problem = ModemBackend::Problem;
using Unlock = ModemBackend::Unlock;
using Service = MockBus::Service;

Q_DECLARE_METATYPE(QVector<ModemBackend::State>)

namespace {

// Serves both as the bus name and as the interface of the object at NetworkManagerPath, which is
// why some calls below pass it as an interface.
const QString NetworkManager = QStringLiteral("org.freedesktop.NetworkManager");
const QString NetworkManagerPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString SettingsPath = QStringLiteral("/org/freedesktop/NetworkManager/Settings");
const QString Statistics = QStringLiteral("org.freedesktop.NetworkManager.Device.Statistics");

// The device's way up as NetworkManager walks it: prepare, configure, IP configuration.
const QList<QPair<uint, uint>> WayUp = { { 40, 0 }, { 50, 0 }, { 70, 0 } };

} // namespace

// The system backend and the dial-up service on top of it, against NetworkManager and
// ModemManager mocked on a private system bus.
class tst_SystemBackend : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name: initTestCase runs once before the tests, init before and
    // cleanup after each test function, and for data-driven tests around each row.
    void initTestCase();
    void init();
    void cleanup();

    void findsTheModemAndFollowsIt();
    void connectsAndDisconnects();
    // A slot with the _data suffix fills the table for the test of the same name, which then runs
    // once per row and reads its columns with QFETCH. A column's name and type must agree in both.
    void connectFailures_data();
    void connectFailures();
    void unlocksTheSim_data();
    void unlocksTheSim();
    void activatesTheSimsProfile_data();
    void activatesTheSimsProfile();
    void linkLostWhileConnected_data();
    void linkLostWhileConnected();
    void switchesMobileBroadbandOn();
    void cancelGivesUpTheAttempt();
    void activatesOnceTheModemIsUnlocked();
    void roamingFollowsTheRegistration();

private:
    // Starts both mocks with a modem and its device, and a backend that has found them.
    void startModem(const QString& pin = QString());
    // The helpers stay out of the slots section, since a private slot without arguments would be
    // run as a test of its own.
    void createBackend();
    void connectAndWait();
    // A gsm profile bound to the SIM with that identifier; returns its path.
    QString addSimProfile(const QString& simIdentifier);

    // Created in initTestCase and kept for the whole run; cleanup stops the services on it but
    // leaves the bus up.
    std::unique_ptr<MockBus> m_bus;
    // Rebuilt for each test. The service is given a raw pointer to it, so cleanup destroys the
    // service first.
    std::unique_ptr<SystemBackend> m_backend;
    std::unique_ptr<DialupService> m_dialup;
    // Records the backend's problem signal: argument 0 is the kind, argument 1 the text shown to
    // the user.
    std::unique_ptr<QSignalSpy> m_problems;
    // The states the service announced since init, in order, so that a test can check the whole
    // path and not just where it ended.
    QVector<State> m_states;
    // Counts connectedChanged, so a link that came up and went down again leaves 2 and an attempt
    // that failed leaves 0.
    int m_connectedChanges = 0;
};

void tst_SystemBackend::initTestCase()
{
    // The bus has to be there before createBackend asks for the system bus, or the backend would
    // not talk to the mocks.
    m_bus = std::make_unique<MockBus>();
    QVERIFY2(m_bus->error().isEmpty(), qPrintable(m_bus->error()));
    // QSignalSpy stores arguments as QVariant and needs the enum types registered by then;
    // otherwise the values could not be read back from the recorded signals.
    qRegisterMetaType<ModemBackend::Problem>();
    qRegisterMetaType<ModemBackend::Unlock>();
    qRegisterMetaType<ModemBackend::State>();
    // Lets the nested settings map be marshalled as a D-Bus dictionary of dictionaries, which
    // addSimProfile needs to send it inside a QVariant.
    qDBusRegisterMetaType<QMap<QString, QVariantMap>>();
}

void tst_SystemBackend::init()
{
    // One test object serves all tests and rows, so what the previous one recorded has to be
    // cleared here.
    m_states.clear();
    m_connectedChanges = 0;
}

void tst_SystemBackend::cleanup()
{
    // Taken down from the top: the spy, then the service that uses the backend, then the backend.
    // The mocks stop last, so their going away is not reported as a lost service to objects of a
    // finished test.
    m_problems.reset();
    m_dialup.reset();
    m_backend.reset();
    m_bus->stop(Service::NetworkManager);
    m_bus->stop(Service::ModemManager);
}

// An empty pin, the default, is what the tests without an unlocking step use. With a pin the modem
// starts out locked, and connecting first asks for the code.
void tst_SystemBackend::startModem(const QString& pin)
{
    QVERIFY(m_bus->start(Service::ModemManager));
    QVERIFY(m_bus->start(Service::NetworkManager));
    QVERIFY(m_bus->addModem(QStringLiteral("Harbor Mobile"), 75, pin));
    QVERIFY(m_bus->addModemDevice());
    createBackend();
    // Discovery runs over the bus, so the backend is not usable straight after its construction.
    // Waiting here lets the tests press connect at once.
    QTRY_VERIFY(m_backend->isAvailable());
}

void tst_SystemBackend::createBackend()
{
    m_backend = std::make_unique<SystemBackend>(QDBusConnection::systemBus());
    // The access point name for a profile the backend has to make itself. The "no apn" failure
    // clears it again, and connectsAndDisconnects looks for it in the added profile.
    m_backend->setApn(QStringLiteral("internet.example"));
    // The spy and the two connections are in place before the service gets its backend, so nothing
    // reported from then on is missed.
    m_problems = std::make_unique<QSignalSpy>(m_backend.get(), &ModemBackend::problem);
    m_dialup = std::make_unique<DialupService>();
    connect(m_dialup.get(), &DialupService::stateChanged, this,
        [this](State state) { m_states.append(state); });
    connect(
        m_dialup.get(), &DialupService::connectedChanged, this, [this] { ++m_connectedChanges; });
    QVERIFY(m_dialup->setBackend(m_backend.get()));
}

void tst_SystemBackend::connectAndWait()
{
    // The script has to be with the mock before the press, because the activation may start as
    // soon as the event loop runs.
    QVERIFY(m_bus->scriptActivation(WayUp));
    m_dialup->ConnectOrDisconnect();
    QTRY_COMPARE(m_dialup->state(), State::Connected);
}

// Talks to the mocked settings service directly, not through the backend, so the profile exists
// before the backend looks for one. The call is counted by the mock like the backend's own
// AddConnection calls.
QString tst_SystemBackend::addSimProfile(const QString& simIdentifier)
{
    QMap<QString, QVariantMap> settings;
    settings.insert(QStringLiteral("connection"),
        { { QStringLiteral("id"), QStringLiteral("Harbor SIM") },
            { QStringLiteral("type"), QStringLiteral("gsm") } });
    settings.insert(QStringLiteral("gsm"),
        { { QStringLiteral("apn"), QStringLiteral("sim.example") },
            { QStringLiteral("sim-id"), simIdentifier } });
    const QDBusMessage reply
        = m_bus->connection().call(QDBusMessage::createMethodCall(NetworkManager, SettingsPath,
                                       QStringLiteral("org.freedesktop.NetworkManager.Settings"),
                                       QStringLiteral("AddConnection"))
            << QVariant::fromValue(settings));
    // A failed call yields no usable argument and so an empty path. QVERIFY cannot be used in a
    // function that returns a value, so the caller checks the path.
    return reply.arguments().value(0).value<QDBusObjectPath>().path();
}

void tst_SystemBackend::findsTheModemAndFollowsIt()
{
    QVERIFY(m_bus->start(Service::ModemManager));
    QVERIFY(m_bus->start(Service::NetworkManager));
    createBackend();
    // Created while there is no modem yet, so the first change it records is the one to available.
    QSignalSpy availability(m_backend.get(), &SystemBackend::availabilityChanged);
    // Settled means the first search is over. Without this wait, the check for no modem could pass
    // merely because the backend had not looked yet.
    QTRY_VERIFY(m_backend->isSettled());
    QVERIFY(!m_backend->isAvailable());

    // Plugged in: ModemManager announces the modem, NetworkManager then its device.
    QVERIFY(m_bus->addModem(QStringLiteral("Harbor Mobile"), 75));
    // Both are needed: the backend reports a modem path from ModemManager and a device path from
    // NetworkManager, and further down losing either one makes it unavailable.
    QVERIFY(m_bus->addModemDevice());
    QTRY_VERIFY(m_backend->isAvailable());
    QCOMPARE(m_backend->modemPath(), MockBus::ModemPath);
    QCOMPARE(m_backend->devicePath(), MockBus::DevicePath);
    QCOMPARE(m_backend->displayName(), QStringLiteral("Harbor Mobile"));
    QCOMPARE(m_backend->signalPercent(), 75);
    // The traffic counters move only once a refresh rate is set.
    QTRY_COMPARE(m_bus
                     ->property(Service::NetworkManager, MockBus::DevicePath, Statistics,
                         QStringLiteral("RefreshRateMs"))
                     .toUInt(),
        1000u);

    // Changes the property inside the mock by a piece of Python. The value is a struct of
    // percentage and flag, and the explicit signature keeps the types that go over the bus exact.
    QVERIFY(m_bus->run(Service::ModemManager,
        QStringLiteral("objects['%1'].Set('org.freedesktop.ModemManager1.Modem', "
                       "'SignalQuality', dbus.Struct((dbus.UInt32(40), True), signature='ub'))")
            .arg(MockBus::ModemPath)));
    QTRY_COMPARE(m_backend->signalPercent(), 40);

    // Unplugged, and ModemManager gone and back: found again.
    m_bus->removeModemDevice();
    QTRY_VERIFY(!m_backend->isAvailable());
    QVERIFY(m_bus->addModemDevice());
    QTRY_VERIFY(m_backend->isAvailable());
    m_bus->stop(Service::ModemManager);
    QTRY_VERIFY(!m_backend->isAvailable());
    // The mocked ModemManager comes back without its modem, so it is added again. The device was
    // never taken from NetworkManager this time and needs no second addModemDevice.
    QVERIFY(m_bus->start(Service::ModemManager));
    QVERIFY(m_bus->addModem(QStringLiteral("Harbor Mobile"), 75));
    QTRY_VERIFY(m_backend->isAvailable());
    // Five changes in all: found, device removed, device back, ModemManager stopped, modem back. A
    // higher count would mean that the backend flickered on the way. With no connection up, none
    // of these losses counts as a problem.
    QCOMPARE(availability.count(), 5);
    QCOMPARE(m_problems->count(), 0);
}

void tst_SystemBackend::connectsAndDisconnects()
{
    startModem();
    QVERIFY(m_bus->scriptActivation(WayUp));

    m_dialup->ConnectOrDisconnect();
    // Compared without waiting: the state has to change within the press itself, before any answer
    // from the bus.
    QCOMPARE(m_dialup->state(), State::Connecting);
    // A press in the middle of a step is ignored.
    m_dialup->ConnectOrDisconnect();
    QTRY_COMPARE(m_dialup->state(), State::Connected);
    QVERIFY(m_dialup->IsConnected());

    // No profile fitted, so one was made for this user with the host's access point name.
    const QVariantList added
        = m_bus->lastCall(Service::NetworkManager, SettingsPath, QStringLiteral("AddConnection"));
    // AddConnection takes one argument, the settings map. An empty list here would mean that the
    // call was never made.
    QCOMPARE(added.size(), 1);
    QMap<QString, QVariantMap> settings;
    // Qt delivers a nested map as a raw QDBusArgument, which has to be streamed out into the
    // matching type before it can be read.
    added.constFirst().value<QDBusArgument>() >> settings;
    const QVariantMap connection = settings.value(QStringLiteral("connection"));
    QCOMPARE(connection.value(QStringLiteral("type")).toString(), QStringLiteral("gsm"));
    // The profile must not bring the link up on its own; connecting is left to the press.
    QCOMPARE(connection.value(QStringLiteral("autoconnect")).toBool(), false);
    const QStringList permissions = connection.value(QStringLiteral("permissions")).toStringList();
    // Exactly one entry, of the "user:" kind, keeps the profile from being offered to the other
    // users of the machine.
    QCOMPARE(permissions.size(), 1);
    QVERIFY(permissions.constFirst().startsWith(QLatin1String("user:")));
    QCOMPARE(settings.value(QStringLiteral("gsm")).value(QStringLiteral("apn")).toString(),
        QStringLiteral("internet.example"));

    // The bytes since the link came up, from the device's counters (5000 and 700 before).
    QVERIFY(m_bus->setProperty(Service::NetworkManager, MockBus::DevicePath, Statistics,
        QStringLiteral("RxBytes"), QVariant::fromValue(quint64(5000 + 123456))));
    QVERIFY(m_bus->setProperty(Service::NetworkManager, MockBus::DevicePath, Statistics,
        QStringLiteral("TxBytes"), QVariant::fromValue(quint64(700 + 4321))));
    QTRY_COMPARE(m_dialup->bytesReceived(), qint64(123456));
    QTRY_COMPARE(m_dialup->bytesSent(), qint64(4321));

    m_dialup->ConnectOrDisconnect();
    QCOMPARE(m_dialup->state(), State::Disconnecting);
    // Still connected while disconnecting: the link counts as up until it is really gone, which is
    // also why connectedChanged comes only with the final state.
    QVERIFY(m_dialup->IsConnected());
    QTRY_COMPARE(m_dialup->state(), State::Disconnected);

    // Exactly four states, so the ignored second press left no trace, neither a second Connecting
    // nor an early Disconnecting.
    const QVector<State> expected
        = { State::Connecting, State::Connected, State::Disconnecting, State::Disconnected };
    QCOMPARE(m_states, expected);
    // Once when the link came up and once when it went down: the panel's Notify(1536).
    QCOMPARE(m_connectedChanges, 2);
    QCOMPARE(m_problems->count(), 0);

    // The second time the profile made the first time is used again.
    connectAndWait();
    // The count covers both connections, so 1 means that the second one added nothing.
    QCOMPARE(m_bus->calledMethods(Service::NetworkManager, SettingsPath)
                 .count(QStringLiteral("AddConnection")),
        1);
    // The new link's interface counts from zero, below the counters of the last one.
    QVERIFY(m_bus->setProperty(Service::NetworkManager, MockBus::DevicePath, Statistics,
        QStringLiteral("RxBytes"), QVariant::fromValue(quint64(2000))));
    // The first link left RxBytes at 128456, and 2000 is below that. Subtracting the old value
    // would give a negative number, so the backend must start again from zero and show 2000.
    QTRY_COMPARE(m_dialup->bytesReceived(), qint64(2000));
    QVERIFY(m_bus->setProperty(Service::NetworkManager, MockBus::DevicePath, Statistics,
        QStringLiteral("RxBytes"), QVariant::fromValue(quint64(3500))));
    // Zero has to stay the starting point after the reset: 3500 is expected, not the 1500 since
    // the last reading.
    QTRY_COMPARE(m_dialup->bytesReceived(), qint64(3500));
}

void tst_SystemBackend::connectFailures_data()
{
    // The failure column is a key that connectFailures turns into a setup; problem is the expected
    // kind, and text a part of the message that tells apart rows sharing the same kind.
    QTest::addColumn<QString>("failure");
    QTest::addColumn<ModemBackend::Problem>("problem");
    QTest::addColumn<QString>("text");

    QTest::newRow("no services at all") << "no services" << Problem::NoModem << "running";
    QTest::newRow("no modem") << "no modem" << Problem::NoModem << "No modem found";
    QTest::newRow("broadband switched off") << "radio off" << Problem::RadioOff << "switched off";
    QTest::newRow("permission denied")
        << "permission denied" << Problem::PermissionDenied << "policy";
    QTest::newRow("no access point name") << "no apn" << Problem::MissingApn << "APN";
    QTest::newRow("failure reason from the device")
        << "device failure" << Problem::DeviceFailure << "did not answer the modem";
    QTest::newRow("registration refused by the network")
        << "registration denied" << Problem::RegistrationDenied << "refused the registration";
    QTest::newRow("unknown failure reason")
        << "unknown reason" << Problem::DeviceFailure << "reason 4242";
    QTest::newRow("a modem failed for want of a SIM card")
        << "sim missing" << Problem::DeviceFailure << "no SIM card";
    QTest::newRow("a modem failed for another reason")
        << "modem failed" << Problem::DeviceFailure << "The modem failed.";
    QTest::newRow("no password for the profile")
        << "no secrets" << Problem::DeviceFailure << "password";
    QTest::newRow("unlocking refused by the policy")
        << "unlock refused" << Problem::PermissionDenied << "policy";
    QTest::newRow("a service that never answers")
        << "no answer" << Problem::NoAnswer << "did not answer";
}

void tst_SystemBackend::connectFailures()
{
    QFETCH(QString, failure);
    QFETCH(ModemBackend::Problem, problem);
    QFETCH(QString, text);

    // First stage: what exists before the press. Rows without a branch of their own here get a
    // working modem and are spoiled in the second stage below.
    if (failure == QLatin1String("no services")) {
        createBackend();
        // Waits for the end of the search, so that the press meets a backend that knows there is
        // no modem and not one that is still looking.
        QTRY_VERIFY(m_backend->isSettled());
    } else if (failure == QLatin1String("no modem")) {
        QVERIFY(m_bus->start(Service::ModemManager));
        QVERIFY(m_bus->start(Service::NetworkManager));
        createBackend();
        QTRY_VERIFY(m_backend->isSettled());
    } else if (failure == QLatin1String("unlock refused")) {
        startModem(QStringLiteral("1234"));
    } else if (failure == QLatin1String("sim missing")
        || failure == QLatin1String("modem failed")) {
        QVERIFY(m_bus->start(Service::ModemManager));
        QVERIFY(m_bus->start(Service::NetworkManager));
        QVERIFY(m_bus->addModem(QStringLiteral("Harbor Mobile"), 75));
        // Set before the backend is created, so the failed state is already there when it first
        // reads the modem. The reason is 2 for the missing SIM and 1 for the other row, and only
        // the first may lead to the text about the SIM card.
        QVERIFY(m_bus->run(Service::ModemManager,
            QStringLiteral("objects['%1'].AddProperty('org.freedesktop.ModemManager1.Modem', "
                           "'StateFailedReason', dbus.UInt32(%2))\n"
                           "objects['%1'].Set('org.freedesktop.ModemManager1.Modem', "
                           "'State', dbus.Int32(-1))")
                .arg(MockBus::ModemPath)
                .arg(failure == QLatin1String("sim missing") ? 2 : 1)));
        QVERIFY(m_bus->addModemDevice());
        // The mock's NetworkManager would bring the link up all the same: the host must not try.
        QVERIFY(m_bus->scriptActivation(WayUp));
        createBackend();
        QTRY_VERIFY(m_backend->isAvailable());
    } else {
        startModem();
    }
    // Second stage: the fault itself, put in place once the backend is up and before the press.
    if (failure == QLatin1String("radio off")) {
        QVERIFY(m_bus->setProperty(Service::NetworkManager, NetworkManagerPath, NetworkManager,
            QStringLiteral("WwanEnabled"), false));
        // The property is changed in the mock, and the backend learns of it by a signal. Pressing
        // before that would try an ordinary connection.
        QTRY_VERIFY(!m_backend->isRadioEnabled());
    } else if (failure == QLatin1String("permission denied")) {
        // The mock refuses the method with this D-Bus error name, from which the backend has to
        // tell a denied permission from other errors. The argument signature "ooo" picks the
        // method as it is called.
        QVERIFY(m_bus->refuse(Service::NetworkManager, NetworkManagerPath, NetworkManager,
            QStringLiteral("ActivateConnection"), QStringLiteral("ooo"),
            QStringLiteral("org.freedesktop.NetworkManager.PermissionDenied")));
    } else if (failure == QLatin1String("no apn")) {
        m_backend->setApn(QString());
    } else if (failure == QLatin1String("device failure")) {
        // Pairs of device state and reason, as in WayUp. The reason is what counts here: 25 must
        // come out as the text in the row's last column, and 31 below as a problem kind of its
        // own.
        QVERIFY(m_bus->scriptActivation({ { 40, 0 }, { 120, 25 }, { 30, 25 } }, true));
    } else if (failure == QLatin1String("registration denied")) {
        QVERIFY(m_bus->scriptActivation({ { 40, 0 }, { 120, 31 }, { 30, 31 } }, true));
    } else if (failure == QLatin1String("unknown reason")) {
        // A reason the backend has no words for: the message must then carry the number itself,
        // hence "reason 4242" in the table.
        QVERIFY(m_bus->scriptActivation({ { 40, 0 }, { 120, 4242 }, { 30, 4242 } }, true));
    } else if (failure == QLatin1String("no secrets")) {
        QVERIFY(m_bus->scriptActivation({ { 40, 0 }, { 60, 0 }, { 120, 7 }, { 30, 7 } }, true));
    } else if (failure == QLatin1String("unlock refused")) {
        // Refuses the PIN call, not the activation. The handler below answers the request with the
        // PIN, so that the refused call really takes place.
        QVERIFY(m_bus->refuse(Service::ModemManager, MockBus::SimPath,
            QStringLiteral("org.freedesktop.ModemManager1.Sim"), QStringLiteral("SendPin"),
            QStringLiteral("s"),
            QStringLiteral("org.freedesktop.ModemManager1.Error.Core.Unauthorized")));
        connect(m_backend.get(), &ModemBackend::unlockRequired, m_backend.get(),
            [this] { m_backend->sendPin(QStringLiteral("1234")); });
    } else if (failure == QLatin1String("no answer")) {
        // Shortened so that the backend gives up well within the time QTRY_COMPARE waits. The
        // service is paused, not stopped, so it keeps its name on the bus but leaves calls
        // unanswered.
        m_backend->setCallTimeouts(300, 300);
        m_bus->pause(Service::NetworkManager);
    }

    m_dialup->ConnectOrDisconnect();
    // The press itself has the same form in all rows. The problem and the return to Disconnected
    // are awaited separately, so the test does not depend on which comes first.
    QTRY_COMPARE(m_problems->count(), 1);
    QTRY_COMPARE(m_dialup->state(), State::Disconnected);
    m_bus->resume(Service::NetworkManager);

    const QList<QVariant> reported = m_problems->constFirst();
    QCOMPARE(reported.at(0).value<ModemBackend::Problem>(), problem);
    QVERIFY2(reported.at(1).toString().contains(text), qPrintable(reported.at(1).toString()));
    // A failed attempt may pass through Connecting but must never show itself as connected, not
    // even for a moment.
    QVERIFY(!m_states.contains(State::Connected));
    QCOMPARE(m_connectedChanges, 0);
}

void tst_SystemBackend::unlocksTheSim_data()
{
    QTest::addColumn<bool>("askedByNetworkManager");
    QTest::addColumn<QStringList>("codes");
    // The remaining attempts each request has to announce, one entry per code. Three wrong PINs
    // give 3, 2, 1, and then the request changes to the PUK, which starts at 10.
    QTest::addColumn<QVector<int>>("retriesAsked");
    QTest::addColumn<bool>("connects");

    QTest::newRow("the right PIN") << false << QStringList { "1234" } << QVector<int> { 3 } << true;
    QTest::newRow("a wrong PIN, then the right one")
        << false << QStringList { "0000", "1234" } << QVector<int> { 3, 2 } << true;
    QTest::newRow("three wrong PINs, then the PUK")
        << false << QStringList { "0000", "0000", "0000", "puk" } << QVector<int> { 3, 2, 1, 10 }
        << true;
    QTest::newRow("three wrong PINs, a wrong PUK, then the right one")
        << false << QStringList { "0000", "0000", "0000", "wrong puk", "puk" }
        << QVector<int> { 3, 2, 1, 10, 9 } << true;
    QTest::newRow("a wrong PIN, then cancelled")
        << false << QStringList { "0000", "cancel" } << QVector<int> { 3, 2 } << false;
    // ModemManager did not say so, but the device failed for want of the PIN.
    QTest::newRow("the PIN reason from NetworkManager")
        << true << QStringList { "1234" } << QVector<int> { 3 } << true;
}

void tst_SystemBackend::unlocksTheSim()
{
    QFETCH(bool, askedByNetworkManager);
    QFETCH(QStringList, codes);
    QFETCH(QVector<int>, retriesAsked);
    QFETCH(bool, connects);

    startModem(QStringLiteral("1234"));
    if (askedByNetworkManager) {
        QVERIFY(m_bus->run(Service::ModemManager,
            QStringLiteral("objects['%1'].Set('org.freedesktop.ModemManager1.Modem', "
                           "'UnlockRequired', dbus.UInt32(1))")
                .arg(MockBus::ModemPath)));
        // The backend has to have seen the modem as unlocked before the press; otherwise it would
        // ask on ModemManager's word, and the path through the failed activation would not be
        // tested.
        QTRY_COMPARE(m_backend->pendingUnlock(), Unlock::None);
        // Two scripts, one per activation: the first fails with reason 46, upon which the backend
        // must ask for the PIN, and the second, started after the PIN, comes up.
        QVERIFY(m_bus->scriptActivation(
            { { { { 40, 0 }, { 120, 46 }, { 30, 46 } }, true }, { WayUp, false } }));
    } else {
        QVERIFY(m_bus->scriptActivation(WayUp));
    }
    // Request arguments: the kind of code, the attempts left, and whether this is a repeated
    // request within the same attempt.
    QSignalSpy asked(m_backend.get(), &ModemBackend::unlockRequired);
    m_dialup->ConnectOrDisconnect();
    QCOMPARE(m_dialup->state(), State::Connecting);

    for (int i = 0; i < codes.size(); ++i) {
        // Waits for exactly the next request before answering it, so each code goes to the request
        // it is meant for.
        QTRY_COMPARE(asked.count(), i + 1);
        const QList<QVariant> request = asked.at(i);
        QCOMPARE(request.at(1).toInt(), retriesAsked.at(i));
        // False for the first request and true for all later ones, including the first for the
        // PUK, since a code was already turned down by then.
        QCOMPARE(request.at(2).toBool(), i > 0);
        const QString& code = codes.at(i);
        if (code == QLatin1String("cancel")) {
            m_backend->cancelUnlock();
        } else if (code.endsWith(QLatin1String("puk"))) {
            QCOMPARE(request.at(0).value<ModemBackend::Unlock>(), Unlock::Puk);
            m_backend->simPin()->unblock(code == QLatin1String("puk") ? QStringLiteral("12345678")
                                                                      : QStringLiteral("87654321"),
                QStringLiteral("4321"));
        } else {
            QCOMPARE(request.at(0).value<ModemBackend::Unlock>(), Unlock::Pin);
            m_backend->sendPin(code);
        }
    }
    QTRY_COMPARE(m_dialup->state(), connects ? State::Connected : State::Disconnected);
    // No request beyond the codes given: the last one either unlocked the SIM or cancelled.
    QCOMPARE(asked.count(), codes.size());
    // Wrong codes are reported on the way even when the connection succeeds in the end. Any other
    // kind of problem is a failure, also after cancelling.
    for (const QList<QVariant>& reported : qAsConst(*m_problems)) {
        const auto kind = reported.at(0).value<ModemBackend::Problem>();
        QVERIFY2(kind == Problem::WrongCode || kind == Problem::SimBlocked,
            qPrintable(reported.at(1).toString()));
    }
    if (codes.contains(QStringLiteral("0000"))) {
        const QString firstWrong = m_problems->constFirst().at(1).toString();
        // After the first wrong PIN the message has to name the attempts left, which are 2 of the
        // 3.
        QVERIFY2(firstWrong.contains(QLatin1String("2")), qPrintable(firstWrong));
    }
}

void tst_SystemBackend::activatesTheSimsProfile_data()
{
    QTest::addColumn<QString>("pin");
    QTest::addColumn<QString>("newSim");

    // ModemManager reads the identifier once the PIN is given, and announces it on the SIM.
    QTest::newRow("identifier after the PIN") << "1234" << QString();
    QTest::newRow("another SIM") << QString() << "/org/freedesktop/ModemManager1/SIM/1";
}

void tst_SystemBackend::activatesTheSimsProfile()
{
    QFETCH(QString, pin);
    QFETCH(QString, newSim);

    startModem(pin);
    // The identifier of the mock's own SIM, which the row with the PIN relies on; the last check
    // of the test confirms it.
    QString simIdentifier = QStringLiteral("89490200001234567890");
    if (!newSim.isEmpty()) {
        simIdentifier = QStringLiteral("89490200009876543210");
        // Adds a second SIM object and then points the modem at it. The object has to exist before
        // the modem's property names it, or the backend would look up a SIM that is not there.
        QVERIFY(m_bus->run(Service::ModemManager,
            QStringLiteral(R"(
self.AddObject('%1', 'org.freedesktop.ModemManager1.Sim', {'SimIdentifier': '%3',
    'Imsi': '262019876543210', 'OperatorName': 'Harbor Mobile'}, [])
objects['%2'].Set('org.freedesktop.ModemManager1.Modem', 'Sim', dbus.ObjectPath('%1'))
)")
                .arg(newSim, MockBus::ModemPath, simIdentifier)));
        QTRY_COMPARE(m_backend->simPath(), newSim);
        // The path changes first and the identifier has to be read from the new object. Connecting
        // before that could match profiles against the old SIM.
        QTRY_COMPARE(m_backend->simIdentifier(), simIdentifier);
    }
    const QString profile = addSimProfile(simIdentifier);
    QVERIFY(!profile.isEmpty());
    QVERIFY(m_bus->scriptActivation(WayUp));
    QSignalSpy asked(m_backend.get(), &ModemBackend::unlockRequired);

    m_dialup->ConnectOrDisconnect();
    if (!pin.isEmpty()) {
        QTRY_COMPARE(asked.count(), 1);
        m_backend->sendPin(pin);
    }
    QTRY_COMPARE(m_dialup->state(), State::Connected);
    // The first argument of ActivateConnection is the profile's path, so this proves that the
    // profile bound to the SIM was chosen.
    QCOMPARE(m_bus
                 ->lastCall(Service::NetworkManager, NetworkManagerPath,
                     QStringLiteral("ActivateConnection"))
                 .value(0)
                 .value<QDBusObjectPath>()
                 .path(),
        profile);
    // Only the test's own profile was added: none was made for want of a fitting one.
    QCOMPARE(m_bus->calledMethods(Service::NetworkManager, SettingsPath)
                 .count(QStringLiteral("AddConnection")),
        1);
    QCOMPARE(m_backend->simIdentifier(), simIdentifier);
}

void tst_SystemBackend::linkLostWhileConnected_data()
{
    QTest::addColumn<QString>("loss");
    QTest::addColumn<ModemBackend::Problem>("problem");

    // Losing a piece of hardware and losing a service are different problems to the user, though
    // both end the connection in the same way.
    QTest::newRow("the device removed") << "device" << Problem::ModemRemoved;
    QTest::newRow("the modem removed") << "modem" << Problem::ModemRemoved;
    QTest::newRow("NetworkManager stopped") << "networkmanager" << Problem::ServiceLost;
    QTest::newRow("ModemManager stopped") << "modemmanager" << Problem::ServiceLost;
}

void tst_SystemBackend::linkLostWhileConnected()
{
    QFETCH(QString, loss);
    QFETCH(ModemBackend::Problem, problem);

    startModem();
    connectAndWait();
    if (loss == QLatin1String("device"))
        m_bus->removeModemDevice();
    else if (loss == QLatin1String("modem"))
        m_bus->removeModem();
    else if (loss == QLatin1String("networkmanager"))
        m_bus->stop(Service::NetworkManager);
    else
        m_bus->stop(Service::ModemManager);

    QTRY_COMPARE(m_dialup->state(), State::Disconnected);
    // One loss can show itself in several signals from the bus, but the user must be told once.
    QCOMPARE(m_problems->count(), 1);
    QCOMPARE(m_problems->constFirst().at(0).value<ModemBackend::Problem>(), problem);
    // One change for coming up in connectAndWait and one for the loss.
    QCOMPARE(m_connectedChanges, 2);
    QVERIFY(!m_backend->isAvailable());
}

void tst_SystemBackend::switchesMobileBroadbandOn()
{
    startModem();
    QVERIFY(m_bus->setProperty(Service::NetworkManager, NetworkManagerPath, NetworkManager,
        QStringLiteral("WwanEnabled"), false));
    QTRY_VERIFY(!m_backend->isRadioEnabled());
    m_backend->enableRadio();
    QTRY_VERIFY(m_backend->isRadioEnabled());
    // Asks the mock as well, to show that the switch was really set in NetworkManager and not just
    // in the backend's own view.
    QVERIFY(m_bus
                ->property(Service::NetworkManager, NetworkManagerPath, NetworkManager,
                    QStringLiteral("WwanEnabled"))
                .toBool());
    // The radio going off and on must leave nothing behind that blocks an ordinary connection.
    connectAndWait();
}

// Given up before NetworkManager answered: the attempt is over at once, and the answers that
// come later bring nothing up.
void tst_SystemBackend::cancelGivesUpTheAttempt()
{
    startModem();
    QVERIFY(m_bus->scriptActivation(WayUp));
    // With NetworkManager paused, the attempt cannot get past its first unanswered call, so the
    // cancel is sure to come before any answer.
    m_bus->pause(Service::NetworkManager);
    m_dialup->ConnectOrDisconnect();
    QCOMPARE(m_dialup->state(), State::Connecting);
    m_dialup->cancelConnecting();
    QCOMPARE(m_dialup->state(), State::Disconnected);
    m_bus->resume(Service::NetworkManager);
    // Proving that nothing happens needs a fixed wait: it gives the held-back answers time to
    // arrive and a wrongly continued attempt time to show.
    QTest::qWait(500);
    QCOMPARE(m_dialup->state(), State::Disconnected);
    // An empty argument list stands for no call at all. A state check alone could miss an
    // activation that was started but not shown.
    QVERIFY(m_bus
                ->lastCall(Service::NetworkManager, NetworkManagerPath,
                    QStringLiteral("ActivateConnection"))
                .isEmpty());
    QCOMPARE(m_problems->count(), 0);

    // The next press connects as ever.
    m_dialup->ConnectOrDisconnect();
    QTRY_COMPARE(m_dialup->state(), State::Connected);
}

// ModemManager answers the PIN before it has set the modem up again, and NetworkManager still
// takes the modem for locked until it has: an activation started in between would wait for a
// PIN and be dropped once the modem turns up. Connecting goes on once the modem is unlocked.
void tst_SystemBackend::activatesOnceTheModemIsUnlocked()
{
    startModem(QStringLiteral("1234"));
    QVERIFY(m_bus->scriptActivation(WayUp));
    // The modem stays locked after the right PIN until the test lets it go on.
    QVERIFY(m_bus->run(Service::ModemManager,
        QStringLiteral("modem = objects['%1']\n"
                       "modem.go_on = modem.unlocked\n"
                       "modem.unlocked = lambda modem: None")
            .arg(MockBus::ModemPath)));
    QSignalSpy asked(m_backend.get(), &ModemBackend::unlockRequired);
    m_dialup->ConnectOrDisconnect();
    QTRY_COMPARE(asked.count(), 1);
    m_backend->sendPin(QStringLiteral("1234"));
    // The backend no longer waits for a code at this point, although the modem is still locked in
    // the mock. An activation must not be started on that alone, which the next checks confirm.
    QTRY_COMPARE(m_backend->pendingUnlock(), Unlock::None);
    QTest::qWait(300);
    QCOMPARE(m_dialup->state(), State::Connecting);
    QVERIFY(!m_bus->calledMethods(Service::NetworkManager, NetworkManagerPath)
                 .contains(QStringLiteral("ActivateConnection")));

    // Runs the step held back above. The modem is passed explicitly, as the stored function takes
    // it as its argument.
    QVERIFY(m_bus->run(Service::ModemManager,
        QStringLiteral("objects['%1'].go_on(objects['%1'])").arg(MockBus::ModemPath)));
    QTRY_COMPARE(m_dialup->state(), State::Connected);
    QCOMPARE(m_problems->count(), 0);
}

// ModemManager's registration state says whether the modem is roaming.
void tst_SystemBackend::roamingFollowsTheRegistration()
{
    startModem();
    QVERIFY(!m_backend->isRoaming());
    const QString gpp = QStringLiteral("org.freedesktop.ModemManager1.Modem.Modem3gpp");
    // The value must be unsigned to match the property's D-Bus type, hence 5u and 1u; 5 has to be
    // taken as roaming and 1 as not roaming.
    QVERIFY(m_bus->setProperty(Service::ModemManager, MockBus::ModemPath, gpp,
        QStringLiteral("RegistrationState"), QVariant::fromValue(5u)));
    QTRY_VERIFY(m_backend->isRoaming());
    QVERIFY(m_bus->setProperty(Service::ModemManager, MockBus::ModemPath, gpp,
        QStringLiteral("RegistrationState"), QVariant::fromValue(1u)));
    // Checks the way back too, so a backend that only ever switched roaming on would fail.
    QTRY_VERIFY(!m_backend->isRoaming());
}

// Runs on a QCoreApplication, so no display is needed, while the event loop that D-Bus and the
// QTRY macros depend on is still there.
QTEST_GUILESS_MAIN(tst_SystemBackend)
#include "tst_SystemBackend.moc"
