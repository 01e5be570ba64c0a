/*
 * Plays NetworkManager and ModemManager for tests, each as a python-dbusmock process on a private
 * system bus. start() launches a service and gives its main object a Run method that executes
 * Python; run() sends scripts through it, and these build the modem, the SIM and the network
 * device and define how they react. What a test sets up therefore lives in the mock process and is
 * gone after stop(). A service has to be started before anything is added to it or asked of it.
 * The helpers that return bool report a D-Bus error as false and print it as a warning.
 */
#include "MockBus.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <QtTest>

#include <signal.h>

namespace {

// python-dbusmock's control interface, which it offers on its mocked objects to add methods and to
// read back logged calls.
const QString MockInterface = QStringLiteral("org.freedesktop.DBus.Mock");
// An interface of the tests' own, so that Run cannot collide with a method of the service being
// played.
const QString ScriptInterface = QStringLiteral("test.MockScript");
const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
// Qt keeps connections by name for the whole process, so this name stands for one bus at a time
// until the destructor gives it up.
const QString BusConnectionName = QStringLiteral("mockbus");
// Stops or continues one of the bus's processes while it runs.
void sendSignal(const QProcess& process, int signal)
{
    // processId() is 0 when nothing runs, and kill() with 0 would reach the test's whole process
    // group.
    if (process.state() == QProcess::Running)
        ::kill(pid_t(process.processId()), signal);
}

// Tells a normal reply from an error, which includes a call that timed out or could not be sent.
// The reply's arguments are not looked at, so callers that need a value check for an empty list
// themselves.
bool answered(const QDBusMessage& reply)
{
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    qWarning("mock bus: %s: %s", qPrintable(reply.errorName()), qPrintable(reply.errorMessage()));
    return false;
}

} // namespace

// Turns text into a Python literal for the scripts below, quotes included: it's becomes 'it\'s'.
// Use it for text that a test chooses, since a bare quote would end the literal and break the
// script.
QString MockBus::pythonString(const QString& text)
{
    QString quoted = text;
    // Backslashes go first. Were the quote escaped before them, its new backslash would be doubled
    // and the quote would end the literal after all.
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    quoted.replace(QLatin1Char('\''), QLatin1String("\\'"));
    quoted.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// The modem's path has a second use: addModemDevice() gives it as the Udi of the network device,
// which ties the two services together.
const QString MockBus::ModemPath = QStringLiteral("/org/freedesktop/ModemManager1/Modem/0");
const QString MockBus::SimPath = QStringLiteral("/org/freedesktop/ModemManager1/SIM/0");
namespace {

// NetworkManager's own handling of stored profiles, for those added from now on: Update
// replaces every setting, keeping the stored secrets only when it sends none; GetSettings
// leaves the secrets out, GetSecrets has them; invalid values are refused.
const QString ProfileRules = QStringLiteral(R"py(
import re, sys
nmt = sys.modules['dbusmock.templates.networkmanager']
SECRETS = {'gsm': ('password', 'pin')}
INVALID = 'org.freedesktop.NetworkManager.Settings.Connection.InvalidProperty'

def split(settings):
    plain, secret = {}, {}
    for name, values in settings.items():
        keys = SECRETS.get(name, ())
        plain[name] = dbus.Dictionary({k: v for k, v in values.items() if k not in keys}, signature='sv')
        found = {k: v for k, v in values.items() if k in keys}
        if found:
            secret[name] = found
    return plain, secret

def verify(settings):
    gsm = settings.get('gsm', {})
    # NM_SETTING_SECRET_FLAGS_ALL: agent-owned, not saved, not required.
    for key in ('password-flags', 'pin-flags'):
        if key in gsm and int(gsm[key]) > 7:
            raise dbus.exceptions.DBusException(
                "gsm.%s: failed to set property: gsm.%s: value of type 'u' is invalid or out of "
                "range for property '%s'" % (key, key, key), name=INVALID)
    apn = str(gsm.get('apn', ''))
    if not re.fullmatch('[A-Za-z0-9._-]*', apn):
        raise dbus.exceptions.DBusException(
            "gsm.apn: '%s' contains invalid char(s) (use [A-Za-z._-])" % apn, name=INVALID)
    if 'password' in gsm and str(gsm['password']) == '':
        raise dbus.exceptions.DBusException('gsm.password: property is empty', name=INVALID)

def update(self, settings):
    verify(settings)
    plain, secret = split(settings)
    if not secret:
        secret = split(self.settings)[1]
    for name, values in secret.items():
        plain.setdefault(name, dbus.Dictionary({}, signature='sv')).update(values)
    self.settings = plain
    self.EmitSignal(nmt.CSETTINGS_IFACE, 'Updated', '', [])

def get_settings(self):
    return split(self.settings)[0]

def get_secrets(self, name):
    return {name: dbus.Dictionary(split(self.settings)[1].get(name, {}), signature='sv')}

def add(self, settings):
    verify(settings)
    return self.SettingsAddConnection(settings)

# Removed on the profile, then ConnectionRemoved, both before the reply.
def delete(self):
    path = self.connection_path
    nm = objects[nmt.MANAGER_OBJ]
    for active in list(nm.Get(nmt.MANAGER_IFACE, 'ActiveConnections')):
        if objects[active].Get(nmt.ACTIVE_CONNECTION_IFACE, 'Connection') == path:
            nm.deactivate(nm, active)
    for device in nm.GetDevices():
        available = objects[device].Get(nmt.DEVICE_IFACE, 'AvailableConnections')
        if path in available:
            objects[device].Set(nmt.DEVICE_IFACE, 'AvailableConnections',
                dbus.Array([p for p in available if p != path], signature='o'))
    self.EmitSignal(nmt.CSETTINGS_IFACE, 'Removed', '', [])
    settings = objects[nmt.SETTINGS_OBJ]
    settings.Set(nmt.SETTINGS_IFACE, 'Connections', dbus.Array(
        [p for p in settings.Get(nmt.SETTINGS_IFACE, 'Connections') if p != path], signature='o'))
    settings.EmitSignal(nmt.SETTINGS_IFACE, 'ConnectionRemoved', 'o', [dbus.ObjectPath(path)])
    self.object_manager_emit_removed(path)
    self.RemoveObject(path)

# Run's exec keeps these names local; the functions look them up as globals.
globals().update(locals())
nmt.ConnectionUpdate = update
nmt.ConnectionGetSettings = get_settings
nmt.ConnectionGetSecrets = get_secrets
nmt.ConnectionDelete = delete
settings = objects[nmt.SETTINGS_OBJ]
settings.add = add
settings.AddMethod(nmt.SETTINGS_IFACE, 'AddConnection', 'a{sa{sv}}', 'o', 'ret = self.add(self, args[0])')
settings.AddMethod(nmt.SETTINGS_IFACE, 'AddConnection2', 'a{sa{sv}}ua{sv}', 'oa{sv}',
    'ret = (self.add(self, args[0]), dbus.Dictionary({}, signature="sv"))')
)py");

// NetworkManager's activation and deactivation: ActivateConnection answers with the active
// connection before the device moves; DeactivateConnection takes the device to deactivating
// (reason 39, user requested) before its answer and to disconnected after it, and the active
// connection ends with reason 3 (device disconnected).
const QString LinkRules = QStringLiteral(R"py(
import sys
from gi.repository import GLib
nmt = sys.modules['dbusmock.templates.networkmanager']
ACTIVE = nmt.ACTIVE_CONNECTION_IFACE

def device_state(device, new, reason):
    old = device.Get(nmt.DEVICE_IFACE, 'State')
    device.Set(nmt.DEVICE_IFACE, 'State', dbus.UInt32(new))
    device.Set(nmt.DEVICE_IFACE, 'StateReason', dbus.Struct((dbus.UInt32(new), dbus.UInt32(reason)), signature='uu'))
    device.EmitSignal(nmt.DEVICE_IFACE, 'StateChanged', 'uuu', [dbus.UInt32(new), old, dbus.UInt32(reason)])

def active_state(active, new, reason):
    active.Set(ACTIVE, 'State', dbus.UInt32(new))
    active.EmitSignal(ACTIVE, 'StateChanged', 'uu', [dbus.UInt32(new), dbus.UInt32(reason)])

def set_active_connections(nm, paths):
    nm.SetProperty(nmt.MANAGER_OBJ, nmt.MANAGER_IFACE, 'ActiveConnections', dbus.Array(paths, signature='o'))

def end(nm, path, reason):
    active = objects[path]
    for device in active.Get(ACTIVE, 'Devices'):
        if objects[device].Get(nmt.DEVICE_IFACE, 'ActiveConnection') == path:
            objects[device].Set(nmt.DEVICE_IFACE, 'ActiveConnection', dbus.ObjectPath('/'))
    active_state(active, 4, reason)
    set_active_connections(nm, [p for p in nm.Get(nmt.MANAGER_IFACE, 'ActiveConnections') if p != path])
    nm.object_manager_emit_removed(path)
    nm.RemoveObject(path)

def activate(nm, profile, device_path, states, fails):
    nm.active_count = getattr(nm, 'active_count', 0) + 1
    path = '/org/freedesktop/NetworkManager/ActiveConnection/%d' % nm.active_count
    if profile not in objects:
        raise dbus.exceptions.DBusException('Connection %s does not exist' % profile,
            name='org.freedesktop.NetworkManager.UnknownConnection')
    settings = objects[profile].settings
    nm.AddObject(path, ACTIVE, {
        'Connection': dbus.ObjectPath(profile), 'SpecificObject': dbus.ObjectPath('/'),
        'Id': settings['connection']['id'], 'Uuid': settings['connection']['uuid'],
        'Type': settings['connection']['type'], 'Devices': dbus.Array([dbus.ObjectPath(device_path)], signature='o'),
        'State': dbus.UInt32(1), 'Default': False, 'Default6': False, 'Vpn': False,
        'Master': dbus.ObjectPath('/')}, [])
    nm.object_manager_emit_added(path)
    set_active_connections(nm, list(nm.Get(nmt.MANAGER_IFACE, 'ActiveConnections')) + [dbus.ObjectPath(path)])
    device = objects[device_path]
    device.Set(nmt.DEVICE_IFACE, 'ActiveConnection', dbus.ObjectPath(path))
    def walk():
        if path not in objects:
            return False
        for new, reason in states:
            device_state(device, new, reason)
        if fails:
            if path in objects:
                end(nm, path, 3)
        elif path in objects:
            device_state(device, 100, 0)
            active_state(objects[path], 2, 1)
        return False
    GLib.idle_add(walk)
    return dbus.ObjectPath(path)

def deactivate(nm, path):
    if path not in objects or path not in nm.Get(nmt.MANAGER_IFACE, 'ActiveConnections'):
        raise dbus.exceptions.DBusException('The connection was not active.',
            name='org.freedesktop.NetworkManager.ConnectionNotActive')
    active = objects[path]
    devices = [objects[d] for d in active.Get(ACTIVE, 'Devices')]
    for device in devices:
        device_state(device, 110, 39)
    active_state(active, 3, 0)
    def finish():
        for device in devices:
            device_state(device, 30, 39)
        if path in objects:
            end(nm, path, 3)
        return False
    GLib.idle_add(finish)

globals().update(locals())
nm = objects[nmt.MANAGER_OBJ]
nm.activate = activate
nm.deactivate = deactivate
nm.AddMethod(nmt.MANAGER_IFACE, 'ActivateConnection', 'ooo', 'o',
    'ret = self.activate(self, args[0], args[1], [(40, 0), (50, 0), (70, 0)], False)')
nm.AddMethod(nmt.MANAGER_IFACE, 'DeactivateConnection', 'o', '', 'self.deactivate(self, args[0])')
)py");

} // namespace

// A fixed path, so there is one such device at a time; removeModemDevice() frees the path for the
// next.
const QString MockBus::DevicePath = QStringLiteral("/org/freedesktop/NetworkManager/Devices/0");

// Brings up the bus alone; the services follow with start(). After an error the object exists but
// has no usable connection, so error() is to be checked first.
MockBus::MockBus()
    : m_daemon(BusDaemon::Type::System)
{
    m_error = m_daemon.error();
    if (!m_error.isEmpty())
        return;
    m_address = m_daemon.address();
    // Code in this process that opens the system bus from now on gets the private one. Qt opens
    // its shared system bus connection once, on first use, so this object has to exist before
    // that.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_address.toUtf8());
    // The first call of connection() opens the connection that later calls share.
    if (!connection().isConnected())
        m_error = QStringLiteral("cannot connect to ") + m_address;
}

MockBus::~MockBus()
{
    // The order matters: stop() waits for the service's name to leave the bus, and a paused daemon
    // could not tell it. The daemon itself ends later, when the member is destroyed after this
    // body.
    resumeDaemon();
    stop(Service::NetworkManager);
    stop(Service::ModemManager);
    // Without this a later MockBus would get the old connection back by its name, and with it a
    // bus that is gone.
    QDBusConnection::disconnectFromBus(BusConnectionName);
}

// Safe to call as often as needed: once a connection of this name exists, Qt returns that one and
// does not look at the address again.
QDBusConnection MockBus::connection() const
{
    return QDBusConnection::connectToBus(m_address, BusConnectionName);
}

// Whatever is not NetworkManager counts as ModemManager, here and in mainPath() and process().
// start() also passes this name as the interface of ModemManager's main object.
QString MockBus::busName(Service service)
{
    return service == Service::NetworkManager ? QStringLiteral("org.freedesktop.NetworkManager")
                                              : QStringLiteral("org.freedesktop.ModemManager1");
}

QString MockBus::mainPath(Service service)
{
    return service == Service::NetworkManager ? QStringLiteral("/org/freedesktop/NetworkManager")
                                              : QStringLiteral("/org/freedesktop/ModemManager1");
}

QProcess& MockBus::process(Service service)
{
    return service == Service::NetworkManager ? m_networkManager : m_modemManager;
}

// Returns once the service can be used: the process runs, its name is on the bus, Run exists and,
// for NetworkManager, the rules are installed.
bool MockBus::start(Service service)
{
    QProcess& mock = process(service);
    // A service already up is left as it is, with the objects and scripted behaviour it has; for a
    // fresh one call stop() first.
    if (mock.state() != QProcess::NotRunning)
        return true;
    // The mocks log every call with its arguments, codes included: into the test's folder.
    const QString log = m_dir.filePath(
        service == Service::NetworkManager ? QStringLiteral("nm.log") : QStringLiteral("mm.log"));
    QStringList arguments { QStringLiteral("--system"), QStringLiteral("-l"), log };
    if (service == Service::NetworkManager) {
        // The template creates NetworkManager's objects and the module that ProfileRules and
        // LinkRules look up in sys.modules. Without it both scripts would fail at that lookup.
        arguments << QStringLiteral("--template") << QStringLiteral("networkmanager")
                  << QStringLiteral("--parameters") << QStringLiteral("{\"WwanEnabled\": true}");
    } else {
        // There is no template here: the mock begins as an empty object manager, and addModem()
        // supplies the rest. The three values are the bus name, the object path and the main
        // interface.
        arguments << QStringLiteral("--is-object-manager") << busName(service) << mainPath(service)
                  << busName(service);
    }
    m_daemon.startMock(mock, arguments);
    // A started process is not yet a service. Calls sent before it owns its name would find
    // nobody, so the name is awaited too, with its own limit of 10 seconds.
    if (!mock.waitForStarted(10000) || !waitForName(busName(service), true)) {
        qWarning("mock bus: %s did not come up", qPrintable(busName(service)));
        // Ending the process puts its state back to NotRunning, so that another start() launches
        // it anew instead of returning early.
        mock.kill();
        mock.waitForFinished(5000);
        return false;
    }
    // The door for run(): a method on the main object that executes what it is sent.
    if (!answered(
            connection().call(QDBusMessage::createMethodCall(busName(service), mainPath(service),
                                  MockInterface, QStringLiteral("AddMethod"))
                << ScriptInterface << QStringLiteral("Run") << QStringLiteral("s") << QString()
                << QStringLiteral("exec(args[0])"))))
        return false;
    // ModemManager needs no rules here, as its behaviour comes with the modem. The two scripts
    // belong together: deleting a profile in ProfileRules calls nm.deactivate for its active
    // connection, and LinkRules is what defines that. They put their functions on the objects as
    // plain attributes, which is why calls read self.activate(self, ...), with the object passed
    // by hand. Steps that must follow the reply are queued with GLib.idle_add and run when the
    // mock is back in its main loop.
    return service != Service::NetworkManager
        || (run(service, ProfileRules) && run(service, LinkRules));
}

void MockBus::stop(Service service)
{
    QProcess& mock = process(service);
    if (mock.state() == QProcess::NotRunning)
        return;
    // A paused mock would leave SIGTERM pending, and the wait below would run its full 5 seconds
    // before the kill.
    resume(service);
    mock.terminate();
    if (!mock.waitForFinished(5000)) {
        mock.kill();
        mock.waitForFinished(5000);
    }
    // The bus may still list the name for a moment. A start() right afterwards could take that for
    // the new process being ready.
    waitForName(busName(service), false);
}

// The service looks present but hangs: its connection stays open, so it keeps its bus name, while
// calls to it wait until resume() or until the caller's timeout.
void MockBus::pause(Service service)
{
    sendSignal(process(service), SIGSTOP);
}

void MockBus::resume(Service service)
{
    sendSignal(process(service), SIGCONT);
}

// This halts the bus and not one service, so the helpers here that call over D-Bus get no answers
// either until resumeDaemon().
void MockBus::pauseDaemon()
{
    m_daemon.pause();
}

void MockBus::resumeDaemon()
{
    m_daemon.resume();
}

// True just for a process that has started; one that is still starting counts as running for
// start() but not here. A paused process counts as running.
bool MockBus::isRunning(Service service) const
{
    const QProcess& mock = service == Service::NetworkManager ? m_networkManager : m_modemManager;
    return mock.state() == QProcess::Running;
}

// Polls until the name's presence on the bus equals present, so it serves both start() and stop().
// It gives up after 10 seconds and returns false.
bool MockBus::waitForName(const QString& name, bool present)
{
    QDBusConnectionInterface* bus = connection().interface();
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        // Without a connection there is no interface to ask, and the loop runs out its time.
        if (bus && bus->isServiceRegistered(name).value() == present)
            return true;
        QThread::msleep(20);
    }
    return false;
}

// Executes code inside the mock, where self is the service's main object and objects maps paths to
// the mocked ones. Names that the code defines are local to that one execution: functions called
// later see them only if the code copies them into globals(), as the rule scripts do. A Python
// exception comes back as a D-Bus error and gives false.
bool MockBus::run(Service service, const QString& code)
{
    return answered(connection().call(QDBusMessage::createMethodCall(busName(service),
                                          mainPath(service), ScriptInterface, QStringLiteral("Run"))
        << code));
}

// The Python body finds its parameters in args and hands back a result by setting ret. Giving a
// method that exists already replaces its body, which scriptActivation() and refuse() rely on.
bool MockBus::addMethod(Service service, const QString& path, const QString& interface,
    const QString& name, const QString& inSignature, const QString& outSignature,
    const QString& code)
{
    return answered(connection().call(QDBusMessage::createMethodCall(busName(service), path,
                                          MockInterface, QStringLiteral("AddMethod"))
        << interface << name << inSignature << outSignature << code));
}

// Adds the SIM and the modem and announces the modem last, when Enable, SendPin and SendPuk are in
// place for whoever reacts to the signal. A PIN makes the modem start locked. With PIN 1234 and 3
// retries, wrong PINs take the count to 2, 1 and 0; at 0 UnlockRequired turns from 2 to 4 and
// SendPin is refused, even with the right code, until SendPuk gets the PUK. The PUK has 10 tries
// of its own. A right code sets the PIN count back to 3 and UnlockRequired to 1.
bool MockBus::addModem(const QString& operatorName, uint signalPercent, const QString& pin,
    uint pinRetries, const QString& puk)
{
    // An empty PIN means no lock: the modem then starts in state 8 with operator and signal filled
    // in. A locked one starts in state 2 with an empty SIM. The right code leads it to state 3
    // after the reply, and it still needs enableModem(true) to get to 8 and show its operator and
    // signal.
    const bool locked = !pin.isEmpty();
    // Interfaces given to modem.export while the modem is locked wait in modem.later, and
    // unlocked() publishes them before it sets state 3, so a client that acts on that state finds
    // them there. load_messages and unload_messages are empty hooks, called on reaching state 5
    // and on leaving through state 4. In the text, arg() fills the lowest numbers still present,
    // so the calls below must keep the order of %1 to %8: paths and operator, retries, signal,
    // then PIN, PUK and the lock flag.
    const QString code = QStringLiteral(R"(
M = 'org.freedesktop.ModemManager1.Modem'
M3 = 'org.freedesktop.ModemManager1.Modem.Modem3gpp'
S = 'org.freedesktop.ModemManager1.Sim'
locked = %8
# Its operator identifier stays empty, as some modems leave it, unless a test sets one.
sim_values = {'SimIdentifier': '89490200001234567890', 'Imsi': '262011234567890',
    'OperatorIdentifier': '', 'OperatorName': %3}
# Before its PIN a SIM gives nothing away, not even its identifier on some modems.
self.AddObject('%1', S, {k: '' for k in sim_values} if locked else sim_values, [])
self.AddObject('%2', M, {
    'Sim': dbus.ObjectPath('%1'),
    'DeviceIdentifier': 'a1b2c3d4e5',
    'Manufacturer': 'Test', 'Model': 'Stick',
    'State': dbus.Int32(2 if locked else 8),
    'UnlockRequired': dbus.UInt32(2 if locked else 1),
    'UnlockRetries': dbus.Dictionary({dbus.UInt32(2): dbus.UInt32(%4), dbus.UInt32(4): dbus.UInt32(10)}, signature='uu'),
    'SignalQuality': dbus.Struct((dbus.UInt32(0 if locked else %5), not locked), signature='ub'),
}, [])
modem = objects['%2']
modem.sim_values = sim_values
modem.signal = %5
modem.operator = %3
# ModemManager stops setting up a locked modem after its Modem and 3GPP interfaces, the
# latter with nothing known yet; the others come once the SIM is unlocked.
modem.later = {}
def export(modem, interface, properties):
    if modem.Get('org.freedesktop.ModemManager1.Modem', 'State') == 2:
        modem.later[interface] = properties
    else:
        modem.AddProperties(interface, properties)
modem.export = export
if locked:
    modem.AddProperties(M3, {'OperatorName': '', 'OperatorCode': '',
        'RegistrationState': dbus.UInt32(4), 'EnabledFacilityLocks': dbus.UInt32(0)})
modem.export(modem, M3, {'OperatorName': '' if locked else %3,
    'OperatorCode': '' if locked else '26201',
    'RegistrationState': dbus.UInt32(0 if locked else 1),
    'EnabledFacilityLocks': dbus.UInt32(1 if locked else 0)})
# The parts that load or drop messages while enabling and disabling, when messaging is installed.
modem.load_messages = lambda modem: None
modem.unload_messages = lambda modem: None
# Runs later, from the methods, where only the mock's globals are in scope.
def unlocked(modem):
    M = 'org.freedesktop.ModemManager1.Modem'
    sim = objects[modem.Get(M, 'Sim')]
    for name, value in modem.sim_values.items():
        sim.Set('org.freedesktop.ModemManager1.Sim', name, value)
    manager = objects['/org/freedesktop/ModemManager1']
    path = dbus.ObjectPath(modem.path)
    # An interface it had already (3GPP) is removed and added again, filled in; each comes
    # with a signal of its own.
    for interface, properties in modem.later.items():
        if interface in modem.props:
            manager.EmitSignal('org.freedesktop.DBus.ObjectManager', 'InterfacesRemoved', 'oas',
                [path, dbus.Array([interface], signature='s')])
            modem.props[interface].update(properties)
        else:
            modem.AddProperties(interface, properties)
        manager.EmitSignal('org.freedesktop.DBus.ObjectManager', 'InterfacesAdded',
            'oa{sa{sv}}', [path, dbus.Dictionary({interface: modem.props[interface]}, signature='sa{sv}')])
    modem.later = {}
    modem.Set(M, 'State', dbus.Int32(3))
def begin_enabling(modem):
    M = 'org.freedesktop.ModemManager1.Modem'
    state = int(modem.Get(M, 'State'))
    if state == 2:
        raise dbus.exceptions.DBusException('modem locked', name='org.freedesktop.ModemManager1.Error.Core.WrongState')
    if state < 5:
        modem.Set(M, 'State', dbus.Int32(5))
        modem.load_messages(modem)
def enable(modem, on):
    M = 'org.freedesktop.ModemManager1.Modem'
    M3 = 'org.freedesktop.ModemManager1.Modem.Modem3gpp'
    if on:
        modem.begin_enabling(modem)
        if int(modem.Get(M, 'State')) < 6:
            modem.Set(M, 'State', dbus.Int32(6))
            modem.Set(M3, 'RegistrationState', dbus.UInt32(1))
            modem.Set(M3, 'OperatorCode', '26201')
            modem.Set(M3, 'OperatorName', modem.operator)
            modem.Set(M, 'SignalQuality', dbus.Struct((dbus.UInt32(modem.signal), True), signature='ub'))
            modem.Set(M, 'State', dbus.Int32(8))
    elif int(modem.Get(M, 'State')) >= 5:
        modem.Set(M, 'State', dbus.Int32(4))
        modem.unload_messages(modem)
        modem.Set(M3, 'RegistrationState', dbus.UInt32(0))
        modem.Set(M3, 'OperatorCode', '')
        modem.Set(M3, 'OperatorName', '')
        modem.Set(M, 'SignalQuality', dbus.Struct((dbus.UInt32(0), False), signature='ub'))
        modem.Set(M, 'State', dbus.Int32(3))
modem.unlocked = unlocked
modem.begin_enabling = begin_enabling
modem.enable = enable
modem.AddMethod(M, 'Enable', 'b', '', 'self.enable(self, args[0])')
def check(sim, kind, code):
    M = 'org.freedesktop.ModemManager1.Modem'
    modem = objects['%2']
    if kind == 2 and modem.Get(M, 'UnlockRequired') == 4:
        raise dbus.exceptions.DBusException('SIM PUK required', name='org.freedesktop.ModemManager1.Error.MobileEquipment.SimPuk')
    right = %6 if kind == 2 else %7
    retries = dict(modem.Get(M, 'UnlockRetries'))
    if code == right:
        retries[dbus.UInt32(2)] = dbus.UInt32(%4)
        modem.Set(M, 'UnlockRetries', dbus.Dictionary(retries, signature='uu'))
        modem.Set(M, 'UnlockRequired', dbus.UInt32(1))
        # ModemManager answers first, then goes on setting up the modem.
        if modem.Get(M, 'State') == 2:
            from gi.repository import GLib
            GLib.idle_add(lambda: modem.unlocked(modem) and False)
        return
    retries[dbus.UInt32(kind)] = dbus.UInt32(int(retries[dbus.UInt32(kind)]) - 1)
    modem.Set(M, 'UnlockRetries', dbus.Dictionary(retries, signature='uu'))
    if int(retries[dbus.UInt32(kind)]) <= 0 and kind == 2:
        modem.Set(M, 'UnlockRequired', dbus.UInt32(4))
    raise dbus.exceptions.DBusException('Incorrect password', name='org.freedesktop.ModemManager1.Error.MobileEquipment.IncorrectPassword')
sim = objects['%1']
sim.check = check
sim.AddMethod(S, 'SendPin', 's', '', 'self.check(self, 2, args[0])')
sim.AddMethod(S, 'SendPuk', 'ss', '', 'self.check(self, 4, args[0])')
self.object_manager_emit_added('%2')
)")
                             .arg(SimPath, ModemPath, pythonString(operatorName))
                             .arg(pinRetries)
                             .arg(signalPercent)
                             .arg(pythonString(pin), pythonString(puk),
                                 locked ? QStringLiteral("True") : QStringLiteral("False"));
    // False means the script raised an error, and part of it may have run by then. Both paths are
    // fixed, so a second modem needs removeModem() first.
    return run(Service::ModemManager, code);
}

// Calls Enable over D-Bus as a client would. From state 3 the modem passes through 5 and 6 to 8;
// disabling goes through 4 back to 3. Enabling a modem that is at 8, or disabling one below 5,
// changes nothing and succeeds. A locked modem refuses to be enabled, which gives false.
bool MockBus::enableModem(bool enable)
{
    return answered(connection().call(
        QDBusMessage::createMethodCall(busName(Service::ModemManager), ModemPath,
            QStringLiteral("org.freedesktop.ModemManager1.Modem"), QStringLiteral("Enable"))
        << enable));
}

// Stops half way, in state 5 with the message hook already called, so that a test can look at a
// modem that is still enabling. A following enableModem(true) goes on from there to 8 without
// calling the hook again. On a locked modem it returns false.
bool MockBus::beginEnablingModem()
{
    return run(Service::ModemManager,
        QStringLiteral("objects['%1'].begin_enabling(objects['%1'])").arg(ModemPath));
}

// The signal goes out while the modem object still exists, because it has to name the object's
// interfaces. The SIM goes without one, just as addModem() does not announce it. Without a modem
// this only prints a warning.
void MockBus::removeModem()
{
    run(Service::ModemManager,
        QStringLiteral(R"(
self.object_manager_emit_removed('%1')
self.RemoveObject('%1')
self.RemoveObject('%2')
)")
            .arg(ModemPath, SimPath));
}

// Adds the NetworkManager side of the modem: disconnected in state 30, with no profile available
// and byte counters that start at 5000 received and 700 sent, so a reader has to cope with a start
// above zero. The device must exist before a profile is activated on it, since activation looks it
// up by path. The Devices list is written before DeviceAdded is sent, so a client that reads the
// list on the signal finds the device.
bool MockBus::addModemDevice()
{
    return run(Service::NetworkManager,
        QStringLiteral(R"(
D = 'org.freedesktop.NetworkManager.Device'
nm = objects['/org/freedesktop/NetworkManager']
nm.AddObject('%1', D, {
    'DeviceType': dbus.UInt32(8), 'Udi': '%2', 'Interface': 'ttyUSB0', 'IpInterface': '',
    'Driver': 'option', 'Managed': True, 'Autoconnect': False,
    'State': dbus.UInt32(30),
    'StateReason': dbus.Struct((dbus.UInt32(30), dbus.UInt32(0)), signature='uu'),
    'ActiveConnection': dbus.ObjectPath('/'),
    'AvailableConnections': dbus.Array([], signature='o'),
}, [])
objects['%1'].AddProperties('org.freedesktop.NetworkManager.Device.Statistics', {
    'RefreshRateMs': dbus.UInt32(0), 'RxBytes': dbus.UInt64(5000), 'TxBytes': dbus.UInt64(700)})
devices = nm.Get('org.freedesktop.NetworkManager', 'Devices')
devices.append(dbus.ObjectPath('%1'))
nm.Set('org.freedesktop.NetworkManager', 'Devices', dbus.Array(devices, signature='o'))
nm.EmitSignal('org.freedesktop.NetworkManager', 'DeviceAdded', 'o', [dbus.ObjectPath('%1')])
)")
            .arg(DevicePath, ModemPath));
}

void MockBus::removeModemDevice()
{
    // The explicit signature is needed when the last device goes: D-Bus cannot tell the element
    // type of an empty Python list. The object is removed last, after the list and the signal no
    // longer offer it to clients.
    run(Service::NetworkManager,
        QStringLiteral(R"(
nm = objects['/org/freedesktop/NetworkManager']
devices = [d for d in nm.Get('org.freedesktop.NetworkManager', 'Devices') if d != '%1']
nm.Set('org.freedesktop.NetworkManager', 'Devices', dbus.Array(devices, signature='o'))
nm.EmitSignal('org.freedesktop.NetworkManager', 'DeviceRemoved', 'o', [dbus.ObjectPath('%1')])
nm.RemoveObject('%1')
)")
            .arg(DevicePath));
}

// Replaces ActivateConnection so that successive calls follow the given attempts, the last one
// repeating. With two attempts the first call takes index min(1, 2) - 1 = 0, the second takes 1,
// and the third min(3, 2) - 1 = 1 again. There must be at least one attempt: an empty list is
// accepted here, but each activation would then end in an error. The count is kept on the mock's
// object and goes on across a further call of this method.
bool MockBus::scriptActivation(const QList<Attempt>& attempts)
{
    QStringList script;
    for (const Attempt& attempt : attempts) {
        QStringList steps;
        // A step is the device state and its reason, which activate() sets in the order listed.
        for (const auto& step : attempt.states)
            steps << QStringLiteral("(%1, %2)").arg(step.first).arg(step.second);
        // Two steps of a failing attempt become ([(40, 0), (50, 0)], True). A successful attempt
        // leaves out the end, as activate() adds state 100 itself. A failing one should list its
        // final state: the active connection is removed, but the device stays in the last state
        // given.
        script << QStringLiteral("([%1], %2)")
                      .arg(steps.join(QStringLiteral(", ")),
                          attempt.fails ? QStringLiteral("True") : QStringLiteral("False"));
    }
    const QString code = QStringLiteral(R"(
attempts = [%1]
self.activations = getattr(self, 'activations', 0) + 1
states, fails = attempts[min(self.activations, len(attempts)) - 1]
ret = self.activate(self, args[0], args[1], states, fails)
)")
                             .arg(script.join(QStringLiteral(", ")));
    // The signature has to stay that of the method being replaced. The states are walked after the
    // reply, so the caller has the active connection's path before the device moves.
    return addMethod(Service::NetworkManager, mainPath(Service::NetworkManager),
        busName(Service::NetworkManager), QStringLiteral("ActivateConnection"),
        QStringLiteral("ooo"), QStringLiteral("o"), code);
}

// Makes one method of one object fail with the given D-Bus error name. It stays that way until the
// method is added again, for ActivateConnection by scriptActivation(), or the service is
// restarted. No result signature is needed because the body always raises.
bool MockBus::refuse(Service service, const QString& path, const QString& interface,
    const QString& method, const QString& signature, const QString& errorName)
{
    return addMethod(service, path, interface, method, signature, QString(),
        QStringLiteral("raise dbus.exceptions.DBusException('refused by the test', name=%1)")
            .arg(pythonString(errorName)));
}

// Writes the property and nothing more: signals such as StateChanged, which the rule scripts send
// beside a new state, do not come with it.
bool MockBus::setProperty(Service service, const QString& path, const QString& interface,
    const QString& name, const QVariant& value)
{
    // Set expects a variant, hence the QDBusVariant; a plain QVariant would be sent as the bare
    // value inside it. The value keeps its C++ type on the way, so an unsigned property needs a
    // uint and not an int.
    return answered(connection().call(QDBusMessage::createMethodCall(busName(service), path,
                                          PropertiesInterface, QStringLiteral("Set"))
        << interface << name << QVariant::fromValue(QDBusVariant(value))));
}

QVariant MockBus::property(
    Service service, const QString& path, const QString& interface, const QString& name)
{
    const QDBusMessage reply
        = connection().call(QDBusMessage::createMethodCall(
                                busName(service), path, PropertiesInterface, QStringLiteral("Get"))
            << interface << name);
    // An invalid QVariant stands for a failed read, which keeps it apart from a property that is
    // empty or zero.
    if (!answered(reply) || reply.arguments().isEmpty())
        return QVariant();
    // Get wraps its value in a variant, which is taken off here. Dictionaries and structures, such
    // as UnlockRetries, still arrive as a QDBusArgument that the caller has to unpack.
    return reply.arguments().constFirst().value<QDBusVariant>().variant();
}

// Calls python-dbusmock's own interface on the object at path and returns the reply as it is.
// Errors are neither printed nor filtered, so callers pass it to answered().
QDBusMessage MockBus::mock(
    Service service, const QString& path, const QString& method, const QVariantList& arguments)
{
    QDBusMessage message
        = QDBusMessage::createMethodCall(busName(service), path, MockInterface, method);
    message.setArguments(arguments);
    return connection().call(message);
}

// Lists the methods called on the object at path in the order they came, repeated calls included.
// An empty list can also mean that the question failed; the warning then tells.
QStringList MockBus::calledMethods(Service service, const QString& path)
{
    QStringList names;
    const QDBusMessage reply = mock(service, path, QStringLiteral("GetCalls"));
    if (!answered(reply) || reply.arguments().isEmpty())
        return names;
    // It has to be const: on a non-const QDBusArgument, beginStructure() picks the overload that
    // writes instead of the one that reads.
    const QDBusArgument calls = reply.arguments().constFirst().value<QDBusArgument>();
    calls.beginArray();
    while (!calls.atEnd()) {
        qulonglong time = 0;
        QString name;
        QVariantList arguments;
        calls.beginStructure();
        // The order and types follow the entries of GetCalls: a 64-bit time, the name, then the
        // arguments as variants. Time and arguments are read to get through the entry and then
        // dropped.
        calls >> time >> name >> arguments;
        calls.endStructure();
        names << name;
    }
    calls.endArray();
    return names;
}

// Returns the arguments of the newest call of method on that object. A call without arguments
// gives the same empty list as no call at all; calledMethods() tells the two apart.
QVariantList MockBus::lastCall(Service service, const QString& path, const QString& method)
{
    QVariantList last;
    const QDBusMessage reply = mock(service, path, QStringLiteral("GetMethodCalls"), { method });
    if (!answered(reply) || reply.arguments().isEmpty())
        return last;
    const QDBusArgument calls = reply.arguments().constFirst().value<QDBusArgument>();
    calls.beginArray();
    while (!calls.atEnd()) {
        qulonglong time = 0;
        calls.beginStructure();
        // Entries come oldest first, and reading replaces the list's content, so the last entry
        // remains: after calls with 1111 and then 2222 the result holds just 2222. The name is
        // missing from these entries because the query already fixed it.
        calls >> time >> last;
        calls.endStructure();
    }
    calls.endArray();
    return last;
}
