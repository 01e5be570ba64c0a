/*
 * Drives UsageAllowance with hand-made traffic and watches its warning signal and, in the last
 * test, the state of a connected modem. use() puts finished records into the store, check() is
 * then called for a backend and a day, and the test compares what came out. The traffic reaches
 * the allowance through the store, not as an argument. Store, database and directory are new for
 * each test and data row, while the mock bus is shared and has its services stopped in between.
 */
#include "MockBus.h"

#include <ActiveModem.h>
#include <Database.h>
#include <SimulatedBackend.h>
#include <SystemBackend.h>
#include <UsageAllowance.h>
#include <UsageStore.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Service = MockBus::Service;
using State = ActiveModem::State;

namespace {

const QString System = QLatin1String(UsageStore::System);
const QString Simulated = QLatin1String(UsageStore::Simulated);

} // namespace

// The allowance of a billing period over the usage store in a real SQLite file: each warning
// once per period, across restarts, and the link taken down at 100 % on both backends.
class tst_UsageAllowance : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void warnsOncePerPeriod();
    void warningSaysTheRealFigure();
    void disconnectsAtTheLimit_data();
    void disconnectsAtTheLimit();

private:
    void use(const QString& backend, const QDate& day, qint64 bytes);

    std::unique_ptr<MockBus> m_bus;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<UsageStore> m_store;
};

void tst_UsageAllowance::initTestCase()
{
    m_bus = std::make_unique<MockBus>();
    QVERIFY2(m_bus->error().isEmpty(), qPrintable(m_bus->error()));
}

void tst_UsageAllowance::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_database = std::make_unique<Database>();
    QVERIFY(m_database->open(m_dir->filePath(QStringLiteral("usage.sqlite"))));
    m_store = std::make_unique<UsageStore>(*m_database);
}

void tst_UsageAllowance::cleanup()
{
    // The reverse of init(): the store was built on the database, and the database file lies in
    // the directory that goes last.
    m_store.reset();
    m_database.reset();
    m_dir.reset();
    m_bus->stop(Service::NetworkManager);
    m_bus->stop(Service::ModemManager);
}

// Adds one closed connection of a minute at noon, well away from midnight, so all its bytes belong
// to the given day.
void tst_UsageAllowance::use(const QString& backend, const QDate& day, qint64 bytes)
{
    UsageStore::Record record;
    record.day = day;
    record.started = QDateTime(day, QTime(12, 0));
    record.ended = record.started.addSecs(60);
    record.received = bytes * 9 / 10;
    // The remainder, not a second division, so both directions add up to exactly the bytes asked
    // for: 990 gives 891 received and 99 sent.
    record.sent = bytes - record.received;
    record.backend = backend;
    record.closed = true;
    QVERIFY(m_store->add(record) > 0);
}

void tst_UsageAllowance::warnsOncePerPeriod()
{
    UsageAllowance::Settings settings;
    settings.bytes = 1000000;
    settings.startDay = 10;
    // The levels warned of; -1 for a warning that does not name the allowance.
    const auto checkOn = [&](const QDate& day) {
        // A new object for each call, so what was already warned of can come from the store alone.
        // Without a modem there is no link to take down.
        UsageAllowance allowance(*m_store, nullptr);
        allowance.setSettings(settings);
        QSignalSpy warnings(&allowance, &UsageAllowance::warning);
        allowance.check(System, day);
        QList<int> levels;
        for (const QList<QVariant>& warning : warnings) {
            // The size is formatted with the same default locale as the warning text; a text
            // without it yields -1, which fails the comparison in the caller.
            const bool named = warning.at(1).toString().contains(
                QLocale().formattedDataSize(settings.bytes, 1, QLocale::DataSizeSIFormat));
            levels.append(named ? warning.at(0).toInt() : -1);
        }
        return levels;
    };
    const QDate day(2026, 3, 14);

    // 70 % of the allowance, below the first warning at 80 %.
    use(System, day, 700000);
    // The simulation's traffic does not count against the real allowance.
    use(Simulated, day, 5000000);
    QCOMPARE(checkOn(day), QList<int>());
    // Before the period began: not part of it.
    use(System, QDate(2026, 3, 9), 900000);
    QCOMPARE(checkOn(day), QList<int>());

    // Now 850,000 of 1,000,000, or 85 %. The 900,000 of 9 March stay out, as this period runs from
    // 10 March to 9 April.
    use(System, day, 150000);
    QCOMPARE(checkOn(day), QList<int> { 80 });
    // Once per period, also for a new allowance object as after a restart.
    QCOMPARE(checkOn(day), QList<int>());
    // Brings the sum to exactly 1,000,000: reaching the allowance is enough, it need not be
    // exceeded.
    use(System, day.addDays(1), 150000);
    QCOMPARE(checkOn(day.addDays(1)), QList<int> { 100 });
    QCOMPARE(checkOn(day.addDays(2)), QList<int>());

    // The next period starts afresh; straight past 100 % gives that warning alone.
    const QDate next(2026, 4, 10);
    use(System, next, 1200000);
    QCOMPARE(checkOn(next), QList<int> { 100 });
    // The level of 80 that was passed over must not turn up later either.
    QCOMPARE(checkOn(next), QList<int>());
}

// Seen first at 92 %, the warning says 92 %, not 80.
void tst_UsageAllowance::warningSaysTheRealFigure()
{
    UsageAllowance::Settings settings;
    settings.bytes = 1000000;
    UsageAllowance allowance(*m_store, nullptr);
    allowance.setSettings(settings);
    QSignalSpy warnings(&allowance, &UsageAllowance::warning);
    const QDate day(2026, 3, 14);
    use(System, day, 920000);
    allowance.check(System, day);
    QCOMPARE(warnings.size(), 1);
    // The first argument is the level that was crossed, the text carries the real percentage.
    QCOMPARE(warnings.at(0).at(0).toInt(), 80);
    const QString text = warnings.at(0).at(1).toString();
    QVERIFY2(text.startsWith(QLocale().toString(92) + QLatin1String(" %")), qPrintable(text));
}

void tst_UsageAllowance::disconnectsAtTheLimit_data()
{
    QTest::addColumn<bool>("system");
    QTest::addColumn<bool>("disconnect");
    QTest::newRow("simulated") << false << true;
    QTest::newRow("simulated, only warned") << false << false;
    QTest::newRow("system") << true << true;
    QTest::newRow("system, only warned") << true << false;
}

void tst_UsageAllowance::disconnectsAtTheLimit()
{
    QFETCH(bool, system);
    QFETCH(bool, disconnect);
    ActiveModem dialup;
    // A short step keeps the simulated dialling well within the time QTRY_COMPARE waits.
    dialup.simulation()->setStepInterval(5);
    // Declared after the modem and so destroyed before it; the modem must let go of it before the
    // function ends.
    std::unique_ptr<SystemBackend> backend;
    if (system) {
        QVERIFY(m_bus->start(Service::ModemManager));
        QVERIFY(m_bus->start(Service::NetworkManager));
        QVERIFY(m_bus->addModem(QStringLiteral("Harbor Mobile"), 75));
        QVERIFY(m_bus->addModemDevice());
        backend = std::make_unique<SystemBackend>(QDBusConnection::systemBus());
        backend->setApn(QStringLiteral("internet.example"));
        // The answer arrives over the bus, so the event loop has to run before the backend can be
        // handed to the modem.
        QTRY_VERIFY(backend->isAvailable());
        QVERIFY(dialup.setBackend(backend.get()));
        QVERIFY(m_bus->scriptActivation({ { 40, 0 }, { 50, 0 }, { 70, 0 } }));
    }
    dialup.backend()->connectLink();
    QTRY_COMPARE(dialup.state(), State::Connected);

    const QString kind = system ? System : Simulated;
    UsageAllowance::Settings settings;
    settings.bytes = 1000;
    settings.disconnectAtLimit = disconnect;
    UsageAllowance allowance(*m_store, &dialup);
    allowance.setSettings(settings);
    QSignalSpy warnings(&allowance, &UsageAllowance::warning);
    const QDate today = QDate::currentDate();

    // 99 %: this gives the warning for 80 and must leave the link up.
    use(kind, today, 990);
    allowance.check(kind, today);
    QCOMPARE(dialup.state(), State::Connected);
    // The other backend's traffic takes nothing from this one's allowance.
    use(system ? Simulated : System, today, 5000);
    allowance.check(kind, today);
    QCOMPARE(dialup.state(), State::Connected);

    // 990 + 10 makes exactly 1000, the limit itself.
    use(kind, today, 10);
    allowance.check(kind, today);
    QTRY_COMPARE(dialup.state(), disconnect ? State::Disconnected : State::Connected);
    // One for 80 from the first check and one for 100 from the last; the check after the other
    // backend's traffic added none.
    QCOMPARE(warnings.count(), 2);
    QCOMPARE(warnings.at(1).at(0).toInt(), 100);
    QCOMPARE(warnings.at(1).at(1).toString().contains(QLatin1String("connection was ended")),
        disconnect);
    if (system) {
        // The request must have reached the mock service exactly when disconnecting is set; a
        // changed state in the modem alone would not show that.
        QCOMPARE(m_bus
                     ->calledMethods(
                         Service::NetworkManager, QStringLiteral("/org/freedesktop/NetworkManager"))
                     .contains(QStringLiteral("DeactivateConnection")),
            disconnect);
    }
    // The rows that only warn still have their link up here.
    if (dialup.state() == State::Connected) {
        dialup.backend()->disconnectLink();
        QTRY_COMPARE(dialup.state(), State::Disconnected);
    }
    QVERIFY(dialup.setBackend(nullptr));
}

QTEST_GUILESS_MAIN(tst_UsageAllowance)
#include "tst_UsageAllowance.moc"
