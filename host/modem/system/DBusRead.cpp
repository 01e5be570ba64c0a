/*
 * Turns D-Bus messages and variants into typed values, without trusting that the sender used the
 * expected types. A reader meeting something else returns nullopt or a stated fallback.
 * registerTypes() has to run before values of the composite types are exchanged, since Qt needs to
 * know how to marshal them.
 */
#include "DBusRead.h"

#include <QDBusMetaType>

QDBusArgument& operator<<(QDBusArgument& argument, const SignalQuality& quality)
{
    argument.beginStructure();
    argument << quality.percent << quality.recent;
    argument.endStructure();
    return argument;
}

// Reads the fields in the order in which operator<< writes them; the two must change together.
const QDBusArgument& operator>>(const QDBusArgument& argument, SignalQuality& quality)
{
    argument.beginStructure();
    argument >> quality.percent >> quality.recent;
    argument.endStructure();
    return argument;
}

void DBusRead::registerTypes()
{
    // The initialiser of a static local runs once, so repeated calls cost nothing.
    static const bool registered = [] {
        qDBusRegisterMetaType<SignalQuality>();
        qDBusRegisterMetaType<QMap<uint, uint>>();
        qDBusRegisterMetaType<InterfaceMap>();
        qDBusRegisterMetaType<ManagedObjects>();
        qDBusRegisterMetaType<QList<QVariantMap>>();
        return true;
    }();
    Q_UNUSED(registered)
}

QString DBusRead::signatureOf(int metaType)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QLatin1String(QDBusMetaType::typeToSignature(QMetaType(metaType)));
#else
    return QLatin1String(QDBusMetaType::typeToSignature(metaType));
#endif
}

std::optional<QVariant> DBusRead::variant(const QDBusMessage& message, int index)
{
    if (message.type() != QDBusMessage::ReplyMessage
        && message.type() != QDBusMessage::SignalMessage)
        return std::nullopt;
    // An index past the end gives an invalid QVariant, which the type check below then rejects.
    const QVariant value = message.arguments().value(index);
    if (value.userType() != qMetaTypeId<QDBusVariant>())
        return std::nullopt;
    return value.value<QDBusVariant>().variant();
}

std::optional<QString> DBusRead::objectPath(const QDBusMessage& message, int index)
{
    const auto path = argument<QDBusObjectPath>(message, index);
    if (!path)
        return std::nullopt;
    // D-Bus has no null path, so "/" is commonly sent for no object. It becomes an empty string
    // here, while nullopt means that there was no path to read.
    return path->path() == QLatin1String("/") ? QString() : path->path();
}

QString DBusRead::objectOrEmpty(const QVariant& value)
{
    // Unlike objectPath(), a value of the wrong type and "/" both end up as an empty string.
    const QString path = DBusRead::value<QDBusObjectPath>(value).value_or(QDBusObjectPath()).path();
    return path == QLatin1String("/") ? QString() : path;
}

int DBusRead::signalPercent(const QVariant& quality)
{
    const auto read = value<SignalQuality>(quality);
    // Limited before the cast, so a huge unsigned value cannot turn negative: 250 gives 100. That
    // leaves -1 to mean unreadable, apart from a true 0.
    return read ? int(qMin(read->percent, 100u)) : -1;
}

QMap<uint, uint> DBusRead::unlockRetries(const QVariant& retries)
{
    return value<QMap<uint, uint>>(retries).value_or(QMap<uint, uint>());
}

std::optional<DBusRead::PropertiesChange> DBusRead::propertiesChanged(const QDBusMessage& message)
{
    // PropertiesChanged carries a third argument, the names of invalidated properties, which is
    // not read here.
    const auto interface = argument<QString>(message, 0);
    const auto changed = argument<QVariantMap>(message, 1);
    if (!interface || !changed)
        return std::nullopt;
    return PropertiesChange { *interface, *changed };
}

std::optional<DBusRead::InterfacesChange> DBusRead::interfacesAdded(const QDBusMessage& message)
{
    const auto path = argument<QDBusObjectPath>(message, 0);
    const auto added = argument<InterfaceMap>(message, 1);
    if (!path || !added)
        return std::nullopt;
    // The path is passed on as it came, and the list of removed names stays empty.
    return InterfacesChange { path->path(), *added, {} };
}

std::optional<DBusRead::InterfacesChange> DBusRead::interfacesRemoved(const QDBusMessage& message)
{
    const auto path = argument<QDBusObjectPath>(message, 0);
    const auto removed = argument<QStringList>(message, 1);
    if (!path || !removed)
        return std::nullopt;
    // A removal brings only interface names, so the map of added interfaces is empty. One change
    // type thus serves both signals.
    return InterfacesChange { path->path(), {}, *removed };
}
