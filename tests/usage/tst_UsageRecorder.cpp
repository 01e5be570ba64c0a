/*
 * Checks how connection traffic becomes rows in the usage store and what the store then reports.
 * Most tests pass no modem and call begin(), record() and end() themselves with chosen times and
 * counter readings, which makes midnight, clock changes and counter restarts repeatable. One test
 * lets a simulated modem drive the recorder, and another kills a separate writer process and reads
 * the file it left behind. The results are read back through records(), perDay(), totals() and
 * exportCsv(). A recorder works on the store of the current test, which starts empty for each data
 * row.
 */
#include <ActiveModem.h>
#include <BillingPeriod.h>
#include <Database.h>
#include <SimulatedBackend.h>
#include <UsageRecorder.h>
#include <UsageStore.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <signal.h>

namespace {

const QString System = QLatin1String(UsageStore::System);
const QString Simulated = QLatin1String(UsageStore::Simulated);

// Text without an offset is taken as local time, so the same words mean a different instant in
// March and in July. Text that does not parse gives an invalid time, which sessions() checks for.
QDateTime at(const QString& text)
{
    return QDateTime::fromString(text, Qt::ISODate);
}

} // namespace

// The traffic of connections as the usage store keeps it, in a real SQLite file: one row per
// connection and local day, and the totals per day and per billing period that come out.
// Runs in the Europe/Berlin time zone (see CMakeLists.txt), whose days are not UTC's.
class tst_UsageRecorder : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this before each data row too, so row counts and totals need not allow for
    // earlier rows.
    void init();
    void cleanup();

    void sessions_data();
    void sessions();
    void billingPeriods_data();
    void billingPeriods();
    void followsTheLink();
    void killedWhileRecording();
    void exportsCsv();
    void formulaStaysText_data();
    void formulaStaysText();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<UsageStore> m_store;
};

void tst_UsageRecorder::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_database = std::make_unique<Database>();
    QVERIFY2(m_database->open(m_dir->filePath(QStringLiteral("usage.sqlite"))),
        qPrintable(m_database->errorString()));
    m_store = std::make_unique<UsageStore>(*m_database);
}

void tst_UsageRecorder::cleanup()
{
    // Last made, first gone: the file must not be removed while the database still has it open.
    m_store.reset();
    m_database.reset();
    m_dir.reset();
}

void tst_UsageRecorder::sessions_data()
{
    // "begin TIME [simulated]", "record TIME RECEIVED", "end TIME RECEIVED"; a tenth of what is
    // received is sent.
    QTest::addColumn<QStringList>("events");
    // "DAY=RECEIVED" for the system's connections; days not named have nothing.
    QTest::addColumn<QStringList>("days");
    // Counts the rows of both backends, unlike the days, which cover the system's alone.
    QTest::addColumn<int>("rows");

    // The figures are counter readings since the start of the connection, not amounts to add: 1000
    // and then 1500 make 1500.
    QTest::newRow("short") << QStringList { "begin 2026-03-14T10:00:00",
        "record 2026-03-14T10:00:05 1000", "end 2026-03-14T10:00:07 1500" }
                           << QStringList { "2026-03-14=1500" } << 1;
    // The 1000 bytes between the readings at 23:59:55 and 00:00:05 are shared by time, five
    // seconds on either side. The first day gets 500 + 500, the second 500 + 500.
    QTest::newRow("over midnight")
        << QStringList { "begin 2026-03-14T23:59:50", "record 2026-03-14T23:59:55 500",
               "record 2026-03-15T00:00:05 1500", "end 2026-03-15T00:00:10 2000" }
        << QStringList { "2026-03-14=1000", "2026-03-15=1000" } << 2;
    // Berlin's clocks go from 2:00 to 3:00 that night; the day still ends at midnight.
    QTest::newRow("over midnight into summer time")
        << QStringList { "begin 2026-03-28T23:00:00", "record 2026-03-28T23:30:00 3000",
               "record 2026-03-29T00:30:00 9000", "end 2026-03-29T04:00:00 12000" }
        << QStringList { "2026-03-28=6000", "2026-03-29=6000" } << 2;
    // A time before the last one starts a second row, since a single row would end before it
    // began. No bytes are lost: 1000 in the first row and 1500 in the second.
    QTest::newRow("clock moved back") << QStringList { "begin 2026-03-14T10:00:00",
        "record 2026-03-14T10:00:05 1000", "record 2026-03-14T09:00:00 1500",
        "record 2026-03-14T09:00:05 2000", "end 2026-03-14T09:00:10 2500" }
                                      << QStringList { "2026-03-14=2500" } << 2;
    // The 800 bytes since the last reading go to the day the clock now shows, with 700 more at the
    // end: 1500 for the 14th. The 15th keeps its 1000.
    QTest::newRow("clock moved back over midnight")
        << QStringList { "begin 2026-03-15T00:00:10", "record 2026-03-15T00:00:15 1000",
               "record 2026-03-14T23:30:00 1800", "end 2026-03-14T23:30:05 2500" }
        << QStringList { "2026-03-15=1000", "2026-03-14=1500" } << 2;
    // A gap of days is not shared out as a midnight is. The 200 bytes since the last reading go
    // whole to the new day, 100 follow at the end, and the days between get nothing.
    QTest::newRow("clock jumped days ahead")
        << QStringList { "begin 2026-03-14T10:00:00", "record 2026-03-14T10:00:05 1000",
               "record 2026-03-20T08:00:00 1200", "end 2026-03-20T08:00:05 1300" }
        << QStringList { "2026-03-14=1000", "2026-03-20=300" } << 2;
    // A reading below the last one means counting began again at zero, so all 200 are new: 1000 +
    // 200 + 100 = 1300, still in one row.
    QTest::newRow("counters started again")
        << QStringList { "begin 2026-03-14T10:00:00", "record 2026-03-14T10:00:05 1000",
               "record 2026-03-14T10:00:10 200", "end 2026-03-14T10:00:15 300" }
        << QStringList { "2026-03-14=1300" } << 1;
    // The 90,000 simulated bytes make a row of their own and leave the system's total at 4000 +
    // 1000.
    QTest::newRow("simulated kept apart")
        << QStringList { "begin 2026-03-14T10:00:00", "end 2026-03-14T10:10:00 4000",
               "begin 2026-03-14T11:00:00 simulated", "end 2026-03-14T11:10:00 90000",
               "begin 2026-03-14T12:00:00", "end 2026-03-14T12:10:00 1000" }
        << QStringList { "2026-03-14=5000" } << 3;
}

// Replays the events of a data row, then checks the stored rows one by one, the totals per day,
// and the total of the month against the sum of its days.
void tst_UsageRecorder::sessions()
{
    QFETCH(QStringList, events);
    QFETCH(QStringList, days);
    QFETCH(int, rows);
    {
        UsageRecorder recorder(*m_store, nullptr);
        for (const QString& event : events) {
            const QStringList parts = event.split(QLatin1Char(' '));
            const QDateTime time = at(parts.at(1));
            QVERIFY2(time.isValid(), qPrintable(event));
            if (parts.at(0) == QLatin1String("begin")) {
                // value() gives an empty string where the third word is missing, so a plain
                // "begin" counts as the system's.
                recorder.begin(time, QStringLiteral("Harbor Mobile"),
                    parts.value(2) == QLatin1String("simulated") ? Simulated : System);
                continue;
            }
            const qint64 received = parts.at(2).toLongLong();
            if (parts.at(0) == QLatin1String("record"))
                recorder.record(time, received, received / 10);
            else
                recorder.end(time, received, received / 10);
        }
        QVERIFY(!recorder.isRecording());
    }

    const QVector<UsageStore::Record> records = m_store->records();
    QCOMPARE(records.size(), rows);
    for (const UsageStore::Record& record : records) {
        QVERIFY(record.closed);
        QVERIFY(record.started <= record.ended);
        // The second part of a split connection starts at midnight itself, which already belongs
        // to the new day.
        QCOMPARE(record.started.date(), record.day);
        // A row ends on its own day, or at the midnight that closes it.
        QVERIFY(record.ended.date() == record.day
            || record.ended == QDateTime(record.day.addDays(1), QTime(0, 0)));
        QCOMPARE(record.operatorName, QStringLiteral("Harbor Mobile"));
    }

    const QDate first(2026, 3, 1);
    const QVector<UsageStore::Totals> perDay = m_store->perDay(System, first, QDate(2026, 3, 31));
    // Both ends of the range count, and days without traffic are present with zeros; otherwise the
    // index below would not match the date.
    QCOMPARE(perDay.size(), 31);
    qint64 all = 0;
    for (int i = 0; i < perDay.size(); ++i) {
        const QString day = first.addDays(i).toString(Qt::ISODate);
        qint64 expected = 0;
        for (const QString& entry : days) {
            if (entry.startsWith(day + QLatin1Char('=')))
                expected = entry.section(QLatin1Char('='), 1).toLongLong();
        }
        QCOMPARE(perDay.at(i).received, expected);
        // Sent bytes are shared out the same way, rounded down on each side of midnight.
        QVERIFY(qAbs(perDay.at(i).sent - expected / 10) <= 1);
        all += expected;
    }
    QCOMPARE(m_store->totals(System, first, QDate(2026, 3, 31)).received, all);
}

// The end is the last day of the period, not the first of the next one.
void tst_UsageRecorder::billingPeriods_data()
{
    QTest::addColumn<int>("startDay");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::newRow("first of the month")
        << 1 << QDate(2026, 3, 14) << QDate(2026, 3, 1) << QDate(2026, 3, 31);
    QTest::newRow("on the start day")
        << 15 << QDate(2026, 3, 15) << QDate(2026, 3, 15) << QDate(2026, 4, 14);
    QTest::newRow("the day before")
        << 15 << QDate(2026, 3, 14) << QDate(2026, 2, 15) << QDate(2026, 3, 14);
    // A start day the month lacks moves to its last day, here 28 February. March has a 31st again,
    // so the period ends on the 30th.
    QTest::newRow("31st in February")
        << 31 << QDate(2026, 2, 28) << QDate(2026, 2, 28) << QDate(2026, 3, 30);
    // The leap February would start its period on the 29th. The 10th lies before that and still
    // belongs to the period from 31 January, which ends on the 28th.
    QTest::newRow("31st in a leap year")
        << 31 << QDate(2028, 2, 10) << QDate(2028, 1, 31) << QDate(2028, 2, 28);
    QTest::newRow("over the new year")
        << 20 << QDate(2027, 1, 5) << QDate(2026, 12, 20) << QDate(2027, 1, 19);
}

void tst_UsageRecorder::billingPeriods()
{
    QFETCH(int, startDay);
    QFETCH(QDate, day);
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    const BillingPeriod period = BillingPeriod::containing(day, startDay);
    QCOMPARE(period.start, start);
    QCOMPARE(period.end, end);
    // Periods follow each other without a gap.
    QCOMPARE(BillingPeriod::containing(end.addDays(1), startDay).start, end.addDays(1));

    // A connection over the end of the period counts in both, by the day of each byte.
    UsageRecorder recorder(*m_store, nullptr);
    // From 23:00 for 7200 seconds, to 1:00 on the first day of the next period. With one byte a
    // second, 3600 fall on each side of midnight.
    const QDateTime evening(end, QTime(23, 0));
    recorder.begin(evening, QString(), System);
    recorder.end(evening.addSecs(7200), 7200, 0);
    QCOMPARE(m_store->totals(System, period.start, period.end).received, 3600);
    const BillingPeriod next = BillingPeriod::containing(end.addDays(1), startDay);
    QCOMPARE(m_store->totals(System, next.start, next.end).received, 3600);
}

// Here the recorder gets a modem and starts, writes and stops by following its link; the test
// itself calls none of begin(), record() and end().
void tst_UsageRecorder::followsTheLink()
{
    ActiveModem dialup;
    dialup.simulation()->setStepInterval(5);
    dialup.simulation()->setTrafficInterval(5);
    UsageRecorder recorder(*m_store, &dialup);
    // Longer than the traffic interval, so the counters move on between two writes.
    recorder.setInterval(20);
    // Connected before the link comes up, so that no write is missed.
    QSignalSpy written(&recorder, &UsageRecorder::recorded);

    dialup.backend()->connectLink();
    QTRY_VERIFY(recorder.isRecording());
    QCOMPARE(recorder.backend(), Simulated);
    QTRY_VERIFY(written.count() >= 3);
    // Written while up: what the row holds trails the counters by at most one interval.
    const UsageStore::Record whileUp = m_store->records().constLast();
    // A row is stored while the connection lasts and stays open until it ends.
    QVERIFY(!whileUp.closed);
    QVERIFY(whileUp.received > 0 && whileUp.received <= dialup.bytesReceived());

    dialup.backend()->disconnectLink();
    QTRY_COMPARE(dialup.state(), ActiveModem::State::Disconnected);
    // Checked without waiting: once the state reads Disconnected, the recorder must be done.
    QVERIFY(!recorder.isRecording());
    const QVector<UsageStore::Record> records = m_store->records();
    // The repeated writes updated one row instead of adding new ones.
    QCOMPARE(records.size(), 1);
    QVERIFY(records.at(0).closed);
    QVERIFY(records.at(0).received >= whileUp.received);
    QCOMPARE(records.at(0).operatorName, dialup.simulation()->displayName());
    QCOMPARE(records.at(0).backend, Simulated);
}

// Runs usage_writer on a file of its own, ends it by force and reads that file as the next start
// of the program would.
void tst_UsageRecorder::killedWhileRecording()
{
    const QString file = m_dir->filePath(QStringLiteral("killed.sqlite"));
    QProcess writer;
    writer.start(QStringLiteral(USAGE_WRITER), { file });
    QVERIFY(writer.waitForStarted());
    // It prints what each write put into the row.
    QByteArray output;
    // The expression is evaluated again at each poll, so the output has to be collected with +=; a
    // read alone would drop the lines already taken.
    QTRY_VERIFY_WITH_TIMEOUT((output += writer.readAllStandardOutput()).count('\n') >= 5, 20000);
    ::kill(pid_t(writer.processId()), SIGKILL);
    // SIGKILL cannot be caught: the writer runs no destructors and does not end its recording.
    QVERIFY(writer.waitForFinished());
    // Lines still in the pipe when the process died; without them the last figure could be too old
    // and the check below too weak.
    output += writer.readAllStandardOutput();
    const QList<QByteArray> lines = output.trimmed().split('\n');
    // The writer prints after a write, so it may have died between the two. The row can therefore
    // hold more than the last line says, and the comparisons use >=.
    const qint64 lastWritten = lines.constLast().toLongLong();
    QVERIFY(lastWritten > 0);

    Database database;
    QVERIFY2(database.open(file), qPrintable(database.errorString()));
    UsageStore store(database);
    QVector<UsageStore::Record> records = store.records();
    QCOMPARE(records.size(), 1);
    QVERIFY(!records.at(0).closed);
    // At most the bytes since the last write are lost, never what was written.
    QVERIFY(records.at(0).received >= lastWritten);
    // Closes the row the killed process left open; the bytes in it must survive that.
    QVERIFY(store.closeLeftOpen());
    records = store.records();
    QVERIFY(records.at(0).closed);
    QVERIFY(records.at(0).received >= lastWritten);
    QVERIFY(records.at(0).started <= records.at(0).ended);
}

void tst_UsageRecorder::exportsCsv()
{
    UsageRecorder recorder(*m_store, nullptr);
    // One name with a formula sign, quotes and a comma, so a single field needs the apostrophe,
    // the doubled quotes and the enclosing ones.
    recorder.begin(at(QStringLiteral("2026-03-14T10:00:00")),
        QStringLiteral("=HYPERLINK(\"x\"), Inc."), System);
    recorder.end(at(QStringLiteral("2026-03-14T10:30:00")), 2048, 512);
    // Two minutes with midnight in the middle: the 100 and 20 bytes come out as 50 and 10 in each
    // of two rows.
    recorder.begin(at(QStringLiteral("2026-07-01T23:59:00")), QStringLiteral("Harbor"), System);
    recorder.end(at(QStringLiteral("2026-07-02T00:01:00")), 100, 20);
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(m_store->exportCsv(&buffer));
    const QStringList lines = QString::fromUtf8(buffer.data()).split(QStringLiteral("\r\n"));
    // A header and three rows, each ended by a line break, leave an empty fifth piece after the
    // last one.
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.at(0), QStringLiteral("day,started,ended,received,sent,operator,backend"));
    // Berlin is an hour ahead of UTC in March; a formula in a name stays text.
    QCOMPARE(lines.at(1),
        QStringLiteral("2026-03-14,2026-03-14T10:00:00+01:00,2026-03-14T10:30:00+01:00,2048,512,"
                       "\"'=HYPERLINK(\"\"x\"\"), Inc.\",system"));
    // Two in summer time, split at midnight; each time with the offset of its own day.
    QCOMPARE(lines.at(2),
        QStringLiteral("2026-07-01,2026-07-01T23:59:00+02:00,2026-07-02T00:00:00+02:00,50,10,"
                       "Harbor,system"));
    QCOMPARE(lines.at(3),
        QStringLiteral("2026-07-02,2026-07-02T00:00:00+02:00,2026-07-02T00:01:00+02:00,50,10,"
                       "Harbor,system"));
    QCOMPARE(lines.at(4), QString());
}

// An apostrophe goes before a name whose first character after spaces is a formula sign, in ASCII
// or full width, or which begins with a tab or carriage return. The rest of the name stays as it
// was.
void tst_UsageRecorder::formulaStaysText_data()
{
    QTest::addColumn<QString>("operatorName");
    QTest::addColumn<QString>("field");

    QTest::newRow("equals") << QStringLiteral("=1+1") << QStringLiteral("'=1+1");
    QTest::newRow("at") << QStringLiteral("@SUM(A1)") << QStringLiteral("'@SUM(A1)");
    QTest::newRow("leading tab") << QStringLiteral("\t=1+1") << QStringLiteral("'\t=1+1");
    // The tab alone is enough, no sign has to follow.
    QTest::newRow("leading tab, no sign") << QStringLiteral("\tNet") << QStringLiteral("'\tNet");
    // A carriage return could be read as the end of a line, so this field is also put in quotes,
    // with the apostrophe inside them.
    QTest::newRow("leading carriage return")
        << QStringLiteral("\r=1+1") << QStringLiteral("\"'\r=1+1\"");
    // The spaces are looked past but kept, and the apostrophe goes before them.
    QTest::newRow("leading spaces") << QStringLiteral("  =1+1") << QStringLiteral("'  =1+1");
    QTest::newRow("full-width equals")
        << QStringLiteral("\uFF1D1+1") << QStringLiteral("'\uFF1D1+1");
    QTest::newRow("full-width plus") << QStringLiteral("\uFF0B1") << QStringLiteral("'\uFF0B1");
    QTest::newRow("full-width minus") << QStringLiteral("\uFF0D1") << QStringLiteral("'\uFF0D1");
    QTest::newRow("full-width at") << QStringLiteral("\uFF20A1") << QStringLiteral("'\uFF20A1");
    // A sign after the first letter cannot start a formula, so the name is left alone.
    QTest::newRow("sign inside") << QStringLiteral("Net=1") << QStringLiteral("Net=1");
    // Unlike a tab, spaces before an ordinary letter change nothing.
    QTest::newRow("spaces before a name") << QStringLiteral("  Net 1") << QStringLiteral("  Net 1");
}

void tst_UsageRecorder::formulaStaysText()
{
    QFETCH(QString, operatorName);
    QFETCH(QString, field);

    UsageRecorder recorder(*m_store, nullptr);
    recorder.begin(at(QStringLiteral("2026-03-14T10:00:00")), operatorName, System);
    recorder.end(at(QStringLiteral("2026-03-14T10:30:00")), 1, 1);
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(m_store->exportCsv(&buffer));
    const QString csv = QString::fromUtf8(buffer.data());
    // The byte counts before the field and the backend after it pin down both its ends, so a stray
    // quote or apostrophe would fail the comparison.
    const QString record = QStringLiteral(",1,1,") + field + QStringLiteral(",system\r\n");
    QVERIFY2(csv.endsWith(record), qPrintable(csv));
}

QTEST_GUILESS_MAIN(tst_UsageRecorder)
#include "tst_UsageRecorder.moc"
