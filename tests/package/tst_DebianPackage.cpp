/*
 * Builds the package with CPack, unpacks it into a temporary directory and examines the result
 * with Debian's and AppStream's own tools, then starts the unpacked program. The setup runs first
 * and fills m_package and the root/ directory, which the other tests read without changing them,
 * so those do not depend on each other. Outside programs go through run(), which turns every
 * outcome into a Result. The tool paths, the build directory and the application's ID are macros
 * that the build has to define.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

// The Debian package made from this build tree, as ./dev package makes it: its control fields,
// what lintian says of it, and the host run from the unpacked files alone.
class tst_DebianPackage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void controlFields_data();
    void controlFields();
    void lintianWarnsOnlyAsDocumented();
    void desktopEntryPointsIntoThePackage();
    void hostRunsFromTheUnpackedFiles();

private:
    // What is left of a finished program. An exitCode of -1 stands for one that did not start, ran
    // too long or crashed, so a comparison with 0 covers those cases too.
    struct Result {
        int exitCode = -1;
        QByteArray output;
        QByteArray errors;
    };
    static Result run(const QString& program, const QStringList& arguments,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
    // Turns a path inside the package into one below the unpacked tree: "usr/bin/dialharbor"
    // becomes root/usr/bin/dialharbor in the temporary directory. An empty path gives the tree
    // itself.
    QString inRoot(const QString& path) const
    {
        return m_dir.filePath(QLatin1String("root/") + path);
    }

    // Holds the package, the unpacked tree, the host's configuration and its screenshot, and
    // removes them all when the test object is destroyed.
    QTemporaryDir m_dir;
    QString m_package;
};

tst_DebianPackage::Result tst_DebianPackage::run(
    const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Result result;
    // False after two minutes, and also when the program could not be started. The second wait
    // collects the killed process before the QProcess goes out of scope; the caller gets -1 and
    // empty output.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.output = process.readAllStandardOutput();
    result.errors = process.readAllStandardError();
    // QProcess gives a meaningful exit code only after a normal exit. After a crash the output is
    // still returned, but the code stays -1.
    if (process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    return result;
}

void tst_DebianPackage::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const Result cpack = run(QStringLiteral(CPACK_COMMAND),
        { QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
            QStringLiteral(BUILD_DIR "/CPackConfig.cmake"), QStringLiteral("-B"), m_dir.path() });
    QVERIFY2(cpack.exitCode == 0, (cpack.output + cpack.errors).constData());
    // The file name carries more than the package's name, so it is found by pattern. Exactly one
    // match is required, as the other tests work on that one.
    const QStringList packages
        = QDir(m_dir.path()).entryList({ QStringLiteral("dialharbor_*.deb") }, QDir::Files);
    QCOMPARE(packages.size(), 1);
    m_package = m_dir.filePath(packages.constFirst());

    // The option -x extracts the files without installing the package, so the system's package
    // database is not touched.
    const Result unpack = run(
        QStringLiteral(DPKG_DEB_COMMAND), { QStringLiteral("-x"), m_package, inRoot(QString()) });
    QVERIFY2(unpack.exitCode == 0, unpack.errors.constData());
}

void tst_DebianPackage::controlFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pattern");

    // Goes into the library package names: with 5 the pattern for the linked libraries looks for
    // "libqt5widgets5 (>= ".
    const QString qt = QString::number(QT_MAJOR);
    QTest::newRow("name") << "Package"
                          << "^dialharbor$";
    QTest::newRow("version") << "Version" << QStringLiteral("^%1$").arg(PROJECT_VERSION_TEXT);
    QTest::newRow("section") << "Section"
                             << "^net$";
    // Found by dpkg-shlibdeps in the binaries.
    QTest::newRow("linked libraries")
        << "Depends" << QStringLiteral("libqt%1widgets%1 \\(>= ").arg(qt);
    // Loaded by Qt at run time, so named by hand.
    QTest::newRow("image plugin") << "Depends" << QStringLiteral("libqt%1svg%1").arg(qt);
    QTest::newRow("icon theme") << "Depends"
                                << "(^|, )hicolor-icon-theme(,|$)";
    // The pattern accepts the name only as a whole entry of the comma-separated list:
    // "network-manager" matches, "network-manager-gnome" does not.
    QTest::newRow("network manager") << "Recommends"
                                     << "(^|, )network-manager(,|$)";
    QTest::newRow("modem manager") << "Recommends"
                                   << "(^|, )modemmanager(,|$)";
    QTest::newRow("provider list") << "Recommends"
                                   << "(^|, )mobile-broadband-provider-info(,|$)";
    QTest::newRow("country names") << "Recommends"
                                   << "(^|, )iso-codes(,|$)";
}

void tst_DebianPackage::controlFields()
{
    QFETCH(QString, field);
    QFETCH(QString, pattern);
    // Asked for a single field, dpkg-deb prints its value without the field's name, so ^ and $ in
    // the patterns refer to the value. A missing field gives an empty value, which none of the
    // patterns match.
    const Result result
        = run(QStringLiteral(DPKG_DEB_COMMAND), { QStringLiteral("-f"), m_package, field });
    QCOMPARE(result.exitCode, 0);
    const QString value = QString::fromUtf8(result.output).trimmed();
    QVERIFY2(QRegularExpression(pattern).match(value).hasMatch(), qPrintable(value));
}

// Every warning that stays is listed in docs/packaging.md with its reason, and the list holds no
// warning that lintian no longer gives.
void tst_DebianPackage::lintianWarnsOnlyAsDocumented()
{
    const Result lintian = run(QStringLiteral(LINTIAN_COMMAND), { m_package });
    // Both codes mean that there is output to judge. Whether an error tag fails the test is
    // decided below, where the tags can be shown.
    QVERIFY2(lintian.exitCode == 0 || lintian.exitCode == 2, lintian.errors.constData());

    QStringList errors;
    QSet<QString> warnings;
    // From "W: dialharbor: some-tag usr/bin/x" this takes "W" and "some-tag". Lines of other
    // kinds, such as notes, do not match. Warnings go into a set, so a tag given for several files
    // counts once.
    static const QRegularExpression tagLine(
        QStringLiteral("^([EW]): dialharbor(?: [a-z]+)?: (\\S+)"),
        QRegularExpression::MultilineOption);
    QRegularExpressionMatchIterator tags = tagLine.globalMatch(QString::fromUtf8(lintian.output));
    while (tags.hasNext()) {
        const QRegularExpressionMatch tag = tags.next();
        if (tag.captured(1) == QLatin1String("E"))
            errors << tag.captured(2);
        else
            warnings << tag.captured(2);
    }
    QVERIFY2(errors.isEmpty(), lintian.output.constData());

    QFile document(QStringLiteral(PACKAGING_DOCUMENT));
    QVERIFY(document.open(QIODevice::ReadOnly | QIODevice::Text));
    QSet<QString> documented;
    // Takes the tag from a table row whose first cell is a name in backquotes; the table's heading
    // and the text around it do not match.
    static const QRegularExpression row(
        QStringLiteral("^\\| `([a-z0-9-]+)` \\|"), QRegularExpression::MultilineOption);
    QRegularExpressionMatchIterator rows = row.globalMatch(QString::fromUtf8(document.readAll()));
    while (rows.hasNext())
        documented << rows.next().captured(1);
    // Compared in both directions. With warnings a and b, and b and c in the document, a is
    // undocumented and c is stale. Sets have no fixed order, so the lists are sorted to keep the
    // message the same from run to run.
    QStringList undocumented = (warnings - documented).values();
    QStringList stale = (documented - warnings).values();
    undocumented.sort();
    stale.sort();
    QVERIFY2(undocumented.isEmpty() && stale.isEmpty(),
        qPrintable(
            QStringLiteral("not in the document: %1; no longer given: %2")
                .arg(undocumented.join(QLatin1String(", ")), stale.join(QLatin1String(", ")))));
}

void tst_DebianPackage::desktopEntryPointsIntoThePackage()
{
    QFile entry(inRoot(QStringLiteral("usr/share/applications/" APP_ID ".desktop")));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(entry.readAll());
    // The line breaks on both sides make this the whole line: "Exec=dialharbor --lang en" would
    // not pass.
    QVERIFY(text.contains(QLatin1String("\nExec=dialharbor\n")));
    QVERIFY(text.contains(QLatin1String("\nIcon=" APP_ID "\n")));
    // Exec names the program without a path, so it has to lie in a directory that is searched for
    // programs.
    QVERIFY(QFileInfo(inRoot(QStringLiteral("usr/bin/dialharbor"))).isExecutable());

    const QString icons = inRoot(QStringLiteral("usr/share/icons/hicolor/"));
    QVERIFY(QFileInfo::exists(icons + QLatin1String("scalable/apps/" APP_ID ".svg")));
    for (int size : { 16, 32, 48, 64, 128, 256 }) {
        // Both placeholders take the size, as in "16x16/apps/". An image that is missing or
        // unreadable has size 0 by 0 and fails the comparison.
        const QImage icon(icons + QStringLiteral("%1x%1/apps/" APP_ID ".png").arg(size));
        QCOMPARE(icon.size(), QSize(size, size));
    }

    // The metadata, the desktop entry it launches and the icons, checked together.
    const Result tree = run(QStringLiteral(APPSTREAMCLI_COMMAND),
        { QStringLiteral("validate-tree"), QStringLiteral("--no-net"), inRoot(QString()) });
    QVERIFY2(tree.exitCode == 0, tree.output.constData());
}

void tst_DebianPackage::hostRunsFromTheUnpackedFiles()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without these the program has to find its libraries and plugins by itself, and has to take
    // the screenshot without the session's display.
    for (const char* name :
        { "LD_LIBRARY_PATH", "QT_PLUGIN_PATH", "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY" })
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    // Makes the dynamic loader report its library searches and initialisations on standard error.
    // That is a lot of text, so a failure below shows only its last 4000 bytes.
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("libs"));
    const QString screenshot = m_dir.filePath(QStringLiteral("shot.png"));
    const Result host = run(inRoot(QStringLiteral("usr/bin/dialharbor")),
        { QStringLiteral("--screenshot"), screenshot }, environment);
    QVERIFY2(host.exitCode == 0, host.errors.right(4000).constData());
    QVERIFY(!QImage(screenshot).isNull());

    // The dynamic loader names every library it initialises: ours come from the package.
    QSet<QString> initialised;
    static const QRegularExpression initLine(QStringLiteral("calling init: (\\S+)"));
    QRegularExpressionMatchIterator lines
        = initLine.globalMatch(QString::fromLocal8Bit(host.errors));
    // Canonical paths are compared throughout, because the loader may name a library through a
    // link or with ".." in its path.
    while (lines.hasNext())
        initialised << QFileInfo(lines.next().captured(1)).canonicalFilePath();
    for (const char* library :
        { "usr/lib/dialharbor/libcore.so", "usr/lib/dialharbor/libLiveUpdateInterface.so",
            "usr/lib/dialharbor/plugins/ZelnorMainPanelPlugin/ZelnorMainPanelPlugin.so" }) {
        const QString file = QFileInfo(inRoot(QLatin1String(library))).canonicalFilePath();
        // A file that does not exist has an empty canonical path, and so might an entry in the
        // set; without the first condition the two could match.
        QVERIFY2(!file.isEmpty() && initialised.contains(file), library);
    }
    // The slash at the end keeps a neighbouring directory from matching: "/src/build/" is no
    // prefix of "/src/build-old/libcore.so". A library from the build tree would mean that the
    // program runs here but not where only the package is installed.
    const QString buildTree = QFileInfo(QStringLiteral(BUILD_DIR)).canonicalFilePath() + '/';
    for (const QString& library : qAsConst(initialised))
        QVERIFY2(!library.startsWith(buildTree), qPrintable(library));
}

QTEST_MAIN(tst_DebianPackage)
#include "tst_DebianPackage.moc"
