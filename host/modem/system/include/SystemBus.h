#pragma once

#include "DBusCall.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QVariantMap>

#include <functional>

// What a system part needs to talk to NetworkManager and ModemManager: the bus, the time limits
// of its calls, the generation that drops answers about a modem or service that is gone, and the
// one reading of what a failed call means. Each part owns one; answers for a part that is gone
// are dropped with it.
class SystemBus : public QObject {
    Q_OBJECT

public:
    enum class Service { NetworkManager, ModemManager };
    // Reading state, or a call that may wait for the user (or the network) to answer.
    enum class Wait { Briefly, ForUser };
    // What a failed call means, whichever service or part made it.
    enum class Failure {
        NoAnswer,
        ServiceMissing,
        NotAllowed,
        Unsupported,
        WrongState,
        WrongCode,
        PukRequired,
        NoSim,
        // An answer without the arguments, or without the types, that the call has.
        Malformed,
        Refused,
    };
    Q_ENUM(Failure)

    using Callback = DBusCall::Callback;
    using PropertiesCallback = std::function<void(bool ok, const QVariantMap& properties)>;

    explicit SystemBus(const QDBusConnection& bus, QObject* parent = nullptr);

    QDBusConnection connection() const { return m_bus; }
    bool isConnected() const { return m_bus.isConnected(); }
    int timeout(Wait wait) const { return wait == Wait::ForUser ? m_userTimeout : m_timeout; }
    void setTimeouts(int milliseconds, int forUserMilliseconds);

    // From now on the answers to earlier calls are dropped: they are about what is gone.
    void moveOn() { ++m_generation; }
    quint64 generation() const { return m_generation; }

    // A call whose answer is dropped when moveOn() came in between.
    void call(const QDBusMessage& message, Wait wait, Callback done);
    void call(const QDBusMessage& message, int timeoutMs, Callback done);
    // A call whose answer arrives whatever happens meanwhile.
    void callAnyway(const QDBusMessage& message, Wait wait, Callback done);
    // Properties.GetAll, dropped like call(); ok is false, and properties empty, when the call
    // failed or its answer is not a dictionary of properties.
    void getAll(const QString& service, const QString& path, const QString& interface,
        PropertiesCallback done);
    // PropertiesChanged of service's object at path (empty: all its objects) to receiver's slot.
    void watchProperties(
        const QString& service, const QString& path, QObject* receiver, const char* slot);
    void unwatchProperties(
        const QString& service, const QString& path, QObject* receiver, const char* slot);

    // Whether reply answers rather than reports an error.
    static bool succeeded(const QDBusMessage& reply);
    // What reply means: an error, or (for an answer the caller could not read) Malformed.
    static Failure classify(const QDBusMessage& reply);
    // The user's text for failure in a call to service; reply gives the words of a refusal.
    static QString text(Failure failure, Service service, const QDBusMessage& reply = {});
    static QString errorText(const QDBusMessage& reply, Service service)
    {
        return text(classify(reply), service, reply);
    }

private:
    QDBusConnection m_bus;
    int m_timeout = DBusCall::QuickTimeout;
    int m_userTimeout = DBusCall::ForUserTimeout;
    quint64 m_generation = 0;
};
