#include "DBusCall.h"

#include <QDBusPendingCallWatcher>
#include <QObject>

QDBusMessage DBusCall::method(const QString& service, const QString& path, const QString& interface,
    const QString& name, const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, name);
    message.setArguments(arguments);
    // polkit may ask the user; without this flag it refuses at once.
    message.setInteractiveAuthorizationAllowed(true);
    return message;
}

void DBusCall::send(const QDBusConnection& bus, QDBusMessage message, int timeoutMs,
    QObject* context, Callback callback)
{
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, timeoutMs), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
        [watcher, callback = std::move(callback)] {
            watcher->deleteLater();
            callback(watcher->reply());
        });
}

void DBusCall::send(const QDBusConnection& bus, QDBusMessage message, int timeoutMs,
    QObject* context, const quint64& generation, Callback callback)
{
    // The counter lives in context, so it is still there whenever the answer is delivered.
    send(bus, std::move(message), timeoutMs, context,
        [&generation, sent = generation, callback = std::move(callback)](
            const QDBusMessage& reply) {
            if (generation == sent)
                callback(reply);
        });
}
