/*
 * Runs USSD sessions through a simulated modem, the real ModemManager and the backend's
 * UssdSession. start() gives the modem its table of answers, brings the services up in order and
 * returns once the session is idle. The tests then send codes, or let the modem speak first, and
 * read the outcome from the session's signals and state. Each test calls start() itself, and
 * cleanup drops the backend before the services.
 */
#include "SystemBackend.h"
#include "UssdSession.h"

#include "RealDaemons.h"

#include <QSignalSpy>
#include <QtTest>
#include <algorithm>

#include <memory>

using Service = RealDaemons::Service;
using State = UssdSession::State;

namespace {

// Milliseconds, for waits that go through the modem and ModemManager. The plain QTRY macros, with
// Qt's default of 5 seconds, serve where only the state still has to follow.
constexpr int ModemTimeout = 20000;

const QString Balance = QStringLiteral("Ihr Guthaben: 5,00 EUR");
// The line break has to survive the way to the modem and back, as the text is compared whole.
const QString Menu = QStringLiteral("1 Guthaben\n2 Tarif");
const QString Tariff = QStringLiteral("Tarif: Harbor Smart");

} // namespace

// USSD through the real ModemManager: the simulated network answers codes, offers a menu and
// sends a message of its own; the codes travel as UCS2, which ModemManager picks.
class tst_RealUssd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void balanceMenuAndRefusal();
    void networkNotification();

private:
    // Not a slot, or Qt Test would run it as a test of its own.
    void start();
    UssdSession* ussd() const { return m_backend->ussd(); }

    std::unique_ptr<RealDaemons> m_daemons;
    std::unique_ptr<SystemBackend> m_backend;
};

void tst_RealUssd::initTestCase()
{
    m_daemons = std::make_unique<RealDaemons>();
    QVERIFY2(m_daemons->error().isEmpty(), qPrintable(m_daemons->error()));
    qRegisterMetaType<UssdSession::State>();
}

void tst_RealUssd::cleanup()
{
    if (QTest::currentTestFailed())
        m_daemons->printLogs();
    m_backend.reset();
    m_daemons->stopAll();
}

void tst_RealUssd::start()
{
    // The code *200# brings the menu, and the reply "2" within it brings the tariff. *999# is in
    // no entry, which is what gets it refused.
    const QJsonObject answers {
        { QStringLiteral("*100#"), QJsonObject { { QStringLiteral("text"), Balance } } },
        { QStringLiteral("*200#"),
            QJsonObject { { QStringLiteral("text"), Menu },
                { QStringLiteral("menu"),
                    QJsonObject { { QStringLiteral("2"),
                        QJsonObject { { QStringLiteral("text"), Tariff } } } } } } },
    };
    // The modem exists before ModemManager starts, and the backend is built only when both
    // services run.
    QVERIFY(m_daemons->startModem({ { QStringLiteral("ussd"), answers } }));
    QVERIFY(m_daemons->start(Service::ModemManager));
    QVERIFY(m_daemons->start(Service::NetworkManager));
    m_backend = std::make_unique<SystemBackend>(QDBusConnection::systemBus());
    QTRY_VERIFY_WITH_TIMEOUT(m_backend->isAvailable(), ModemTimeout);
    QVERIFY(m_daemons->enableModem());
    // Codes make sense only after the modem has got this far, so the tests wait for this State and
    // then for an idle session.
    QTRY_COMPARE_WITH_TIMEOUT(
        m_daemons->modemProperty(QStringLiteral("State")).toInt(), 8, ModemTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(ussd()->state(), State::Idle, ModemTimeout);
}

void tst_RealUssd::balanceMenuAndRefusal()
{
    start();
    // A failed QVERIFY in start() returns only from start(); without this check the test would go
    // on with no backend or an unready one.
    if (QTest::currentTestFailed())
        return;
    QSignalSpy answered(ussd(), &UssdSession::answered);
    QSignalSpy failed(ussd(), &UssdSession::failed);

    ussd()->initiate(QStringLiteral("*100#"));
    QTRY_COMPARE_WITH_TIMEOUT(answered.count(), 1, ModemTimeout);
    QCOMPARE(answered.at(0).value(0).toString(), Balance);
    // The second argument tells whether the network waits for a reply: false for the balance, true
    // for the menu below.
    QCOMPARE(answered.at(0).value(1).toBool(), false);
    QTRY_COMPARE(ussd()->state(), State::Idle);

    ussd()->initiate(QStringLiteral("*200#"));
    QTRY_COMPARE_WITH_TIMEOUT(answered.count(), 2, ModemTimeout);
    QCOMPARE(answered.at(1).value(0).toString(), Menu);
    QCOMPARE(answered.at(1).value(1).toBool(), true);
    QTRY_COMPARE(ussd()->state(), State::WaitingForUser);
    // The session is still open, so the choice goes out as a reply and not as a new code.
    ussd()->respond(QStringLiteral("2"));
    QTRY_COMPARE_WITH_TIMEOUT(answered.count(), 3, ModemTimeout);
    QCOMPARE(answered.at(2).value(0).toString(), Tariff);
    QTRY_COMPARE(ussd()->state(), State::Idle);

    // The network does not know the code: +CUSD: 4.
    ussd()->initiate(QStringLiteral("*999#"));
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, ModemTimeout);
    QCOMPARE(failed.first().first().toString(), UssdSession::refusedText());
    QTRY_COMPARE(ussd()->state(), State::Idle);
    // Waiting for the state ran the event loop, so a signal too many would have been counted by
    // now.
    QVERIFY(failed.count() == 1 && answered.count() == 3);
    // ModemManager chose UCS2: *100# went out as its hex form.
    const QStringList commands = m_daemons->modemCommands();
    // Each character takes four hex digits: 002A is *, 0031 is 1, 0030 twice is 00 and 0023 is #.
    // Only the start is compared, which leaves open what follows the string.
    QVERIFY2(std::any_of(commands.cbegin(), commands.cend(),
                 [](const QString& command) {
                     return command.startsWith(QLatin1String("AT+CUSD=1,\"002A0031003000300023\""));
                 }),
        qPrintable(commands.filter(QStringLiteral("CUSD")).join(QLatin1Char(' '))));
}

void tst_RealUssd::networkNotification()
{
    start();
    if (QTest::currentTestFailed())
        return;
    QSignalSpy messages(ussd(), &UssdSession::networkMessage);
    // No code was sent: the modem speaks first, and the text must come as networkMessage with no
    // reply expected.
    QVERIFY(m_daemons->tellModem({ { QStringLiteral("ussd"),
        QJsonObject { { QStringLiteral("text"), QStringLiteral("Neu: 1 GB geschenkt") } } } }));
    QTRY_COMPARE_WITH_TIMEOUT(messages.count(), 1, ModemTimeout);
    QCOMPARE(messages.first().value(0).toString(), QStringLiteral("Neu: 1 GB geschenkt"));
    QCOMPARE(messages.first().value(1).toBool(), false);
}

QTEST_GUILESS_MAIN(tst_RealUssd)
#include "tst_RealUssd.moc"
