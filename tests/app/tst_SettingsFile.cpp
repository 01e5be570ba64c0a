/*
 * Runs one setting of each of four parts through the host's file in both directions. For a data
 * row, the part first saves a value that the test reads straight from the file; then the test puts
 * another value there and asks the part for it. The helpers pick the part by its name in the row.
 * Both settings files are emptied before each row, so a row sees only its own values.
 */
#include "connection/Reconnector.h"
#include "process/LanguageManager.h"

#include <Settings.h>
#include <ConnectionProfiles.h>
#include <SimulatedBackend.h>
#include <UsageAllowance.h>

#include <QStandardPaths>
#include <QtTest>

using Key = Settings::Key;

// Every part keeps its settings in the host's one file, whatever names the application runs
// under: what one part writes, the others and the next start read.
class tst_SettingsFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void everyPartUsesTheHostFile_data();
    void everyPartUsesTheHostFile();

private:
    static bool write(const QString& part, const QVariant& value);
    static QVariant read(const QString& part);
};

void tst_SettingsFile::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Names of its own, as a test or another program loading the parts would have.
    QCoreApplication::setOrganizationName(QStringLiteral("dialharbor-test"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_SettingsFile"));
}

void tst_SettingsFile::init()
{
    Settings::hostFile().clear();
    // Without arguments QSettings picks its file from the names set in initTestCase; the last
    // check needs it empty.
    QSettings().clear();
}

bool tst_SettingsFile::write(const QString& part, const QVariant& value)
{
    // A name that matches none of the branches means the language, here and in read().
    if (part == QLatin1String("reconnector")) {
        Reconnector::Settings settings;
        settings.reconnect = value.toBool();
        return Reconnector::saveSettings(settings);
    }
    if (part == QLatin1String("allowance")) {
        UsageAllowance::Settings settings;
        settings.bytes = value.toLongLong();
        return UsageAllowance::saveSettings(settings);
    }
    if (part == QLatin1String("profiles")) {
        // The backend lives only for this statement, so read() asks a new one, not the object that
        // took the value.
        SimulatedBackend().profiles()->setPreferred(value.toString());
        return true;
    }
    return LanguageManager::rememberLanguage(value.toString());
}

QVariant tst_SettingsFile::read(const QString& part)
{
    if (part == QLatin1String("reconnector"))
        return Reconnector::loadSettings().reconnect;
    if (part == QLatin1String("allowance"))
        return UsageAllowance::loadSettings().bytes;
    if (part == QLatin1String("profiles"))
        return SimulatedBackend().profiles()->preferred();
    return LanguageManager::rememberedLanguage();
}

void tst_SettingsFile::everyPartUsesTheHostFile_data()
{
    QTest::addColumn<QString>("part");
    // The enum travels as an int and is cast back in the test.
    QTest::addColumn<int>("key");
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<QVariant>("stored");

    // The two values differ in each row, so a part that returned what it had written, 1234 instead
    // of 5678, would fail.
    QTest::newRow("reconnecting") << "reconnector" << int(Key::Reconnect) << QVariant(true)
                                  << QVariant(false);
    QTest::newRow("data allowance") << "allowance" << int(Key::AllowanceBytes)
                                    << QVariant(qint64(1234)) << QVariant(qint64(5678));
    QTest::newRow("profile chosen")
        << "profiles" << int(Key::SimulatedProfile) << QVariant(QStringLiteral("first-uuid"))
        << QVariant(QStringLiteral("second-uuid"));
    QTest::newRow("language") << "language" << int(Key::Language) << QVariant(QStringLiteral("de"))
                              << QVariant(QStringLiteral("fr"));
}

void tst_SettingsFile::everyPartUsesTheHostFile()
{
    QFETCH(QString, part);
    QFETCH(int, key);
    QFETCH(QVariant, written);
    QFETCH(QVariant, stored);
    const QString name = Settings::key(Key(key));

    QVERIFY(write(part, written));
    // Both sides are compared as text, since a settings file may hand back true as "true".
    QCOMPARE(Settings::hostFile().value(name).toString(), written.toString());

    {
        QSettings file = Settings::hostFile();
        file.setValue(name, stored);
        QVERIFY(Settings::commit(file));
    }
    QCOMPARE(read(part).toString(), stored.toString());
    // Nothing went into the file that the application's names would choose.
    QVERIFY(QSettings().allKeys().isEmpty());
}

QTEST_MAIN(tst_SettingsFile)
#include "tst_SettingsFile.moc"
