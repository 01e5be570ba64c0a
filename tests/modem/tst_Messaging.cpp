/*
 * These cases drive the host's Messaging object from outside and check its message list, unread
 * count, notices and signals, with signal spies recording what it announces. Cases run on both
 * backends take a "system" column and call start(), which sets the members that deliver() and
 * outgoing() then work on. Cases about the modem's own state build the mocked bus and a
 * SystemBackend by hand, since they need a modem that is locked, disabled, without a SIM or
 * already holding messages. The bus and the Messaging mock live for the whole run; the backend and
 * the mocked services are made anew for each row. Most results arrive through the event loop, so
 * checks wait for them with the QTRY macros.
 */
#include "SimulatedBackend.h"
#include "SystemBackend.h"
#include "SystemMessaging.h"

#include "MockBus.h"
#include "MockMessaging.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Service = MockBus::Service;
using Message = Messaging::Message;

// The modem's messages on both backends: the simulation, and ModemManager's Messaging
// interface mocked on a private system bus. Each case runs on both, as the host uses either.
class tst_Messaging : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs after every row of every case, also after a failed one, so a row starts without the
    // services and the backend of the row before.
    void cleanup();

    void receives_data();
    void receives();
    void sends_data();
    void sends();
    void deletes_data();
    void deletes();
    void refusedSend_data();
    void refusedSend();
    void refusesBadInput_data();
    void refusesBadInput();
    void refusesWhileTheModemIsNotReady_data();
    void refusesWhileTheModemIsNotReady();

    void listsWhatTheModemHoldsAndFollowsIt();
    void listsOnceTheModemIsEnabled_data();
    void listsOnceTheModemIsEnabled();
    void announcesALongMessageOnceWhole();
    void readsBothFormsOfTimestamp_data();
    void readsBothFormsOfTimestamp();
    void listsEveryMessageWithinTheBusLimits_data();
    void listsEveryMessageWithinTheBusLimits();

private:
    static void backends();
    // The backend of the row, with its messages ready.
    void start(bool system);
    QString deliver(const QString& number, const QString& text);
    Message outgoing() const;
    // The List calls the mocked modem has had.
    int lists();

    // Members are destroyed in reverse order: the backend goes first, then the Messaging mock,
    // then the bus that the mock was built on.
    std::unique_ptr<MockBus> m_bus;
    std::unique_ptr<MockMessaging> m_mock;
    std::unique_ptr<ModemBackend> m_backend;
    // Points into m_backend and is not owned. It is set by start() alone, so cases that build
    // their own backend must use a local pointer instead.
    Messaging* m_messaging = nullptr;
    // Tells deliver() which backend start() made. It must match the real type of m_backend, as
    // deliver() casts by it without a check.
    bool m_system = false;
};

void tst_Messaging::initTestCase()
{
    // The bus comes first, before any case asks for QDBusConnection::systemBus(): Qt opens that
    // connection once and shares it for the rest of the process, so the private bus has to be in
    // place by then.
    m_bus = std::make_unique<MockBus>();
    QVERIFY2(m_bus->error().isEmpty(), qPrintable(m_bus->error()));
    m_mock = std::make_unique<MockMessaging>(*m_bus);
}

void tst_Messaging::cleanup()
{
    // The backend ends while the mocked services still run, so no case sees it react to their
    // disappearance. The pointer into it is cleared before that, and the services stop in the
    // reverse of the order they were started in.
    m_messaging = nullptr;
    m_backend.reset();
    m_bus->stop(Service::NetworkManager);
    m_bus->stop(Service::ModemManager);
}

void tst_Messaging::backends()
{
    QTest::addColumn<bool>("system");
    QTest::newRow("simulated") << false;
    QTest::newRow("system") << true;
}

void tst_Messaging::start(bool system)
{
    // Set for both backends before anything else, so that no value is left over from the row
    // before.
    m_system = system;
    if (!system) {
        auto simulated = std::make_unique<SimulatedBackend>();
        // Keeps the simulated send short, well within the time a QTRY check waits.
        simulated->simulatedMessaging()->setSendDelay(20);
        // Moving the pointer up to the base class keeps the object where it is. The simulation is
        // ready at once, so nothing is waited for here.
        m_backend = std::move(simulated);
        m_messaging = m_backend->messaging();
        return;
    }
    // The services, the modem, its Messaging interface and the modem device are all in place
    // before the backend is made, so it finds a complete modem on its first look around the bus.
    QVERIFY(m_bus->start(Service::ModemManager));
    QVERIFY(m_bus->start(Service::NetworkManager));
    QVERIFY(m_bus->addModem(QStringLiteral("Harbor Mobile"), 75));
    QVERIFY(m_mock->install());
    QVERIFY(m_bus->addModemDevice());
    m_backend = std::make_unique<SystemBackend>(QDBusConnection::systemBus());
    m_messaging = m_backend->messaging();
    QVERIFY(m_messaging);
    // The backend asks the bus asynchronously, so a case may only go on once the answers are in; a
    // message delivered earlier could be taken for one the modem already held.
    QTRY_VERIFY(m_messaging->isAvailable());
}

QString tst_Messaging::deliver(const QString& number, const QString& text)
{
    // On the system's side the result is the path of the new message, which is also its id in
    // Messaging. The simulation returns an empty string here, so cases run on both backends take
    // the id from the received signal.
    if (m_system)
        return m_mock->deliver(number, text);
    static_cast<SimulatedBackend*>(m_backend.get())->simulatedMessaging()->receive(number, text);
    return QString();
}

Message tst_Messaging::outgoing() const
{
    // Takes the first message in list order that was not received, or an empty Message when there
    // is none. The checks in sends() therefore fail by value instead of crashing when nothing was
    // sent.
    for (const Message& message : m_messaging->messages()) {
        if (!message.incoming)
            return message;
    }
    return Message();
}

int tst_Messaging::lists()
{
    return m_bus->calledMethods(Service::ModemManager, MockBus::ModemPath)
        .count(QStringLiteral("List"));
}

void tst_Messaging::receives_data()
{
    backends();
}

void tst_Messaging::receives()
{
    QFETCH(bool, system);
    start(system);
    QSignalSpy received(m_messaging, &Messaging::received);
    // Counts are compared with those from before the delivery, so the case holds whatever number
    // of messages a backend starts with.
    const int before = m_messaging->messages().size();
    const int unread = m_messaging->unreadCount();

    // The text mixes ASCII, an umlaut and an emoji, so a loss in any conversion between the
    // modem's text and QString shows in the comparison below.
    deliver(QStringLiteral("+4917012345678"), QStringLiteral("Dinner at 8? Ünterwegs 🙂"));
    QTRY_COMPARE(received.count(), 1);
    const Message message = m_messaging->message(received.at(0).at(0).toString());
    QCOMPARE(message.number, QStringLiteral("+4917012345678"));
    QCOMPARE(message.text, QStringLiteral("Dinner at 8? Ünterwegs 🙂"));
    QVERIFY(message.incoming);
    QVERIFY(!message.read);
    QVERIFY(message.timestamp.isValid());
    QVERIFY(qAbs(message.timestamp.secsTo(QDateTime::currentDateTime())) < 60);
    QCOMPARE(m_messaging->messages().size(), before + 1);
    QCOMPARE(m_messaging->unreadCount(), unread + 1);

    // Made only after the arrival, so the changes the arrival caused are not counted. The plain
    // QCOMPARE that follows asks markRead() to emit changed once, before it returns, and not later
    // from the event loop.
    QSignalSpy changed(m_messaging, &Messaging::changed);
    m_messaging->markRead(message.id);
    QCOMPARE(changed.count(), 1);
    QVERIFY(m_messaging->message(message.id).read);
    QCOMPARE(m_messaging->unreadCount(), unread);
}

void tst_Messaging::sends_data()
{
    backends();
}

void tst_Messaging::sends()
{
    QFETCH(bool, system);
    start(system);
    QSignalSpy finished(m_messaging, &Messaging::sendFinished);

    // The number is typed as people write it. Spaces, brackets and dashes are dropped while the
    // leading + stays, so the message listed below and the one on the modem both carry
    // +491701234567.
    const int request
        = m_messaging->send(QStringLiteral("+49 (170) 123-45 67"), QStringLiteral("On my way"));
    // The signal carries the number that send() returned and an error text, which is empty on
    // success.
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), request);
    QCOMPARE(finished.at(0).at(1).toString(), QString());
    // Delivery is reported apart from the end of sending, so it is waited for by itself.
    QTRY_VERIFY(outgoing().delivered);
    QCOMPARE(outgoing().number, QStringLiteral("+491701234567"));
    QCOMPARE(outgoing().text, QStringLiteral("On my way"));
    // ModemManager keeps no time for a message sent: the one it was handed over is shown.
    QVERIFY(outgoing().timestamp.isValid());
    QVERIFY(qAbs(outgoing().timestamp.secsTo(QDateTime::currentDateTime())) < 60);
    QVERIFY(outgoing().read);
    if (system) {
        QCOMPARE(m_mock->paths().size(), 1);
        QCOMPARE(m_mock->numberAndText(m_mock->paths().constFirst()),
            (QStringList { QStringLiteral("+491701234567"), QStringLiteral("On my way") }));
    }
}

void tst_Messaging::deletes_data()
{
    backends();
}

void tst_Messaging::deletes()
{
    QFETCH(bool, system);
    start(system);
    QSignalSpy received(m_messaging, &Messaging::received);
    deliver(QStringLiteral("22222"), QStringLiteral("Your balance is 5.00"));
    QTRY_COMPARE(received.count(), 1);
    const QString id = received.at(0).at(0).toString();
    const int before = m_messaging->messages().size();

    // Removal may need an answer from the modem, hence the wait. Looking up an id that is no
    // longer listed yields a Message with an empty id, which is how the next check tells that it
    // is gone.
    m_messaging->remove(id);
    QTRY_COMPARE(m_messaging->messages().size(), before - 1);
    QVERIFY(m_messaging->message(id).id.isEmpty());
    if (system)
        QVERIFY(!m_mock->paths().contains(id));
}

void tst_Messaging::refusedSend_data()
{
    QTest::addColumn<bool>("system");
    QTest::addColumn<QString>("errorName");
    QTest::addColumn<QString>("said");
    QTest::newRow("simulated") << false << QString() << "no network service";
    // The mock sends the same text, "no network service", with each error name. This row expects
    // that text to reach the user, while the rows below expect another one chosen by the error's
    // name.
    QTest::newRow("system") << true
                            << "org.freedesktop.ModemManager1.Error.MessageError.NetworkTimeout"
                            << "no network service";
    QTest::newRow("system, refused by the policy")
        << true << "org.freedesktop.ModemManager1.Error.Core.Unauthorized"
        << "policy";
    QTest::newRow("system, a modem without messages")
        << true << "org.freedesktop.DBus.Error.UnknownMethod"
        << "This modem cannot send or receive text messages.";
    // Read as every other part of the modem reads them.
    QTest::newRow("system, ModemManager gone meanwhile")
        << true << "org.freedesktop.DBus.Error.NameHasNoOwner"
        << "ModemManager is not running.";
    QTest::newRow("system, no answer in time") << true << "org.freedesktop.DBus.Error.Timeout"
                                               << "The modem did not answer in time.";
}

void tst_Messaging::refusedSend()
{
    QFETCH(bool, system);
    QFETCH(QString, errorName);
    QFETCH(QString, said);
    start(system);
    if (system)
        QVERIFY(m_mock->refuseSending(errorName, QStringLiteral("no network service")));
    else
        static_cast<SimulatedBackend*>(m_backend.get())
            ->simulatedMessaging()
            ->setRefusal(QStringLiteral("no network service"));
    // The refusal is set up before this point and the spy made before send(), so a result emitted
    // at once would be counted as well.
    QSignalSpy finished(m_messaging, &Messaging::sendFinished);
    const int before = m_messaging->messages().size();

    const int request = m_messaging->send(QStringLiteral("+4917012345678"), QStringLiteral("Hi"));
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), request);
    const QString error = finished.at(0).at(1).toString();
    QVERIFY2(error.contains(said), qPrintable(error));
    // Nothing half-sent is left behind on the modem.
    if (system)
        QTRY_VERIFY(m_mock->paths().isEmpty());
    // The message may be listed for a moment while it is being sent, so the list is given time to
    // shrink back to its old size.
    QTRY_COMPARE(m_messaging->messages().size(), before);
}

void tst_Messaging::refusesBadInput_data()
{
    QTest::addColumn<bool>("system");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("mentions");

    // Each bad input is tried on both backends, which makes ten rows: the same wording is expected
    // whichever one refuses. A number of two spaces counts as no number, and "+49" has the form of
    // a number but too few digits.
    for (const bool system : { false, true }) {
        const char* backend = system ? "system" : "simulated";
        QTest::addRow("%s: no number", backend) << system << "  "
                                                << "Hi"
                                                << "Enter the number";
        QTest::addRow("%s: letters", backend) << system << "0170 CALLME"
                                              << "Hi"
                                              << "CALLME";
        QTest::addRow("%s: + inside", backend) << system << "0170+123"
                                               << "Hi"
                                               << "0170+123";
        QTest::addRow("%s: too short", backend) << system << "+49"
                                                << "Hi"
                                                << "+49";
        QTest::addRow("%s: empty text", backend) << system << "01701234567"
                                                 << ""
                                                 << "empty";
    }
}

void tst_Messaging::refusesBadInput()
{
    QFETCH(bool, system);
    QFETCH(QString, number);
    QFETCH(QString, text);
    QFETCH(QString, mentions);
    start(system);
    QSignalSpy finished(m_messaging, &Messaging::sendFinished);
    const int before = m_messaging->messages().size();

    m_messaging->send(number, text);
    // Bad input is also answered through sendFinished, so a caller has a single place to look for
    // errors. The modem's list and the mock's paths must stay untouched, as the refusal comes
    // before anything is created.
    QTRY_COMPARE(finished.count(), 1);
    const QString error = finished.at(0).at(1).toString();
    QVERIFY2(error.contains(mentions), qPrintable(error));
    QCOMPARE(m_messaging->messages().size(), before);
    if (system)
        QVERIFY(m_mock->paths().isEmpty());
}

void tst_Messaging::refusesWhileTheModemIsNotReady_data()
{
    QTest::addColumn<QString>("modem");
    QTest::addColumn<QString>("said");
    QTest::newRow("SIM locked") << "locked"
                                << "The SIM card is locked: unlock it to read and send messages.";
    QTest::newRow("modem disabled")
        << "disabled"
        << "The modem is not ready for messages: it is still starting, or mobile broadband is "
           "switched off.";
    QTest::newRow("no SIM card") << "no SIM"
                                 << "There is no SIM card in the modem.";
}

void tst_Messaging::refusesWhileTheModemIsNotReady()
{
    QFETCH(QString, modem);
    QFETCH(QString, said);
    const bool locked = modem == QLatin1String("locked");
    // start() is not used here: it sets up a modem that is unlocked and enabled, and waits until
    // messages are available.
    QVERIFY(m_bus->start(Service::ModemManager));
    QVERIFY(m_bus->start(Service::NetworkManager));
    QVERIFY(m_bus->addModem(
        QStringLiteral("Harbor Mobile"), 75, locked ? QStringLiteral("1234") : QString()));
    QVERIFY(m_mock->install());
    QVERIFY(m_bus->addModemDevice());
    if (modem == QLatin1String("disabled"))
        QVERIFY(m_bus->enableModem(false));
    if (modem == QLatin1String("no SIM")) {
        // The script runs inside the mocked service, with both %1 replaced by the modem's object
        // path. The reason is added before the state is set, so it is already there for whoever
        // reacts to the change of state.
        QVERIFY(m_bus->run(Service::ModemManager,
            QStringLiteral("objects['%1'].AddProperty('org.freedesktop.ModemManager1.Modem', "
                           "'StateFailedReason', dbus.UInt32(2))\n"
                           "objects['%1'].Set('org.freedesktop.ModemManager1.Modem', "
                           "'State', dbus.Int32(-1))")
                .arg(MockBus::ModemPath)));
    }
    auto backend = std::make_unique<SystemBackend>(QDBusConnection::systemBus());
    // The modem itself counts as available even though its messages do not. Without this wait the
    // notice could be that of a backend still looking for its modem.
    QTRY_VERIFY(backend->isSettled() && backend->isAvailable());
    Messaging* messaging = backend->messaging();
    // Handed over so that cleanup() ends the backend before the services stop. Until here a
    // SystemBackend pointer was needed for isSettled(); the messaging pointer stays valid, as the
    // object does not move.
    m_backend = std::move(backend);
    // The SMS page shows why there is nothing to read.
    QCOMPARE(messaging->notice(), said);
    QSignalSpy finished(messaging, &Messaging::sendFinished);

    const int request = messaging->send(QStringLiteral("+4917012345678"), QStringLiteral("Hi"));
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), request);
    QCOMPARE(finished.at(0).at(1).toString(), said);
    QVERIFY(m_mock->paths().isEmpty());
    QVERIFY(messaging->messages().isEmpty());
}

void tst_Messaging::listsWhatTheModemHoldsAndFollowsIt()
{
    QVERIFY(m_bus->start(Service::ModemManager));
    QVERIFY(m_bus->start(Service::NetworkManager));
    QVERIFY(m_bus->addModem(QStringLiteral("Harbor Mobile"), 75));
    QVERIFY(m_mock->install());
    // Both messages are on the modem before the backend exists, so it can learn of them only by
    // listing. An empty path would mean that the mock did not take the message.
    QVERIFY(!m_mock->deliver(QStringLiteral("+33612345678"), QStringLiteral("Salut")).isEmpty());
    QVERIFY(!m_mock->deliver(QStringLiteral("+33612345679"), QStringLiteral("À demain")).isEmpty());

    // A local backend ends when the case returns, also on a failed check, and so still before
    // cleanup() stops the services.
    SystemBackend backend(QDBusConnection::systemBus());
    Messaging* messaging = backend.messaging();
    QSignalSpy received(messaging, &Messaging::received);
    QTRY_COMPARE(messaging->messages().size(), 2);
    // What was there before is not news.
    QCOMPARE(received.count(), 0);
    QCOMPARE(messaging->unreadCount(), 2);

    // The modem unplugged takes its messages along.
    m_bus->removeModem();
    // The list is checked without a further wait: by the time isAvailable() turns false the
    // messages must be gone already.
    QTRY_VERIFY(!messaging->isAvailable());
    QVERIFY(messaging->messages().isEmpty());
}

void tst_Messaging::listsOnceTheModemIsEnabled_data()
{
    QTest::addColumn<QString>("pin");
    QTest::addColumn<bool>("enablingAtStart");
    // The List calls expected before the modem is enabled. Later checks add to this number: one
    // more for the first enabling, and another one for the second.
    QTest::addColumn<int>("listsBeforeEnabled");

    // Unlocked, the modem gains its Messaging interface but stays disabled.
    QTest::newRow("locked SIM") << "1234" << false << 2;
    QTest::newRow("disabled modem") << "" << false << 1;
    // Its stored messages were announced before the host was there to hear them.
    QTest::newRow("modem enabling") << "" << true << 1;
}

void tst_Messaging::listsOnceTheModemIsEnabled()
{
    QFETCH(QString, pin);
    QFETCH(bool, enablingAtStart);
    QFETCH(int, listsBeforeEnabled);
    QVERIFY(m_bus->start(Service::ModemManager));
    QVERIFY(m_bus->start(Service::NetworkManager));
    QVERIFY(m_bus->addModem(QStringLiteral("Harbor Mobile"), 75, pin));
    QVERIFY(m_mock->install());
    // A row with a PIN starts locked and needs no disabling; the other two start from a disabled
    // modem.
    if (pin.isEmpty())
        QVERIFY(m_bus->enableModem(false));
    // Stored while the modem is not enabled, unlike deliver(), which stands for a message
    // arriving. This has to come before beginEnablingModem(), so that the modem has something to
    // announce.
    QVERIFY(m_mock->store(QStringLiteral("+33612345678"), QStringLiteral("Salut")));
    QVERIFY(m_mock->store(QStringLiteral("+33612345679"), QStringLiteral("À demain")));
    if (enablingAtStart)
        QVERIFY(m_bus->beginEnablingModem());

    // What the SMS page says, as it reads it on each change; declared first, as the backend
    // may still change as it goes.
    QStringList notices;
    SystemBackend backend(QDBusConnection::systemBus());
    Messaging* messaging = backend.messaging();
    QSignalSpy received(messaging, &Messaging::received);
    QSignalSpy problems(messaging, &Messaging::problem);
    connect(messaging, &Messaging::changed, this,
        [&notices, messaging] { notices.append(messaging->notice()); });
    const QString notReady = QStringLiteral(
        "The modem is not ready for messages: it is still starting, or mobile broadband is "
        "switched off.");
    // Only the locked row has a PIN to give. value() returns an empty string for an index out of
    // range, so reading the last notice is harmless even when none has been recorded yet.
    if (!pin.isEmpty()) {
        QTRY_COMPARE(backend.pendingUnlock(), ModemBackend::Unlock::Pin);
        QCOMPARE(notices.value(notices.size() - 1),
            QStringLiteral("The SIM card is locked: unlock it to read and send messages."));
        backend.sendPin(pin);
    }
    // Waiting for the exact number of calls shows that the backend did ask and was turned down, so
    // the empty list below is a result and not merely an early look.
    QTRY_COMPARE(lists(), listsBeforeEnabled);
    QVERIFY(messaging->messages().isEmpty());
    QTRY_COMPARE(notices.value(notices.size() - 1), enablingAtStart ? QString() : notReady);

    // NetworkManager enables the modem: ModemManager loads the stored messages, announcing each
    // as received, and lists them once enabled.
    QVERIFY(m_bus->enableModem());
    QTRY_COMPARE(lists(), listsBeforeEnabled + 1);
    QTRY_COMPARE(messaging->messages().size(), 2);
    QCOMPARE(messaging->notice(), QString());
    QCOMPARE(received.count(), 0);
    QCOMPARE(messaging->unreadCount(), 2);
    // The refusals of a modem not ready yet are no trouble to tell.
    QCOMPARE(problems.count(), 0);

    const QString path
        = m_mock->deliver(QStringLiteral("+33612345670"), QStringLiteral("Et maintenant ?"));
    // Only the message that comes after the stored ones were listed is news, so the count goes
    // from 0 to 1. Its id is the path the mock gave it.
    QTRY_COMPARE(received.count(), 1);
    QCOMPARE(received.at(0).at(0).toString(), path);
    QCOMPARE(messaging->messages().size(), 3);

    // Disabled, the modem has no messages to show; enabled again, the three it stores come
    // back under new paths, once each, and none of them as new.
    QVERIFY(m_bus->enableModem(false));
    QTRY_VERIFY(messaging->messages().isEmpty());
    QTRY_COMPARE(notices.value(notices.size() - 1), notReady);
    QVERIFY(m_bus->enableModem());
    QTRY_COMPARE(lists(), listsBeforeEnabled + 2);
    QTRY_COMPARE(messaging->messages().size(), 3);
    QCOMPARE(received.count(), 1);
    QCOMPARE(messaging->unreadCount(), 3);
}

void tst_Messaging::announcesALongMessageOnceWhole()
{
    start(true);
    QSignalSpy received(m_messaging, &Messaging::received);
    // At 300 characters the text exceeds the 160 that a single SMS holds, so it would travel in
    // parts. The last argument leaves the arrival unfinished until completeArrival() is called for
    // the same path.
    const QString path = m_mock->deliver(QStringLiteral("+4917012345678"), QString(300, 'x'), true);
    QVERIFY(!path.isEmpty());
    // Nothing signals that an announcement did not happen, so the case gives a wrong one time to
    // turn up before it checks for none.
    QTest::qWait(200);
    QCOMPARE(received.count(), 0);
    QVERIFY(m_messaging->messages().isEmpty());

    QVERIFY(m_mock->completeArrival(path));
    QTRY_COMPARE(received.count(), 1);
    QCOMPARE(received.at(0).at(0).toString(), path);
    QCOMPARE(m_messaging->messages().size(), 1);
}

void tst_Messaging::readsBothFormsOfTimestamp_data()
{
    QTest::addColumn<QString>("timestamp");
    QTest::addColumn<QDateTime>("expected");

    const QDateTime nineThirtyUtc(QDate(2024, 1, 2), QTime(9, 30), Qt::UTC);
    QTest::newRow("ISO 8601") << QStringLiteral("2024-01-02T10:30:00+01:00") << nineThirtyUtc;
    // In text mode the zone counts quarters of an hour: +04 is one hour, so 10:30 local time is
    // 09:30 UTC.
    QTest::newRow("text mode, east") << QStringLiteral("24/01/02,10:30:00+04") << nineThirtyUtc;
    // A zone of -18 is 18 quarters, or four and a half hours, behind UTC: 05:00 plus 4:30 gives
    // 09:30 UTC.
    QTest::newRow("text mode, west") << QStringLiteral("24/01/02,05:00:00-18")
                                     << QDateTime(QDate(2024, 1, 2), QTime(9, 30), Qt::UTC);
    QTest::newRow("text mode, UTC") << QStringLiteral("24/01/02,09:30:00+00") << nineThirtyUtc;
    QTest::newRow("no date") << QString() << QDateTime();
    QTest::newRow("month 13") << QStringLiteral("24/13/02,10:30:00+04") << QDateTime();
    // 99 quarters would be 24 hours and 45 minutes, more than any offset from UTC, so the whole
    // timestamp is rejected and not just its zone.
    QTest::newRow("zone out of range") << QStringLiteral("24/01/02,10:30:00+99") << QDateTime();
    QTest::newRow("garbage") << QStringLiteral("24/01/02 10:30") << QDateTime();
}

void tst_Messaging::readsBothFormsOfTimestamp()
{
    QFETCH(QString, timestamp);
    QFETCH(QDateTime, expected);
    // Only validity is compared for the bad rows. The good ones are turned to UTC first, so the
    // comparison is about the moment and not about the zone the result is kept in.
    const QDateTime read = SystemMessaging::timestampFrom(timestamp);
    QCOMPARE(read.isValid(), expected.isValid());
    if (expected.isValid())
        QCOMPARE(read.toUTC(), expected);
}

void tst_Messaging::listsEveryMessageWithinTheBusLimits_data()
{
    QTest::addColumn<int>("count");
    // Well beyond the 128 replies the bus lets a connection wait for.
    QTest::newRow("1,000") << 1000;
    QTest::newRow("10,000") << 10000;
}

void tst_Messaging::listsEveryMessageWithinTheBusLimits()
{
    QFETCH(int, count);
    QVERIFY(m_bus->start(Service::ModemManager));
    QVERIFY(m_bus->start(Service::NetworkManager));
    QVERIFY(m_bus->addModem(QStringLiteral("Harbor Mobile"), 75));
    QVERIFY(m_mock->install());
    QVERIFY(m_mock->fill(count));

    SystemBackend backend(QDBusConnection::systemBus());
    Messaging* messaging = backend.messaging();
    QSignalSpy problems(messaging, &Messaging::problem);
    // Allows up to four minutes, as the largest row has 10,000 messages to read over the bus. The
    // wait ends as soon as the list reaches the full count.
    QTRY_COMPARE_WITH_TIMEOUT(messaging->messages().size(), count, 240000);
    QCOMPARE(problems.count(), 0);
    // Keyed by number, so the check does not depend on the order of the list. A message that is
    // missing, or has another one's text, shows up as a mismatch for its index.
    QHash<QString, QString> texts;
    for (const Message& message : messaging->messages())
        texts.insert(message.number, message.text);
    for (int i = 0; i < count; ++i)
        QCOMPARE(texts.value(MockMessaging::numberOf(i)), MockMessaging::textOf(i));
    QCOMPARE(messaging->unreadCount(), count);
}

// Builds a QCoreApplication, which has the event loop that D-Bus and the spies need but no
// windows. The moc file is included below because the Q_OBJECT class is defined in this source
// file.
QTEST_GUILESS_MAIN(tst_Messaging)
#include "tst_Messaging.moc"
