#include "DBusCall.h"

#include <QDBusArgument>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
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

bool DBusCall::succeeded(const QDBusMessage& reply)
{
    return reply.type() == QDBusMessage::ReplyMessage;
}

QVariantMap DBusCall::toVariantMap(const QVariant& value)
{
    if (value.userType() != qMetaTypeId<QDBusArgument>())
        return value.toMap();
    QVariantMap map;
    value.value<QDBusArgument>() >> map;
    return map;
}

QVariant DBusCall::propertyValue(const QDBusMessage& reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return QVariant();
    return reply.arguments().constFirst().value<QDBusVariant>().variant();
}

bool DBusCall::isError(const QDBusMessage& reply, const QString& name)
{
    if (reply.type() != QDBusMessage::ErrorMessage)
        return false;
    const QString error = reply.errorName();
    return error == name || error.endsWith(QLatin1Char('.') + name);
}
