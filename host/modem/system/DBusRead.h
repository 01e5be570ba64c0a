#pragma once

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QMap>
#include <QMetaType>
#include <QVariant>

#include <optional>

// A dictionary of interfaces, each with its properties (a{sa{sv}}).
using InterfaceMap = QMap<QString, QVariantMap>;
// ObjectManager.GetManagedObjects (a{oa{sa{sv}}}).
using ManagedObjects = QMap<QDBusObjectPath, InterfaceMap>;

// ModemManager's SignalQuality (ub): percent, and whether it is recent.
struct SignalQuality {
    uint percent = 0;
    bool recent = false;
};
Q_DECLARE_METATYPE(SignalQuality)
QDBusArgument& operator<<(QDBusArgument& argument, const SignalQuality& quality);
const QDBusArgument& operator>>(const QDBusArgument& argument, SignalQuality& quality);

// Every value that the system parts take from the bus, read only when it carries the D-Bus type
// the reader expects. A service that sends another (a buggy or a newer one) would otherwise
// make QDBusArgument abort, read past the end or never finish; what does not fit is missing.
namespace DBusRead {

// Registers the types above with QtDBus; done once, whoever asks first.
void registerTypes();
// The D-Bus signature of a type QtDBus knows; empty for any other.
QString signatureOf(int metaType);

// value as T: already converted by QtDBus, or still marshalled with T's exact signature. A
// variant (v) around it is unwrapped.
template <typename T>
std::optional<T> value(const QVariant& value)
{
    const QVariant inner = value.userType() == qMetaTypeId<QDBusVariant>()
        ? value.value<QDBusVariant>().variant()
        : value;
    if (inner.userType() == qMetaTypeId<T>())
        return inner.value<T>();
    if (inner.userType() != qMetaTypeId<QDBusArgument>())
        return std::nullopt;
    registerTypes();
    const QDBusArgument argument = inner.value<QDBusArgument>();
    const QString signature = signatureOf(qMetaTypeId<T>());
    if (signature.isEmpty() || argument.currentSignature() != signature)
        return std::nullopt;
    T result;
    argument >> result;
    return result;
}

// The index-th argument of a message as T; none of an error reply, or one too short.
template <typename T>
std::optional<T> argument(const QDBusMessage& message, int index = 0)
{
    if (message.type() != QDBusMessage::ReplyMessage
        && message.type() != QDBusMessage::SignalMessage)
        return std::nullopt;
    const QList<QVariant> arguments = message.arguments();
    if (index >= arguments.size())
        return std::nullopt;
    return value<T>(arguments.at(index));
}

// The value of a Properties.Get reply (v), unwrapped.
std::optional<QVariant> variant(const QDBusMessage& message, int index = 0);
// The argument as an object path; the empty path "/" stands for none.
std::optional<QString> objectPath(const QDBusMessage& message, int index = 0);
QString objectOrEmpty(const QVariant& value);
// ModemManager's SignalQuality as 0 to 100, else -1.
int signalPercent(const QVariant& quality);
// ModemManager's UnlockRetries (a{uu}): the tries left by lock.
QMap<uint, uint> unlockRetries(const QVariant& retries);

// A signal's arguments, once each has the type it should: PropertiesChanged (sa{sv}as),
// InterfacesAdded (oa{sa{sv}}) and InterfacesRemoved (oas).
struct PropertiesChange {
    QString interface;
    QVariantMap changed;
};
std::optional<PropertiesChange> propertiesChanged(const QDBusMessage& message);
struct InterfacesChange {
    QString path;
    InterfaceMap added;
    QStringList removed;
};
std::optional<InterfacesChange> interfacesAdded(const QDBusMessage& message);
std::optional<InterfacesChange> interfacesRemoved(const QDBusMessage& message);

} // namespace DBusRead
