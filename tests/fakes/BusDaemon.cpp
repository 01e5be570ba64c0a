/*
 * Runs a private dbus-daemon as a child process and starts python-dbusmock processes that talk to
 * it. The constructor does the whole start-up: it writes the configuration, launches the daemon
 * and reads the bus address from its standard output. A failure on the way is kept as text in
 * m_error, so callers look at error() before they use the address. Daemon and mocks are launched
 * through the same setpriv prefix, which has the kernel kill them when their parent dies.
 */
#include "BusDaemon.h"

#include <QDeadlineTimer>
#include <QFile>

#include <signal.h>

namespace {

// Debian's own, which has python-dbusmock.
const char* const Python = "/usr/bin/python3";
// With --pdeathsig it sets the signal the kernel sends to the program when its parent ends, which
// works even where no destructor runs.
const char* const DiesWithTheTest = "setpriv";

// A bus that answers to everyone.
const char* const DaemonConfig
    = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>%2</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_type="method_call"/>
    <allow send_type="signal"/>
    <allow send_type="method_return"/>
    <allow send_type="error"/>
    <allow receive_type="method_call"/>
    <allow receive_type="signal"/>
    <allow receive_type="method_return"/>
    <allow receive_type="error"/>
  </policy>
</busconfig>
)";

// The "--" ends setpriv's own options, so that those of the command, such as --nofork, reach the
// command.
QStringList diesWithTheTest(const QStringList& command)
{
    return QStringList { QStringLiteral("--pdeathsig"), QStringLiteral("KILL"),
        QStringLiteral("--") }
    + command;
}

} // namespace

BusDaemon::BusDaemon(Type type)
    : m_type(type)
{
    QFile config(m_dir.filePath(QStringLiteral("bus.conf")));
    if (!m_dir.isValid() || !config.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("no temporary directory");
        return;
    }
    // Both values go in with one arg() call, so a % in the folder's path is not taken for a
    // placeholder.
    config.write(
        QString::fromLatin1(DaemonConfig)
            .arg(m_dir.path(),
                type == Type::System ? QStringLiteral("system") : QStringLiteral("session"))
            .toUtf8());
    config.close();

    // Only errors are forwarded; standard output stays a pipe, because the address is read from
    // it.
    m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_daemon.start(QString::fromLatin1(DiesWithTheTest),
        diesWithTheTest(
            { QStringLiteral("dbus-daemon"), QStringLiteral("--config-file=") + config.fileName(),
                QStringLiteral("--nofork"), QStringLiteral("--print-address=1") }));
    if (!m_daemon.waitForStarted(10000)) {
        m_error = QStringLiteral("dbus-daemon does not start: ") + m_daemon.errorString();
        return;
    }
    // Output may arrive in pieces, so this waits for a whole line and not just for the first
    // bytes.
    QDeadlineTimer deadline(10000);
    while (!m_daemon.canReadLine() && !deadline.hasExpired())
        m_daemon.waitForReadyRead(100);
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    if (m_address.isEmpty())
        m_error = QStringLiteral("dbus-daemon gave no address");
}

BusDaemon::~BusDaemon()
{
    // A stopped process does not act on SIGTERM until it is continued.
    resume();
    m_daemon.terminate();
    if (!m_daemon.waitForFinished(5000))
        m_daemon.kill();
    m_daemon.waitForFinished(5000);
}

void BusDaemon::pause()
{
    // Without a running process processId() is 0, and kill() with 0 would signal the test's own
    // process group.
    if (m_daemon.state() == QProcess::Running)
        ::kill(pid_t(m_daemon.processId()), SIGSTOP);
}

void BusDaemon::resume()
{
    if (m_daemon.state() == QProcess::Running)
        ::kill(pid_t(m_daemon.processId()), SIGCONT);
}

void BusDaemon::startMock(QProcess& mock, const QStringList& arguments) const
{
    startMock(mock, m_type, m_address, arguments);
}

void BusDaemon::startMock(
    QProcess& mock, Type type, const QString& address, const QStringList& arguments)
{
    // The test's whole environment is kept, PATH included; just the address of the chosen bus is
    // replaced.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(type == Type::System ? QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS")
                                            : QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
        address);
    mock.setProcessEnvironment(environment);
    mock.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    mock.setStandardOutputFile(QProcess::nullDevice());
    mock.start(QString::fromLatin1(DiesWithTheTest),
        diesWithTheTest(QStringList { QString::fromLatin1(Python), QStringLiteral("-m"),
                            QStringLiteral("dbusmock") }
            + arguments));
}
