/*
 * Passes argument lists to HostOptions::parse() and compares the outcome, the filled options and
 * the message; the offscreen decision is tested on a raw argument array instead. The tests that
 * come in pairs are table driven: the function ending in _data() builds rows, and QtTest runs its
 * partner once for each row. init() and cleanup() surround every such run, so a change to
 * QT_QPA_PLATFORM lasts for one row only. The program name is always the first element handed
 * over, as in a real argument vector.
 */
#include "process/HostOptions.h"

#include <QtTest>

#include <vector>

// Lets the enum travel in a QVariant, which the "outcome" column of refuses_data() and its QFETCH
// rely on. It has to stand outside any class or function and before the first use.
Q_DECLARE_METATYPE(HostOptions::Outcome)

// The host's command line, and when a run has to be put on the offscreen platform.
class tst_HostOptions : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void parse_data();
    void parse();
    void minimized();
    void refuses_data();
    void refuses();
    void modemAndAccessPoint();
    void pageOfEveryModule_data();
    void pageOfEveryModule();
    void helpListsEveryOption();
    void offscreenOnlyForAScreenshotWithoutPlatform_data();
    void offscreenOnlyForAScreenshotWithoutPlatform();

private:
    // Value of QT_QPA_PLATFORM between init() and cleanup(), saved afresh for every data row.
    QByteArray m_platform;
};

// The suite runs with QT_QPA_PLATFORM set; the offscreen decision is tested without it.
void tst_HostOptions::init()
{
    // QTEST_MAIN has created the application by now, so removing the variable no longer affects
    // the test's own platform, only code that reads the environment later.
    m_platform = qgetenv("QT_QPA_PLATFORM");
    qunsetenv("QT_QPA_PLATFORM");
}

void tst_HostOptions::cleanup()
{
    // Also overwrites the value that the offscreen test may have set for its row. QtTest calls
    // this after a failed row too.
    qputenv("QT_QPA_PLATFORM", m_platform);
}

void tst_HostOptions::parse_data()
{
    // Column names and types have to match the QFETCH and QTEST calls in parse(); a mismatch shows
    // up only at run time.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("pluginPath");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("screenshot");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("stepInterval");

    // The defaults: QSize() is the invalid size (-1, -1) and means that no size was asked for, and
    // the step interval is 1000.
    QTest::newRow("nothing") << QStringList() << QString() << QString() << QString() << false
                             << QSize() << 1000;
    QTest::newRow("plugin path") << QStringList { "--plugin-path", "/opt/dh/lib/dialharbor" }
                                 << "/opt/dh/lib/dialharbor" << QString() << QString() << false
                                 << QSize() << 1000;
    QTest::newRow("language") << QStringList { "--lang", "de" } << QString() << "de" << QString()
                              << false << QSize() << 1000;
    // Mixes both spellings of a value, as a separate argument and after an equals sign.
    QTest::newRow("screenshot, connected, French")
        << QStringList { "--screenshot", "out.png", "--connected", "--lang=fr" } << QString()
        << "fr"
        << "out.png" << true << QSize() << 1000;
    QTest::newRow("size") << QStringList { "--size", "1024x700" } << QString() << QString()
                          << QString() << false << QSize(1024, 700) << 1000;
    // Options meant for Qt must be passed over together with their values: neither "xcb" nor
    // "Modem" may count as a stray argument, which would make the outcome Invalid. Only the
    // language and --connected leave a trace in the options.
    QTest::newRow("Qt's own options around ours")
        << QStringList { "-platform", "xcb", "--lang", "fr", "-style=Fusion", "-reverse",
               "--qwindowtitle", "Modem", "--connected" }
        << QString() << "fr" << QString() << true << QSize() << 1000;
    // Zero is the lowest step tried and is accepted; refuses_data() has -5 refused.
    QTest::newRow("instant steps") << QStringList { "--step-interval", "0" } << QString()
                                   << QString() << QString() << false << QSize() << 0;
}

void tst_HostOptions::minimized()
{
    HostOptions options;
    QString message;
    QCOMPARE(HostOptions::parse({ "dialharbor" }, options, message), HostOptions::Outcome::Run);
    // Checked before the second parse into the same object, so that the true value below can only
    // come from --minimized.
    QVERIFY(!options.minimized);
    QCOMPARE(HostOptions::parse({ "dialharbor", "--minimized" }, options, message),
        HostOptions::Outcome::Run);
    QVERIFY(options.minimized);
    QCOMPARE(HostOptions::parse({ "dialharbor", "--help" }, options, message),
        HostOptions::Outcome::Exit);
    QVERIFY(message.contains(QStringLiteral("--minimized")));
}

void tst_HostOptions::parse()
{
    QFETCH(QStringList, arguments);
    arguments.prepend(QStringLiteral("dialharbor"));
    HostOptions options;
    QString message;

    QCOMPARE(HostOptions::parse(arguments, options, message), HostOptions::Outcome::Run);

    // QTEST compares with the named column of the current row, so the expected values need no
    // QFETCH.
    QTEST(options.pluginPath, "pluginPath");
    QTEST(options.language, "language");
    QTEST(options.screenshotFile, "screenshot");
    QTEST(options.startConnected, "connected");
    QTEST(options.windowSize, "size");
    QTEST(options.stepInterval, "stepInterval");
}

void tst_HostOptions::modemAndAccessPoint()
{
    HostOptions options;
    QString message;
    QCOMPARE(HostOptions::parse({ QStringLiteral("dialharbor"), QStringLiteral("--modem"),
                                    QStringLiteral("system"), QStringLiteral("--apn"),
                                    QStringLiteral("web.operator-1.example") },
                 options, message),
        HostOptions::Outcome::Run);
    // An access point name may hold inner dots, digits and a hyphen; refuses_data() has the forms
    // that are turned down, such as a dot at the end.
    QCOMPARE(options.modem, QStringLiteral("system"));
    QCOMPARE(options.apn, QStringLiteral("web.operator-1.example"));
}

void tst_HostOptions::pageOfEveryModule_data()
{
    QTest::addColumn<QString>("page");
    // The page name is the row's tag as well as its value, so a failure names the page.
    for (const char* page : { "sms", "phonebook", "charge", "settings" })
        QTest::newRow(page) << QString::fromLatin1(page);
}

void tst_HostOptions::pageOfEveryModule()
{
    QFETCH(QString, page);
    HostOptions options;
    QString message;
    QCOMPARE(HostOptions::parse({ QStringLiteral("dialharbor"), QStringLiteral("--page"), page },
                 options, message),
        HostOptions::Outcome::Run);
    QCOMPARE(options.page, page);
}

void tst_HostOptions::refuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<HostOptions::Outcome>("outcome");
    // Text that the message has to contain: often the refused value itself, otherwise a word of
    // the explanation.
    QTest::addColumn<QString>("mentions");

    QTest::newRow("unknown language")
        << QStringList { "--lang", "xx" } << HostOptions::Outcome::Invalid << "xx";
    QTest::newRow("language without value")
        << QStringList { "--lang" } << HostOptions::Outcome::Invalid << "lang";
    // Well formed, but a width of 0 is no usable size.
    QTest::newRow("zero size") << QStringList { "--size", "0x480" } << HostOptions::Outcome::Invalid
                               << "0x480";
    QTest::newRow("size without height")
        << QStringList { "--size", "800" } << HostOptions::Outcome::Invalid << "800";
    // The value starts with a dash like an option, yet the message has to name it in full.
    QTest::newRow("negative step")
        << QStringList { "--step-interval", "-5" } << HostOptions::Outcome::Invalid << "-5";
    QTest::newRow("step not a number")
        << QStringList { "--step-interval", "fast" } << HostOptions::Outcome::Invalid << "fast";
    QTest::newRow("unknown page") << QStringList { "--page", "inbox" }
                                  << HostOptions::Outcome::Invalid << "inbox";
    QTest::newRow("unknown modem")
        << QStringList { "--modem", "real" } << HostOptions::Outcome::Invalid << "real";
    QTest::newRow("access point name with a space")
        << QStringList { "--apn", "my apn" } << HostOptions::Outcome::Invalid << "spaces";
    QTest::newRow("access point name ending in a dot")
        << QStringList { "--apn", "internet." } << HostOptions::Outcome::Invalid << "dots";
    // 65 letters must be refused, with the number 64 in the message.
    QTest::newRow("access point name too long")
        << QStringList { "--apn", QString(65, QLatin1Char('a')) } << HostOptions::Outcome::Invalid
        << "64";
    QTest::newRow("empty access point name")
        << QStringList { "--apn", "" } << HostOptions::Outcome::Invalid << "access point";
    QTest::newRow("unknown option")
        << QStringList { "--turbo" } << HostOptions::Outcome::Invalid << "turbo";
    QTest::newRow("stray argument")
        << QStringList { "shot.png" } << HostOptions::Outcome::Invalid << "shot.png";
    // An empty file name is an error and must not pass for a run without a screenshot. The next
    // row checks the same for the spelling with an equals sign.
    QTest::newRow("empty screenshot file")
        << QStringList { "--screenshot", "" } << HostOptions::Outcome::Invalid << "screenshot";
    QTest::newRow("empty screenshot file with =")
        << QStringList { "--screenshot=" } << HostOptions::Outcome::Invalid << "screenshot";
    // The longer help includes Qt's own options; helpListsEveryOption() checks that plain --help
    // leaves this one out.
    QTest::newRow("help, all of it")
        << QStringList { "--help-all" } << HostOptions::Outcome::Exit << "-platform <value>";
    QTest::newRow("help") << QStringList { "--help" } << HostOptions::Outcome::Exit
                          << "--screenshot <file>";
}

void tst_HostOptions::refuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(HostOptions::Outcome, outcome);
    QFETCH(QString, mentions);
    arguments.prepend(QStringLiteral("dialharbor"));
    HostOptions options;
    QString message;

    QCOMPARE(HostOptions::parse(arguments, options, message), outcome);
    // Prints the whole message on failure, since the missing text alone would not show what was
    // said instead.
    QVERIFY2(message.contains(mentions), qPrintable(message));
}

void tst_HostOptions::helpListsEveryOption()
{
    HostOptions options;
    QString help;
    // Started by its full path, the program must still show its bare name in the usage line.
    QCOMPARE(HostOptions::parse({ QStringLiteral("/usr/bin/dialharbor"), QStringLiteral("--help") },
                 options, help),
        HostOptions::Outcome::Exit);
    QVERIFY2(help.startsWith(QStringLiteral("Usage: dialharbor [options]\n")), qPrintable(help));
    const QList<QCommandLineOption> table = HostOptions::commandLineOptions();
    // Keeps the loop from passing on an empty or shortened table. A new option needs no change
    // here, as the loop picks it up from the table.
    QVERIFY(table.size() >= 9);
    for (const QCommandLineOption& option : table) {
        // The last name of an option is taken for its long one, so an option that lists a short
        // name last would be searched for with two dashes and fail here.
        QVERIFY2(help.contains(QStringLiteral("--") + option.names().constLast()),
            qPrintable(option.names().constLast()));
        QVERIFY2(help.contains(option.description()), qPrintable(option.description()));
    }
    // This text is also part of "--platform", so neither spelling may appear.
    QVERIFY(!help.contains(QStringLiteral("-platform")));
}

void tst_HostOptions::offscreenOnlyForAScreenshotWithoutPlatform_data()
{
    QTest::addColumn<QStringList>("arguments");
    // An empty value leaves the variable unset for the row.
    QTest::addColumn<QByteArray>("platformVariable");
    QTest::addColumn<bool>("offscreen");

    QTest::newRow("screenshot") << QStringList { "--screenshot", "a.png" } << QByteArray() << true;
    QTest::newRow("screenshot with =")
        << QStringList { "--lang", "de", "--screenshot=a.png" } << QByteArray() << true;
    QTest::newRow("window") << QStringList { "--lang", "de" } << QByteArray() << false;
    // A platform named on the command line wins over the screenshot. The next row has the same
    // with the options swapped and two dashes.
    QTest::newRow("platform argument")
        << QStringList { "-platform", "xcb", "--screenshot", "a.png" } << QByteArray() << false;
    QTest::newRow("platform argument, long") << QStringList { "--screenshot", "a.png", "--platform",
        "minimal" } << QByteArray() << false;
    QTest::newRow("platform variable")
        << QStringList { "--screenshot", "a.png" } << QByteArray("xcb") << false;
}

void tst_HostOptions::offscreenOnlyForAScreenshotWithoutPlatform()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, platformVariable);
    QFETCH(bool, offscreen);
    // init() has removed the variable, so it exists here only for a row that sets it.
    if (!platformVariable.isEmpty())
        qputenv("QT_QPA_PLATFORM", platformVariable);

    arguments.prepend(QStringLiteral("dialharbor"));
    // Owns the encoded bytes that argv points into. toLocal8Bit() returns a temporary, so without
    // this the pointers would dangle before the call.
    std::vector<QByteArray> storage;
    for (const QString& argument : arguments)
        storage.push_back(argument.toLocal8Bit());
    std::vector<const char*> argv;
    for (const QByteArray& argument : storage)
        argv.push_back(argument.constData());

    // The count includes the program name: the row "window" passes 3. No null pointer closes the
    // array.
    QCOMPARE(HostOptions::needsOffscreenPlatform(int(argv.size()), argv.data()), offscreen);
}

// The class is declared in this source file, so its moc output has to be included below, or the
// link would lack its meta-object.
QTEST_MAIN(tst_HostOptions)
#include "tst_HostOptions.moc"
