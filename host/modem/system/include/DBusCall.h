#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariant>

#include <functional>

class QObject;

// One asynchronous method call on D-Bus with a time limit. The answer, or the error that stands
// for it (a timeout arrives as org.freedesktop.DBus.Error.NoReply), reaches the callback on the
// context's thread; when the context is gone first, the callback is dropped.
class DBusCall {
public:
    // For reading state: a service that takes longer than this is treated as hanging.
    static constexpr int QuickTimeout = 10000;
    // For calls that may wait for the user to authorize them.
    static constexpr int ForUserTimeout = 120000;

    using Callback = std::function<void(const QDBusMessage& reply)>;

    static QDBusMessage method(const QString& service, const QString& path,
        const QString& interface, const QString& name, const QVariantList& arguments = {});

    static void send(const QDBusConnection& bus, QDBusMessage message, int timeoutMs,
        QObject* context, Callback callback);
    // As above, but the answer is dropped when generation, a counter of context's that moves on
    // whenever its modem or service changes, has moved on meanwhile: it is about the old one.
    static void send(const QDBusConnection& bus, QDBusMessage message, int timeoutMs,
        QObject* context, const quint64& generation, Callback callback);
};
