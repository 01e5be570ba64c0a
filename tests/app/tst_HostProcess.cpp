/*
 * Starts the built executable as a child process and judges it from outside, by exit code, output,
 * pictures and the files it leaves. Each test or data row gets a temporary directory that holds
 * the host's settings, lock and socket, so a run neither reads the user's settings nor meets a
 * host already running. Pictures go through screenshotOf(), which relies on run(); runs that must
 * cope without any platform use runWithoutDisplay(). The hand-over test drives its processes
 * itself, because it needs two alive at once.
 */
#include "panel/PanelPlugin.h"
#include "window/MainWindow.h"

#include <Settings.h>

#include <QImage>
#include <QPluginLoader>
#include <QProcess>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// bin/dialharbor as a user starts it: the screenshot mode without any display, and the
// messages and exit codes when it cannot run.
class tst_HostProcess : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void screenshot_data();
    void screenshot();
    void screenshotShowsTheConnection();
    void screenshotShowsTheChosenPage();
    void screenshotFollowsTheScreensScale_data();
    void screenshotFollowsTheScreensScale();
    void panelThatDoesNotLoad_data();
    void panelThatDoesNotLoad();
    void invalidArguments_data();
    void invalidArguments();
    void commandLineWithoutDisplay_data();
    void commandLineWithoutDisplay();
    void secondStartHandsOverItsWish();
    void traceLinesOnlyWhenAsked_data();
    void traceLinesOnlyWhenAsked();

private:
    // Runs the host without a display, with settings of its own. Only a screenshot can do
    // without a platform; other runs get the offscreen one.
    int run(const QStringList& arguments, QByteArray* errors = nullptr,
        const QProcessEnvironment& extra = QProcessEnvironment());
    // Runs the host with neither a display nor a platform chosen.
    int runWithoutDisplay(const QStringList& arguments, QByteArray& output, QByteArray& errors);
    // Gives a null image when the run fails or the file cannot be read, so callers check isNull()
    // before they compare.
    QImage screenshotOf(
        const QStringList& arguments, const QProcessEnvironment& extra = QProcessEnvironment());

    // Made in init() and dropped in cleanup(). Several runs within one test share it, along with
    // any settings they store.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_HostProcess::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // A failure here makes QtTest skip the test function, so the tests can use the directory
    // unchecked.
    QVERIFY(m_dir->isValid());
}

void tst_HostProcess::cleanup()
{
    // Deletes the directory with all its content. The processes of a test are local to it and are
    // gone by now.
    m_dir.reset();
}

// Returns the host's exit code, or -1 if it did not start, hung or crashed; the tests expect 0, 1
// or 2, so -1 always fails them. After a hang or a failed start, errors is left as it was.
int tst_HostProcess::run(
    const QStringList& arguments, QByteArray* errors, const QProcessEnvironment& extra)
{
    QProcess host;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The caller's scaling would change the pictures' sizes.
    for (const char* name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "QT_FONT_DPI",
             "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING",
             "QT_SCALE_FACTOR_ROUNDING_POLICY" })
        environment.remove(QLatin1String(name));
    // Looks for the whole argument, so a caller has to pass --screenshot and the file separately.
    // With "--screenshot=a.png" the host would get a platform here, and its own choice would go
    // untested.
    if (!arguments.contains(QStringLiteral("--screenshot")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(
        QStringLiteral("XDG_CONFIG_HOME"), m_dir->filePath(QStringLiteral("config")));
    // The running host's lock and socket, apart from any other run.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir->path());
    // Comes last so that a test can bring back a variable removed above, as the scale test does
    // with QT_FONT_DPI.
    for (const QString& name : extra.keys())
        environment.insert(name, extra.value(name));
    host.setProcessEnvironment(environment);
    host.start(QStringLiteral(DIALHARBOR_EXECUTABLE), arguments);
    // Also false at once when the executable could not be started. The second wait collects the
    // killed child before its QProcess is destroyed.
    if (!host.waitForFinished(60000)) {
        host.kill();
        host.waitForFinished();
        return -1;
    }
    if (errors)
        *errors = host.readAllStandardError();
    // The exit code means nothing after a crash, hence the look at the exit status first.
    return host.exitStatus() == QProcess::NormalExit ? host.exitCode() : -1;
}

// Unlike run(), sets no platform for any arguments and hands back standard output too. It returns
// -1 in the same cases and then leaves both arrays untouched.
int tst_HostProcess::runWithoutDisplay(
    const QStringList& arguments, QByteArray& output, QByteArray& errors)
{
    QProcess host;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY" })
        environment.remove(QLatin1String(name));
    environment.insert(
        QStringLiteral("XDG_CONFIG_HOME"), m_dir->filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir->path());
    host.setProcessEnvironment(environment);
    host.start(QStringLiteral(DIALHARBOR_EXECUTABLE), arguments);
    if (!host.waitForFinished(60000)) {
        host.kill();
        host.waitForFinished();
        return -1;
    }
    output = host.readAllStandardOutput();
    errors = host.readAllStandardError();
    return host.exitStatus() == QProcess::NormalExit ? host.exitCode() : -1;
}

QImage tst_HostProcess::screenshotOf(const QStringList& arguments, const QProcessEnvironment& extra)
{
    // The hash of the arguments keeps the pictures of one test apart. The same arguments used
    // again in one test write to the same file.
    const QString file = m_dir->filePath(QStringLiteral("shot-%1.png").arg(qHash(arguments)));
    QByteArray errors;
    const int exitCode
        = run(QStringList { QStringLiteral("--screenshot"), file } + arguments, &errors, extra);
    // The caller sees only a null image, so the host's own words go to the test log here.
    if (exitCode != 0)
        qWarning("dialharbor exited with %d: %s", exitCode, errors.constData());
    return exitCode == 0 ? QImage(file) : QImage();
}

void tst_HostProcess::screenshot_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QSize>("size");
    // Asks the window class for its size, so the row follows a change of the default.
    QTest::newRow("default size") << QStringList() << MainWindow::defaultSize();
    QTest::newRow("given size") << QStringList { "--size", "900x640" } << QSize(900, 640);
    QTest::newRow("German, connected")
        << QStringList { "--lang", "de", "--connected", "--size", "820x600" } << QSize(820, 600);
}

void tst_HostProcess::screenshot()
{
    QFETCH(QStringList, arguments);
    QFETCH(QSize, size);

    const QImage image = screenshotOf(arguments);

    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), size);
    // A picture of a window, not an empty canvas: many colours, from text, logo and frames.
    QSet<QRgb> colours;
    // A sample of every fourth pixel in both directions is enough: a picture of 900 by 640 gives
    // 225 times 160, or 36000 samples. A blank canvas would give a single colour.
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4)
            colours.insert(image.pixel(x, y));
    }
    QVERIFY2(colours.size() > 50, qPrintable(QString::number(colours.size())));
}

void tst_HostProcess::screenshotShowsTheConnection()
{
    const QImage disconnected = screenshotOf({ QStringLiteral("--lang"), QStringLiteral("en") });
    const QImage connected = screenshotOf(
        { QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--connected") });
    // Without these checks a failed run would pass the comparison below, because a null image
    // differs from a real one.
    QVERIFY(!disconnected.isNull());
    QVERIFY(!connected.isNull());
    QVERIFY(disconnected != connected);
}

void tst_HostProcess::screenshotShowsTheChosenPage()
{
    QVector<QImage> images;
    // The empty string stands for a start without --page, so the first picture shows the page the
    // host opens by itself.
    for (const QString& page : { QString(), QStringLiteral("sms"), QStringLiteral("phonebook"),
             QStringLiteral("settings") }) {
        QStringList arguments { QStringLiteral("--lang"), QStringLiteral("en") };
        if (!page.isEmpty())
            arguments += { QStringLiteral("--page"), page };
        images.append(screenshotOf(arguments));
        QVERIFY2(!images.constLast().isNull(), qPrintable(page));
    }
    // The indexes follow the list above: 0 is the start page, 1 sms, 2 phonebook and 3 settings.
    QVERIFY(images.at(0) != images.at(1));
    QVERIFY(images.at(0) != images.at(2));
    QVERIFY(images.at(1) != images.at(2));
    QVERIFY(images.at(0) != images.at(3));
    // The settings page must differ in content but not change the size of the window.
    QCOMPARE(images.at(3).size(), images.at(0).size());
}

void tst_HostProcess::screenshotFollowsTheScreensScale_data()
{
    QTest::addColumn<QByteArray>("fontDpi");
    QTest::addColumn<QSize>("size");
    QTest::newRow("96 dpi") << QByteArray("96") << QSize(900, 640);
    // 192 is twice 96, so the window of 900 by 640 becomes 1800 by 1280 pixels.
    QTest::newRow("192 dpi, twice") << QByteArray("192") << QSize(1800, 1280);
}

// A screen of twice the usual density gives a picture of twice the pixels, on Qt 5 as on Qt 6.
void tst_HostProcess::screenshotFollowsTheScreensScale()
{
    QFETCH(QByteArray, fontDpi);
    QFETCH(QSize, size);
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("QT_FONT_DPI"), QString::fromLatin1(fontDpi));

    const QImage image
        = screenshotOf({ QStringLiteral("--size"), QStringLiteral("900x640") }, extra);

    QVERIFY(!image.isNull());
    // QImage::size() counts pixels, so the scale shows directly in the numbers although --size
    // stays the same.
    QCOMPARE(image.size(), size);
}

void tst_HostProcess::panelThatDoesNotLoad_data()
{
    QTest::addColumn<QByteArray>("library");
    // An empty value means that no file is written; its directory exists all the same, so only the
    // library itself is missing.
    QTest::newRow("no library") << QByteArray();
    QTest::newRow("not a library") << QByteArray("this is no shared object\n");
}

void tst_HostProcess::panelThatDoesNotLoad()
{
    QFETCH(QByteArray, library);
    const QString pluginPath = m_dir->filePath(QStringLiteral("lib"));
    const QString file = PanelPlugin::fileBelow(pluginPath);
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    if (!library.isEmpty()) {
        // The block ends the file's life, which closes it and writes out its bytes before the
        // loader opens it.
        QFile so(file);
        QVERIFY(so.open(QIODevice::WriteOnly));
        so.write(library);
    }
    // Loading the file here first yields the reason in the words of Qt and the system. The host
    // has to report the same text, so the test depends on no fixed wording.
    QPluginLoader loader(file);
    QVERIFY(!loader.load());

    QByteArray errors;
    const int exitCode = run({ QStringLiteral("--plugin-path"), pluginPath }, &errors);

    // A panel that fails to load ends with 1, while a bad command line ends with 2.
    QCOMPARE(exitCode, 1);
    const QString message = QString::fromUtf8(errors);
    QVERIFY2(message.contains(file), qPrintable(message));
    QVERIFY2(message.contains(loader.errorString()), qPrintable(message));
}

void tst_HostProcess::invalidArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");
    QTest::newRow("unknown language") << QStringList { "--lang", "xx" } << "xx";
    QTest::newRow("bad size") << QStringList { "--size", "big" } << "big";
    QTest::newRow("unknown option") << QStringList { "--fast" } << "fast";
}

void tst_HostProcess::invalidArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    QByteArray errors;
    // The run has an offscreen platform, so a missing display cannot be the cause of the failure.
    QCOMPARE(run(arguments, &errors), 2);
    const QString message = QString::fromUtf8(errors);
    QVERIFY2(message.contains(QStringLiteral("dialharbor: ")) && message.contains(named),
        qPrintable(message));
}

void tst_HostProcess::commandLineWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    // An empty error means that standard error must stay empty. An empty output leaves standard
    // output unchecked, because every string contains the empty one.
    QTest::addColumn<QString>("error");

    QTest::newRow("help") << QStringList { "--help" } << 0 << "--screenshot <file>" << QString();
    QTest::newRow("help, all of it")
        << QStringList { "--help-all" } << 0 << "-platform <value>" << QString();
    // The literals are joined at compile time, so PROJECT_VERSION_TEXT has to be a string literal.
    // The expected text includes the line end.
    QTest::newRow("version") << QStringList { "--version" } << 0
                             << QStringLiteral("dialharbor " PROJECT_VERSION_TEXT "\n")
                             << QString();
    QTest::newRow("unknown option") << QStringList { "--fast" } << 2 << QString() << "fast";
    QTest::newRow("stray argument") << QStringList { "shot.png" } << 2 << QString() << "shot.png";
    QTest::newRow("option without its value")
        << QStringList { "--size" } << 2 << QString() << "size";
    QTest::newRow("empty screenshot file")
        << QStringList { "--screenshot", "" } << 2 << QString() << "screenshot";
    // The one row that asks for a window: it must end with 1 and a message naming DISPLAY.
    QTest::newRow("window without display") << QStringList() << 1 << QString() << "DISPLAY";
}

// Nothing of this needs a display, so none of it may fail for the lack of one.
void tst_HostProcess::commandLineWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, error);
    QByteArray out;
    QByteArray errors;

    QCOMPARE(runWithoutDisplay(arguments, out, errors), exitCode);

    QVERIFY2(QString::fromUtf8(out).contains(output), out.constData());
    if (error.isEmpty()) {
        QVERIFY2(errors.isEmpty(), errors.constData());
    } else {
        // The message has to come first: a line printed by Qt or a library ahead of it would fail
        // the row.
        QVERIFY2(errors.startsWith("dialharbor: ") && QString::fromUtf8(errors).contains(error),
            errors.constData());
    }
}

// A second start hands its language to the running host, which remembers the choice, and ends;
// the lock of a host killed outright does not keep the next one from running.
void tst_HostProcess::secondStartHandsOverItsWish()
{
    // run() waits for the host to end, so it cannot serve for a host that has to stay alive; the
    // environment is built here once for all four starts.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(
        QStringLiteral("XDG_CONFIG_HOME"), m_dir->filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir->path());
    const QString socket = m_dir->filePath(QStringLiteral("dialharbor.socket"));
    const auto start = [&](QProcess& host, const QStringList& arguments) {
        host.setProcessEnvironment(environment);
        host.start(QStringLiteral(DIALHARBOR_EXECUTABLE), arguments);
        return host.waitForStarted();
    };
    const QString name = QLatin1String(Settings::Name);
    // Both places take the same name, giving a directory and a .conf file in it that are called
    // alike.
    const QString settings = m_dir->filePath(QStringLiteral("config/%1/%1.conf").arg(name));
    // Opens the settings anew on every call, because another process writes the file while the
    // test polls it.
    const auto rememberedLanguage = [&] {
        return QSettings(settings, QSettings::IniFormat)
            .value(Settings::key(Settings::Key::Language))
            .toString();
    };

    QProcess first;
    QVERIFY(start(first, { QStringLiteral("--lang"), QStringLiteral("en") }));
    // The socket is the sign that the first host can be reached. A second start before that could
    // find nobody to hand its language to.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket), 30000);
    QProcess second;
    QVERIFY(start(second, { QStringLiteral("--lang"), QStringLiteral("fr") }));
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    // Polled, because the first host may store the language only after the second has ended.
    QTRY_COMPARE_WITH_TIMEOUT(rememberedLanguage(), QStringLiteral("fr"), 10000);
    QCOMPARE(first.state(), QProcess::Running);

    // Killed, it leaves its lock and socket behind.
    first.kill();
    QVERIFY(first.waitForFinished(10000));
    // Makes sure that the leftover lock is really there; without it the next start would prove
    // nothing.
    QVERIFY(QFileInfo::exists(m_dir->filePath(QStringLiteral("dialharbor.lock"))));
    QProcess next;
    QVERIFY(start(next, { QStringLiteral("--lang"), QStringLiteral("en") }));
    // Here the timeout is the success: still running after 3 seconds, the new host has not taken
    // the old lock for a living one.
    QVERIFY2(!next.waitForFinished(3000), next.readAllStandardError().constData());
    QProcess another;
    // Being alive is not enough, so a further start checks that the new host also takes over a
    // language. "de" was not used before in this test, so finding it stored can only come from
    // this start.
    QVERIFY(start(another, { QStringLiteral("--lang"), QStringLiteral("de") }));
    QVERIFY(another.waitForFinished(30000));
    QCOMPARE(another.exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(rememberedLanguage(), QStringLiteral("de"), 10000);
    next.kill();
    next.waitForFinished();
}

void tst_HostProcess::traceLinesOnlyWhenAsked_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Goes into QT_LOGGING_RULES for the host; when empty, the variable is left as the caller has
    // it.
    QTest::addColumn<QString>("rules");
    QTest::addColumn<bool>("traced");
    QTest::newRow("plain") << QStringList() << QString() << false;
    QTest::newRow("--verbose") << QStringList { "--verbose" } << QString() << true;
    QTest::newRow("QT_LOGGING_RULES") << QStringList() << "default.debug=true" << true;
}

// The panel's trace lines reach the terminal only when asked for.
void tst_HostProcess::traceLinesOnlyWhenAsked()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, rules);
    QFETCH(bool, traced);
    QProcessEnvironment extra;
    if (!rules.isEmpty())
        extra.insert(QStringLiteral("QT_LOGGING_RULES"), rules);
    QByteArray errors;
    // A screenshot run ends by itself, so all trace lines have been written when run() returns
    // them. The exit code is checked first, as a failed run might lack the line for another
    // reason.
    QCOMPARE(run(QStringList { QStringLiteral("--screenshot"), m_dir->filePath("trace.png") }
                     + arguments,
                 &errors, extra),
        0);
    // Works in both directions: the line must be missing in the plain row and present in the other
    // two.
    QCOMPARE(errors.contains("ZelnorMainPanelPlugin: ZelnorMainPanelPlugin called"), traced);
}

QTEST_MAIN(tst_HostProcess)
#include "tst_HostProcess.moc"
