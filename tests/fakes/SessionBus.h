#pragma once

#include "BusDaemon.h"

#include <QDBusConnection>
#include <QProcess>
#include <QVariantList>

#include <memory>

// A private session bus for one test process, on which python-dbusmock plays the desktop's
// notification service (its notification_daemon template). Construct it before anything
// touches the session bus: it points DBUS_SESSION_BUS_ADDRESS at its daemon.
class SessionBus {
public:
    // One call of Notify, as the service received it.
    struct Notification {
        QString appName;
        uint replacesId = 0;
        QString icon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
    };

    // Own: a daemon of its own, which DBUS_SESSION_BUS_ADDRESS then names. Given: the bus that
    // DBUS_SESSION_BUS_ADDRESS names already, as dbus-run-session gives a test before the
    // application object, which on a real X server touches the session bus, exists.
    enum class Daemon { Own, Given };

    explicit SessionBus(Daemon daemon = Daemon::Own);
    ~SessionBus();
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    // Empty when the daemon runs, else what went wrong.
    QString error() const { return m_error; }
    QString address() const { return m_address; }
    QDBusConnection connection() const;

    // capabilities empty: the template's own, markup in the body included.
    bool startNotifications(const QStringList& capabilities = {});
    void stopNotifications();
    // The Notify calls so far, in order.
    QList<Notification> notifications();
    // Waits until there are count Notify calls; true when there are.
    bool waitForNotifications(int count, int milliseconds = 5000);
    // The service's answer to the user clicking action of the note id.
    bool invokeAction(uint id, const QString& action);

    // A panel's StatusNotifierWatcher with a host registered, as a desktop with a tray has.
    bool startTrayWatcher();
    // The services that registered an item with the watcher, in order.
    QStringList trayItems();

private:
    bool startMock(QProcess& mock, const QString& name, const QStringList& arguments);
    void stopMock(QProcess& mock, const QString& name);
    QList<QVariantList> calls(const QString& name, const QString& path, const QString& method);

    QString m_error;
    // None for a bus that was given.
    std::unique_ptr<BusDaemon> m_daemon;
    QProcess m_notifications;
    QProcess m_trayWatcher;
    QString m_address;
};
