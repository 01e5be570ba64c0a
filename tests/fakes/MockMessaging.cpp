/*
 * Builds Python snippets and runs them inside the ModemManager mock through MockBus::run(), so
 * that the mocked modem handles text messages. install() puts helper functions and shared state
 * (sms_count, refusal, stored) on the modem's Python object; receiving and filling work on that
 * state and so need install() first. The Messages property lists the Sms objects that exist now,
 * while stored holds the received messages that outlast disabling.
 */
#include "MockMessaging.h"

#include "MockBus.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDateTime>

namespace {

const QString SmsInterface = QStringLiteral("org.freedesktop.ModemManager1.Sms");
const QString MessagingInterface = QStringLiteral("org.freedesktop.ModemManager1.Modem.Messaging");

} // namespace

// The helpers are plain functions stored as attributes of the modem object, so Python does not
// bind them: each call passes the object itself, as in self.add_sms(self, ...). add_sms creates
// the object and lists its path before it emits Added, so a client that reacts to the signal finds
// both.
bool MockMessaging::install()
{
    // require() takes the lowest Modem State that a call accepts: at State 5 Delete passes, but
    // List and Create raise WrongState. An Sms from Create is not in stored, so unload_messages
    // drops it for good, while received ones come back from load_messages under new paths.
    // delete_sms also takes the entry out of stored, or the message would return at the next
    // loading.
    const QString code = QStringLiteral(R"(
MSG = 'org.freedesktop.ModemManager1.Modem.Messaging'
modem = objects['%1']
modem.export(modem, MSG, {'Messages': dbus.Array([], signature='o'), 'DefaultStorage': dbus.UInt32(2),
    'SupportedStorages': dbus.Array([dbus.UInt32(2)], signature='u')})
modem.sms_count = 0
modem.refusal = None
# The received messages the modem's storage holds, each with its object while the modem is enabled.
modem.stored = []
def add_sms(modem, props, received):
    MSG = 'org.freedesktop.ModemManager1.Modem.Messaging'
    SMS = 'org.freedesktop.ModemManager1.Sms'
    modem.sms_count += 1
    path = '/org/freedesktop/ModemManager1/SMS/%d' % modem.sms_count
    # A message made to be sent has no time and no storage (0) until it is stored.
    base = {'Number': '', 'Text': '', 'State': dbus.UInt32(0), 'PduType': dbus.UInt32(2),
            'Timestamp': '', 'Storage': dbus.UInt32(2 if received else 0),
            'MessageReference': dbus.UInt32(0)}
    base.update(props)
    objects['/org/freedesktop/ModemManager1'].AddObject(path, SMS, base, [])
    sms = objects[path]
    sms.modem = modem
    sms.send = modem.send_sms
    sms.AddMethod(SMS, 'Send', '', '', 'self.send(self)')
    modem.Set(MSG, 'Messages', dbus.Array(list(modem.Get(MSG, 'Messages')) + [dbus.ObjectPath(path)], signature='o'))
    modem.EmitSignal(MSG, 'Added', 'ob', [dbus.ObjectPath(path), received])
    return path
def receive(modem, props, now):
    entry = {'props': props, 'path': None}
    modem.stored.append(entry)
    if now:
        entry['path'] = modem.add_sms(modem, props, True)
# Enabling loads what the storage holds, each announced as received; disabling drops the objects.
def load_messages(modem):
    for entry in modem.stored:
        entry['path'] = modem.add_sms(modem, entry['props'], True)
def unload_messages(modem):
    MSG = 'org.freedesktop.ModemManager1.Modem.Messaging'
    for path in modem.Get(MSG, 'Messages'):
        objects['/org/freedesktop/ModemManager1'].RemoveObject(path)
    for entry in modem.stored:
        entry['path'] = None
    modem.Set(MSG, 'Messages', dbus.Array([], signature='o'))
def require(modem, state):
    if 'org.freedesktop.ModemManager1.Modem.Messaging' not in modem.props:
        raise dbus.exceptions.DBusException('No such interface', name='org.freedesktop.DBus.Error.UnknownMethod')
    if int(modem.Get('org.freedesktop.ModemManager1.Modem', 'State')) < state:
        raise dbus.exceptions.DBusException('modem not enabled', name='org.freedesktop.ModemManager1.Error.Core.WrongState')
def send_sms(sms):
    SMS = 'org.freedesktop.ModemManager1.Sms'
    if sms.modem.refusal:
        raise dbus.exceptions.DBusException(sms.modem.refusal[1], name=sms.modem.refusal[0])
    sms.Set(SMS, 'State', dbus.UInt32(5))
def delete_sms(modem, path):
    MSG = 'org.freedesktop.ModemManager1.Modem.Messaging'
    left = [p for p in modem.Get(MSG, 'Messages') if p != path]
    if len(left) == len(modem.Get(MSG, 'Messages')):
        raise dbus.exceptions.DBusException('No SMS at ' + path, name='org.freedesktop.ModemManager1.Error.Core.NotFound')
    modem.Set(MSG, 'Messages', dbus.Array(left, signature='o'))
    modem.stored = [entry for entry in modem.stored if entry['path'] != path]
    objects['/org/freedesktop/ModemManager1'].RemoveObject(path)
    modem.EmitSignal(MSG, 'Deleted', 'o', [dbus.ObjectPath(path)])
modem.add_sms = add_sms
modem.receive = receive
modem.load_messages = load_messages
modem.unload_messages = unload_messages
modem.require = require
modem.send_sms = send_sms
modem.delete_sms = delete_sms
# As ModemManager: listing and creating need the modem enabled, deleting only not disabled yet.
modem.AddMethod(MSG, 'List', '', 'ao', 'self.require(self, 6); ret = self.Get("org.freedesktop.ModemManager1.Modem.Messaging", "Messages")')
modem.AddMethod(MSG, 'Create', 'a{sv}', 'o', 'self.require(self, 6); ret = dbus.ObjectPath(self.add_sms(self, {"Number": args[0]["number"], "Text": args[0]["text"]}, False))')
modem.AddMethod(MSG, 'Delete', 'o', '', 'self.require(self, 4); self.delete_sms(self, args[0])')
)")
                             .arg(MockBus::ModemPath);
    return m_bus.run(MockBus::Service::ModemManager, code);
}

bool MockMessaging::receive(const QString& number, const QString& text, bool inParts, bool now)
{
    // The present moment with a fixed offset of one hour, whatever the machine's time zone: 08:00
    // UTC is written as 09:00:00+01:00.
    const QString timestamp
        = QDateTime::currentDateTime().toOffsetFromUtc(3600).toString(Qt::ISODate);
    // One arg() call with all six values fills the placeholders in a single pass, so a text that
    // itself contains %1 arrives unchanged; chained calls would replace it.
    const QString code = QStringLiteral(R"(
modem = objects['%1']
modem.receive(modem, {'Number': %2, 'Text': %3, 'Timestamp': %4, 'PduType': dbus.UInt32(1),
    'State': dbus.UInt32(%5)}, %6)
)")
                             .arg(MockBus::ModemPath, MockBus::pythonString(number),
                                 MockBus::pythonString(text), MockBus::pythonString(timestamp),
                                 inParts ? QStringLiteral("2") : QStringLiteral("3"),
                                 now ? QStringLiteral("True") : QStringLiteral("False"));
    return m_bus.run(MockBus::Service::ModemManager, code);
}

// Finds the new path by reading the Messages property before and after: add_sms appends, so the
// newest message is the last one.
QString MockMessaging::deliver(const QString& number, const QString& text, bool inParts)
{
    const int before = paths().size();
    if (!receive(number, text, inParts, true))
        return QString();
    const QStringList after = paths();
    return after.size() > before ? after.constLast() : QString();
}

// With now false the entry gets no object and its path stays None, so paths() does not change
// until load_messages runs.
bool MockMessaging::store(const QString& number, const QString& text)
{
    return receive(number, text, false, false);
}

// Sets Messages once after the loop, where add_sms would rewrite it for each message. The messages
// also go into stored, so they can be loaded again after disabling. Counting starts at 0 on every
// call: message 90 has the number +491700000090 and the time 09:30 UTC, and a second call repeats
// numbers, texts and times under new paths.
bool MockMessaging::fill(int count)
{
    const QString code = QStringLiteral(R"(
MSG = 'org.freedesktop.ModemManager1.Modem.Messaging'
SMS = 'org.freedesktop.ModemManager1.Sms'
import datetime
modem = objects['%1']
manager = objects['/org/freedesktop/ModemManager1']
start = datetime.datetime(2026, 3, 1, 8, 0, tzinfo=datetime.timezone.utc)
paths = list(modem.Get(MSG, 'Messages'))
for i in range(%2):
    modem.sms_count += 1
    path = '/org/freedesktop/ModemManager1/SMS/' + str(modem.sms_count)
    props = {'Number': '+49170{:07d}'.format(i), 'Text': 'Message ' + str(i),
             'PduType': dbus.UInt32(1),
             'State': dbus.UInt32(3),
             'Timestamp': (start + datetime.timedelta(minutes=i)).isoformat()}
    manager.AddObject(path, SMS, dict(props, Storage=dbus.UInt32(2),
        MessageReference=dbus.UInt32(0)), [])
    modem.stored.append({'props': props, 'path': path})
    paths.append(dbus.ObjectPath(path))
modem.Set(MSG, 'Messages', dbus.Array(paths, signature='o'))
)")
                             .arg(MockBus::ModemPath)
                             .arg(count);
    return m_bus.run(MockBus::Service::ModemManager, code);
}

// Must match the format in fill(): seven digits padded with zeros, so 42 gives +491700000042.
QString MockMessaging::numberOf(int i)
{
    return QStringLiteral("+49170%1").arg(i, 7, 10, QLatin1Char('0'));
}

QString MockMessaging::textOf(int i)
{
    return QStringLiteral("Message %1").arg(i);
}

// Takes a message delivered with inParts from State 2 to 3. The value is a uint because the mock
// holds State as a UInt32; a plain int would travel as another D-Bus type.
bool MockMessaging::completeArrival(const QString& path)
{
    return m_bus.setProperty(MockBus::Service::ModemManager, path, SmsInterface,
        QStringLiteral("State"), QVariant::fromValue(uint(3)));
}

// send_sms reads refusal at each Send, so this also applies to Sms objects that already exist, and
// lasts until the next call. The tuple keeps the order that send_sms indexes, name then message;
// an empty errorName stores None, and Send then sets State to 5.
bool MockMessaging::refuseSending(const QString& errorName, const QString& message)
{
    const QString value = errorName.isEmpty()
        ? QStringLiteral("None")
        : QStringLiteral("(%1, %2)")
              .arg(MockBus::pythonString(errorName), MockBus::pythonString(message));
    return m_bus.run(MockBus::Service::ModemManager,
        QStringLiteral("objects['%1'].refusal = %2").arg(MockBus::ModemPath, value));
}

QStringList MockMessaging::paths()
{
    const QVariant value = m_bus.property(MockBus::Service::ModemManager, MockBus::ModemPath,
        MessagingInterface, QStringLiteral("Messages"));
    QStringList list;
    // The array of object paths may come out of the variant still marshalled as a QDBusArgument or
    // already as a list, so both are taken. An invalid variant gives an empty list.
    const auto objects = value.canConvert<QDBusArgument>()
        ? qdbus_cast<QList<QDBusObjectPath>>(value.value<QDBusArgument>())
        : value.value<QList<QDBusObjectPath>>();
    for (const QDBusObjectPath& path : objects)
        list.append(path.path());
    return list;
}

QStringList MockMessaging::numberAndText(const QString& path)
{
    return {
        m_bus.property(MockBus::Service::ModemManager, path, SmsInterface, QStringLiteral("Number"))
            .toString(),
        m_bus.property(MockBus::Service::ModemManager, path, SmsInterface, QStringLiteral("Text"))
            .toString()
    };
}
