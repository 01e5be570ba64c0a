#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// The host installed with cmake --install into a fresh prefix and run from there: it finds its
// plugin, its string tables and the update library inside the prefix alone.
class tst_InstalledHost : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void loadsEverythingFromThePrefix();
    void speaksTheInstalledLanguages();

private:
    // Runs the installed host with nothing pointing into the build tree; its diagnostics land
    // in errors.
    int run(const QStringList& arguments, const QProcessEnvironment& extra, QByteArray* errors);
    QString inPrefix(const QString& relativePath) const;

    QTemporaryDir m_prefix;
};

void tst_InstalledHost::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(CMAKE_COMMAND),
        { QStringLiteral("--install"), QStringLiteral(BUILD_DIR), QStringLiteral("--prefix"),
            m_prefix.path() });
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
        install.readAll().constData());
    QVERIFY(QFileInfo(inPrefix(QStringLiteral("bin/dialharbor"))).isExecutable());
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
    host.start(inPrefix(QStringLiteral("bin/dialharbor")), arguments);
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
    for (const QString& library :
        { QStringLiteral("lib/libLiveUpdateInterface.so"), QStringLiteral("lib/libcore.so"),
            QStringLiteral("lib/dialharbor/plugins/ZelnorMainPanelPlugin/"
                           "ZelnorMainPanelPlugin.so") }) {
        QVERIFY2(initialised.contains(inPrefix(library)), qPrintable(library));
    }
    const QString buildTree = QFileInfo(QStringLiteral(BUILD_DIR)).canonicalFilePath() + '/';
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
