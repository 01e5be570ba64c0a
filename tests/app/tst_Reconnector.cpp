/*
 * Tests when a lost or missing connection is made by itself and when it is left down. Each test
 * brings a link up through DialupService, either on its built-in simulation or on a SystemBackend
 * talking to mocked D-Bus services, and then drops it. The Reconnector asks ManualClock for a
 * wait, and the test ends that wait with fire(), so no back-off time really passes. The texts sent
 * with said() and the list of requested waits show what was decided.
 */
#include "MockBus.h"

#include "connection/Reconnector.h"
#include "services/DialupService.h"
#include <SystemBackend.h>

#include <QSignalSpy>
#include <SimulatedBackend.h>
#include <SimulatedMessaging.h>

#include <QtTest>

#include <memory>

using State = ModemBackend::State;
using Service = MockBus::Service;

namespace {

// The back-off's clock, moved on by the test.
class ManualClock : public Reconnector::Clock {
public:
    // Only notes the request and keeps the callback; no timer runs. A new start replaces a wait
    // that is still pending.
    void start(int milliseconds, std::function<void()> due) override
    {
        m_requested.append(milliseconds);
        m_due = std::move(due);
    }
    void stop() override { m_due = nullptr; }

    bool isWaiting() const { return bool(m_due); }
    QVector<int> requested() const { return m_requested; }
    // The wait is over.
    void fire() { std::exchange(m_due, nullptr)(); }

private:
    // Empty while no wait is pending. fire() takes the callback out before running it, so a
    // callback that calls start() again keeps its new wait. Calling fire() with nothing pending
    // would throw std::bad_function_call.
    std::function<void()> m_due;
    // Every wait asked for since the clock was made, in order. stop() and fire() leave the list
    // alone, so tests can compare the whole sequence.
    QVector<int> m_requested;
};

const QList<QPair<uint, uint>> WayUp = { { 40, 0 }, { 50, 0 }, { 70, 0 } };
// This differs from RegistrationDenied only in the second number of its last two pairs: with 25
// the Reconnector goes on trying, with 31 it gives up after one attempt.
const QList<QPair<uint, uint>> NoAnswer = { { 40, 0 }, { 120, 25 }, { 30, 25 } };
const QList<QPair<uint, uint>> RegistrationDenied = { { 40, 0 }, { 120, 31 }, { 30, 31 } };

} // namespace

// Connecting by itself: at the start and after the link dropped, with the back-off on the
// test's clock, on the simulated modem and on a system modem mocked on a private bus.
class tst_Reconnector : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void simulatedLinkComesBack();
    void backOffStopsAfterThreeAttempts();
    void userDisconnectStops_data();
    void userDisconnectStops();
    void offByDefault();
    void barredByTheHost();
    void connectsAtStart_data();
    void connectsAtStart();

    void systemLinkComesBack();
    void systemFailuresBackOffAndStop();
    void systemRegistrationDeniedStops();
    void systemSimLockedIsNotConnected();

private:
    void useSimulation();
    void useSystemModem(const QString& pin = QString());
    void dropSystemLink();
    QStringList said() const;

    std::unique_ptr<MockBus> m_bus;
    std::unique_ptr<SystemBackend> m_backend;
    std::unique_ptr<DialupService> m_dialup;
    std::unique_ptr<Reconnector> m_reconnector;
    std::unique_ptr<QSignalSpy> m_said;
    // Owned by m_reconnector and valid only as long as that keeps it; init sets it anew for each
    // test.
    ManualClock* m_clock = nullptr;
};

void tst_Reconnector::initTestCase()
{
    // Made once for all tests and before the first systemBus() call, because Qt opens that shared
    // connection on first use and keeps it.
    m_bus = std::make_unique<MockBus>();
    QVERIFY2(m_bus->error().isEmpty(), qPrintable(m_bus->error()));
    qRegisterMetaType<ModemBackend::State>();
}

void tst_Reconnector::init()
{
    m_dialup = std::make_unique<DialupService>();
    // Even with no delay between steps the simulation passes through Connecting and needs the
    // event loop to finish, so tests can still see or cancel an attempt.
    m_dialup->simulation()->setStepInterval(0);
    m_reconnector = std::make_unique<Reconnector>(m_dialup.get());
    auto clock = std::make_unique<ManualClock>();
    m_clock = clock.get();
    m_reconnector->setClock(std::move(clock));
    // The first value is connectAtStart and the second is reconnect, so tests begin with
    // reconnecting on unless they set something else.
    m_reconnector->setSettings({ false, true });
    m_said = std::make_unique<QSignalSpy>(m_reconnector.get(), &Reconnector::said);
}

void tst_Reconnector::cleanup()
{
    // The spy and the Reconnector go before the DialupService they watch, and the backend goes
    // after it because the service was given a plain pointer to it. The mocked services stop last,
    // while m_bus stays for the next test.
    m_said.reset();
    m_reconnector.reset();
    m_dialup.reset();
    m_backend.reset();
    m_bus->stop(Service::NetworkManager);
    m_bus->stop(Service::ModemManager);
}

void tst_Reconnector::useSimulation()
{
    // Connects at once without the steps in between, so the state can be compared without waiting.
    m_dialup->simulation()->connectNow();
    QCOMPARE(m_dialup->state(), State::Connected);
}

// A non-empty pin gives a modem whose SIM is locked. A failed check in here marks the test as
// failed but returns only from this helper, so the calling test still runs on.
void tst_Reconnector::useSystemModem(const QString& pin)
{
    // Services, modem and device exist before the backend is made. Its view of them arrives over
    // D-Bus through the event loop, hence the wait for isAvailable() before it is handed over.
    QVERIFY(m_bus->start(Service::ModemManager));
    QVERIFY(m_bus->start(Service::NetworkManager));
    QVERIFY(m_bus->addModem(QStringLiteral("Harbor Mobile"), 75, pin));
    QVERIFY(m_bus->addModemDevice());
    m_backend = std::make_unique<SystemBackend>(QDBusConnection::systemBus());
    m_backend->setApn(QStringLiteral("internet.example"));
    QTRY_VERIFY(m_backend->isAvailable());
    QVERIFY(m_dialup->setBackend(m_backend.get()));
}

// The network ends the link: the device falls back to disconnected for a reason of its own.
void tst_Reconnector::dropSystemLink()
{
    // Runs Python inside the mock to emit the device's signal with the new state 30, the old state
    // 100 and the reason 25. systemLinkComesBack expects the text that belongs to this reason.
    QVERIFY(m_bus->run(Service::NetworkManager,
        QStringLiteral("objects['%1'].EmitSignal('org.freedesktop.NetworkManager.Device', "
                       "'StateChanged', 'uuu', [dbus.UInt32(30), dbus.UInt32(100), "
                       "dbus.UInt32(25)])")
            .arg(MockBus::DevicePath)));
    QTRY_COMPARE(m_dialup->state(), State::Disconnected);
}

// The first argument of each said signal, oldest first. constLast() on the result needs at least
// one emission.
QStringList tst_Reconnector::said() const
{
    QStringList texts;
    for (const QList<QVariant>& arguments : *m_said)
        texts.append(arguments.at(0).toString());
    return texts;
}

void tst_Reconnector::simulatedLinkComesBack()
{
    useSimulation();
    m_dialup->simulation()->dropLink(QStringLiteral("The network ended the link."));
    QCOMPARE(m_dialup->state(), State::Disconnected);
    QVERIFY(m_clock->isWaiting());
    QCOMPARE(m_clock->requested(), QVector<int> { 5000 });
    QCOMPARE(said().constLast(),
        QStringLiteral("The connection is down; connecting again in 5 seconds."));

    // The attempt starts within this call, so Connecting is visible at once, while Connected needs
    // the event loop.
    m_clock->fire();
    QCOMPARE(m_dialup->state(), State::Connecting);
    QTRY_COMPARE(m_dialup->state(), State::Connected);
    QCOMPARE(said().constLast(), QStringLiteral("The connection is back."));
    QVERIFY(!m_reconnector->isRetrying());

    // A later drop starts again at the first wait.
    m_dialup->simulation()->dropLink(QString());
    // Success resets the back-off: the second drop asks for 5000 again and not for 15000.
    QCOMPARE(m_clock->requested(), (QVector<int> { 5000, 5000 }));
}

void tst_Reconnector::backOffStopsAfterThreeAttempts()
{
    useSimulation();
    m_dialup->simulation()->dropLink(QString());
    // The drop asks for 5000. Ending the first attempt asks for 15000, ending the second asks for
    // 60000, and ending the third asks for nothing more. The attempts are cancelled on the
    // simulation and not through DialupService, so they count as failures and not as the user's
    // wish.
    for (int attempt = 0; attempt < 3; ++attempt) {
        QVERIFY(m_clock->isWaiting());
        m_clock->fire();
        QCOMPARE(m_dialup->state(), State::Connecting);
        // The network does not take the modem: the attempt ends unconnected.
        m_dialup->simulation()->cancelConnecting();
    }
    QCOMPARE(m_clock->requested(), (QVector<int> { 5000, 15000, 60000 }));
    QVERIFY(!m_clock->isWaiting());
    QVERIFY(!m_reconnector->isRetrying());
    QCOMPARE(said().constLast(),
        QStringLiteral("The connection could not be made again after 3 attempts; it stays down."));
    QCOMPARE(m_dialup->state(), State::Disconnected);
}

void tst_Reconnector::userDisconnectStops_data()
{
    QTest::addColumn<QString>("when");
    QTest::newRow("Cancel during an attempt") << "cancel";
    QTest::newRow("Disconnect once back") << "disconnect";
    QTest::newRow("Connect by hand while waiting") << "connect";
}

void tst_Reconnector::userDisconnectStops()
{
    QFETCH(QString, when);
    useSimulation();
    QSignalSpy lost(m_dialup.get(), &DialupService::linkLost);
    m_dialup->simulation()->dropLink(QString());
    // Connecting by hand drops the pending wait, and when that attempt fails too, no new back-off
    // begins.
    if (when == QLatin1String("connect")) {
        m_dialup->ConnectOrDisconnect();
        QVERIFY(!m_clock->isWaiting());
        m_dialup->simulation()->cancelConnecting();
        QVERIFY(!m_clock->isWaiting());
        return;
    }
    m_clock->fire();
    if (when == QLatin1String("cancel")) {
        QVERIFY(m_dialup->canCancel());
        // Cancelling through the service counts as the user's decision, unlike the simulation's
        // own cancelConnecting() in backOffStopsAfterThreeAttempts.
        m_dialup->cancelConnecting();
    } else {
        QTRY_COMPARE(m_dialup->state(), State::Connected);
        m_dialup->ConnectOrDisconnect();
    }
    QTRY_COMPARE(m_dialup->state(), State::Disconnected);
    QVERIFY(!m_clock->isWaiting());
    QVERIFY(!m_reconnector->isRetrying());
    // The single wait is the one asked for by the drop; what the user did afterwards added none.
    QCOMPARE(m_clock->requested().size(), 1);
    // What the user took down was not lost.
    QCOMPARE(lost.size(), 1);
}

void tst_Reconnector::offByDefault()
{
    // Nothing is stored beforehand, so this expects a settings file in which neither switch has
    // been turned on.
    QCOMPARE(Reconnector::loadSettings().connectAtStart, false);
    QCOMPARE(Reconnector::loadSettings().reconnect, false);
    m_reconnector->setSettings(Reconnector::loadSettings());
    useSimulation();
    m_dialup->simulation()->dropLink(QString());
    QVERIFY(!m_clock->isWaiting());
    QVERIFY(m_said->isEmpty());
}

void tst_Reconnector::barredByTheHost()
{
    QString barrier = QStringLiteral("the data allowance for this period is used up.");
    // Captured by reference, so the test can change the answer between calls. An empty text means
    // nothing bars the connection; any other text becomes the end of the message.
    m_reconnector->setBarrier([&barrier] { return barrier; });
    useSimulation();
    m_dialup->simulation()->dropLink(QString());
    QVERIFY(!m_clock->isWaiting());
    QCOMPARE(said().constLast(),
        QStringLiteral("The connection was lost and is not made again: the data allowance for this "
                       "period is used up."));

    // Used up while an attempt was due: it is not made.
    barrier.clear();
    // With the barrier lifted, this drop does start a wait. Setting it again before fire() shows
    // that it is asked a second time when the attempt is due.
    m_dialup->simulation()->connectNow();
    m_dialup->simulation()->dropLink(QString());
    QVERIFY(m_clock->isWaiting());
    barrier = QStringLiteral("used up.");
    m_clock->fire();
    QCOMPARE(m_dialup->state(), State::Disconnected);
    QVERIFY(!m_reconnector->isRetrying());
}

void tst_Reconnector::connectsAtStart_data()
{
    QTest::addColumn<bool>("connectAtStart");
    QTest::addColumn<QString>("barrier");
    QTest::addColumn<State>("state");
    // The state is compared directly after start(), before the event loop runs, so a successful
    // start is still Connecting.
    QTest::newRow("asked for") << true << QString() << State::Connecting;
    QTest::newRow("not asked for") << false << QString() << State::Disconnected;
    QTest::newRow("barred") << true << "used up." << State::Disconnected;
}

void tst_Reconnector::connectsAtStart()
{
    QFETCH(bool, connectAtStart);
    QFETCH(QString, barrier);
    QFETCH(State, state);
    // Reconnecting is off here, so a connection seen later can only come from start().
    m_reconnector->setSettings({ connectAtStart, false });
    m_reconnector->setBarrier([barrier] { return barrier; });
    m_reconnector->start();
    QCOMPARE(m_dialup->state(), state);
    if (!barrier.isEmpty())
        QCOMPARE(said().constLast(), QStringLiteral("Not connecting at the start: used up."));
    // Once only.
    QTRY_VERIFY(m_dialup->state() != State::Connecting);
    // ConnectOrDisconnect() toggles, so calling it in the rows that never connected would bring
    // the link up.
    if (m_dialup->isConnected())
        m_dialup->ConnectOrDisconnect();
    QTRY_COMPARE(m_dialup->state(), State::Disconnected);
    // A second start() must do nothing, even in the row where the first one connected.
    m_reconnector->start();
    QCOMPARE(m_dialup->state(), State::Disconnected);
}

void tst_Reconnector::systemLinkComesBack()
{
    useSystemModem();
    // The script is set before the first activation and serves the repeated one too, so both
    // succeed.
    QVERIFY(m_bus->scriptActivation(WayUp));
    m_dialup->ConnectOrDisconnect();
    QTRY_COMPARE(m_dialup->state(), State::Connected);
    QSignalSpy lost(m_dialup.get(), &DialupService::linkLost);
    dropSystemLink();
    QCOMPARE(lost.size(), 1);
    QCOMPARE(lost.constFirst().at(0).toString(),
        QStringLiteral("The network did not answer the modem."));
    QVERIFY(m_clock->isWaiting());
    m_clock->fire();
    QTRY_COMPARE(m_dialup->state(), State::Connected);
    QCOMPARE(said().constLast(), QStringLiteral("The connection is back."));
    // Two activations: one by the user's ConnectOrDisconnect() and one by the Reconnector after
    // the wait.
    QCOMPARE(m_bus
                 ->calledMethods(
                     Service::NetworkManager, QStringLiteral("/org/freedesktop/NetworkManager"))
                 .count(QStringLiteral("ActivateConnection")),
        2);
}

void tst_Reconnector::systemFailuresBackOffAndStop()
{
    useSystemModem();
    // The first activation follows WayUp, so there is a link to lose; the three repeated ones all
    // follow NoAnswer.
    QVERIFY(m_bus->scriptActivation({ { WayUp, false }, { NoAnswer, true } }));
    m_dialup->ConnectOrDisconnect();
    QTRY_COMPARE(m_dialup->state(), State::Connected);
    dropSystemLink();
    for (int attempt = 0; attempt < 3; ++attempt) {
        QVERIFY(m_clock->isWaiting());
        m_clock->fire();
        QTRY_COMPARE(m_dialup->state(), State::Disconnected);
    }
    QCOMPARE(m_clock->requested(), (QVector<int> { 5000, 15000, 60000 }));
    QVERIFY(!m_clock->isWaiting());
    QVERIFY(
        said().constLast().startsWith(QStringLiteral("The connection could not be made again")));
}

void tst_Reconnector::systemRegistrationDeniedStops()
{
    useSystemModem();
    QVERIFY(m_bus->scriptActivation({ { WayUp, false }, { RegistrationDenied, true } }));
    m_dialup->ConnectOrDisconnect();
    QTRY_COMPARE(m_dialup->state(), State::Connected);
    dropSystemLink();
    m_clock->fire();
    QTRY_COMPARE(m_dialup->state(), State::Disconnected);
    QVERIFY(!m_clock->isWaiting());
    // One wait only: a refusal by the network ends the retrying after the first attempt instead of
    // the third.
    QCOMPARE(m_clock->requested(), QVector<int> { 5000 });
    QCOMPARE(said().constLast(),
        QStringLiteral("The connection is not made again: the network refused the modem, as where "
                       "roaming is not allowed."));
}

void tst_Reconnector::systemSimLockedIsNotConnected()
{
    useSystemModem(QStringLiteral("1234"));
    QSignalSpy unlock(m_backend.get(), &ModemBackend::unlockRequired);
    // Both switches are on, so staying disconnected can only be due to the locked SIM.
    m_reconnector->setSettings({ true, true });
    m_reconnector->start();
    QCOMPARE(m_dialup->state(), State::Disconnected);
    QCOMPARE(said().constLast(),
        QStringLiteral("Not connecting at the start: the SIM card is locked; enter its PIN to "
                       "connect."));
    // Gives a late unlockRequired signal time to arrive before its absence is checked.
    QTest::qWait(100);
    // Nobody was asked for the PIN behind the user's back.
    QVERIFY(unlock.isEmpty());
}

QTEST_GUILESS_MAIN(tst_Reconnector)
#include "tst_Reconnector.moc"
