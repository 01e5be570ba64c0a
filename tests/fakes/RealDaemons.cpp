/*
 * Runs a private bus, ModemManager, NetworkManager and a simulated modem as child processes, and
 * talks to the daemons with blocking D-Bus calls over one named connection. The constructor has to
 * succeed first, because the other methods need its bus address and temporary folder. The modem
 * and ModemManager may start in either order: the one that comes second calls giveModem(), which
 * hands the modem's port over. The simulator is steered and observed through files and a local
 * socket in the folder, and m_runs tells its runs apart.
 */
#include "RealDaemons.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QThread>

namespace {

const QString ModemManagerName = QStringLiteral("org.freedesktop.ModemManager1");
const QString ModemManagerPath = QStringLiteral("/org/freedesktop/ModemManager1");
const QString NetworkManagerName = QStringLiteral("org.freedesktop.NetworkManager");
// A name of its own keeps this connection apart from QDBusConnection::systemBus(), so the
// destructor can close it without closing the shared one.
const QString BusConnectionName = QStringLiteral("realdaemons");
const QString Python = QStringLiteral("/usr/bin/python3");
// How long a process may take to start, or a daemon to be there on the bus: far more than they
// need, for a machine under load.
constexpr int StartTimeout = 20000;

// Mobile broadband only: no DHCP client, no resolver, no connectivity check, no profile made by
// itself, no polkit; its profiles in the test's folder.
const char* const NetworkManagerConfig = R"([main]
plugins=keyfile
auth-polkit=false
dhcp=internal
dns=none
rc-manager=unmanaged
no-auto-default=*

[keyfile]
path=%1

[connectivity]
enabled=false

[logging]
level=INFO
)";

// Runs inside the new namespaces: NetworkManager sees only its own links, and keeps its state in
// the test's folder ($1).
const char* const NetworkManagerStart
    = "mount -t sysfs sysfs /sys && mount -t tmpfs tmpfs /run"
      " && mount --bind \"$1/lib\" /var/lib/NetworkManager"
      " && exec NetworkManager --debug --config=\"$1/NetworkManager.conf\""
      " --config-dir=\"$1/conf.d\" --system-config-dir=\"$1/conf.d\""
      " --pid-file=/run/NetworkManager.pid";

// unshare makes every mount of the new namespace private first. Under a chroot, whose root is no
// mount point, it cannot; there the mounts are left as they are, but only where the chroot's own
// mounts show that nothing propagates back to the host.
const char* const NetworkManagerNamespace
    = "if unshare --mount true 2>/dev/null; then propagation=private;"
      " elif grep -qs ' /proc [^-]* shared:' /proc/self/mountinfo; then"
      " echo 'real daemons: the test mounts cannot be kept apart from the host' >&2; exit 1;"
      " else propagation=unchanged; fi;"
      " exec unshare --net --mount --propagation \"$propagation\" -- sh -c \"$0\" sh \"$1\"";

// Every process the harness starts gets SIGKILL when the test process ends, however it ends.
QStringList diesWithTheTest(const QString& program, const QStringList& arguments)
{
    // These are arguments for setpriv, which sets the signal and then replaces itself with
    // program, so the process that QProcess watches is the program itself. The "--" keeps the
    // program's own options from being read as setpriv's.
    return QStringList { QStringLiteral("--pdeathsig"), QStringLiteral("KILL"),
        QStringLiteral("--"), program }
    + arguments;
}

// SIGTERM comes first so that a daemon can shut down in order, SIGKILL after five seconds. The
// call can block for about ten seconds, and does nothing for a process that was not started.
void stopProcess(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

// Turns the reply of a blocking call into success or failure. A D-Bus error, such as a timeout or
// an unknown service, is logged with its name and text, so callers need not report it again.
bool answered(const QDBusMessage& reply)
{
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    qWarning(
        "real daemons: %s: %s", qPrintable(reply.errorName()), qPrintable(reply.errorMessage()));
    return false;
}

} // namespace

// m_daemon is declared before m_address in the class, so the daemon exists by the time its address
// is read. Swapping the two members would break this.
RealDaemons::RealDaemons()
    : m_daemon(std::make_unique<BusDaemon>(BusDaemon::Type::System))
    , m_address(m_daemon->address())
{
    m_error = m_daemon->error();
    if (m_error.isEmpty() && !m_dir.isValid())
        m_error = QStringLiteral("no temporary directory");
    if (!m_error.isEmpty())
        return;
    // Reached only when the bus runs, so after an earlier error the environment is still as it
    // was.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_address.toUtf8());
    if (!connection().isConnected())
        m_error = QStringLiteral("cannot connect to ") + m_address;
}

RealDaemons::~RealDaemons()
{
    // The connection must still be open here, since stop() asks the bus through it whether the
    // names are gone. The bus daemon and the folder are members and go after this body.
    stopAll();
    QDBusConnection::disconnectFromBus(BusConnectionName);
}

QDBusConnection RealDaemons::connection() const
{
    // For a name that is already connected, connectToBus() returns the existing connection, so
    // every call after the first shares it until the destructor disconnects.
    return QDBusConnection::connectToBus(m_address, BusConnectionName);
}

QString RealDaemons::path(const QString& name) const
{
    return m_dir.filePath(name);
}

QProcess& RealDaemons::process(Service service)
{
    return service == Service::NetworkManager ? m_networkManager : m_modemManager;
}

bool RealDaemons::isRunning(Service service) const
{
    // process() hands out a reference that can be changed, which a const method cannot use, so the
    // choice is made again here.
    const QProcess& daemon = service == Service::NetworkManager ? m_networkManager : m_modemManager;
    return daemon.state() == QProcess::Running;
}

bool RealDaemons::startModem(const QJsonObject& scenario)
{
    // A simulator that still runs is replaced, so each call begins with a new process, port and
    // scenario.
    stopProcess(m_modem);
    // Raised before the port is named, so no two runs of this object share a port or profile name.
    // In process 4711 the second start gives the port "abstract:dialharbor-4711-2" and, in
    // giveModem(), the profile "dialharbor2".
    ++m_runs;
    // Abstract sockets are shared by every process outside a network namespace: the name says
    // whose it is.
    m_port = QStringLiteral("abstract:dialharbor-%1-%2")
                 .arg(QCoreApplication::applicationPid())
                 .arg(m_runs);
    QFile file(path(QStringLiteral("scenario.json")));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(scenario).toJson());
    // Closing writes out the buffer, which has to happen before the simulator opens the file by
    // its name.
    file.close();
    // What an earlier run left has to go before the start. An old "ready" file would end the wait
    // below too soon, and old log lines would count as this run's commands and messages.
    QFile::remove(path(QStringLiteral("at.log")));
    QFile::remove(path(QStringLiteral("control")));
    QFile::remove(path(QStringLiteral("ready")));

    m_modem.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_modem.setStandardOutputFile(QProcess::nullDevice());
    m_modem.start(QStringLiteral("setpriv"),
        diesWithTheTest(Python,
            { QStringLiteral(AT_MODEM_SCRIPT), QStringLiteral("--port"), m_port,
                QStringLiteral("--scenario"), file.fileName(), QStringLiteral("--log"),
                path(QStringLiteral("at.log")), QStringLiteral("--control"),
                path(QStringLiteral("control")), QStringLiteral("--ready"),
                path(QStringLiteral("ready")) }));
    if (!m_modem.waitForStarted(StartTimeout))
        return false;
    QDeadlineTimer deadline(StartTimeout);
    while (!QFile::exists(path(QStringLiteral("ready")))) {
        if (deadline.hasExpired() || m_modem.state() == QProcess::NotRunning) {
            qWarning("real daemons: the simulated modem did not start");
            return false;
        }
        QThread::msleep(10);
    }
    // A ModemManager that already runs gets the new port now; otherwise startModemManager() passes
    // it on later, and true means only that the simulator is ready.
    return !isRunning(Service::ModemManager) || giveModem();
}

bool RealDaemons::giveModem()
{
    // The Test interface is there because startModemManager() passes --test-enable. The arguments
    // are the profile's id, the plugin to use and the list of ports, here just the simulator's.
    return answered(connection().call(
        QDBusMessage::createMethodCall(ModemManagerName, ModemManagerPath,
            QStringLiteral("org.freedesktop.ModemManager1.Test"), QStringLiteral("SetProfile"))
        << QStringLiteral("dialharbor%1").arg(m_runs) << QStringLiteral("generic")
        << QStringList { m_port }));
}

bool RealDaemons::start(Service service)
{
    // A running daemon is left alone and counts as success. To begin afresh, call stop() first.
    if (isRunning(service))
        return true;
    return service == Service::ModemManager ? startModemManager() : startNetworkManager();
}

bool RealDaemons::startModemManager()
{
    // This is a copy, so the session bus address set below reaches the daemon alone and the test
    // process keeps its own.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Its test mode runs on the session bus: the same private bus as everything else.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_address);
    m_modemManager.setProcessEnvironment(environment);
    m_modemManager.setProcessChannelMode(QProcess::MergedChannels);
    // Appending keeps the output of earlier starts, so printLogs() can still show it after a
    // restart within one test.
    m_modemManager.setStandardOutputFile(
        path(QStringLiteral("ModemManager.log")), QIODevice::Append);
    m_modemManager.start(QStringLiteral("setpriv"),
        diesWithTheTest(QStringLiteral("ModemManager"),
            { QStringLiteral("--test-session"), QStringLiteral("--test-enable"),
                QStringLiteral("--test-no-udev"), QStringLiteral("--test-no-suspend-resume"),
                QStringLiteral("--log-level=DEBUG") }));
    // waitForStarted() says only that setpriv was launched; the daemon counts as up once it owns
    // its bus name, and giveModem() cannot reach it before that. On failure the process is
    // stopped, so that a later start() does not take it for a running daemon.
    if (!m_modemManager.waitForStarted(StartTimeout) || !waitForName(ModemManagerName, true)) {
        qWarning("real daemons: ModemManager did not come up");
        stopProcess(m_modemManager);
        return false;
    }
    // With no simulator there is nothing to hand over, and the start has still succeeded.
    return m_modem.state() != QProcess::Running || giveModem();
}

// Two shells take part in the start. The outer one runs NetworkManagerNamespace with
// NetworkManagerStart as $0 and the folder as $1. Inside the new namespaces it passes its $0 to
// the inner shell as the script, where "sh" fills $0 and the folder is $1 again. Creating the
// namespaces and mounting need root's privileges.
bool RealDaemons::startNetworkManager()
{
    const QDir folder(path(QStringLiteral("NetworkManager")));
    // All three must exist before the start. "lib", for one, is the source of the bind mount, and
    // if that mount fails the && chain ends before NetworkManager runs.
    if (!folder.mkpath(QStringLiteral("lib")) || !folder.mkpath(QStringLiteral("conf.d"))
        || !folder.mkpath(QStringLiteral("connections")))
        return false;
    QFile config(folder.filePath(QStringLiteral("NetworkManager.conf")));
    if (!config.open(QIODevice::WriteOnly))
        return false;
    // %1 in the text becomes the "connections" folder, so the profiles land inside the tree that
    // stopAll() deletes.
    config.write(QString::fromLatin1(NetworkManagerConfig)
                     .arg(folder.filePath(QStringLiteral("connections")))
                     .toUtf8());
    config.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_address);
    m_networkManager.setProcessEnvironment(environment);
    m_networkManager.setProcessChannelMode(QProcess::MergedChannels);
    m_networkManager.setStandardOutputFile(
        path(QStringLiteral("NetworkManager.log")), QIODevice::Append);
    // sh, unshare and sh exec what follows: NetworkManager stays the process that setpriv marked.
    m_networkManager.start(QStringLiteral("setpriv"),
        diesWithTheTest(QStringLiteral("sh"),
            { QStringLiteral("-c"), QString::fromLatin1(NetworkManagerNamespace),
                QString::fromLatin1(NetworkManagerStart), folder.path() }));
    if (!m_networkManager.waitForStarted(StartTimeout) || !waitForName(NetworkManagerName, true)) {
        qWarning("real daemons: NetworkManager did not come up");
        stopProcess(m_networkManager);
        return false;
    }
    // It owns its name some milliseconds before its objects are there.
    const QDBusMessage listing = QDBusMessage::createMethodCall(NetworkManagerName,
        QStringLiteral("/org/freedesktop/NetworkManager/Settings"),
        QStringLiteral("org.freedesktop.NetworkManager.Settings"),
        QStringLiteral("ListConnections"));
    // The process start, the bus name and the settings each get 20 seconds of their own, so a
    // failing start can block for a minute or more.
    QDeadlineTimer deadline(StartTimeout);
    while (connection().call(listing).type() != QDBusMessage::ReplyMessage) {
        if (deadline.hasExpired()) {
            qWarning("real daemons: NetworkManager has no settings");
            stopProcess(m_networkManager);
            return false;
        }
        QThread::msleep(20);
    }
    return true;
}

void RealDaemons::stop(Service service)
{
    // After the process has ended, the wait lets the bus drop its name. Otherwise the next start()
    // could see the old owner's name and take the new daemon for ready.
    stopProcess(process(service));
    waitForName(service == Service::NetworkManager ? NetworkManagerName : ModemManagerName, false);
}

void RealDaemons::stopAll()
{
    stop(Service::NetworkManager);
    stop(Service::ModemManager);
    stopProcess(m_modem);
    // Deleted last, when NetworkManager can no longer write there. The log files lie beside this
    // folder, not in it, so printLogs() still finds them.
    QDir(path(QStringLiteral("NetworkManager"))).removeRecursively();
}

bool RealDaemons::waitForName(const QString& name, bool present)
{
    QDBusConnectionInterface* bus = connection().interface();
    QDeadlineTimer deadline(StartTimeout);
    while (!deadline.hasExpired()) {
        // With present set this waits for the name to appear, without it for the name to go. A
        // query that fails gives false, which reads as absent.
        if (bus && bus->isServiceRegistered(name).value() == present)
            return true;
        QThread::msleep(20);
    }
    return false;
}

QString RealDaemons::waitForModem(int timeout)
{
    QDeadlineTimer deadline(timeout);
    // The deadline is checked only after a query, so a timeout of 0 still asks once.
    // modemProperty() relies on that to look without waiting.
    for (;;) {
        const QDBusMessage reply
            = connection().call(QDBusMessage::createMethodCall(ModemManagerName, ModemManagerPath,
                QStringLiteral("org.freedesktop.DBus.ObjectManager"),
                QStringLiteral("GetManagedObjects")));
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            // The argument maps object paths to interfaces with their properties. It must be
            // const, because beginMapEntry() on a non-const QDBusArgument is the overload for
            // writing. Each entry is read whole to keep the stream in step, and the first path is
            // the one returned.
            const QDBusArgument objects = reply.arguments().constFirst().value<QDBusArgument>();
            QString modem;
            objects.beginMap();
            while (!objects.atEnd()) {
                QDBusObjectPath path;
                QMap<QString, QVariantMap> interfaces;
                objects.beginMapEntry();
                objects >> path >> interfaces;
                objects.endMapEntry();
                if (modem.isEmpty())
                    modem = path.path();
            }
            objects.endMap();
            if (!modem.isEmpty())
                return modem;
        }
        if (deadline.hasExpired())
            return QString();
        QThread::msleep(100);
    }
}

// A missing modem, an unknown property and a failed call all give the same invalid QVariant, so
// callers cannot tell them apart.
QVariant RealDaemons::modemProperty(const QString& name)
{
    const QString modem = waitForModem(0);
    if (modem.isEmpty())
        return QVariant();
    const QDBusMessage reply = connection().call(
        QDBusMessage::createMethodCall(ModemManagerName, modem,
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"))
        << QStringLiteral("org.freedesktop.ModemManager1.Modem") << name);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return QVariant();
    // Get returns its value wrapped in a D-Bus variant, hence the two steps to reach it.
    return reply.arguments().constFirst().value<QDBusVariant>().variant();
}

bool RealDaemons::enableModem(bool enable)
{
    // Uses the default wait of 15 seconds, so this may directly follow startModem(), before
    // ModemManager has found the modem.
    const QString modem = waitForModem();
    return !modem.isEmpty()
        && answered(connection().call(
            QDBusMessage::createMethodCall(ModemManagerName, modem,
                QStringLiteral("org.freedesktop.ModemManager1.Modem"), QStringLiteral("Enable"))
            << enable));
}

bool RealDaemons::tellModem(const QJsonObject& request)
{
    QLocalSocket socket;
    socket.connectToServer(path(QStringLiteral("control")));
    if (!socket.waitForConnected(5000))
        return false;
    // Compact JSON has no line breaks of its own, so the one added here marks the end of the
    // request.
    socket.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    socket.flush();
    QDeadlineTimer deadline(5000);
    // The answer may arrive in pieces, so a complete line is what ends the wait. If none comes
    // within five seconds, the empty read below does not equal "ok" and the result is false.
    while (!socket.canReadLine() && !deadline.hasExpired())
        socket.waitForReadyRead(100);
    return socket.readLine().trimmed() == "ok";
}

QStringList RealDaemons::modemCommands() const
{
    QFile log(path(QStringLiteral("at.log")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    QStringList commands;
    while (!log.atEnd()) {
        const QString line = QString::fromUtf8(log.readLine()).trimmed();
        // The log holds both kinds of line: those starting with "sent " belong to sentMessages(),
        // the rest are commands.
        if (!line.startsWith(QLatin1String("sent ")))
            commands << line;
    }
    return commands;
}

QStringList RealDaemons::sentMessages() const
{
    QFile log(path(QStringLiteral("at.log")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    QStringList messages;
    while (!log.atEnd()) {
        const QByteArray line = log.readLine().trimmed();
        if (!line.startsWith("sent "))
            continue;
        // mid(5) drops the five characters of "sent ", leaving the JSON. The line sent {"to":
        // "123", "text": "Hi"} becomes "123: Hi"; JSON that cannot be parsed gives an empty object
        // and so just ": ".
        const QJsonObject sent = QJsonDocument::fromJson(line.mid(5)).object();
        messages << sent.value(QLatin1String("to")).toString() + QLatin1String(": ")
                + sent.value(QLatin1String("text")).toString();
    }
    return messages;
}

void RealDaemons::printLogs() const
{
    for (const QString& name : { QStringLiteral("ModemManager.log"),
             QStringLiteral("NetworkManager.log"), QStringLiteral("at.log") }) {
        QFile log(path(name));
        // A log that does not exist, such as that of a daemon never started, is passed over.
        if (!log.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = log.readAll();
        // Cut by bytes, so the first line shown may be incomplete.
        qWarning("--- the end of %s:\n%s", qPrintable(name), text.right(6000).constData());
    }
}
