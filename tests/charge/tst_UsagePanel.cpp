/*
 * Checks the charge page from three sides: the panel in this process on a database in a temporary
 * folder, a whole host started three times on one private home, and the host's executable run as a
 * process of its own to draw a picture. Tests that need a month of traffic share one record
 * generator, and amounts are expected as the store's own totals, so what is compared is the
 * panel's account against the store's. Each test makes its own folders and database, but the
 * environment and the application's names belong to the process and outlast a test unless it takes
 * them back. The last test needs no database and checks the chart's day labels in three languages.
 */
#include "FifoFile.h"
#include "Host.h"
#include "PluginLibraryDir.h"
#include "UsageAllowance.h"
#include "connection/ConnectionChecks.h"
#include "pages/charge/UsageChart.h"
#include "pages/charge/UsagePanel.h"
#include "process/LanguageManager.h"
#include "services/DialupService.h"
#include "services/MainToolbarService.h"
#include "window/MainWindow.h"

#include <Database.h>
#include <Settings.h>
#include <UsageStore.h>

#include <QBuffer>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// The two values a record's backend takes here. They are kept as QString because records, totals
// and comparisons all use that type.
const QString System = QLatin1String(UsageStore::System);
const QString Simulated = QLatin1String(UsageStore::Simulated);

// Must format as the panel does, since the results are compared as text: SI units in steps of 1000
// with one decimal, in the default locale. In English 39000000 bytes become "39.0 MB".
QString size(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

// A fixed month of records of backend ending today: some traffic on most days, more at
// weekends, and a session of the other backend that must not show with them.
void addRecords(UsageStore& store, const QDate& today, const QString& backend)
{
    // Counts back from today, so index 0 is today and 29 the oldest day.
    for (int back = 0; back < 30; ++back) {
        const QDate day = today.addDays(-back);
        // Leaves out 3, 10, 17 and 24 days back, so 26 days have a record and the chart has gaps
        // to show.
        if (back % 7 == 3)
            continue;
        // The amounts follow from the day alone, so each run gives the same ones. The first factor
        // lies between 2 and 12, which makes 36 to 216 MB received, and 150 MB more on Saturday
        // and Sunday. For Friday, 20 March 2026, as today: (0 + 2) * 18000000 = 36 MB received and
        // a twelfth of it, 3 MB, sent.
        UsageStore::Record record;
        record.day = day;
        record.started = QDateTime(day, QTime(9, 0));
        record.ended = QDateTime(day, QTime(23, 0));
        record.received
            = qint64((back * 37) % 11 + 2) * 18000000 + (day.dayOfWeek() > 5 ? 150000000 : 0);
        record.sent = record.received / 12;
        record.operatorName = QStringLiteral("Harbor Mobile");
        record.backend = backend;
        record.closed = true;
        store.add(record);
    }
    // 900 GB on one day, while no day of the other records reaches 400 MB with both directions
    // added. A total that mixes the two backends is therefore wrong at a glance.
    UsageStore::Record other;
    other.day = today;
    other.started = QDateTime(today, QTime(8, 0));
    other.ended = other.started.addSecs(600);
    other.received = 900000000000;
    // Takes whichever backend was not asked for, so the helper serves tests of either one.
    other.backend = backend == System ? Simulated : System;
    store.add(other);
}

// A modem that is there and idle, so that the panel shows a real modem's records.
class IdleModem : public ModemBackend {
public:
    State state() const override { return State::Disconnected; }
    // The actions do nothing and the state is constant, so no traffic of this modem's own joins
    // the records the test has stored.
    void connectLink() override { }
    void disconnectLink() override { }
    void cancelConnecting() override { }
    qint64 bytesReceived() const override { return 0; }
    qint64 bytesSent() const override { return 0; }
    QString displayName() const override { return QStringLiteral("Harbor Mobile"); }
    int signalPercent() const override { return -1; }
};

} // namespace

// The charge page's account of the data used: its totals, chart and export on a fixed set of
// records, and the host's screenshot of the page with them.
class tst_UsagePanel : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test, in this order. A slot ending in _data is not a
    // test itself but supplies the rows for the one with the same name.
    void showsTheRecords();
    void exportRunsBesideTheWindow();
    void hostKeepsTheRecordsOverARestart();
    void screenshotOfThePage();
    void chartLabelsAreInTheLanguage_data();
    void chartLabelsAreInTheLanguage();

private:
    // Helpers stay out of the slots section, or Qt Test would take them for tests.
    static int countColour(const QImage& image, const QColor& colour);
    QImage screenshot(const QString& dataHome, const QString& file);
};

void tst_UsagePanel::showsTheRecords()
{
    QTemporaryDir dir;
    Database database;
    QVERIFY(database.open(dir.filePath(QStringLiteral("usage.sqlite"))));
    UsageStore store(database);
    // A fixed date keeps the period, the range and the weekend amounts independent of the day the
    // test runs.
    const QDate today(2026, 3, 20);
    addRecords(store, today, System);

    DialupService dialup;
    UsageAllowance allowance(store, &dialup);
    UsageAllowance::Settings settings;
    settings.bytes = 2000000000;
    settings.startDay = 15;
    allowance.setSettings(settings);
    UsagePanel panel(&dialup, &store, &allowance, nullptr, QString());
    panel.setToday(today);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // Finds the widgets by object name, so renaming one in the panel breaks the tests that look
    // for it.
    const auto label = [&panel](const char* name) {
        return panel.findChild<QLabel*>(QLatin1String(name))->text();
    };
    // Builds the text from the store's totals with the panel's own translation context, so the
    // comparison covers both the numbers and the wording.
    const auto expected = [&store](const QString& backend, const QDate& from, const QDate& to) {
        const UsageStore::Totals totals = store.totals(backend, from, to);
        return UsagePanel::tr("%1 (%2 received, %3 sent)")
            .arg(size(totals.total()), size(totals.received), size(totals.sent));
    };

    // With the simulation in use, its own traffic alone.
    QCOMPARE(label("usageToday"), expected(Simulated, today, today));
    // Only the 900 GB record counts before a modem is set. This shows that the comparison above
    // was not between two empty totals.
    QVERIFY(label("usageToday").startsWith(size(900000000000)));

    // A real modem: its records, the period from the 15th, the range as chosen.
    IdleModem modem;
    // From here on the panel has to read the System records, without being made anew.
    QVERIFY(dialup.setBackend(&modem));
    QCOMPARE(label("usageToday"), expected(System, today, today));
    // A period that starts on the 15th and contains 20 March runs to 14 April, so its end lies
    // after today.
    QCOMPARE(label("usagePeriod"), expected(System, QDate(2026, 3, 15), QDate(2026, 4, 14)));
    panel.findChild<QDateEdit*>(QStringLiteral("usageFrom"))->setDate(QDate(2026, 3, 1));
    panel.findChild<QDateEdit*>(QStringLiteral("usageTo"))->setDate(QDate(2026, 3, 10));
    QCOMPARE(label("usageRange"), expected(System, QDate(2026, 3, 1), QDate(2026, 3, 10)));
    // The days from 15 to 20 March, without the 17th, hold 798 MB received and 66.5 MB sent.
    // 864500000 * 100 / 2000000000 is 43 in whole numbers, so the status must contain "43 %".
    const int percent
        = int(store.totals(System, QDate(2026, 3, 15), today).total() * 100 / settings.bytes);
    QVERIFY2(label("usageStatus").contains(QLocale().toString(percent) + QStringLiteral(" %")),
        qPrintable(label("usageStatus")));

    auto* chart = panel.findChild<UsageChart*>(QStringLiteral("usageChart"));
    // 30 days including today, so the first is 29 days back. Days without a record keep their
    // place in the series.
    QCOMPARE(chart->firstDay(), today.addDays(-29));
    const QVector<UsageStore::Totals> days = store.perDay(System, today.addDays(-29), today);
    QCOMPARE(chart->bytes().size(), 30);
    for (int i = 0; i < days.size(); ++i)
        QCOMPARE(chart->bytes().at(i), days.at(i).total());
    // The pointer at the right end is over today's bar, whose tool tip names day and amount.
    const QPoint lastBar(
        chart->width() - chart->fontMetrics().averageCharWidth() - 3, chart->height() / 2);
    QCOMPARE(chart->dayAt(lastBar), today);
    QVERIFY(chart->textFor(today).contains(size(days.constLast().total())));
    QVERIFY(chart->textFor(today).contains(QLocale().toString(today, QLocale::LongFormat)));
    // From the keyboard: the arrow keys, Home and End choose a day, which the chart describes.
    QCOMPARE(chart->focusPolicy(), Qt::StrongFocus);
    // With no day chosen yet, the first Left goes to yesterday, so moving by key starts from
    // today.
    QTest::keyClick(chart, Qt::Key_Left);
    QCOMPARE(chart->markedDay(), today.addDays(-1));
    QCOMPARE(chart->accessibleDescription(), chart->textFor(today.addDays(-1)));
    // Left after Home, and Right after End further down, must stay on the outermost day rather
    // than leave the chart or wrap round.
    QTest::keyClick(chart, Qt::Key_Home);
    QTest::keyClick(chart, Qt::Key_Left);
    QCOMPARE(chart->markedDay(), today.addDays(-29));
    QTest::keyClick(chart, Qt::Key_End);
    QTest::keyClick(chart, Qt::Key_Right);
    QCOMPARE(chart->markedDay(), today);
    QCOMPARE(chart->accessibleDescription(), chart->textFor(today));

    // A lower allowance that is used up already says so at once, and once.
    QSignalSpy warnings(&allowance, &UsageAllowance::warning);
    // The spin box counts in gigabytes: 0.5 is 500 MB, less than the 864.5 MB used. The spy was
    // made just before this, so warnings from earlier steps are not counted.
    panel.findChild<QDoubleSpinBox*>(QStringLiteral("allowanceEdit"))->setValue(0.5);
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(warnings.at(0).at(0).toInt(), 100);
    // Still used up at 400 MB, but the same period has been warned about, so the count stays at 1.
    panel.findChild<QDoubleSpinBox*>(QStringLiteral("allowanceEdit"))->setValue(0.4);
    QCOMPARE(warnings.size(), 1);
    // Kept as typed, down to a megabyte.
    auto* edit = panel.findChild<QDoubleSpinBox*>(QStringLiteral("allowanceEdit"));
    // The first entry names the pair type, from which the type of the second follows.
    for (const auto& [typed, bytes] :
        { std::pair<const char*, qint64> { "0.25", 250000000 }, { "0.001", 1000000 } }) {
        // Typing replaces the selected old value, and Return commits it. The number is written in
        // the default locale, as the spin box would not take a point where the locale has a comma.
        edit->selectAll();
        QTest::keyClicks(edit, QLocale().toString(QString::fromLatin1(typed).toDouble(), 'f', 3));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(allowance.settings().bytes, bytes);
    }

    const QString csv = dir.filePath(QStringLiteral("export.csv"));
    QSignalSpy exported(&panel, &UsagePanel::exportFinished);
    QVERIFY(panel.exportTo(csv));
    QVERIFY(exported.wait());
    QCOMPARE(exported.constFirst().constFirst().toBool(), true);
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // One line more than there are records.
    QCOMPARE(file.readAll().count('\n'), store.records().size() + 1);
    // A pipe is not a file to replace; the panel says so and leaves it be.
    const FifoFile fifo(dir.filePath(QStringLiteral("pipe.csv")));
    // The refusal comes as the return value, before any writing starts, so there is no
    // exportFinished to wait for.
    QVERIFY(!panel.exportTo(fifo.path()));
    QVERIFY(QFileInfo::exists(fifo.path()) && !QFileInfo(fifo.path()).isFile());
    QVERIFY2(panel.findChild<QLabel*>(QStringLiteral("usageStatus"))
                 ->text()
                 .contains(QLatin1String("not a file")),
        qPrintable(panel.findChild<QLabel*>(QStringLiteral("usageStatus"))->text()));
    // The modem was declared after the service and is destroyed before it. Taking it out first
    // keeps the service from holding a pointer to an object that is gone.
    QVERIFY(dialup.setBackend(nullptr));
}

// 50,000 records go out on a thread of their own: the call returns before the file is there,
// the window's timers keep running meanwhile, and the file holds exactly what the store has.
// A target that cannot be written is reported in the panel, and the export can be tried again.
void tst_UsagePanel::exportRunsBesideTheWindow()
{
    QTemporaryDir dir;
    Database database;
    QVERIFY(database.open(dir.filePath(QStringLiteral("usage.sqlite"))));
    UsageStore store(database);
    // One transaction around all the records, since 50,000 separate ones would be far slower. The
    // lambda ends with false at the first record that is not stored.
    QVERIFY(database.transact([&store] {
        const QDateTime first(QDate(2020, 1, 1), QTime(8, 0));
        for (int i = 0; i < 50000; ++i) {
            UsageStore::Record record;
            record.started = first.addSecs(qint64(i) * 3 * 3600);
            record.ended = record.started.addSecs(3600);
            record.day = record.started.date();
            // Each record has its own amounts, so a lost, doubled or swapped row changes the bytes
            // compared at the end.
            record.received = 1000000 + i;
            record.sent = 20000 + i;
            // 50 of the records carry a comma and quotation marks, which CSV has to quote, and a
            // leading equals sign, which spreadsheets read as a formula.
            record.operatorName = i % 1000 == 0 ? QStringLiteral("=Harbor, \"Mobile\"")
                                                : QStringLiteral("Harbor Mobile");
            record.backend = System;
            record.closed = true;
            if (store.add(record) <= 0)
                return false;
        }
        return true;
    }));
    // The reference is written by the store directly into memory, on this thread, before the panel
    // is involved.
    QBuffer expected;
    QVERIFY(expected.open(QIODevice::WriteOnly));
    QVERIFY(store.exportCsv(&expected));

    DialupService dialup;
    UsagePanel panel(&dialup, &store, nullptr, nullptr, QString());
    panel.show();
    auto* status = panel.findChild<QLabel*>(QStringLiteral("usageStatus"));
    auto* button = panel.findChild<QPushButton*>(QStringLiteral("usageExportButton"));
    QSignalSpy exported(&panel, &UsagePanel::exportFinished);
    int ticks = 0;
    QTimer tick;
    connect(&tick, &QTimer::timeout, this, [&ticks] { ++ticks; });
    // The timer fires only while this thread runs its event loop, so its ticks show that the
    // window was not blocked during the wait.
    tick.start(1);

    const QString csv = dir.filePath(QStringLiteral("usage.csv"));
    QVERIFY(panel.exportTo(csv));
    QVERIFY(!QFileInfo::exists(csv));
    // No event loop runs between exportTo() and wait(), so the button and the text are seen as the
    // call left them.
    QVERIFY(!button->isEnabled());
    QVERIFY2(status->text().contains(QLatin1String("Writing")), qPrintable(status->text()));
    QVERIFY(exported.wait(20000));
    QVERIFY(ticks > 0);
    QCOMPARE(exported.constFirst().constFirst().toBool(), true);
    QVERIFY(button->isEnabled());
    QCOMPARE(status->text(),
        UsagePanel::tr("The records were written to %1.").arg(QDir::toNativeSeparators(csv)));
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    QCOMPARE(written.count('\n'), 50001);
    QVERIFY(written == expected.data());

    // A folder that is not there: said in the panel, nothing left behind, tried again at will.
    const QString nowhere = dir.filePath(QStringLiteral("gone/usage.csv"));
    // The call succeeds even though the folder is missing. The failure is found while writing and
    // arrives through exportFinished, unlike the pipe, which is refused at once.
    QVERIFY(panel.exportTo(nowhere));
    QVERIFY(exported.wait(20000));
    // The spy still holds the result of the first export, so the newest one is read from the end.
    QCOMPARE(exported.constLast().constFirst().toBool(), false);
    QVERIFY2(status->text().startsWith(UsagePanel::tr("The records could not be written to %1: %2")
                                           .arg(QDir::toNativeSeparators(nowhere), QString())),
        qPrintable(status->text()));
    // The fixed English words come to 38 characters besides the path, so more than 40 means that a
    // reason follows the colon.
    QVERIFY(status->text().size() > nowhere.size() + 40);
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("gone"))));
    QVERIFY(button->isEnabled());
    QVERIFY(panel.exportTo(csv));
    QVERIFY(exported.wait(20000));
    QCOMPARE(exported.constLast().constFirst().toBool(), true);
}

void tst_UsagePanel::hostKeepsTheRecordsOverARestart()
{
    QTemporaryDir home;
    // Set before any host or settings exist, so that the test reads and writes below the temporary
    // home and not in the user's own files.
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    PluginLibraryDir libraryDir;
    libraryDir.holdBuiltPanel();
    HostOptions options;
    options.translationsPath = QStringLiteral(TRANSLATIONS_DIR);
    options.pluginPath = libraryDir.path();
    options.language = QStringLiteral("en");
    options.modem = QStringLiteral("simulated");
    options.stepInterval = 5;

    // The host's names, as main() gives them.
    QCoreApplication::setOrganizationName(QLatin1String(Settings::Name));
    QCoreApplication::setApplicationName(QLatin1String(Settings::Name));
    // An allowance that the first connection uses up.
    UsageAllowance::Settings allowance;
    allowance.bytes = 1000;
    // Saved after the names are set, because Qt forms its default places for settings and data
    // from them.
    QVERIFY(UsageAllowance::saveSettings(allowance));

    QString recorded;
    // Each pass makes a new host on the same home, so whatever the second one knows must have come
    // from disk.
    for (const bool restarted : { false, true }) {
        Host host(options);
        QVERIFY2(host.start(), qPrintable(host.errorString()));
        host.mainToolbar()->showModule(ModuleCatalog::Module::Charge);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(host.window()));
        auto* today = host.window()->findChild<QLabel*>(QStringLiteral("usageToday"));
        // Checked before connecting, while the label can only show what the first run recorded.
        if (restarted) {
            QCOMPARE(today->text(), recorded);
        }
        host.dialup()->ConnectOrDisconnect();
        // Disconnecting waits for traffic, so that the session has an amount to record and goes
        // over the allowance.
        QTRY_VERIFY(host.dialup()->bytesReceived() > 0);
        host.dialup()->ConnectOrDisconnect();
        QTRY_COMPARE(host.dialup()->state(), DialupService::State::Disconnected);
        QTRY_VERIFY(today->text() != recorded);
        QVERIFY2(!today->text().startsWith(size(0)), qPrintable(today->text()));
        recorded = today->text();

        // The warning at 100 %: in the status bar, and in a dialog once per period only.
        QCoreApplication::processEvents();
        auto* warning = host.window()->findChild<QMessageBox*>(QStringLiteral("allowanceWarning"));
        // The dialog must appear in the first run and not in the second. As the second host is a
        // new object, the fact that the period was warned about has to be stored too.
        QCOMPARE(warning != nullptr, !restarted);
        if (!restarted) {
            QVERIFY(warning->text().contains(QLatin1String("used up")));
            QVERIFY(
                host.window()->statusBar()->currentMessage().contains(QLatin1String("used up")));
            warning->close();
        }
    }

    // Used up, with the link ended at the limit: Connect says why rather than dropping the
    // link a few seconds later.
    allowance.disconnectAtLimit = true;
    QVERIFY(UsageAllowance::saveSettings(allowance));
    {
        Host host(options);
        QVERIFY2(host.start(), qPrintable(host.errorString()));
        host.mainToolbar()->showModule(ModuleCatalog::Module::Charge);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(host.window()));
        host.dialup()->ConnectOrDisconnect();
        // ConnectOrDisconnect() returns with the question still open, so the box can be examined
        // and answered from here.
        QMessageBox* box = host.connectionChecks()->question();
        QVERIFY(box);
        QVERIFY2(box->text().contains(QLatin1String("used up")), qPrintable(box->text()));
        QCOMPARE(host.dialup()->state(), DialupService::State::Disconnected);
        box->button(QMessageBox::Ok)->click();
        // Gives a connection that the answer might have set off time to show itself before the
        // state is checked again.
        QTest::qWait(50);
        QCOMPARE(host.dialup()->state(), DialupService::State::Disconnected);
    }
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
}

// Counts exact matches only, so pixels blended with the background at an edge are left out.
int tst_UsagePanel::countColour(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    }
    return count;
}

QImage tst_UsagePanel::screenshot(const QString& dataHome, const QString& file)
{
    QProcess host;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dataHome + QStringLiteral("/config"));
    // The picture must not depend on the desktop the test runs on: without these the host starts
    // with no display or platform given, and no scale factor changes the 800 by 980 pixels asked
    // for.
    for (const char* name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR" })
        environment.remove(QLatin1String(name));
    host.setProcessEnvironment(environment);
    host.start(QStringLiteral(DIALHARBOR_EXECUTABLE),
        { QStringLiteral("--screenshot"), file, QStringLiteral("--page"), QStringLiteral("charge"),
            QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--size"),
            QStringLiteral("800x980") });
    // A host that does not start, takes over a minute or ends with an error gives a null image,
    // which the caller checks. Its error output goes to the test's log.
    if (!host.waitForFinished(60000) || host.exitCode() != 0) {
        qWarning("%s", host.readAllStandardError().constData());
        return QImage();
    }
    return QImage(file);
}

void tst_UsagePanel::screenshotOfThePage()
{
    QTemporaryDir empty;
    QTemporaryDir filled;
    // Where the host keeps its database under XDG_DATA_HOME: organisation, then application.
    {
        // The block closes the database before the host's process opens the same file.
        Database database;
        QVERIFY(database.open(
            filled.filePath(QStringLiteral("dialharbor/dialharbor/dialharbor.sqlite"))));
        UsageStore store(database);
        // The host runs on its simulated modem here.
        addRecords(store, QDate::currentDate(), Simulated);
    }
    const QImage without = screenshot(empty.path(), empty.filePath(QStringLiteral("charge.png")));
    const QString file = filled.filePath(QStringLiteral("charge.png"));
    const QImage with = screenshot(filled.path(), file);
    QVERIFY(!without.isNull());
    QVERIFY(!with.isNull());
    // Colours are counted per picture, so the counts compare only if both have the same number of
    // pixels.
    QCOMPARE(with.size(), without.size());
    // For the documentation: CHARGE_PICTURE=docs/charge.png keeps the picture.
    const QString keep = qEnvironmentVariable("CHARGE_PICTURE");
    if (!keep.isEmpty()) {
        // QFile::copy() does not overwrite, so an older picture has to go first. The result is not
        // checked because there may be none.
        QFile::remove(keep);
        QVERIFY(QFile::copy(file, keep));
    }
    // The bars are drawn in the palette's highlight colour; without records there are none.
    const QColor bars = QApplication::palette().color(QPalette::Highlight);
    // The highlight colour may also occur elsewhere on the page, so the empty page's count is
    // taken off. The 2000 pixels on top ask for real bars, not a few stray matches.
    QVERIFY2(countColour(with, bars) > countColour(without, bars) + 2000,
        qPrintable(QStringLiteral("%1 vs %2")
                       .arg(countColour(with, bars))
                       .arg(countColour(without, bars))));
}

void tst_UsagePanel::chartLabelsAreInTheLanguage_data()
{
    // The columns are filled in the order they are added, and their names must match those in
    // QFETCH.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("label");
    QTest::newRow("en") << "en"
                        << "1 Mar";
    // The languages differ in more than the month's name: German puts a point after the day.
    QTest::newRow("de") << "de"
                        << "1. März";
    QTest::newRow("fr") << "fr"
                        << "1 mars";
}

void tst_UsagePanel::chartLabelsAreInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, label);
    LanguageManager languages(QStringLiteral(TRANSLATIONS_DIR));
    QVERIFY2(languages.setLanguage(language), qPrintable(languages.errorString()));
    // The label is formed by a static function, so no chart has to be made. It must follow the
    // language just set.
    QCOMPARE(UsageChart::dayLabel(QDate(2026, 3, 1)), label);
}

// Creates the QApplication that widgets need and runs the slots. The class is declared in a source
// file, not a header, so its meta-object code is included after it.
QTEST_MAIN(tst_UsagePanel)
#include "tst_UsagePanel.moc"
