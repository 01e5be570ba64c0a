/*
 * Provides a session bus with mocks of the notification service and the tray watcher, and reads
 * back what programs sent them. The bus is a private daemon or the one the environment names. Each
 * mock is a process that records the calls it receives; calls() fetches that record over the bus,
 * and notifications() and trayItems() turn it into lists. The record lives in the mock, so read it
 * before stopping the mock.
 */
#include "SessionBus.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QThread>
#include <QtTest>

namespace {

const QString NotificationsName = QStringLiteral("org.freedesktop.Notifications");
const QString NotificationsPath = QStringLiteral("/org/freedesktop/Notifications");
const QString WatcherName = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString WatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString MockInterface = QStringLiteral("org.freedesktop.DBus.Mock");
const QString BusConnectionName = QStringLiteral("sessionbus");

// Qt unpacks simple types and string lists by itself but leaves a map such as the hints packed in
// a QDBusArgument. Both forms are accepted, so callers need not know which one arrived.
template <typename T>
T demarshalled(const QVariant& value)
{
    if (value.canConvert<QDBusArgument>())
        return qdbus_cast<T>(value.value<QDBusArgument>());
    return value.value<T>();
}

} // namespace

SessionBus::SessionBus(Daemon daemon)
{
    if (daemon == Daemon::Given) {
        m_address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    } else {
        m_daemon = std::make_unique<BusDaemon>(BusDaemon::Type::Session);
        m_error = m_daemon->error();
        m_address = m_daemon->address();
        if (m_error.isEmpty())
            qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
    }
    // The first error is kept, as each check runs only while m_error is empty. With Daemon::Given,
    // an unset variable is caught here.
    if (m_error.isEmpty() && m_address.isEmpty())
        m_error = QStringLiteral("no session bus was given");
    else if (m_error.isEmpty() && !connection().isConnected())
        m_error = QStringLiteral("cannot connect to ") + m_address;
}

SessionBus::~SessionBus()
{
    // Both mocks stop while the connection is open, because stopMock() uses it to see their names
    // go.
    stopNotifications();
    stopMock(m_trayWatcher, WatcherName);
    QDBusConnection::disconnectFromBus(BusConnectionName);
}

QDBusConnection SessionBus::connection() const
{
    return QDBusConnection::connectToBus(m_address, BusConnectionName);
}

bool SessionBus::startNotifications(const QStringList& capabilities)
{
    QStringList arguments { QStringLiteral("--template"), QStringLiteral("notification_daemon") };
    // Without a list the template keeps its own capabilities. The list "body", "actions" becomes
    // {"capabilities": "body actions"}; the names go into the JSON unescaped, so they must hold no
    // quotes or backslashes.
    if (!capabilities.isEmpty()) {
        arguments << QStringLiteral("--parameters")
                  << QStringLiteral("{\"capabilities\": \"%1\"}")
                         .arg(capabilities.join(QLatin1Char(' ')));
    }
    return startMock(m_notifications, NotificationsName, arguments);
}

void SessionBus::stopNotifications()
{
    stopMock(m_notifications, NotificationsName);
}

bool SessionBus::startTrayWatcher()
{
    // This mock starts bare, with only a name, path and interface. Its methods and properties are
    // added by the calls below, so a program under test should start after this returns.
    if (!startMock(m_trayWatcher, WatcherName, { WatcherName, WatcherPath, WatcherName }))
        return false;
    const auto mock = [this](const QString& method, const QVariantList& arguments) {
        QDBusMessage call
            = QDBusMessage::createMethodCall(WatcherName, WatcherPath, MockInterface, method);
        call.setArguments(arguments);
        return connection().call(call).type() == QDBusMessage::ReplyMessage;
    };
    // Stops at the first call that fails. The "s" declares one string argument, which trayItems()
    // reads back. IsStatusNotifierHostRegistered is true so that programs believe a tray is there
    // to show their icons.
    return mock(QStringLiteral("AddMethod"),
               { WatcherName, QStringLiteral("RegisterStatusNotifierItem"), QStringLiteral("s"),
                   QString(), QString() })
        && mock(QStringLiteral("AddMethod"),
            { WatcherName, QStringLiteral("RegisterStatusNotifierHost"), QStringLiteral("s"),
                QString(), QString() })
        && mock(QStringLiteral("AddProperties"),
            { WatcherName,
                QVariant::fromValue(
                    QVariantMap { { QStringLiteral("IsStatusNotifierHostRegistered"), true },
                        { QStringLiteral("ProtocolVersion"), 0 },
                        { QStringLiteral("RegisteredStatusNotifierItems"), QStringList() } }) });
}

QStringList SessionBus::trayItems()
{
    // Taken from the recorded calls, since nothing here updates the RegisteredStatusNotifierItems
    // property when an item registers. An item that registers twice is listed twice.
    QStringList items;
    for (const QVariantList& arguments :
        calls(WatcherName, WatcherPath, QStringLiteral("RegisterStatusNotifierItem")))
        items.append(arguments.value(0).toString());
    return items;
}

bool SessionBus::startMock(QProcess& mock, const QString& name, const QStringList& arguments)
{
    // A running mock is kept and the arguments are ignored, so other capabilities take effect only
    // after stopNotifications().
    if (mock.state() != QProcess::NotRunning)
        return true;
    BusDaemon::startMock(mock, BusDaemon::Type::Session, m_address, arguments);
    QDBusConnectionInterface* bus = connection().interface();
    // A busy machine can take longer than a moment to start the process at all.
    QDeadlineTimer deadline(10000);
    // The deadline is already running, so starting the process and taking the name share the same
    // ten seconds.
    if (mock.waitForStarted(10000)) {
        while (mock.state() == QProcess::Running && !deadline.hasExpired()) {
            if (bus->isServiceRegistered(name).value())
                return true;
            QThread::msleep(20);
        }
    }
    qWarning("session bus: %s did not come up", qPrintable(name));
    return false;
}

void SessionBus::stopMock(QProcess& mock, const QString& name)
{
    if (mock.state() == QProcess::NotRunning)
        return;
    // Not before it runs: the fork not yet replaced would take the signal as the test's own.
    mock.waitForStarted(5000);
    mock.terminate();
    if (!mock.waitForFinished(5000)) {
        mock.kill();
        mock.waitForFinished(5000);
    }
    // The bus may drop the name a little after the process ends. Waiting for that keeps the next
    // startMock() from taking the old owner for the new mock.
    QDBusConnectionInterface* bus = connection().interface();
    QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired() && bus->isServiceRegistered(name).value())
        QThread::msleep(20);
}

QList<QVariantList> SessionBus::calls(
    const QString& name, const QString& path, const QString& method)
{
    const QDBusMessage reply = connection().call(
        QDBusMessage::createMethodCall(name, path, MockInterface, QStringLiteral("GetMethodCalls"))
        << method);
    QList<QVariantList> calls;
    // A failed call gives an empty list, the same as a mock that was never called.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return calls;
    // An array of structures, each a time and the call's arguments. It has to be const, as
    // beginStructure() would otherwise be the overload for writing, and the time must be read to
    // get at what follows it.
    const QDBusArgument list = reply.arguments().constFirst().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        quint64 time = 0;
        QVariantList arguments;
        list.beginStructure();
        list >> time >> arguments;
        list.endStructure();
        calls.append(arguments);
    }
    list.endArray();
    return calls;
}

QList<SessionBus::Notification> SessionBus::notifications()
{
    QList<Notification> notes;
    for (const QVariantList& arguments :
        calls(NotificationsName, NotificationsPath, QStringLiteral("Notify"))) {
        // Notify takes eight arguments; the last, the expiry time, is not kept. The check also
        // keeps the at() calls below within range.
        if (arguments.size() != 8)
            continue;
        Notification call;
        call.appName = arguments.at(0).toString();
        call.replacesId = arguments.at(1).toUInt();
        call.icon = arguments.at(2).toString();
        call.summary = arguments.at(3).toString();
        call.body = arguments.at(4).toString();
        call.actions = demarshalled<QStringList>(arguments.at(5));
        call.hints = demarshalled<QVariantMap>(arguments.at(6));
        notes.append(call);
    }
    return notes;
}

bool SessionBus::waitForNotifications(int count, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    // qWait() runs the event loop, so code in this process can send its notification meanwhile;
    // msleep() would hold it up.
    while (notifications().size() < count && !deadline.hasExpired())
        QTest::qWait(20);
    // Asks once more, so a notification that came during the last wait still counts. More than
    // count is also a success.
    return notifications().size() >= count;
}

bool SessionBus::invokeAction(uint id, const QString& action)
{
    // The mock emits the signal a notification service sends when the user picks an action. "us"
    // stands for an unsigned id and a string. True means the mock took the request, not that a
    // receiver has handled the signal yet.
    const QDBusMessage reply
        = connection().call(QDBusMessage::createMethodCall(NotificationsName, NotificationsPath,
                                MockInterface, QStringLiteral("EmitSignal"))
            << QString(NotificationsName) << QStringLiteral("ActionInvoked") << QStringLiteral("us")
            << QVariantList { id, action });
    return reply.type() == QDBusMessage::ReplyMessage;
}
