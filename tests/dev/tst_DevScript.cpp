#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// ./dev refuses what it cannot honour before it builds or installs anything. It runs here with a
// PATH that holds only the two helpers it needs to start, so that a refusal that failed would
// stop at the first missing tool instead of starting builds or a fuzzer without end.
class tst_DevScript : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void refusesBadArguments_data();
    void refusesBadArguments();

private:
    QTemporaryDir m_tools;
};

void tst_DevScript::initTestCase()
{
    QVERIFY(m_tools.isValid());
    for (const char* tool : { "dirname", "nproc" }) {
        const QString found = QStandardPaths::findExecutable(QLatin1String(tool));
        QVERIFY2(!found.isEmpty(), tool);
        QVERIFY(QFile::link(found, m_tools.filePath(QLatin1String(tool))));
    }
}

void tst_DevScript::refusesBadArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    const QString usage = QStringLiteral("usage: ./dev test [-R PATTERN]");
    // libFuzzer takes a time limit that is not a number as none at all.
    QTest::newRow("fuzz for letters")
        << QStringList { "fuzz", "abc" } << "SECONDS must be a whole number above 0, not 'abc'";
    QTest::newRow("fuzz for a fraction")
        << QStringList { "fuzz", "1.5" } << "SECONDS must be a whole number above 0, not '1.5'";
    QTest::newRow("fuzz for no time")
        << QStringList { "fuzz", "0" } << "SECONDS must be a whole number above 0, not '0'";
    QTest::newRow("fuzz with two times") << QStringList { "fuzz", "10", "20" } << usage;
    QTest::newRow("test with an unknown option") << QStringList { "test", "--fast" } << usage;
    QTest::newRow("test with -R but no pattern") << QStringList { "test", "-R" } << usage;
    QTest::newRow("test with an empty pattern") << QStringList { "test", "-R", "" } << usage;
    QTest::newRow("test with a pattern and more")
        << QStringList { "test", "-R", "Panel", "extra" } << usage;
}

void tst_DevScript::refusesBadArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    QProcess dev;
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), m_tools.path());
    dev.setProcessEnvironment(environment);
    dev.setWorkingDirectory(QStringLiteral(SOURCE_DIR));
    dev.start(QStringLiteral(BASH), QStringList { QStringLiteral(SOURCE_DIR "/dev") } + arguments);
    QVERIFY(dev.waitForFinished(30000));
    const QString errors = QString::fromLocal8Bit(dev.readAllStandardError());
    QCOMPARE(dev.exitStatus(), QProcess::NormalExit);
    QVERIFY2(errors.contains(message), qPrintable(errors));
    QCOMPARE(dev.exitCode(), 2);
    QVERIFY(dev.readAllStandardOutput().isEmpty());
}

QTEST_MAIN(tst_DevScript)
#include "tst_DevScript.moc"
