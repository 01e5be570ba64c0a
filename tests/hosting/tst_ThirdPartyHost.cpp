#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// The build installed into a fresh prefix, then a tiny host configured and built apart from the
// project with find_package(DialHarborPlugin) against that prefix alone, and run: it loads the
// installed plugin through the installed core library.
class tst_ThirdPartyHost : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void loadsThePlugin();

private:
    QTemporaryDir m_dir;
};

namespace {

// Runs a program to its end; empty when it succeeded, else its output.
QByteArray run(const QString& program, const QStringList& arguments, int timeoutMs)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return program.toLocal8Bit() + ": timed out";
    }
    const QByteArray output = process.readAll();
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return QByteArray();
    return output.right(6000);
}

} // namespace

void tst_ThirdPartyHost::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString cmake = QStringLiteral(CMAKE_COMMAND);
    const QString prefix = m_dir.filePath(QStringLiteral("prefix"));
    const QString build = m_dir.filePath(QStringLiteral("build"));
    QByteArray failure = run(cmake,
        { QStringLiteral("--install"), QStringLiteral(BUILD_DIR), QStringLiteral("--prefix"),
            prefix },
        120000);
    QVERIFY2(failure.isEmpty(), failure.constData());
    // The headers and the package are all the host gets from the project.
    QVERIFY(QFileInfo::exists(prefix + QStringLiteral("/include/dialharbor/plugin/Core.h")));
    failure = run(cmake,
        { QStringLiteral("-S"), QStringLiteral(TINY_HOST_DIR), QStringLiteral("-B"), build,
            QStringLiteral("-G"), QStringLiteral("Ninja"),
            QStringLiteral("-DCMAKE_CXX_COMPILER=" CXX_COMPILER),
            QStringLiteral("-DCMAKE_PREFIX_PATH=") + prefix },
        120000);
    QVERIFY2(failure.isEmpty(), failure.constData());
    failure = run(cmake, { QStringLiteral("--build"), build }, 300000);
    QVERIFY2(failure.isEmpty(), failure.constData());
}

void tst_ThirdPartyHost::loadsThePlugin()
{
    QProcess host;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LD_LIBRARY_PATH"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("libs"));
    host.setProcessEnvironment(environment);
    host.start(m_dir.filePath(QStringLiteral("build/tinyhost")), QStringList());
    QVERIFY(host.waitForFinished(60000));
    const QByteArray errors = host.readAllStandardError();
    QCOMPARE(host.exitStatus(), QProcess::NormalExit);
    QVERIFY2(host.exitCode() == 0, errors.right(4000).constData());

    const QStringList lines = QString::fromLocal8Bit(host.readAllStandardOutput())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QStringList buttons = lines.at(0).split(QLatin1Char(' '));
    QCOMPARE(buttons.takeFirst(), QStringLiteral("buttons:"));
    buttons.sort();
    QCOMPARE(buttons,
        QStringList({ "ZelnorMainPanelPlugin_ChargeButton", "ZelnorMainPanelPlugin_DailupButton",
            "ZelnorMainPanelPlugin_HelpButton", "ZelnorMainPanelPlugin_PBButton",
            "ZelnorMainPanelPlugin_SMSButton", "ZelnorMainPanelPlugin_SettingButton" }));
    // The plugin reached the host's container through the one core library they share.
    QCOMPARE(lines.at(1), QStringLiteral("dial-up asked: 1"));

    // That core library is the installed one, under its versioned name.
    static const QRegularExpression initLine(QStringLiteral("calling init: (\\S*libcore\\S*)"));
    const QRegularExpressionMatch match = initLine.match(QString::fromLocal8Bit(errors));
    QVERIFY2(match.hasMatch(), errors.right(4000).constData());
    QCOMPARE(QFileInfo(match.captured(1)).canonicalFilePath(),
        QFileInfo(m_dir.filePath(QStringLiteral("prefix/" LIB_DIR "/libcore.so.1")))
            .canonicalFilePath());
}

QTEST_MAIN(tst_ThirdPartyHost)
#include "tst_ThirdPartyHost.moc"
