/*
 * Pins down the spelling of the settings keys and the place of the settings file. A table pairs
 * keys with their literal names, a loop over the enumeration checks that names are neither empty
 * nor shared, and the last test writes a file below a temporary configuration directory.
 */
#include <Settings.h>

#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

// What is kept stays where an earlier version kept it: the file's place and every key are
// spelled out here once more on purpose, so that renaming one in Settings.cpp fails a test
// instead of losing the users' settings.
class tst_Settings : public QObject {
    Q_OBJECT

private slots:
    void keysKeepTheirSpelling_data();
    void keysKeepTheirSpelling();
    void everyKeyIsItsOwn();
    void hostFileIsTheHostsWhateverTheApplicationIsCalled();
};

using Settings::Key;
// Lets a Key be a column of the data table, which stores its values as QVariant.
Q_DECLARE_METATYPE(Settings::Key)

void tst_Settings::keysKeepTheirSpelling_data()
{
    QTest::addColumn<Key>("key");
    QTest::addColumn<QString>("spelling");
    QTest::newRow("language") << Key::Language << "language";
    QTest::newRow("modem choice") << Key::ModemChoice << "modem/backend";
    QTest::newRow("modem apn") << Key::ModemApn << "modem/apn";
    QTest::newRow("provider database") << Key::ProviderDatabase << "modem/providerDatabase";
    QTest::newRow("system profile") << Key::SystemProfile << "modem/profile";
    QTest::newRow("simulated profile") << Key::SimulatedProfile << "simulation/profile";
    QTest::newRow("simulated profiles") << Key::SimulatedProfiles << "simulation/profiles";
    QTest::newRow("allowance") << Key::AllowanceBytes << "usage/allowanceBytes";
    QTest::newRow("period start") << Key::PeriodStartDay << "usage/periodStartDay";
    QTest::newRow("disconnect at limit") << Key::DisconnectAtLimit << "usage/disconnectAtLimit";
    // The capitals of this group belong to the stored name, so they may not be brought into line
    // with the other keys.
    QTest::newRow("check automatically")
        << Key::CheckAutomatically << "LiveUpdate/CheckAutomatically";
    QTest::newRow("interval") << Key::IntervalDays << "LiveUpdate/IntervalDays";
    QTest::newRow("connect at start") << Key::ConnectAtStart << "connection/connectAtStart";
    QTest::newRow("reconnect") << Key::Reconnect << "connection/reconnect";
    QTest::newRow("kept running said") << Key::KeptRunningSaid << "tray/keptRunningSaid";
}

void tst_Settings::keysKeepTheirSpelling()
{
    QFETCH(Key, key);
    QTEST(Settings::key(key), "spelling");
}

void tst_Settings::everyKeyIsItsOwn()
{
    // Up to the last key of the enumeration; one added after it belongs in the table above.
    QSet<QString> seen;
    // Counts through the enumeration by casting, which works only while its values run from 0
    // without gaps and KeptRunningSaid stays the last.
    for (int i = 0; i <= int(Key::KeptRunningSaid); ++i) {
        const QString name = Settings::key(Key(i));
        // The number is printed because a key without a name has nothing else to be known by.
        QVERIFY2(!name.isEmpty(), qPrintable(QString::number(i)));
        QVERIFY2(!seen.contains(name), qPrintable(name));
        seen.insert(name);
    }
    QCOMPARE(seen.size(), int(Key::KeptRunningSaid) + 1);
}

void tst_Settings::hostFileIsTheHostsWhateverTheApplicationIsCalled()
{
    QTemporaryDir config;
    QVERIFY(config.isValid());
    // Set before hostFile() is called, so that the test writes below the temporary directory and
    // leaves the user's own file alone.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    // Names unlike those in the expected path: were the path derived from the application's names,
    // the comparison below would fail.
    QCoreApplication::setOrganizationName(QStringLiteral("tst_Settings"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_Settings"));

    QSettings file = Settings::hostFile();
    QCOMPARE(file.fileName(), config.filePath(QStringLiteral("dialharbor/dialharbor.conf")));
    file.setValue(Settings::key(Key::Language), QStringLiteral("de"));
    // setValue() alone leaves the value in memory; the file need not exist until the settings are
    // written out.
    QVERIFY(Settings::commit(file));
    QVERIFY(QFile::exists(file.fileName()));
}

QTEST_GUILESS_MAIN(tst_Settings)
#include "tst_Settings.moc"
