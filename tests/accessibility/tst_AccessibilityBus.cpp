/*
 * Starts the built program as a child process on a private desktop and checks what its
 * accessibility tree and its windows show. initTestCase adds to m_environment as it goes and
 * starts the bus, the window manager, the accessibility launcher and the host in that order,
 * because a child sees the variables as they stand when it starts. The tests then read and press
 * through probe(), which runs a Python script, and type through key(), which runs xdotool. They
 * share one host, so the state that one test leaves is where the next begins. Expected texts come
 * from the German table, matching the language the host is started in.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>
#include <vector>

// bin/dialharbor under a real X server with a window manager, read and worked through the
// desktop's accessibility bus as a screen reader does, and then with the keyboard alone. The
// test starts its own session bus, the accessibility bus with its registry, and openbox: Qt
// registers with the registry only once a window manager has activated its window.
class tst_AccessibilityBus : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    // Qt Test runs these in the order of declaration, and the order matters: the first expects a
    // disconnected host, and the second disconnects again for the keyboard pass.
    void buttonsAreFoundByRoleAndName();
    void connectAndHelpThroughTheirActions();
    void keyboardAlone();

private:
    // The process returned stays owned by m_processes; null means that it did not start within ten
    // seconds.
    QProcess* startProcess(const QString& program, const QStringList& arguments);
    // The probe's lines, or "<exit N>" when it did not find what it was asked for.
    QStringList probe(const QString& command, const QString& argument = QString());
    // Key presses through the X server, after activating the window; keys separated by blanks.
    bool key(const QString& keys);
    QString shipped(const char* context, const char* key) const;

    // Holds the bus socket, the runtime folder and the configuration. Declared first, it is
    // removed after the other members are gone.
    QTemporaryDir m_dir;
    QProcessEnvironment m_environment;
    // In the order of starting; cleanupTestCase stops them in reverse.
    std::vector<std::unique_ptr<QProcess>> m_processes;
    QProcess* m_host = nullptr;
    QString m_window;
    QTranslator m_table;
};

QProcess* tst_AccessibilityBus::startProcess(const QString& program, const QStringList& arguments)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(m_environment);
    // Errors of the children appear in the test's own output, while their standard output stays
    // readable here: the bus address arrives that way.
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(program, arguments);
    if (!process->waitForStarted(10000))
        return nullptr;
    // The vector holds pointers, so a QProcess keeps its address when the vector grows and
    // pointers handed out earlier stay valid.
    m_processes.push_back(std::move(process));
    return m_processes.back().get();
}

void tst_AccessibilityBus::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "runs under xvfb-run");
    QVERIFY(m_table.load(QStringLiteral(TRANSLATIONS_DIR "/dialharbor_de.qm")));
    const QString runtime = m_dir.filePath(QStringLiteral("run"));
    QVERIFY(QDir().mkpath(runtime));
    // The runtime folder has to belong to its owner alone, as the XDG base directory rules demand.
    QVERIFY(QFile::setPermissions(
        runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

    m_environment = QProcessEnvironment::systemEnvironment();
    // Taken over from the desktop that runs the test, these could lead the children to its buses
    // or to Wayland, or switch accessibility off.
    for (const char* name : { "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "NO_AT_BRIDGE",
             "QT_ACCESSIBILITY", "WAYLAND_DISPLAY" })
        m_environment.remove(QLatin1String(name));
    m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    m_environment.insert(
        QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Qt otherwise turns its accessibility bridge on when the desktop reports that assistive
    // technology is in use, which nothing does here.
    m_environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));

    // With --nofork the daemon stays this child, so that terminate() reaches it. The address it
    // prints is the signal that others can connect, and it must be in m_environment before they
    // start.
    QProcess* bus = startProcess(QStringLiteral(DBUS_DAEMON_COMMAND),
        { QStringLiteral("--session"), QStringLiteral("--nofork"),
            QStringLiteral("--print-address"),
            QStringLiteral("--address=unix:path=") + m_dir.filePath(QStringLiteral("bus")) });
    QVERIFY(bus);
    QTRY_VERIFY_WITH_TIMEOUT(bus->canReadLine(), 10000);
    m_environment.insert(
        QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromUtf8(bus->readLine()).trimmed());

    // A window mapped while the window manager is still starting may never be managed.
    const QString managing = m_dir.filePath(QStringLiteral("managing"));
    // Openbox runs the --startup command itself, so the file that touch creates shows that it has
    // come up.
    QVERIFY(startProcess(QStringLiteral(OPENBOX_COMMAND),
        { QStringLiteral("--startup"), QStringLiteral("touch ") + managing }));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(managing), 20000);
    QVERIFY(startProcess(
        QStringLiteral(AT_SPI_BUS_LAUNCHER_COMMAND), { QStringLiteral("--launch-immediately") }));
    m_host = startProcess(QStringLiteral(DIALHARBOR_EXECUTABLE),
        // The demo chosen: in Auto it would say that it stands in, and ask before connecting.
        { QStringLiteral("--lang"), QStringLiteral("de"), QStringLiteral("--step-interval"),
            QStringLiteral("300"), QStringLiteral("--modem"), QStringLiteral("simulated") });
    QVERIFY(m_host);

    // xdotool waits with --sync until the host has a visible window. It prints one window id on a
    // line, and the first is kept for key().
    QProcess search;
    search.setProcessEnvironment(m_environment);
    search.start(QStringLiteral(XDOTOOL_COMMAND),
        { QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
            QStringLiteral("--pid"), QString::number(m_host->processId()) });
    QVERIFY(search.waitForFinished(60000));
    m_window = QString::fromUtf8(search.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0);
    QVERIFY(!m_window.isEmpty());
    // The host is ready once its six buttons can be read. Until then a failing probe gives a
    // single marker line, so its size is 1 and the wait goes on.
    QTRY_COMPARE_WITH_TIMEOUT(probe(QStringLiteral("buttons")).size(), 6, 60000);
}

void tst_AccessibilityBus::cleanupTestCase()
{
    // The host first, while the buses it talks to are still there.
    for (auto it = m_processes.rbegin(); it != m_processes.rend(); ++it) {
        (*it)->terminate();
        // A process that ignores the polite request for five seconds is killed, so that the run
        // cannot hang here.
        if (!(*it)->waitForFinished(5000)) {
            (*it)->kill();
            (*it)->waitForFinished();
        }
    }
    m_processes.clear();
}

// Runs the script afresh for each question and tells it the host by its process id. Failures come
// back as a marker in the list, so a comparison fails with a readable text and a retrying one
// simply asks again.
QStringList tst_AccessibilityBus::probe(const QString& command, const QString& argument)
{
    QProcess probe;
    probe.setProcessEnvironment(m_environment);
    QStringList arguments { QStringLiteral(PROBE_SCRIPT), QString::number(m_host->processId()),
        command };
    if (!argument.isEmpty())
        arguments.append(argument);
    probe.start(QStringLiteral(PYTHON_COMMAND), arguments);
    if (!probe.waitForFinished(30000)) {
        probe.kill();
        probe.waitForFinished();
        return { QStringLiteral("<timeout>") };
    }
    if (probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return { QStringLiteral("<exit %1>").arg(probe.exitCode()) };
    // Dropping empty parts removes the one after the last line break. A command that succeeds
    // without output, such as "press", therefore gives an empty list.
    return QString::fromUtf8(probe.readAllStandardOutput())
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool tst_AccessibilityBus::key(const QString& keys)
{
    QProcess xdotool;
    xdotool.setProcessEnvironment(m_environment);
    // The window is activated first and --sync waits for that, or the keys could go elsewhere.
    // "alt+h Return" becomes two arguments, pressed one after the other with a delay of 120 ms.
    xdotool.start(QStringLiteral(XDOTOOL_COMMAND),
        QStringList { QStringLiteral("windowactivate"), QStringLiteral("--sync"), m_window,
            QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("120") }
            + keys.split(QLatin1Char(' ')));
    return xdotool.waitForFinished(30000) && xdotool.exitCode() == 0;
}

QString tst_AccessibilityBus::shipped(const char* context, const char* key) const
{
    const QString text = m_table.translate(context, key);
    // The marker names the key, so a text missing from the table shows up in the failed comparison
    // and never matches by being empty.
    return text.isEmpty() ? QStringLiteral("<no %1>").arg(QLatin1String(key)) : text;
}

void tst_AccessibilityBus::buttonsAreFoundByRoleAndName()
{
    // The order counts as well: the list is compared as a whole, from the connect button down to
    // help.
    const QStringList expected { shipped("ZelnorMainPanelPlugin", "IDS_MODULE_NAME_CONNECT"),
        shipped("SMSUIPlugin", "IDS_PLUGIN_NAME"), shipped("AddrBookUIPlugin", "IDS_PLUGIN_NAME"),
        shipped("WebKitPlugin", "IDS_PLUGIN_NAME"), shipped("SettingUIPlugin", "IDS_PLUGIN_NAME"),
        shipped("ZelnorMainPanelPlugin", "IDS_MODULE_NAME_HELP") };
    QCOMPARE(probe(QStringLiteral("buttons")), expected);
    QCOMPARE(probe(QStringLiteral("logo")), QStringList { QStringLiteral("Example Mobile 3G") });
    QCOMPARE(probe(QStringLiteral("indicator")),
        QStringList { shipped("ConnectionIndicator", "Disconnected") });
}

void tst_AccessibilityBus::connectAndHelpThroughTheirActions()
{
    const QString connect = shipped("ZelnorMainPanelPlugin", "IDS_MODULE_NAME_CONNECT");
    const QString disconnect = shipped("ZelnorMainPanelPlugin", "IDS_MODULE_NAME_DISCONNECT");
    QCOMPARE(probe(QStringLiteral("press"), connect), QStringList());
    // The first button changes its name with the state. value(0) gives an empty string for an
    // empty list, so the wait goes on instead of failing.
    QTRY_COMPARE_WITH_TIMEOUT(probe(QStringLiteral("buttons")).value(0), disconnect, 20000);
    const QString connected = probe(QStringLiteral("indicator")).value(0);
    // What follows the comma varies with the connection, so the template is cut there: "Connected,
    // %1" leaves "Connected", in the table's language.
    QVERIFY2(connected.startsWith(
                 shipped("ConnectionIndicator", "Connected, %1").section(QLatin1Char(','), 0, 0)),
        qPrintable(connected));

    const QString help = shipped("ZelnorMainPanelPlugin", "IDS_MODULE_NAME_HELP");
    QCOMPARE(probe(QStringLiteral("press"), help), QStringList());
    QStringList entries;
    for (const char* id : { "IDS_MENU_HELPTOPICS", "IDS_MENU_3GHOMESITE",
             "IDS_MENU_ONLINESALESOFFICE", "IDS_TREE_CHECKNOW", "IDS_TREE_SETTINGS" })
        entries.append(shipped("LanguageChangePlugin", id));
    QTRY_COMPARE_WITH_TIMEOUT(probe(QStringLiteral("popup"), help), entries, 20000);
    QVERIFY(key(QStringLiteral("Escape")));
    // Once Escape has closed the menu the probe finds no popup and ends with 1.
    QTRY_COMPARE_WITH_TIMEOUT(
        probe(QStringLiteral("popup"), help), QStringList { QStringLiteral("<exit 1>") }, 20000);

    // Back to where the keyboard pass starts.
    QCOMPARE(probe(QStringLiteral("press"), disconnect), QStringList());
    QTRY_COMPARE_WITH_TIMEOUT(probe(QStringLiteral("buttons")).value(0), connect, 20000);
}

// Real key events through the X server: connect, switch modules, open a help entry.
void tst_AccessibilityBus::keyboardAlone()
{
    const QString connect = shipped("ZelnorMainPanelPlugin", "IDS_MODULE_NAME_CONNECT");
    const QString disconnect = shipped("ZelnorMainPanelPlugin", "IDS_MODULE_NAME_DISCONNECT");
    QVERIFY(key(QStringLiteral("ctrl+Return")));
    QTRY_COMPARE_WITH_TIMEOUT(probe(QStringLiteral("buttons")).value(0), disconnect, 20000);

    // The shortcut switches to the address book, and its button becomes the checked one.
    QVERIFY(key(QStringLiteral("alt+2")));
    QTRY_COMPARE_WITH_TIMEOUT(probe(QStringLiteral("checked")),
        QStringList { shipped("AddrBookUIPlugin", "IDS_PLUGIN_NAME") }, 20000);
    // The state shows on the module's page too.
    QVERIFY(
        probe(QStringLiteral("indicator"))
            .value(0)
            .startsWith(
                shipped("ConnectionIndicator", "Connected, %1").section(QLatin1Char(','), 0, 0)));
    QVERIFY(key(QStringLiteral("alt+Home")));
    QTRY_COMPARE_WITH_TIMEOUT(
        probe(QStringLiteral("checked")), QStringList { shipped("MainWindow", "Home") }, 20000);

    // The same keys that connected now disconnect, this time from the home page.
    QVERIFY(key(QStringLiteral("ctrl+Return")));
    QTRY_COMPARE_WITH_TIMEOUT(probe(QStringLiteral("buttons")).value(0), connect, 20000);

    // The Help menu by its mnemonic, its first entry by Return: the help topics open.
    QVERIFY(key(QStringLiteral("alt+h Return")));
    const QString topics = shipped("LanguageChangePlugin", "IDS_MENU_HELPTOPICS");
    // The probe gives a window as its role, a tab and its title.
    QTRY_VERIFY_WITH_TIMEOUT(
        probe(QStringLiteral("windows")).contains(QStringLiteral("dialog\t") + topics), 20000);
}

// The test needs no GUI application of its own; the window under test belongs to the child
// process.
QTEST_GUILESS_MAIN(tst_AccessibilityBus)
#include "tst_AccessibilityBus.moc"
