/*
 * Checks the cycle of DialupService, in which one call, ConnectOrDisconnect(), starts the step
 * towards the other side: Disconnected, Connecting, Connected, Disconnecting and back. The fixture
 * records the values of stateChanged and connectedChanged in order, so a test can compare the
 * whole history and not just the present state. A step ends on a timer; the state during it is
 * therefore read straight after the call, before the event loop runs, and its end is polled for.
 * Further tests cover a blocked SIM, which stops connections, USSD codes and messages, and a gate
 * that holds back the start.
 */
#include "services/DialupService.h"

#include <SimulatedBackend.h>

#include <Messaging.h>
#include <SimPin.h>
#include <SimulatedMessaging.h>
#include <SimulatedUssd.h>

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using State = DialupService::State;

// The simulated modem, at a step of a few milliseconds.
class tst_DialupService : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fullCycle();
    void pressDuringStepIsIgnored_data();
    void pressDuringStepIsIgnored();
    void trafficCountsOnlyWhileConnected();
    void connectNowSkipsTheStep_data();
    void connectNowSkipsTheStep();
    void answersThroughItsInterface();
    void blockedSimBlocksTheModem();
    void gateHoldsTheConnection();

private:
    std::unique_ptr<DialupService> m_dialup;
    // Qt Test runs the functions on one object, so these keep their values between tests unless
    // init() clears them.
    QVector<State> m_states;
    QVector<bool> m_connected;
};

void tst_DialupService::init()
{
    m_dialup = std::make_unique<DialupService>();
    // The two intervals belong together: three traffic ticks, 15 ms, have to fit into one step of
    // 20 ms for trafficCountsOnlyWhileConnected().
    m_dialup->simulation()->setStepInterval(20);
    m_dialup->simulation()->setTrafficInterval(5);
    m_states.clear();
    m_connected.clear();
    // The connections end with the service that cleanup() destroys, so a new one for each test
    // does not record values twice.
    connect(m_dialup.get(), &DialupService::stateChanged, this,
        [this](State state) { m_states.append(state); });
    connect(m_dialup.get(), &DialupService::connectedChanged, this,
        [this](bool connected) { m_connected.append(connected); });
}

void tst_DialupService::cleanup()
{
    m_dialup.reset();
}

void tst_DialupService::fullCycle()
{
    QCOMPARE(m_dialup->state(), State::Disconnected);
    QVERIFY(!m_dialup->IsConnected());

    m_dialup->ConnectOrDisconnect();
    // The state changes within the call itself; only the end of the step waits for the timer.
    QCOMPARE(m_dialup->state(), State::Connecting);
    QVERIFY(!m_dialup->IsConnected());
    QTRY_COMPARE(m_dialup->state(), State::Connected);
    QVERIFY(m_dialup->IsConnected());

    m_dialup->ConnectOrDisconnect();
    QCOMPARE(m_dialup->state(), State::Disconnecting);
    // Still up while it is being torn down: the panel keeps offering to disconnect.
    QVERIFY(m_dialup->IsConnected());
    QTRY_COMPARE(m_dialup->state(), State::Disconnected);
    QVERIFY(!m_dialup->IsConnected());

    const QVector<State> expectedStates
        = { State::Connecting, State::Connected, State::Disconnecting, State::Disconnected };
    QCOMPARE(m_states, expectedStates);
    // The flag changes on reaching Connected and again on reaching Disconnected; the two steps
    // between leave it alone.
    const QVector<bool> expectedConnected = { true, false };
    QCOMPARE(m_connected, expectedConnected);
}

void tst_DialupService::pressDuringStepIsIgnored_data()
{
    QTest::addColumn<bool>("whileDisconnecting");
    QTest::newRow("while connecting") << false;
    QTest::newRow("while disconnecting") << true;
}

void tst_DialupService::pressDuringStepIsIgnored()
{
    QFETCH(bool, whileDisconnecting);
    if (whileDisconnecting) {
        // Gets to Connected without a step. The records of that are dropped, so the history starts
        // with the step under test.
        m_dialup->simulation()->connectNow();
        m_states.clear();
        m_connected.clear();
    }
    const State during = whileDisconnecting ? State::Disconnecting : State::Connecting;
    const State after = whileDisconnecting ? State::Disconnected : State::Connected;

    // The first press starts the step. The other two come before the event loop runs, so they are
    // sure to fall into it.
    m_dialup->ConnectOrDisconnect();
    m_dialup->ConnectOrDisconnect();
    m_dialup->ConnectOrDisconnect();
    QCOMPARE(m_dialup->state(), during);
    QTRY_COMPARE(m_dialup->state(), after);
    // Give a wrongly restarted step the time to show itself.
    QTest::qWait(3 * m_dialup->simulation()->stepInterval());

    const QVector<State> expectedStates = { during, after };
    QCOMPARE(m_states, expectedStates);
    // Exactly one change: to true after connecting, to false after disconnecting. A press taken as
    // a new request would add another.
    QCOMPARE(m_connected.size(), 1);
    QCOMPARE(m_connected.constFirst(), !whileDisconnecting);
}

void tst_DialupService::trafficCountsOnlyWhileConnected()
{
    QCOMPARE(m_dialup->bytesReceived(), qint64(0));
    m_dialup->ConnectOrDisconnect();
    // 3 x 5 ms = 15 ms, still within the 20 ms step, so ticks would have been due but the link is
    // not up yet.
    QTest::qWait(3 * m_dialup->simulation()->trafficInterval());
    QCOMPARE(m_dialup->bytesReceived(), qint64(0));

    QTRY_COMPARE(m_dialup->state(), State::Connected);
    QTRY_VERIFY(m_dialup->bytesReceived() > 0);
    QTRY_VERIFY(m_dialup->bytesSent() > 0);
    // One count above zero could come from a single tick; a second rise shows that counting goes
    // on.
    const qint64 earlier = m_dialup->bytesReceived();
    QTRY_VERIFY(m_dialup->bytesReceived() > earlier);

    m_dialup->ConnectOrDisconnect();
    QTRY_COMPARE(m_dialup->state(), State::Disconnected);
    QCOMPARE(m_dialup->secondsOnline(), qint64(0));
    // Created only after the disconnection, so it catches nothing but ticks that outlive the link.
    QSignalSpy traffic(m_dialup.get(), &DialupService::trafficChanged);
    QTest::qWait(5 * m_dialup->simulation()->trafficInterval());
    QCOMPARE(traffic.count(), 0);

    // A new connection counts from zero.
    m_dialup->simulation()->connectNow();
    // Read before the event loop can deliver a first tick, so zero here means that the old counts
    // were dropped.
    QCOMPARE(m_dialup->bytesReceived(), qint64(0));
    QCOMPARE(m_dialup->bytesSent(), qint64(0));
}

void tst_DialupService::connectNowSkipsTheStep_data()
{
    QTest::addColumn<bool>("whileConnecting");
    QTest::newRow("from disconnected") << false;
    QTest::newRow("while connecting") << true;
}

void tst_DialupService::connectNowSkipsTheStep()
{
    QFETCH(bool, whileConnecting);
    if (whileConnecting)
        m_dialup->ConnectOrDisconnect();

    m_dialup->simulation()->connectNow();
    QCOMPARE(m_dialup->state(), State::Connected);
    QVERIFY(m_dialup->IsConnected());
    // The step that was under way must not fire into the new connection.
    QTest::qWait(3 * m_dialup->simulation()->stepInterval());
    QCOMPARE(m_dialup->state(), State::Connected);
    QCOMPARE(m_connected, QVector<bool> { true });
    QCOMPARE(m_states.constLast(), State::Connected);
    // The history may begin with Connecting, depending on the row, so only its end and the number
    // of Connected entries are checked. The old step firing late would add a second one.
    QCOMPARE(m_states.count(State::Connected), 1);
}

void tst_DialupService::answersThroughItsInterface()
{
    QObject* object = m_dialup.get();
    // Asks for the interface by its id, as a plugin would that knows nothing of the class. The
    // result is a void pointer already adjusted to that interface, so the cast is right only for
    // the type that belongs to the id; it is null if the class does not declare the interface.
    auto* service = static_cast<IDialupUIService*>(
        object->qt_metacast("com.orvane.dialharbor.plugin.IDialupUIService"));
    QVERIFY(service);
    service->ConnectOrDisconnect();
    QCOMPARE(m_dialup->state(), State::Connecting);
    QTRY_VERIFY(service->IsConnected());
}

// Three wrong PINs block the card: no connection, no codes to the network, no messages, each
// saying so in the system backend's words; the PUK gives all of it back.
void tst_DialupService::blockedSimBlocksTheModem()
{
    SimulatedBackend* modem = m_dialup->simulation();
    SimPin* sim = modem->simPin();
    // Turns the PIN check on with the right PIN, 1234. The changes below then give 9999 as the
    // present PIN, and each uses up one try.
    sim->setPinEnabled(QStringLiteral("1234"), true);
    for (int attempt = 0; attempt < 3; ++attempt)
        sim->changePin(QStringLiteral("9999"), QStringLiteral("4321"));
    QVERIFY(sim->isBlocked());

    // Must come before the spy, which can store an argument only if its type is registered.
    qRegisterMetaType<ModemBackend::Problem>();
    QSignalSpy problems(modem, &ModemBackend::problem);
    m_dialup->ConnectOrDisconnect();
    // The refusal comes within the call: the state never leaves Disconnected, and the problem is
    // already reported.
    QCOMPARE(m_dialup->state(), State::Disconnected);
    QCOMPARE(problems.count(), 1);
    QCOMPARE(
        problems.at(0).at(0).value<ModemBackend::Problem>(), ModemBackend::Problem::SimBlocked);
    QCOMPARE(problems.at(0).at(1).toString(), SimPin::blockedText());

    UssdSession* ussd = modem->ussd();
    QCOMPARE(ussd->state(), UssdSession::State::Unavailable);
    QSignalSpy ussdFailed(ussd, &UssdSession::failed);
    QSignalSpy answered(ussd, &UssdSession::answered);
    ussd->initiate(QStringLiteral("*100#"));
    QCOMPARE(ussdFailed.count(), 1);
    QCOMPARE(ussdFailed.at(0).at(0).toString(), UssdSession::unavailableText());
    // Waits 50 ms past the simulated network's delay, so an answer to the refused code would have
    // come by now.
    QTest::qWait(modem->simulatedUssd()->answerDelay() + 50);
    QCOMPARE(answered.count(), 0);

    Messaging* messages = modem->messaging();
    QVERIFY(!messages->isAvailable());
    // The stored message is hidden, not lost: it is back once the card is unblocked.
    QVERIFY(messages->messages().isEmpty());
    QCOMPARE(messages->notice(), Messaging::lockedText());
    QSignalSpy sent(messages, &Messaging::sendFinished);
    messages->send(QStringLiteral("+491701234567"), QStringLiteral("Hello"));
    // Polled for, since the refusal of a message may come after send() has returned.
    QTRY_COMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).at(1).toString(), Messaging::lockedText());

    // The PUK comes first, then the new PIN. Nothing is restarted: the same USSD and message
    // objects must recover by themselves.
    sim->unblock(QStringLiteral("12345678"), QStringLiteral("1234"));
    QVERIFY(!sim->isBlocked());
    QCOMPARE(ussd->state(), UssdSession::State::Idle);
    QVERIFY(messages->isAvailable());
    QCOMPARE(messages->messages().size(), 1);
    m_dialup->ConnectOrDisconnect();
    QTRY_COMPARE(m_dialup->state(), State::Connected);
}

// A gate decides when the connection starts; an answer that comes once the link moved on is
// ignored.
void tst_DialupService::gateHoldsTheConnection()
{
    std::function<void()> held;
    // The gate only stores the continuation, so the test chooses when to go on. It refers to a
    // local variable and is therefore removed at the end, as the service lives on until cleanup().
    m_dialup->setConnectGate([&held](const std::function<void()>& proceed) { held = proceed; });
    m_dialup->ConnectOrDisconnect();
    QCOMPARE(m_dialup->state(), State::Disconnected);
    QVERIFY(held);
    held();
    QCOMPARE(m_dialup->state(), State::Connecting);
    // The same answer a second time, now that the state is Connecting: it must not start another
    // step.
    held();
    QCOMPARE(m_states, QVector<State> { State::Connecting });
    QTRY_COMPARE(m_dialup->state(), State::Connected);
    m_dialup->setConnectGate({});
}

QTEST_MAIN(tst_DialupService)
#include "tst_DialupService.moc"
