#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>

// The host installed with cmake --install into a fresh prefix and run from there: it finds its
// plugin, its string tables and the update library inside the prefix alone. Built twice: once
// installing this build, with the default folders, and once (with SOURCE_DIR defined) building
// the sources afresh with the install folders BIN_DIR, LIB_DIR and DATAROOT_DIR a packager chose.
class tst_InstalledHost : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void loadsEverythingFromThePrefix();
    void speaksTheInstalledLanguages();

private:
    // Configures SOURCE_DIR with the packager's folders in m_prefix/build and builds it.
    void buildWithPackagerFolders();
    // Runs the installed host with nothing pointing into the build tree; its diagnostics land
    // in errors.
    int run(const QStringList& arguments, const QProcessEnvironment& extra, QByteArray* errors);
    QString inPrefix(const QString& relativePath) const;

    QTemporaryDir m_prefix;
    QString m_buildDir;
};

namespace {

// Runs cmake with these arguments; empty when it succeeded, else its output.
QByteArray runCMake(const QStringList& arguments, int timeoutMs)
{
    QProcess cmake;
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    cmake.start(QStringLiteral(CMAKE_COMMAND), arguments);
    if (!cmake.waitForFinished(timeoutMs)) {
        cmake.kill();
        cmake.waitForFinished();
        return "cmake " + arguments.join(QLatin1Char(' ')).toLocal8Bit() + ": timed out";
    }
    const QByteArray output = cmake.readAll();
    if (cmake.exitStatus() == QProcess::NormalExit && cmake.exitCode() == 0)
        return QByteArray();
    return output.right(6000);
}

} // namespace

void tst_InstalledHost::initTestCase()
{
    QVERIFY(m_prefix.isValid());
#ifdef SOURCE_DIR
    buildWithPackagerFolders();
    if (QTest::currentTestFailed())
        return;
#else
    m_buildDir = QStringLiteral(BUILD_DIR);
#endif
    const QByteArray failure = runCMake(
        { QStringLiteral("--install"), m_buildDir, QStringLiteral("--prefix"), m_prefix.path() },
        120000);
    QVERIFY2(failure.isEmpty(), failure.constData());
    QVERIFY(QFileInfo(inPrefix(QStringLiteral(BIN_DIR "/dialharbor"))).isExecutable());
#ifdef SOURCE_DIR
    // Nothing went to the default folders.
    for (const char* folder : { "bin", "lib", "share" })
        QVERIFY2(!QFileInfo::exists(m_prefix.filePath(QLatin1String(folder))), folder);
#endif
}

void tst_InstalledHost::buildWithPackagerFolders()
{
#ifdef SOURCE_DIR
    m_buildDir = m_prefix.filePath(QStringLiteral("build"));
    QByteArray failure = runCMake(
        { QStringLiteral("-S"), QStringLiteral(SOURCE_DIR), QStringLiteral("-B"), m_buildDir,
            QStringLiteral("-G"), QStringLiteral("Ninja"),
            QStringLiteral("-DCMAKE_CXX_COMPILER=" CXX_COMPILER),
            QStringLiteral("-DPANEL_QT_MAJOR=" QT_MAJOR), QStringLiteral("-DBUILD_TESTING=OFF"),
            QStringLiteral("-DCMAKE_INSTALL_BINDIR=" BIN_DIR),
            QStringLiteral("-DCMAKE_INSTALL_LIBDIR=" LIB_DIR),
            QStringLiteral("-DCMAKE_INSTALL_DATAROOTDIR=" DATAROOT_DIR) },
        120000);
    QVERIFY2(failure.isEmpty(), failure.constData());
    const int jobs = std::clamp(QThread::idealThreadCount(), 1, 6);
    failure = runCMake({ QStringLiteral("--build"), m_buildDir, QStringLiteral("--parallel"),
                           QString::number(jobs) },
        1000000);
    QVERIFY2(failure.isEmpty(), failure.constData());
#endif
}

QString tst_InstalledHost::inPrefix(const QString& relativePath) const
{
    return QFileInfo(m_prefix.filePath(relativePath)).canonicalFilePath();
}

int tst_InstalledHost::run(
    const QStringList& arguments, const QProcessEnvironment& extra, QByteArray* errors)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
        { "LD_LIBRARY_PATH", "QT_PLUGIN_PATH", "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY" })
        environment.remove(QLatin1String(name));
    environment.insert(
        QStringLiteral("XDG_CONFIG_HOME"), m_prefix.filePath(QStringLiteral("config")));
    environment.insert(extra);
    QProcess host;
    host.setProcessEnvironment(environment);
    host.setWorkingDirectory(m_prefix.path());
    host.start(inPrefix(QStringLiteral(BIN_DIR "/dialharbor")), arguments);
    if (!host.waitForFinished(60000)) {
        host.kill();
        host.waitForFinished();
        return -1;
    }
    *errors = host.readAllStandardError();
    return host.exitStatus() == QProcess::NormalExit ? host.exitCode() : -1;
}

void tst_InstalledHost::loadsEverythingFromThePrefix()
{
    QProcessEnvironment debug;
    debug.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("libs"));
    QByteArray errors;
    const int exitCode
        = run({ QStringLiteral("--screenshot"), m_prefix.filePath("shot.png") }, debug, &errors);
    QVERIFY2(exitCode == 0, errors.right(4000).constData());

    // The dynamic loader names every library it initialises.
    QStringList initialised;
    static const QRegularExpression initLine(QStringLiteral("calling init: (\\S+)"));
    QRegularExpressionMatchIterator lines = initLine.globalMatch(QString::fromLocal8Bit(errors));
    while (lines.hasNext())
        initialised << QFileInfo(lines.next().captured(1)).canonicalFilePath();

    // The update library is opened by its bare name from inside QtCore: found only through
    // the executable's run path.
    for (const QString& library : { QStringLiteral(LIB_DIR "/dialharbor/libLiveUpdateInterface.so"),
             QStringLiteral(LIB_DIR "/dialharbor/libcore.so"),
             QStringLiteral(LIB_DIR "/dialharbor/plugins/ZelnorMainPanelPlugin/"
                                    "ZelnorMainPanelPlugin.so") }) {
        QVERIFY2(initialised.contains(inPrefix(library)), qPrintable(library));
    }
    const QString buildTree = QFileInfo(m_buildDir).canonicalFilePath() + '/';
    for (const QString& library : initialised)
        QVERIFY2(!library.startsWith(buildTree), qPrintable(library));
}

void tst_InstalledHost::speaksTheInstalledLanguages()
{
    QByteArray errors;
    const QString english = m_prefix.filePath(QStringLiteral("en.png"));
    const QString german = m_prefix.filePath(QStringLiteral("de.png"));
    QCOMPARE(run({ QStringLiteral("--screenshot"), english, QStringLiteral("--lang"),
                     QStringLiteral("en") },
                 QProcessEnvironment(), &errors),
        0);
    QVERIFY2(!errors.contains("translation"), errors.constData());
    QCOMPARE(run({ QStringLiteral("--screenshot"), german, QStringLiteral("--lang"),
                     QStringLiteral("de") },
                 QProcessEnvironment(), &errors),
        0);
    QVERIFY2(!errors.contains("translation"), errors.constData());

    // Without its tables the host would show the bare keys, the same in both languages.
    const QImage englishImage(english);
    QVERIFY(!englishImage.isNull());
    QVERIFY(englishImage != QImage(german));
}

QTEST_MAIN(tst_InstalledHost)
#include "tst_InstalledHost.moc"
