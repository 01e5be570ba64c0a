#include "BusDaemon.h"

#include <QDeadlineTimer>
#include <QFile>

#include <signal.h>

namespace {

const char* const Config
    = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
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

} // namespace

BusDaemon::BusDaemon()
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary directory");
        return;
    }
    QFile config(filePath(QStringLiteral("bus.conf")));
    if (!config.open(QIODevice::WriteOnly)) {
        m_error = config.errorString();
        return;
    }
    config.write(QString::fromLatin1(Config).arg(m_dir.path()).toUtf8());
    config.close();

    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Left over after a crash, the daemon would hold ctest's output pipe open.
    m_process.start(QStringLiteral("setpriv"),
        { QStringLiteral("--pdeathsig"), QStringLiteral("KILL"), QStringLiteral("--"),
            QStringLiteral("dbus-daemon"), QStringLiteral("--config-file=") + config.fileName(),
            QStringLiteral("--nofork"), QStringLiteral("--print-address=1") });
    if (!m_process.waitForStarted(10000)) {
        m_error = QStringLiteral("dbus-daemon does not start: ") + m_process.errorString();
        return;
    }
    QDeadlineTimer deadline(10000);
    while (!m_process.canReadLine() && !deadline.hasExpired())
        m_process.waitForReadyRead(100);
    m_address = QString::fromUtf8(m_process.readLine()).trimmed();
    if (m_address.isEmpty()) {
        m_error = QStringLiteral("dbus-daemon gave no address");
        return;
    }
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_address.toUtf8());
}

BusDaemon::~BusDaemon()
{
    resume();
    m_process.terminate();
    if (!m_process.waitForFinished(5000))
        m_process.kill();
    m_process.waitForFinished(5000);
}

void BusDaemon::pause()
{
    if (m_process.state() == QProcess::Running)
        ::kill(pid_t(m_process.processId()), SIGSTOP);
}

void BusDaemon::resume()
{
    if (m_process.state() == QProcess::Running)
        ::kill(pid_t(m_process.processId()), SIGCONT);
}
