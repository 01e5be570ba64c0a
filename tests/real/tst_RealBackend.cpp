/*
 * Drives the system backend and the dial-up service through real D-Bus daemons that talk to a
 * simulated modem, and checks both the signals that come out and the AT commands that went in. One
 * set of daemon helpers serves the whole run, while startAll builds modem, daemons, backend,
 * service and spies anew for a test, and cleanup takes them down again. A scenario object passed
 * to startAll sets how the simulated modem behaves. Since everything happens asynchronously, the
 * tests wait on a condition with a time limit instead of sleeping.
 */
#include "NetworkSelection.h"
#include "SimPin.h"
#include "SystemBackend.h"
#include "services/DialupService.h"

#include "RealDaemons.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using State = ModemBackend::State;
using Problem = ModemBackend::Problem;
using Unlock = ModemBackend::Unlock;
using Service = RealDaemons::Service;
// Lets the list travel inside a QVariant: QSignalSpy stores signal arguments that way, and
// scansAndRegisters takes the scan result out again with value().
Q_DECLARE_METATYPE(QVector<NetworkSelection::Network>)

namespace {

// The modem appears about a second after it is given to ModemManager, NetworkManager's device
// a second later; enabling and registering take another two.
constexpr int ModemTimeout = 20000;

// No scenario here sets an identifier, so this must stay equal to the one the simulated modem
// reports by itself.
const QString Iccid = QStringLiteral("89490200001234567891");

} // namespace

// The system backend and the dial-up service against the real ModemManager and NetworkManager:
// discovery, the SIM's locks and an activation that fails as it must here (no PPP).
class tst_RealBackend : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void findsTheModemAndItsDevice();
    void unlocksTheSim_data();
    void unlocksTheSim();
    void activationFailsWithTheDevicesReason();
    void otherLocksAreNamed_data();
    void otherLocksAreNamed();
    void scansAndRegisters();

private:
    void startAll(const QJsonObject& scenario = {});

    // Declared so that the implicit destruction, which runs in reverse, follows the same order as
    // cleanup: spies, service, backend, daemons.
    std::unique_ptr<RealDaemons> m_daemons;
    std::unique_ptr<SystemBackend> m_backend;
    std::unique_ptr<DialupService> m_dialup;
    std::unique_ptr<QSignalSpy> m_problems;
    std::unique_ptr<QSignalSpy> m_unlocks;
};

void tst_RealBackend::initTestCase()
{
    // Created once and reused by each test. A failure in initTestCase makes Qt Test skip the test
    // functions, so they may rely on m_daemons being set.
    m_daemons = std::make_unique<RealDaemons>();
    QVERIFY2(m_daemons->error().isEmpty(), qPrintable(m_daemons->error()));
    // QSignalSpy can record an argument only if its type is known to the meta-object system at run
    // time, so these come before the first spy.
    qRegisterMetaType<ModemBackend::Problem>();
    qRegisterMetaType<ModemBackend::Unlock>();
    qRegisterMetaType<ModemBackend::State>();
    qRegisterMetaType<QVector<NetworkSelection::Network>>();
}

void tst_RealBackend::cleanup()
{
    if (QTest::currentTestFailed())
        m_daemons->printLogs();
    // Users go before what they use: the service was given a raw pointer to the backend, and the
    // backend goes while the daemons still run, so it does not see them stop.
    m_unlocks.reset();
    m_problems.reset();
    m_dialup.reset();
    m_backend.reset();
    m_daemons->stopAll();
}

// A failed check in here returns from this function only, not from the test that called it. A
// caller has to look at currentTestFailed before it uses m_backend or m_dialup, which may still be
// null.
void tst_RealBackend::startAll(const QJsonObject& scenario)
{
    QVERIFY(m_daemons->startModem(scenario));
    QVERIFY(m_daemons->start(Service::ModemManager));
    QVERIFY(m_daemons->start(Service::NetworkManager));
    m_backend = std::make_unique<SystemBackend>(QDBusConnection::systemBus());
    // The same name must turn up in the AT+CGDCONT command that
    // activationFailsWithTheDevicesReason looks for.
    m_backend->setApn(QStringLiteral("internet.example"));
    // The spies are attached before the service gets the backend, so whatever the service triggers
    // from then on is recorded.
    m_problems = std::make_unique<QSignalSpy>(m_backend.get(), &ModemBackend::problem);
    m_unlocks = std::make_unique<QSignalSpy>(m_backend.get(), &ModemBackend::unlockRequired);
    m_dialup = std::make_unique<DialupService>();
    QVERIFY(m_dialup->setBackend(m_backend.get()));
    // The message is put together after the wait has run out, so it shows how far discovery got:
    // an empty device path beside a filled modem path points at the NetworkManager side.
    QTRY_VERIFY2_WITH_TIMEOUT(m_backend->isAvailable(),
        qPrintable(QStringLiteral("modem %1, device %2, settled %3")
                       .arg(m_backend->modemPath(), m_backend->devicePath())
                       .arg(m_backend->isSettled())),
        ModemTimeout);
}

void tst_RealBackend::findsTheModemAndItsDevice()
{
    startAll();
    if (QTest::currentTestFailed())
        return;
    // The path the backend found by itself is held against the one the daemon helper sees.
    QCOMPARE(m_backend->modemPath(), m_daemons->waitForModem());
    QVERIFY(m_backend->devicePath().startsWith(
        QLatin1String("/org/freedesktop/NetworkManager/Devices/")));
    QTRY_COMPARE(m_backend->simIdentifier(), Iccid);
    // The identifier above is expected without the test enabling the modem; operator name and
    // signal are checked only after it, as they depend on the modem being registered.
    QVERIFY(m_daemons->enableModem());
    QTRY_COMPARE_WITH_TIMEOUT(
        m_backend->displayName(), QStringLiteral("Harbor Mobile"), ModemTimeout);
    QTRY_VERIFY(m_backend->signalPercent() > 0);

    // ModemManager going away takes the modem; back again, it is given the modem anew.
    m_daemons->stop(Service::ModemManager);
    QTRY_VERIFY(!m_backend->isAvailable());
    // The old path must not linger, because a restarted ModemManager may export the modem under
    // another one.
    QVERIFY(m_backend->modemPath().isEmpty());
    QVERIFY(m_daemons->start(Service::ModemManager));
    QTRY_VERIFY_WITH_TIMEOUT(m_backend->isAvailable(), ModemTimeout);
    QTRY_COMPARE(m_backend->simIdentifier(), Iccid);

    // Availability needs both daemons: with ModemManager still running, the loss of NetworkManager
    // alone must clear it.
    m_daemons->stop(Service::NetworkManager);
    QTRY_VERIFY(!m_backend->isAvailable());
    QVERIFY(m_daemons->start(Service::NetworkManager));
    QTRY_VERIFY_WITH_TIMEOUT(m_backend->isAvailable(), ModemTimeout);
}

// The codes are sent in order and the last one is the one that unlocks. An empty expectedProblem
// means that no problem text is looked for. In the third row the single try left is used up by
// 0000, so the lock turns into a PUK lock and the second code is sent as the PUK.
void tst_RealBackend::unlocksTheSim_data()
{
    QTest::addColumn<QString>("lock");
    QTest::addColumn<int>("triesLeft");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("expectedProblem");

    QTest::newRow("right PIN") << QStringLiteral("SIM PIN") << 3
                               << QStringList { QStringLiteral("1234") } << QString();
    QTest::newRow("wrong PIN, then right")
        << QStringLiteral("SIM PIN") << 3
        << QStringList { QStringLiteral("0000"), QStringLiteral("1234") }
        << QStringLiteral("The code is wrong; 2 tries left.");
    QTest::newRow("last wrong PIN, then PUK")
        << QStringLiteral("SIM PIN") << 1
        << QStringList { QStringLiteral("0000"), QStringLiteral("12345678") }
        << QStringLiteral("The PIN was wrong too often.");
    QTest::newRow("PUK") << QStringLiteral("SIM PUK") << 10
                         << QStringList { QStringLiteral("12345678") } << QString();
}

void tst_RealBackend::unlocksTheSim()
{
    QFETCH(QString, lock);
    QFETCH(int, triesLeft);
    QFETCH(QStringList, codes);
    QFETCH(QString, expectedProblem);

    // Selects both the scenario key that receives triesLeft and the kind of request expected
    // first.
    const bool puk = lock == QLatin1String("SIM PUK");
    startAll({ { QStringLiteral("lock"), lock },
        { puk ? QStringLiteral("puk_tries") : QStringLiteral("pin_tries"), triesLeft } });
    // ModemManager numbers its modem states; 2 is locked. Connecting before that could miss the
    // lock.
    QTRY_COMPARE(m_daemons->modemProperty(QStringLiteral("State")).toInt(), 2);
    m_dialup->ConnectOrDisconnect();
    QTRY_COMPARE(m_unlocks->count(), 1);
    QCOMPARE(m_unlocks->first().value(0).value<Unlock>(), puk ? Unlock::Puk : Unlock::Pin);
    QCOMPARE(m_unlocks->first().value(1).toInt(), triesLeft);

    for (const QString& code : qAsConst(codes)) {
        // Taken before the code is sent, so that the next request counts even if it comes at once.
        const int asked = m_unlocks->count();
        // Read from the latest request, not the first, since a wrong PIN can turn the lock from
        // PIN to PUK between two rounds.
        const auto kind = m_unlocks->last().value(0).value<Unlock>();
        // Unblocking takes the PUK together with a new PIN; the 4321 given here reappears in the
        // command checked at the end.
        if (kind == Unlock::Puk)
            m_backend->simPin()->unblock(code, QStringLiteral("4321"));
        else
            m_backend->sendPin(code);
        // Compares addresses, not texts, so a list with the same code twice would still work; this
        // needs the loop variable to be a reference. After the last code no further request is
        // due, so there is nothing to wait for.
        if (&code != &codes.constLast())
            QTRY_COMPARE_WITH_TIMEOUT(m_unlocks->count(), asked + 1, 10000);
    }
    if (!expectedProblem.isEmpty()) {
        // The text is searched among all problems reported, so others before or after it do not
        // disturb the check.
        QStringList texts;
        for (const QList<QVariant>& problem : qAsConst(*m_problems))
            texts << problem.value(1).toString();
        QVERIFY2(texts.contains(expectedProblem), qPrintable(texts.join(QLatin1Char('|'))));
    }
    // Unlocked, the modem goes on to disabled and the SIM tells its identifier.
    QTRY_VERIFY_WITH_TIMEOUT(
        m_daemons->modemProperty(QStringLiteral("State")).toInt() >= 3, ModemTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(m_backend->pendingUnlock(), Unlock::None, ModemTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(m_backend->simIdentifier(), Iccid, ModemTimeout);
    const QStringList commands = m_daemons->modemCommands();
    // The PUK command is expected for the PUK row and for the row with two codes and one try. The
    // row with a wrong PIN and three tries also has two codes, but ends with the plain 1234.
    QVERIFY(commands.contains(puk || (codes.size() > 1 && triesLeft == 1)
            ? QStringLiteral("AT+CPIN=\"12345678\",\"4321\"")
            : QStringLiteral("AT+CPIN=\"1234\"")));
}

void tst_RealBackend::activationFailsWithTheDevicesReason()
{
    startAll();
    if (QTest::currentTestFailed())
        return;
    // Created after startAll, so the first state recorded stems from the connection attempt
    // itself.
    QSignalSpy states(m_dialup.get(), &DialupService::stateChanged);
    m_dialup->ConnectOrDisconnect();
    // The check for an empty list comes first because last() must not be called on one.
    QTRY_VERIFY_WITH_TIMEOUT(
        !states.isEmpty() && states.last().value(0).value<State>() == State::Disconnected,
        ModemTimeout);
    QCOMPARE(states.first().value(0).value<State>(), State::Connecting);
    // Exactly one: the same failure must not be reported twice on its way up.
    QCOMPARE(m_problems->count(), 1);
    QCOMPARE(m_problems->first().value(0).value<Problem>(), Problem::DeviceFailure);
    // The simulated modem answers the dial with NO CARRIER: there is no PPP here.
    QCOMPARE(m_problems->first().value(1).toString(),
        QStringLiteral("The network did not answer the modem."));
    const QStringList commands = m_daemons->modemCommands();
    // The profile is defined as context 1, and the dial string below ends in 1 to call up that
    // context.
    QVERIFY(commands.contains(QStringLiteral("AT+CGDCONT=1,\"IPV4V6\",\"internet.example\"")));
    QVERIFY(commands.contains(QStringLiteral("ATD*99***1#")));
}

// The lock column is what the modem is told to report, modemLock the number ModemManager makes of
// it. Two numbers can share a text: PH-NET PIN gives 8 and PH-NETSUB PIN gives 15, and both are
// explained as a lock to another network.
void tst_RealBackend::otherLocksAreNamed_data()
{
    QTest::addColumn<QString>("lock");
    QTest::addColumn<uint>("modemLock");
    QTest::addColumn<QString>("text");

    const QString network = QStringLiteral("The modem is locked to another mobile network. Ask "
                                           "the provider who sold it for the unlock code.");
    QTest::newRow("PIN2") << QStringLiteral("SIM PIN2") << 3u
                          << QStringLiteral("The SIM card asks for its PIN2, which this program "
                                            "cannot send. Unlock the SIM card in a phone, then "
                                            "connect again.");
    QTest::newRow("network") << QStringLiteral("PH-NET PIN") << 8u << network;
    QTest::newRow("network subset") << QStringLiteral("PH-NETSUB PIN") << 15u << network;
    QTest::newRow("service provider")
        << QStringLiteral("PH-SP PIN") << 6u
        << QStringLiteral("The modem is locked to another service provider. Ask the provider "
                          "who sold it for the unlock code.");
    QTest::newRow("corporate") << QStringLiteral("PH-CORP PIN") << 11u
                               << QStringLiteral("The modem is locked to a company's SIM cards. "
                                                 "Ask the company for the unlock code.");
}

// Locks that the unlock dialog cannot answer stop the attempt with what to do, before
// NetworkManager fails it for a reason that says nothing.
void tst_RealBackend::otherLocksAreNamed()
{
    QFETCH(QString, lock);
    QFETCH(uint, modemLock);
    QFETCH(QString, text);

    startAll({ { QStringLiteral("lock"), lock } });
    if (QTest::currentTestFailed())
        return;
    QSignalSpy states(m_dialup.get(), &DialupService::stateChanged);
    // The attempt may start only once ModemManager has named the lock, or the backend could not
    // tell which one stops it.
    QTRY_COMPARE_WITH_TIMEOUT(m_daemons->modemProperty(QStringLiteral("UnlockRequired")).toUInt(),
        modemLock, ModemTimeout);
    m_dialup->ConnectOrDisconnect();
    QTRY_COMPARE(m_problems->count(), 1);
    QCOMPARE(m_problems->first().value(0).value<Problem>(), Problem::SimLocked);
    QCOMPARE(m_problems->first().value(1).toString(), text);
    QVERIFY(m_unlocks->isEmpty());
    // The attempt ends before the service even reports Connecting, and so no dial reaches the
    // modem either.
    QVERIFY(states.isEmpty());
    QVERIFY(!m_daemons->modemCommands().contains(QStringLiteral("ATD*99***1#")));
}

// The settings page's network choice: the modem's scan (AT+COPS=?) as ModemManager reports it,
// a manual registration on another operator, which the modem takes (AT+COPS=1,2,...), and back
// to automatic; a forbidden network is refused with the network's words.
void tst_RealBackend::scansAndRegisters()
{
    // The stat numbers are those of the AT+COPS=? answer: 2 must come out as Current, 1 as
    // Available and 3 as Forbidden in the checks below.
    const QJsonArray scan {
        QJsonObject { { QStringLiteral("stat"), 2 }, { QStringLiteral("long"), "Harbor Mobile" },
            { QStringLiteral("short"), "Harbor" }, { QStringLiteral("code"), "26201" },
            { QStringLiteral("act"), 7 } },
        QJsonObject { { QStringLiteral("stat"), 1 }, { QStringLiteral("long"), "Quay Net" },
            { QStringLiteral("short"), "Quay" }, { QStringLiteral("code"), "26202" },
            { QStringLiteral("act"), 2 } },
        QJsonObject { { QStringLiteral("stat"), 3 }, { QStringLiteral("long"), "Pier Télécom" },
            { QStringLiteral("short"), "Pier" }, { QStringLiteral("code"), "26203" },
            { QStringLiteral("act"), 0 } },
    };
    startAll({ { QStringLiteral("scan"), scan } });
    if (QTest::currentTestFailed())
        return;
    QVERIFY(m_daemons->enableModem());
    NetworkSelection* networks = m_backend->networks();
    // Before any choice is made the modem registers on 26201 by itself, so the later change to
    // 26202 is a real one.
    QTRY_COMPARE_WITH_TIMEOUT(networks->operatorCode(), QStringLiteral("26201"), ModemTimeout);

    QSignalSpy scanned(networks, &NetworkSelection::scanFinished);
    QSignalSpy scanFailed(networks, &NetworkSelection::scanFailed);
    networks->scan();
    QVERIFY(networks->isScanning());
    // Waiting for the sum of both signals ends the wait on a failure too, and the next check can
    // then show its reason. The registration below is awaited the same way.
    QTRY_COMPARE_WITH_TIMEOUT(scanned.count() + scanFailed.count(), 1, ModemTimeout);
    // value() yields an empty default where first() would be out of range on a list without
    // entries.
    QVERIFY2(scanFailed.isEmpty(), qPrintable(scanFailed.value(0).value(0).toString()));
    const auto found = scanned.first().first().value<QVector<NetworkSelection::Network>>();
    QCOMPARE(found.size(), 3);
    // Looked up by code, so the checks do not depend on the order in which the networks are
    // listed.
    QHash<QString, NetworkSelection::Network> byCode;
    for (const NetworkSelection::Network& network : found)
        byCode.insert(network.code, network);
    // Names travel as UCS2 between ModemManager and the modem.
    QCOMPARE(byCode.value(QStringLiteral("26201")).name, QStringLiteral("Harbor Mobile"));
    QCOMPARE(byCode.value(QStringLiteral("26201")).availability,
        NetworkSelection::Availability::Current);
    QCOMPARE(byCode.value(QStringLiteral("26201")).technology, NetworkSelection::Technology::Lte4G);
    QCOMPARE(byCode.value(QStringLiteral("26202")).availability,
        NetworkSelection::Availability::Available);
    // The access technology of 27.007: 0 GSM, 2 UTRAN, 7 E-UTRAN.
    QCOMPARE(
        byCode.value(QStringLiteral("26202")).technology, NetworkSelection::Technology::Umts3G);
    QCOMPARE(byCode.value(QStringLiteral("26203")).name, QStringLiteral("Pier Télécom"));
    QCOMPARE(byCode.value(QStringLiteral("26203")).availability,
        NetworkSelection::Availability::Forbidden);
    QCOMPARE(byCode.value(QStringLiteral("26203")).technology, NetworkSelection::Technology::Gsm2G);
    QVERIFY(m_daemons->modemCommands().contains(QStringLiteral("AT+COPS=?")));

    QSignalSpy registered(networks, &NetworkSelection::registered);
    QSignalSpy refused(networks, &NetworkSelection::registrationFailed);
    networks->registerOn(QStringLiteral("26202"));
    QTRY_COMPARE_WITH_TIMEOUT(registered.count() + refused.count(), 1, ModemTimeout);
    QVERIFY2(refused.isEmpty(), qPrintable(refused.value(0).value(0).toString()));
    QCOMPARE(registered.first().first().toString(), QStringLiteral("26202"));
    QVERIFY(!networks->isAutomatic());
    QTRY_COMPARE_WITH_TIMEOUT(networks->operatorCode(), QStringLiteral("26202"), ModemTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(m_backend->displayName(), QStringLiteral("Quay Net"), ModemTimeout);
    QVERIFY(m_daemons->modemCommands().contains(QStringLiteral("AT+COPS=1,2,\"26202\"")));

    networks->registerOn(QStringLiteral("26203"));
    // The list of refusals was empty after the first registration, so a count of 1 can only be
    // this one.
    QTRY_COMPARE_WITH_TIMEOUT(refused.count(), 1, ModemTimeout);
    QVERIFY2(refused.first().first().toString().startsWith(QLatin1String("The network refused: ")),
        qPrintable(refused.first().first().toString()));
    // Still the one success from before: a refusal must not be announced as a registration as
    // well.
    QCOMPARE(registered.count(), 1);

    // An empty code stands for automatic selection, and its success arrives through the same
    // signal as a manual choice, which makes it the second.
    networks->registerOn(QString());
    QTRY_COMPARE_WITH_TIMEOUT(registered.count(), 2, ModemTimeout);
    QVERIFY(networks->isAutomatic());
    QVERIFY(m_daemons->modemCommands().contains(QStringLiteral("AT+COPS=0")));
}

// A QCoreApplication is enough here: D-Bus and the waits need an event loop but no display.
QTEST_GUILESS_MAIN(tst_RealBackend)
#include "tst_RealBackend.moc"
