/*
 * Checks how text messages pass between the simulated modem, the real ModemManager and the
 * backend's messaging object: listing, receiving, sending, deleting and the notice shown when the
 * service is gone. Each test calls start with a scenario, which leaves the modem enabled and
 * messaging available, and cleanup drops the backend before it stops the daemons. Results are
 * checked at both ends, in the list the program sees and in the commands or messages that reached
 * the modem.
 */
#include "Messaging.h"
#include "SystemBackend.h"

#include "RealDaemons.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Service = RealDaemons::Service;

namespace {

constexpr int ModemTimeout = 20000;

const QString Sender = QStringLiteral("+491701234567");
// 2024-01-02 10:30:00 at UTC+1 (four quarter hours), as the modem stores it.
const QString StoredTime = QStringLiteral("24/01/02,10:30:00+04");
// 10:30 less four quarter hours is 09:30 UTC. Comparing in UTC keeps the result independent of the
// time zone of the machine.
const QDateTime Stored(QDate(2024, 1, 2), QTime(9, 30), Qt::UTC);
// Longer than one message: the modem keeps it in two parts, ModemManager joins them.
const QString LongText
    = QStringLiteral("Harbor Mobile: your new tariff starts on Monday. ").repeated(4).trimmed();

// With stat 0 the modem holds the message as unread, with the default 1 as read.
QJsonObject message(const QString& text, int stat = 1)
{
    return { { QStringLiteral("from"), Sender }, { QStringLiteral("text"), text },
        { QStringLiteral("time"), StoredTime }, { QStringLiteral("stat"), stat } };
}

} // namespace

// The messages of the system backend against the real ModemManager, the simulated modem
// storing them in PDU or in text mode.
class tst_RealMessaging : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void storedMessagesAreListed_data();
    void storedMessagesAreListed();
    void receivesSendsAndDeletes();
    void keptAcrossDisableAndEnable();
    void saysWhenModemManagerIsNotRunning();

private:
    void start(const QJsonObject& scenario);
    QList<Messaging::Message> incoming() const;

    std::unique_ptr<RealDaemons> m_daemons;
    std::unique_ptr<SystemBackend> m_backend;
};

void tst_RealMessaging::initTestCase()
{
    m_daemons = std::make_unique<RealDaemons>();
    QVERIFY2(m_daemons->error().isEmpty(), qPrintable(m_daemons->error()));
}

void tst_RealMessaging::cleanup()
{
    if (QTest::currentTestFailed())
        m_daemons->printLogs();
    m_backend.reset();
    m_daemons->stopAll();
}

// Failed checks leave only this function, so a test has to ask currentTestFailed before it goes on
// with m_backend.
void tst_RealMessaging::start(const QJsonObject& scenario)
{
    QVERIFY(m_daemons->startModem(scenario));
    QVERIFY(m_daemons->start(Service::ModemManager));
    QVERIFY(m_daemons->start(Service::NetworkManager));
    m_backend = std::make_unique<SystemBackend>(QDBusConnection::systemBus());
    QTRY_VERIFY_WITH_TIMEOUT(m_backend->isAvailable(), ModemTimeout);
    QVERIFY(m_daemons->enableModem());
    // Messaging is waited for separately, because the backend counts as available before the modem
    // is enabled.
    QTRY_VERIFY_WITH_TIMEOUT(m_backend->messaging()->isAvailable(), ModemTimeout);
}

// Sorts by length of text, shortest first, so that tests can use fixed positions whatever order
// the messages are loaded in. The texts of one test must therefore differ in length, as equal ones
// would have no defined order.
QList<Messaging::Message> tst_RealMessaging::incoming() const
{
    QList<Messaging::Message> messages;
    for (const Messaging::Message& message : m_backend->messaging()->messages()) {
        if (message.incoming)
            messages << message;
    }
    std::sort(messages.begin(), messages.end(),
        [](const auto& a, const auto& b) { return a.text.size() < b.text.size(); });
    return messages;
}

// The listing command shows which mode was really used: the number 4 belongs to PDU mode, the word
// ALL to text mode.
void tst_RealMessaging::storedMessagesAreListed_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("listing");
    QTest::newRow("PDU mode") << 0 << QStringLiteral("AT+CMGL=4");
    QTest::newRow("text mode") << 1 << QStringLiteral("AT+CMGL=\"ALL\"");
}

void tst_RealMessaging::storedMessagesAreListed()
{
    QFETCH(int, mode);
    QFETCH(QString, listing);
    // One message is stored as read and one as unread, and both must be listed. The later one
    // comes first after sorting, with 14 characters against 25.
    start({ { QStringLiteral("sms_modes"), QJsonArray { mode } },
        { QStringLiteral("messages"),
            QJsonArray { message(QStringLiteral("Your balance is 5.00 EUR.")),
                message(QStringLiteral("Grüße aus Köln"), 0) } } });
    QTRY_COMPARE_WITH_TIMEOUT(incoming().size(), 2, ModemTimeout);
    const QList<Messaging::Message> messages = incoming();
    QCOMPARE(messages.at(0).text, QStringLiteral("Grüße aus Köln"));
    QCOMPARE(messages.at(1).text, QStringLiteral("Your balance is 5.00 EUR."));
    for (const Messaging::Message& stored : messages) {
        QCOMPARE(stored.number, Sender);
        QCOMPARE(stored.timestamp.toUTC(), Stored);
    }
    QVERIFY(m_daemons->modemCommands().contains(listing));
}

void tst_RealMessaging::receivesSendsAndDeletes()
{
    start({});
    if (QTest::currentTestFailed())
        return;
    // State 8 is ModemManager's registered; the message to be sent further down needs the network.
    QTRY_COMPARE_WITH_TIMEOUT(
        m_daemons->modemProperty(QStringLiteral("State")).toInt(), 8, ModemTimeout);
    QSignalSpy received(m_backend->messaging(), &Messaging::received);

    // A message in two parts arrives as one.
    QVERIFY(m_daemons->tellModem({ { QStringLiteral("deliver"), message(LongText, 0) } }));
    // The text has 195 characters, more than the 160 that fit into one message, so it is split
    // into parts of at most 153. The signal must still come once, not once for each part.
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, ModemTimeout);
    // The signal carries only the identifier; the message itself is looked up with it.
    const Messaging::Message arrived
        = m_backend->messaging()->message(received.first().first().toString());
    QCOMPARE(arrived.text, LongText);
    QCOMPARE(arrived.number, Sender);

    QSignalSpy sent(m_backend->messaging(), &Messaging::sendFinished);
    // The number returned comes back as the first argument of sendFinished and ties the result to
    // its request. The second argument is the error text, empty on success.
    const int request = m_backend->messaging()->send(
        QStringLiteral("+4915112345678"), QStringLiteral("On my way"));
    QTRY_COMPARE_WITH_TIMEOUT(sent.count(), 1, ModemTimeout);
    QCOMPARE(sent.first().value(0).toInt(), request);
    QCOMPARE(sent.first().value(1).toString(), QString());
    QCOMPARE(
        m_daemons->sentMessages(), QStringList { QStringLiteral("+4915112345678: On my way") });

    m_backend->messaging()->remove(arrived.id);
    // Asking for an unknown identifier gives a message whose own identifier is empty, which is how
    // its absence shows.
    QTRY_VERIFY(m_backend->messaging()->message(arrived.id).id.isEmpty());
    const QStringList commands = m_daemons->modemCommands();
    // Both parts have to be deleted from the modem's storage, at index 0 and 1, or half a message
    // would stay behind.
    QVERIFY(commands.contains(QStringLiteral("AT+CMGD=0")));
    QVERIFY(commands.contains(QStringLiteral("AT+CMGD=1")));
}

// ModemManager drops its messages when the modem is disabled, without Deleted, and loads them
// again from the modem as it is enabled, each announced as Added: they are the stored ones, not
// new arrivals, and one deleted before stays deleted.
void tst_RealMessaging::keptAcrossDisableAndEnable()
{
    start({ { QStringLiteral("messages"),
        QJsonArray { message(QStringLiteral("Your balance is 5.00 EUR.")),
            message(QStringLiteral("Top up today"), 0),
            message(QStringLiteral("Delete me"), 0) } } });
    if (QTest::currentTestFailed())
        return;
    Messaging* messaging = m_backend->messaging();
    QTRY_COMPARE_WITH_TIMEOUT(incoming().size(), 3, ModemTimeout);
    // Created once the three stored messages are listed, so that it records only what is announced
    // from here on.
    QSignalSpy received(messaging, &Messaging::received);
    // The shortest text comes first, which is "Delete me" with 9 characters.
    messaging->remove(incoming().constFirst().id);
    QTRY_COMPARE(incoming().size(), 2);

    QVERIFY(m_daemons->enableModem(false));
    QTRY_VERIFY_WITH_TIMEOUT(messaging->messages().isEmpty(), ModemTimeout);
    // An empty list because of a disabled modem is not the same as messaging being gone.
    QVERIFY(messaging->isAvailable());

    QVERIFY(m_daemons->enableModem());
    QTRY_COMPARE_WITH_TIMEOUT(incoming().size(), 2, ModemTimeout);
    const QList<Messaging::Message> again = incoming();
    QCOMPARE(again.at(0).text, QStringLiteral("Top up today"));
    QCOMPARE(again.at(1).text, QStringLiteral("Your balance is 5.00 EUR."));
    for (const Messaging::Message& stored : again)
        QCOMPARE(stored.timestamp.toUTC(), Stored);
    // A little longer for a late announcement to show.
    QTest::qWait(500);
    QCOMPARE(received.count(), 0);
    // Read from the modem once per enabling.
    QCOMPARE(m_daemons->modemCommands().count(QStringLiteral("AT+CMGL=4")), 2);
}

void tst_RealMessaging::saysWhenModemManagerIsNotRunning()
{
    const QString stopped = QStringLiteral("The modem service (ModemManager) is not running: "
                                           "messages appear once it runs and has found the modem.");
    start({});
    if (QTest::currentTestFailed())
        return;
    // The notice has to be empty first, or its appearance after the stop would prove nothing.
    QTRY_COMPARE_WITH_TIMEOUT(m_backend->messaging()->notice(), QString(), ModemTimeout);
    QSignalSpy changed(m_backend->messaging(), &Messaging::changed);
    m_daemons->stop(Service::ModemManager);
    QTRY_COMPARE(m_backend->messaging()->notice(), stopped);
    // The notice alone is not enough: a view learns of it only through this signal.
    QVERIFY(!changed.isEmpty());
    QVERIFY(m_daemons->start(Service::ModemManager));
    QTRY_VERIFY_WITH_TIMEOUT(!m_backend->modemPath().isEmpty(), ModemTimeout);
    // Only the old text is ruled out. The modem found again has not been enabled here, so the
    // notice need not be empty.
    QVERIFY(m_backend->messaging()->notice() != stopped);
}

QTEST_GUILESS_MAIN(tst_RealMessaging)
#include "tst_RealMessaging.moc"
