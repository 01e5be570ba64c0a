/*
 * Drives the modem link over D-Bus: it finds the modem and its NetworkManager device, starts and
 * stops the connection, and turns the services' signals into the states and problems that the host
 * sees. Lookups first fill m_modem and m_devicePath, and availability follows from both.
 * connectLink() then unlocks the SIM if needed, picks or adds a profile and activates it, each
 * step running in the reply to the one before. Whether the link is really up comes from the
 * device's own states in setDeviceState(), not from those replies. m_state ties the steps
 * together: a reply that no longer finds it at Connecting stops there.
 */
#include "SystemBackend.h"

#include "BusNames.h"
#include "DBusCall.h"
#include "DBusRead.h"
#include "SystemMessaging.h"
#include "SystemModem.h"
#include "SystemNetworks.h"
#include "SystemProfiles.h"
#include "SystemSimPin.h"
#include "SystemUssd.h"

#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QTimer>
#include <QUuid>

using namespace BusNames;

SystemBackend::SystemBackend(const QDBusConnection& bus, QObject* parent)
    : ModemBackend(parent)
    , m_bus(bus)
    , m_modem(std::make_unique<SystemModem>(bus))
    , m_watcher(new QDBusServiceWatcher(this))
    , m_profiles(std::make_unique<SystemProfiles>(bus))
    , m_networks(std::make_unique<SystemNetworks>(*m_modem))
    , m_simPin(std::make_unique<SystemSimPin>(*m_modem))
{
    // These two are handed m_modem by reference just as m_networks and m_simPin are, so m_modem
    // has to exist before them and must not be replaced while they live.
    m_ussd = std::make_unique<SystemUssd>(*m_modem);
    m_messaging = std::make_unique<SystemMessaging>(*m_modem);
    m_preferredProfile = m_profiles->preferred();
    connect(m_profiles.get(), &ConnectionProfiles::preferredChanged, this,
        &SystemBackend::setPreferredProfile);
    // NetworkManager's profiles are read again whenever it may have come back.
    connect(this, &SystemBackend::availabilityChanged, m_profiles.get(), [this](bool available) {
        // Only the change to available matters: when the modem or a service goes, there is nothing
        // new to read.
        if (available)
            m_profiles->refresh();
    });
    // This connection has to stand before the lookups at the end of the constructor, because
    // followModem() is what goes on from a modem found to its device.
    connect(m_modem.get(), &SystemModem::modemChanged, this, &SystemBackend::followModem);
    connect(m_modem.get(), &SystemModem::propertiesChanged, this,
        [this](const QString& interface, const QVariantMap& changed) {
            // This ends the wait that unlocked() began: the PIN was accepted, but the modem still
            // reported itself locked. The first State change to anything but locked goes on with
            // the connection.
            if (m_activateOnceUnlocked && interface == ModemInterface
                && changed.contains(QStringLiteral("State"))
                && m_modem->state() != MM::ModemLocked) {
                // Cleared before activate(), so that further State changes, of which a modem sends
                // several while it registers, do not start a second activation.
                m_activateOnceUnlocked = false;
                if (m_state == State::Connecting)
                    activate();
            }
            if ((interface == ModemInterface && changed.contains(QStringLiteral("SignalQuality")))
                || (interface == Modem3gppInterface
                    && (changed.contains(QStringLiteral("OperatorName"))
                        || changed.contains(QStringLiteral("RegistrationState")))))
                emit networkChanged();
        });
    // The PUK goes to the SIM card through its PIN's own requests; a connection that waits for
    // it follows their outcome.
    connect(m_simPin.get(), &SimPin::succeeded, this, [this](SimPin::Action action) {
        // Only a PUK unblock matters to a waiting connection. The PIN typed for a connection takes
        // another way, from sendPin() to pinAnswered(), and the other SIM actions must not resume
        // anything.
        if (action == SimPin::Action::Unblock)
            unlocked();
    });
    connect(m_simPin.get(), &SimPin::failed, this,
        [this](SimPin::Action action, SimPin::Failure failure, const QString& text) {
            if (action == SimPin::Action::Unblock)
                unblockFailed(failure, text);
        });
    m_watcher->setConnection(m_bus.connection());
    m_watcher->setWatchMode(
        QDBusServiceWatcher::WatchForRegistration | QDBusServiceWatcher::WatchForUnregistration);
    m_watcher->addWatchedService(NetworkManager);
    m_watcher->addWatchedService(ModemManager);
    // A service that starts, or starts again, is looked up from the beginning, since the object
    // paths from its earlier run need no longer be valid.
    connect(m_watcher, &QDBusServiceWatcher::serviceRegistered, this, [this](const QString& name) {
        lookUp(name == NetworkManager ? Service::NetworkManager : Service::ModemManager);
    });
    connect(
        m_watcher, &QDBusServiceWatcher::serviceUnregistered, this, [this](const QString& name) {
            serviceGone(name == NetworkManager ? Service::NetworkManager : Service::ModemManager);
        });

    if (!m_bus.isConnected()) {
        // No system bus at all: nothing will ever be found.
        return;
    }
    QDBusConnection connection = m_bus.connection();
    // The signals are subscribed to before the first lookups are sent, so that a device or a state
    // that changes while those are under way is not missed.
    connection.connect(NetworkManager, NetworkManagerPath, NetworkManager,
        QStringLiteral("DeviceAdded"), this, SLOT(onDeviceAdded(QDBusMessage)));
    connection.connect(NetworkManager, NetworkManagerPath, NetworkManager,
        QStringLiteral("DeviceRemoved"), this, SLOT(onDeviceRemoved(QDBusMessage)));
    // The empty path subscribes to the signal from every device object, because the modem's device
    // is not known yet. onDeviceStateChanged() therefore has to compare the sender's path itself.
    connection.connect(NetworkManager, QString(), DeviceInterface, QStringLiteral("StateChanged"),
        this, SLOT(onDeviceStateChanged(QDBusMessage)));
    m_bus.watchProperties(NetworkManager, QString(), this, SLOT(onPropertiesChanged(QDBusMessage)));
    // The two answers may come in either order: if NetworkManager's devices are listed before the
    // modem is known, none of them matches, and followModem() lists them again.
    lookUp(Service::ModemManager);
    lookUp(Service::NetworkManager);
}

// Defined here, where the includes make the parts' types complete: std::unique_ptr needs the whole
// type to delete what it holds.
SystemBackend::~SystemBackend() = default;

std::unique_ptr<SystemBackend> SystemBackend::awaitingBus()
{
    auto backend = std::make_unique<SystemBackend>(QDBusConnection(QString()));
    // Its one lookup is the connection itself, which the backend on the bus replaces.
    backend->m_pendingLookups = 1;
    return backend;
}

// The backend keeps ownership of this object and of the other parts it hands out, so a caller must
// not delete them or use them after the backend has gone.
UssdSession* SystemBackend::ussd() const
{
    return m_ussd.get();
}

Messaging* SystemBackend::messaging() const
{
    return m_messaging.get();
}

// Passes the limits to each part that makes calls of its own. m_networks gets the longer wait of
// the user's calls for both of its limits, so milliseconds alone does not affect it.
void SystemBackend::setCallTimeouts(int milliseconds, int forUserMilliseconds)
{
    m_bus.setTimeouts(milliseconds, forUserMilliseconds);
    m_modem->setTimeout(milliseconds);
    m_profiles->setCallTimeouts(milliseconds, forUserMilliseconds);
    m_networks->setCallTimeouts(forUserMilliseconds, forUserMilliseconds);
    m_simPin->setCallTimeouts(milliseconds, forUserMilliseconds);
}

ConnectionProfiles* SystemBackend::profiles()
{
    return m_profiles.get();
}

NetworkSelection* SystemBackend::networks()
{
    return m_networks.get();
}

SimPin* SystemBackend::simPin()
{
    return m_simPin.get();
}

QString SystemBackend::modemPath() const
{
    return m_modem->path();
}

QString SystemBackend::simPath() const
{
    return m_modem->simPath();
}

QString SystemBackend::simIdentifier() const
{
    return m_modem->simIdentifier();
}

QString SystemBackend::simOperatorId() const
{
    return m_modem->simOperatorId();
}

int SystemBackend::signalPercent() const
{
    return m_modem->signalPercent();
}

bool SystemBackend::isRoaming() const
{
    return m_modem->isRoaming();
}

// Needs four things at once: both services up, a modem from ModemManager and the device
// NetworkManager keeps for it. Whoever changes one of them has to call updateAvailability()
// afterwards, or the host is not told.
bool SystemBackend::isAvailable() const
{
    return m_networkManagerUp && m_modem->isServiceUp() && !m_modem->path().isEmpty()
        && !m_devicePath.isEmpty();
}

// Covers just the two locks that this program can ask the user to open. Other locks also come out
// as None here, which is why connectLink() has to check lockText() first.
ModemBackend::Unlock SystemBackend::pendingUnlock() const
{
    switch (m_modem->unlockRequired()) {
    case MM::LockSimPin:
        return Unlock::Pin;
    case MM::LockSimPuk:
        return Unlock::Puk;
    default:
        return Unlock::None;
    }
}

qint64 SystemBackend::bytesReceived() const
{
    return isUp() ? qint64(m_received.sinceUp) : 0;
}

qint64 SystemBackend::bytesSent() const
{
    return isUp() ? qint64(m_sent.sinceUp) : 0;
}

// Disconnecting counts as up too, so the totals stay in view while the link is being taken down
// and fall to 0 once it is Disconnected.
bool SystemBackend::isUp() const
{
    // Counted from the moment the link came up; before that the counters hold older traffic.
    return m_state == State::Connected || m_state == State::Disconnecting;
}

// The operator's name wins while it is known; without it the text tells whether a usable modem is
// there. This is why a change of OperatorName or of availability also emits networkChanged().
QString SystemBackend::displayName() const
{
    if (!m_modem->operatorName().isEmpty())
        return m_modem->operatorName();
    return isAvailable() ? tr("Mobile broadband modem") : tr("No modem");
}

// The checks run from the general to the particular, so that the user hears the most useful
// reason: services that do not run would also make isAvailable() false. A refusal leaves the state
// at Disconnected, and the user can simply try again.
void SystemBackend::connectLink()
{
    if (m_state != State::Disconnected)
        return;
    if (!m_networkManagerUp || !m_modem->isServiceUp()) {
        emit problem(Problem::NoModem,
            tr("The system's network services do not answer: NetworkManager and ModemManager "
               "must be running to use a modem."));
        return;
    }
    if (!isAvailable()) {
        emit problem(Problem::NoModem,
            tr("No modem found. Plug in the modem and wait until the system has set it up."));
        return;
    }
    if (!m_wwanEnabled) {
        emit problem(Problem::RadioOff, tr("Mobile broadband is switched off."));
        return;
    }
    // NetworkManager would only say that the device is not available.
    if (m_modem->state() == MM::ModemFailed) {
        emit problem(Problem::DeviceFailure, SystemModem::failedText(m_modem->failedReason()));
        return;
    }
    const QString lock = lockText(m_modem->unlockRequired());
    if (!lock.isEmpty()) {
        emit problem(Problem::SimLocked, lock);
        return;
    }
    // Set before any call goes out, because the replies in activate(), chooseProfile() and the
    // later steps give up unless the state is Connecting.
    setState(State::Connecting);
    if (pendingUnlock() != Unlock::None) {
        // While this is set the attempt stands still: setDeviceState() leaves the state alone, and
        // either unlocked() goes on with it or a cancel or a failure ends it.
        m_waitingForUnlock = true;
        askForUnlock(false);
        return;
    }
    activate();
}

// Gives the reason why a connection cannot even be tried; an empty text means that connectLink()
// may go on. A SIM that wants its PIN gets the empty text here and is then caught by
// pendingUnlock().
QString SystemBackend::lockText(uint lock)
{
    // MMModemLock; the SIM's own PIN and PUK are asked for, none and unknown lock nothing.
    switch (lock) {
    case 3:
        return tr("The SIM card asks for its PIN2, which this program cannot send. Unlock the "
                  "SIM card in a phone, then connect again.");
    case 5:
        return tr("The SIM card's PIN2 is blocked and asks for its PUK2. Unlock the SIM card in a "
                  "phone, then connect again.");
    case 6:
    case 7:
        return tr("The modem is locked to another service provider. Ask the provider who sold "
                  "it for the unlock code.");
    case 8:
    case 9:
    case 15:
    case 16:
        return tr("The modem is locked to another mobile network. Ask the provider who sold it "
                  "for the unlock code.");
    case 10:
    case 13:
    case 14:
        return tr("The modem is locked to another SIM card. Insert that SIM card, or ask the "
                  "provider who sold the modem for the unlock code.");
    case 11:
    case 12:
        return tr("The modem is locked to a company's SIM cards. Ask the company for the unlock "
                  "code.");
    default:
        return QString();
    }
}

// Ends only a link that is up; an attempt still under way goes through cancelConnecting().
// Disconnected is not set here but when the device reports that it is down, or by deactivate() if
// the call fails.
void SystemBackend::disconnectLink()
{
    if (m_state != State::Connected)
        return;
    setState(State::Disconnecting);
    deactivate(m_activeConnection);
}

// Sends the code for a connection that waits in askForUnlock(). The answer goes to pinAnswered(),
// which resumes the attempt, asks again or gives up.
void SystemBackend::sendPin(const QString& pin)
{
    if (m_modem->simPath().isEmpty()) {
        failConnecting(Problem::Failed,
            SystemBus::text(SystemBus::Failure::NoSim, SystemBus::Service::ModemManager));
        return;
    }
    call(DBusCall::method(
             ModemManager, m_modem->simPath(), SimInterface, QStringLiteral("SendPin"), { pin }),
        Wait::ForUser, [this](const QDBusMessage& reply) { pinAnswered(reply); });
}

// Stops an attempt that is waiting for a code. Should a PIN already sent be accepted later,
// unlocked() still records the open SIM but starts no connection, since nothing waits any more.
void SystemBackend::cancelUnlock()
{
    if (!m_waitingForUnlock)
        return;
    m_waitingForUnlock = false;
    setState(State::Disconnected);
}

// How an attempt ends depends on how far it has come. If NetworkManager has been told to activate,
// there is something to take down and the state passes through Disconnecting; before that it goes
// straight to Disconnected.
void SystemBackend::cancelConnecting()
{
    if (m_state != State::Connecting)
        return;
    // Marks an ActivateConnection call still under way as given up: it remembered the count from
    // when it was sent, say 0, and its reply now finds 1 and undoes the activation instead of
    // keeping it.
    ++m_cancelledAttempts;
    m_waitingForUnlock = false;
    // m_activationPending covers the time between the call and its reply, when the path of the
    // active connection may not be known yet. The reply in activateProfile() then does the taking
    // down.
    if (!m_activeConnection.isEmpty() || m_activationPending) {
        // What NetworkManager started is taken down, now or once it says what it started.
        m_givingUp = true;
        setState(State::Disconnecting);
        if (!m_activeConnection.isEmpty())
            deactivate(m_activeConnection);
        return;
    }
    // Nothing is active yet: each step's answer finds the attempt over.
    setState(State::Disconnected);
}

// A successful reply changes nothing here, as the device's own state change is what ends
// Disconnecting. An error is passed over once the state has moved on, because the link it was
// about is then settled already.
void SystemBackend::deactivate(const QString& active)
{
    call(DBusCall::method(NetworkManager, NetworkManagerPath, NetworkManager,
             QStringLiteral("DeactivateConnection"),
             { QVariant::fromValue(QDBusObjectPath(active)) }),
        Wait::ForUser, [this](const QDBusMessage& reply) {
            if (SystemBus::succeeded(reply) || m_state != State::Disconnecting)
                return;
            reportCallError(reply);
            // What the device says now decides; until it answers the link is taken as still up.
            setState(m_deviceState == NM::DeviceActivated ? State::Connected : State::Disconnected);
        });
}

void SystemBackend::enableRadio()
{
    // Properties.Set takes its value as a variant, hence the QDBusVariant around true.
    // m_wwanEnabled is not touched here: it follows when NetworkManager announces the change to
    // onPropertiesChanged().
    QDBusMessage message = DBusCall::method(NetworkManager, NetworkManagerPath, PropertiesInterface,
        QStringLiteral("Set"),
        { NetworkManager, QStringLiteral("WwanEnabled"), QVariant::fromValue(QDBusVariant(true)) });
    call(message, Wait::ForUser, [this](const QDBusMessage& reply) {
        if (!SystemBus::succeeded(reply))
            reportCallError(reply);
    });
}

// Turns the reason from a device's StateChanged signal into a text for the user. A number not
// listed still appears in the text, so 99 gives "The connection failed (reason 99)."
QString SystemBackend::deviceReasonText(uint reason)
{
    switch (reason) {
    case 4:
        return tr("The modem could not be prepared for the connection.");
    case 5:
    case 6:
        return tr("The network gave no IP address.");
    case 7:
        return tr("The connection's password is missing: enter it in the profile on the "
                  "settings page.");
    case 12:
    case 13:
    case 14:
        return tr("The PPP session with the network failed.");
    case 23:
        return tr("The modem is busy.");
    case 25:
        return tr("The network did not answer the modem.");
    case 26:
        return tr("The network took too long to answer the modem.");
    case 27:
        return tr("The modem could not dial the network.");
    case 28:
        return tr("The modem could not be started.");
    case NM::ReasonApnFailed:
        return tr("The network refused the access point name (APN).");
    case 30:
        return tr("The modem is not searching for a network.");
    case NM::ReasonRegistrationDenied:
        return tr("The network refused the registration.");
    case 32:
        return tr("The registration with the network took too long.");
    case 33:
        return tr("The registration with the network failed.");
    case 34:
        return tr("The SIM card's PIN check failed.");
    case 36:
        return tr("The modem was removed.");
    case 43:
        return tr("The modem was not found.");
    case 45:
        return SystemBus::text(SystemBus::Failure::NoSim, Service::ModemManager);
    case NM::ReasonSimPinRequired:
        return tr("The SIM card needs its PIN.");
    case NM::ReasonSimPukRequired:
        return SystemBus::text(SystemBus::Failure::PukRequired, Service::ModemManager);
    case 48:
        return tr("The SIM card is not the right one for this connection.");
    case 52:
        return SystemBus::text(SystemBus::Failure::ServiceMissing, Service::ModemManager);
    case 57:
        return tr("The modem failed.");
    case NM::ReasonSimPinIncorrect:
        return tr("The PIN is wrong.");
    default:
        return tr("The connection failed (reason %1).").arg(reason);
    }
}

void SystemBackend::call(const QDBusMessage& message, Wait wait, SystemBus::Callback done)
{
    m_bus.call(message, wait, std::move(done));
}

// Asks one service for its present state. Each lookup is counted from beginLookup() to
// endLookup(), and those it starts are counted before it ends, so settled() waits for the whole
// chain.
void SystemBackend::lookUp(Service service)
{
    beginLookup();
    if (service == Service::ModemManager) {
        // A modem found looks up its device as it is announced.
        m_modem->lookUp([this, generation = m_bus.generation()](bool) {
            // Once a service has gone meanwhile, the lookups are counted afresh.
            if (generation != m_bus.generation())
                return;
            // Availability is brought up to date before the lookup ends, so that whoever waits for
            // settled() finds it already decided.
            updateAvailability();
            endLookup();
        });
        return;
    }
    call(DBusCall::method(NetworkManager, NetworkManagerPath, PropertiesInterface,
             QStringLiteral("GetAll"), { NetworkManager }),
        Wait::Briefly, [this](const QDBusMessage& reply) {
            // NetworkManager owns its name some milliseconds before its objects are there.
            if (reply.type() == QDBusMessage::ErrorMessage
                && SystemBus::classify(reply) == SystemBus::Failure::Unsupported
                && m_startupRetries < StartupRetries) {
                // The counter is kept in a member because each retry is a new lookUp(). Once
                // StartupRetries are used up, the error is taken as the answer and NetworkManager
                // counts as not running.
                ++m_startupRetries;
                // Still looking: the lookup ends with the next one.
                QTimer::singleShot(StartupRetryMs, this, [this, generation = m_bus.generation()] {
                    // serviceGone() has set the count of lookups to 0 by then; an endLookup() from
                    // this old timer would take one away from the lookups started since.
                    if (generation != m_bus.generation())
                        return;
                    // The new lookup begins before the old one ends. With nothing else pending the
                    // count goes 1, 2, 1, whereas the other way round it would touch 0 and emit
                    // settled() too early.
                    lookUp(Service::NetworkManager);
                    endLookup();
                });
                return;
            }
            m_startupRetries = 0;
            const auto properties = DBusRead::argument<QVariantMap>(reply);
            // An error reply or one of the wrong type yields no value, which counts as the service
            // not being up.
            m_networkManagerUp = properties.has_value();
            if (m_networkManagerUp) {
                m_wwanEnabled = properties->value(QStringLiteral("WwanEnabled"), true).toBool();
                lookUpDevices();
            }
            updateAvailability();
            endLookup();
        });
}

// Asks for every device and looks at each one. Each lookUpDevice() raises the count before
// endLookup() lowers it here, so with three devices it goes 1, 4, 3 and settled() waits for all
// three. A failed reply counts as an empty list.
void SystemBackend::lookUpDevices()
{
    beginLookup();
    call(DBusCall::method(
             NetworkManager, NetworkManagerPath, NetworkManager, QStringLiteral("GetDevices")),
        Wait::Briefly, [this](const QDBusMessage& reply) {
            const auto devices = DBusRead::argument<QList<QDBusObjectPath>>(reply);
            for (const QDBusObjectPath& device : devices.value_or(QList<QDBusObjectPath>()))
                lookUpDevice(device.path());
            endLookup();
        });
}

// Reads one device and adopts it if it belongs to the modem. Several of these run at once, so the
// test for an empty m_devicePath is made in the reply: the first match stays.
void SystemBackend::lookUpDevice(const QString& path)
{
    beginLookup();
    m_bus.getAll(
        NetworkManager, path, DeviceInterface, [this, path](bool, const QVariantMap& properties) {
            // NetworkManager names the modem's device by ModemManager's path of the modem.
            if (m_devicePath.isEmpty() && !m_modem->path().isEmpty()
                && properties.value(QStringLiteral("DeviceType")).toUInt() == NM::DeviceTypeModem
                && properties.value(QStringLiteral("Udi")).toString() == m_modem->path()) {
                m_devicePath = path;
                readDeviceProperties(properties);
                // A device that is already active when it is found moves the state to Connected
                // here, so a link that was up before this backend existed is shown as well. The
                // reason 0 keeps setDeviceState() from reporting a problem for what is only a
                // first look.
                setDeviceState(properties.value(QStringLiteral("State")).toUInt(), 0);
                // This read is not counted as a lookup, so settled() does not wait for the
                // counters.
                m_bus.getAll(NetworkManager, path, StatisticsInterface,
                    [this](bool ok, const QVariantMap& statistics) {
                        if (ok)
                            readStatistics(statistics);
                    });
                // An interval chosen while no device was known is sent now, since
                // applyTrafficInterval() did nothing at that time.
                applyTrafficInterval();
                updateAvailability();
            }
            endLookup();
        });
}

void SystemBackend::setTrafficInterval(int milliseconds)
{
    // Zero and negative values become 1. Without this lower bound, -5 turned into a uint would ask
    // for an interval of 4294967291 ms.
    const uint interval = uint(qMax(1, milliseconds));
    if (interval == m_trafficInterval)
        return;
    m_trafficInterval = interval;
    applyTrafficInterval();
}

void SystemBackend::applyTrafficInterval()
{
    if (m_devicePath.isEmpty())
        return;
    // The counters move only when asked for a refresh rate.
    call(DBusCall::method(NetworkManager, m_devicePath, PropertiesInterface, QStringLiteral("Set"),
             { StatisticsInterface, QStringLiteral("RefreshRateMs"),
                 QVariant::fromValue(QDBusVariant(QVariant::fromValue(m_trafficInterval))) }),
        Wait::Briefly, [](const QDBusMessage&) {});
}

// Each call needs exactly one endLookup() on every way out of the reply, unless serviceGone() has
// reset the count meanwhile. One too few and settled() does not come; one too many and it comes
// early or is passed over.
void SystemBackend::beginLookup()
{
    ++m_pendingLookups;
}

// The count can fall to 0 more than once in the backend's life, for instance after a device is
// plugged in later, and settled() is emitted each time.
void SystemBackend::endLookup()
{
    if (--m_pendingLookups == 0)
        emit settled();
}

void SystemBackend::serviceGone(Service service)
{
    // Taken before forgetDevice(), which sets the state to Disconnected and so wipes out the
    // answer.
    const bool wasUp = m_state != State::Disconnected;
    // Moving the bus on and clearing the count belong together: replies that compare generation()
    // see that they are from before and leave the new count alone.
    m_bus.moveOn();
    m_pendingLookups = 0;
    if (service == Service::NetworkManager)
        m_networkManagerUp = false;
    // The link goes down, and says why, before the modem is forgotten: it did not go for want
    // of the modem, and the host hears of the loss before the backend becomes unavailable.
    forgetDevice(false);
    if (wasUp) {
        emit problem(Problem::ServiceLost,
            service == Service::NetworkManager
                ? tr("NetworkManager stopped; the connection is down.")
                : tr("ModemManager stopped; the connection is down."));
    }
    // If this leads to followModem() with no modem, forgetDevice(true) finds the state already at
    // Disconnected and does not report a removed modem on top of the stopped service.
    if (service == Service::ModemManager)
        m_modem->serviceGone();
    updateAvailability();
    // The other service's view is asked again, so that a later start finds the same modem.
    if (service == Service::NetworkManager && m_modem->isServiceUp())
        lookUp(Service::ModemManager);
    else if (service == Service::ModemManager && m_networkManagerUp)
        lookUp(Service::NetworkManager);
}

// Runs when the modem appears, changes or goes, with an empty path for none. The name, operator
// and signal on show all come from the modem, so networkChanged() is emitted in each case.
void SystemBackend::followModem(const QString& modemPath)
{
    emit networkChanged();
    if (modemPath.isEmpty()) {
        forgetDevice(true);
        updateAvailability();
        return;
    }
    // NetworkManager may have announced the device before ModemManager the modem.
    if (m_networkManagerUp && m_devicePath.isEmpty())
        lookUpDevices();
}

// Drops everything known about the device and ends any link or attempt. modemRemoved is false when
// the caller gives a reason of its own. It does not touch availability, so each caller has to call
// updateAvailability() afterwards.
void SystemBackend::forgetDevice(bool modemRemoved)
{
    const bool wasUp = m_state != State::Disconnected;
    m_devicePath.clear();
    m_activeConnection.clear();
    // Back to 0, so that the next device does not start from this one's last state:
    // setDeviceState() compares the old state with the new one.
    m_deviceState = 0;
    m_waitingForUnlock = false;
    if (wasUp) {
        if (modemRemoved)
            emit problem(
                Problem::ModemRemoved, tr("The modem was removed; the connection is down."));
        setState(State::Disconnected);
    }
}

// A new device is only looked at while none is adopted; lookUpDevice() decides whether it is the
// modem's.
void SystemBackend::onDeviceAdded(const QDBusMessage& message)
{
    const auto path = DBusRead::objectPath(message);
    if (path && !path->isEmpty() && m_devicePath.isEmpty())
        lookUpDevice(*path);
}

// NetworkManager announces every device that goes, network cards included, so only the adopted one
// counts.
void SystemBackend::onDeviceRemoved(const QDBusMessage& message)
{
    const auto path = DBusRead::objectPath(message);
    if (!path || m_devicePath.isEmpty() || *path != m_devicePath)
        return;
    forgetDevice(true);
    updateAvailability();
}

// While no device is adopted m_devicePath is empty, which no sender's object path can equal, so
// the states of other devices are dropped too.
void SystemBackend::onDeviceStateChanged(const QDBusMessage& message)
{
    // NetworkManager sends the new state first, then the old one and the reason.
    const auto newState = DBusRead::argument<uint>(message, 0);
    const auto reason = DBusRead::argument<uint>(message, 2);
    if (message.path() != m_devicePath || !newState || !reason)
        return;
    setDeviceState(*newState, *reason);
}

// One slot receives the changes of every NetworkManager object, so the path decides first and the
// interface second. Changes of other devices and of active connections fall through without
// effect.
void SystemBackend::onPropertiesChanged(const QDBusMessage& message)
{
    const auto change = DBusRead::propertiesChanged(message);
    if (!change)
        return;
    const QString path = message.path();
    if (!m_devicePath.isEmpty() && path == m_devicePath) {
        if (change->interface == StatisticsInterface)
            readStatistics(change->changed);
        else if (change->interface == DeviceInterface)
            readDeviceProperties(change->changed);
    } else if (path == NetworkManagerPath && change->interface == NetworkManager
        && change->changed.contains(QStringLiteral("WwanEnabled"))) {
        m_wwanEnabled = change->changed.value(QStringLiteral("WwanEnabled")).toBool();
    }
}

// Serves both a full read and a signal that carries only what changed, so a missing key must leave
// the known path as it is. An ActiveConnection of "/" means none and becomes empty.
void SystemBackend::readDeviceProperties(const QVariantMap& properties)
{
    if (properties.contains(QStringLiteral("ActiveConnection")))
        m_activeConnection
            = DBusRead::objectOrEmpty(properties.value(QStringLiteral("ActiveConnection")));
}

// A change may carry only one of the two counters, so each is read when present, and one
// trafficChanged() covers both. They are read while the link is down as well, but only announced
// while isUp().
void SystemBackend::readStatistics(const QVariantMap& properties)
{
    bool moved = false;
    if (properties.contains(QStringLiteral("RxBytes"))) {
        m_received.read(properties.value(QStringLiteral("RxBytes")).toULongLong());
        moved = true;
    }
    if (properties.contains(QStringLiteral("TxBytes"))) {
        m_sent.read(properties.value(QStringLiteral("TxBytes")).toULongLong());
        moved = true;
    }
    if (moved && isUp())
        emit trafficChanged();
}

// Tells the host only when the answer has really changed, so it may be called after any step that
// could matter.
void SystemBackend::updateAvailability()
{
    const bool available = isAvailable();
    if (available == m_wasAvailable)
        return;
    // Stored before the signals go out: a slot that leads back here then compares with the new
    // value and does not announce it twice.
    m_wasAvailable = available;
    emit availabilityChanged(available);
    emit networkChanged();
}

// Starts the search for a profile; the state must already be Connecting. From here the way leads
// to chooseProfile() and then to activateProfile(), with addProfileAndActivate() in between if
// nothing fits.
void SystemBackend::activate()
{
    // A profile that fits this modem: one bound to its device or its SIM, else one bound to
    // neither. Profiles are read one after the other; a machine has few.
    call(DBusCall::method(
             NetworkManager, SettingsPath, SettingsInterface, QStringLiteral("ListConnections")),
        Wait::Briefly, [this](const QDBusMessage& reply) {
            if (m_state != State::Connecting)
                return;
            const auto paths = DBusRead::argument<QList<QDBusObjectPath>>(reply);
            if (!paths) {
                // The empty text only ends the attempt; what went wrong is told by
                // reportCallError().
                failConnecting(Problem::Failed, QString());
                reportCallError(reply);
                return;
            }
            // Shared rather than copied, because the list is used up over a series of replies,
            // long after this one has returned.
            auto candidates = std::make_shared<QStringList>();
            for (const QDBusObjectPath& path : *paths)
                candidates->append(path.path());
            chooseProfile(candidates, QString());
        });
}

// Takes one candidate, reads it and calls itself from the reply with the rest. With no chosen
// profile the first match is activated at once. With one chosen, and A unbound, B matching and C
// unbound, fallback becomes A, then B, and C does not replace it; B is activated if the chosen one
// does not turn up.
void SystemBackend::chooseProfile(std::shared_ptr<QStringList> candidates, QString fallback)
{
    if (candidates->isEmpty()) {
        if (fallback.isEmpty())
            addProfileAndActivate();
        else
            activateProfile(fallback);
        return;
    }
    const QString path = candidates->takeFirst();
    call(DBusCall::method(NetworkManager, path, ProfileInterface, QStringLiteral("GetSettings")),
        Wait::Briefly, [this, candidates, fallback, path](const QDBusMessage& reply) {
            if (m_state != State::Connecting)
                return;
            const InterfaceMap settings
                = DBusRead::argument<InterfaceMap>(reply).value_or(InterfaceMap());
            // A profile that cannot be read gives empty maps, fails the test for its type and is
            // skipped, so one bad profile does not end the search.
            const QVariantMap connection = settings.value(QStringLiteral("connection"));
            const QVariantMap gsm = settings.value(QStringLiteral("gsm"));
            QString next = fallback;
            if (connection.value(QStringLiteral("type")).toString() == QLatin1String("gsm")) {
                // The user's choice on the settings page comes before any match.
                if (!m_preferredProfile.isEmpty()
                    && connection.value(QStringLiteral("uuid")).toString() == m_preferredProfile) {
                    activateProfile(path);
                    return;
                }
                // An identifier counts as a match only when it is not empty; otherwise a profile
                // without one would match a modem that reports none. A profile bound to some other
                // SIM or device is neither a match nor a fallback.
                const QString deviceId = gsm.value(QStringLiteral("device-id")).toString();
                const QString simId = gsm.value(QStringLiteral("sim-id")).toString();
                const QString operatorId = gsm.value(QStringLiteral("sim-operator-id")).toString();
                const bool deviceMatches
                    = !deviceId.isEmpty() && deviceId == m_modem->deviceIdentifier();
                const bool simMatches = !simId.isEmpty() && simId == m_modem->simIdentifier();
                const bool operatorMatches
                    = !operatorId.isEmpty() && operatorId == m_modem->simOperatorId();
                if (deviceMatches || simMatches || operatorMatches) {
                    // Unless the chosen one may still come, a match is taken at once.
                    if (m_preferredProfile.isEmpty()) {
                        activateProfile(path);
                        return;
                    }
                    // A match replaces an unbound profile noted earlier, while an unbound one is
                    // noted only if nothing has been so far.
                    next = path;
                }
                if (deviceId.isEmpty() && simId.isEmpty() && operatorId.isEmpty() && next.isEmpty())
                    next = path;
            }
            chooseProfile(candidates, next);
        });
}

// Reached when no profile fits: makes one from the details given for a first connection, or from
// m_apn alone when there are none, and activates it.
void SystemBackend::addProfileAndActivate()
{
    // Used once: the password in it is NetworkManager's to keep from here on.
    const FirstConnection first = m_firstConnection.value_or(FirstConnection { {}, m_apn, {}, {} });
    m_firstConnection.reset();
    // Blanks around a typed name are dropped, so "  internet " is used as "internet", and a name
    // of blanks alone counts as missing. With automatic configuration no name is needed.
    const QString apn = first.apn.trimmed();
    if (apn.isEmpty() && !first.autoConfig) {
        failConnecting(Problem::MissingApn,
            tr("No access point name (APN) is set. Enter the one your operator gives."));
        return;
    }
    QVariantMap connection;
    connection.insert(
        QStringLiteral("id"), first.name.isEmpty() ? tr("Mobile broadband") : first.name);
    connection.insert(QStringLiteral("uuid"), QUuid::createUuid().toString(QUuid::WithoutBraces));
    connection.insert(QStringLiteral("type"), QStringLiteral("gsm"));
    // The link comes up only when it is asked for; NetworkManager must not start it by itself when
    // the modem appears.
    connection.insert(QStringLiteral("autoconnect"), false);
    // Only this user may use or see it, as the desktop's own tools create them.
    connection.insert(
        QStringLiteral("permissions"), QStringList { SystemProfiles::userPermission() });
    QVariantMap gsm;
    if (first.autoConfig)
        gsm.insert(QStringLiteral("auto-config"), true);
    else
        gsm.insert(QStringLiteral("apn"), apn);
    if (!first.user.isEmpty()) {
        gsm.insert(QStringLiteral("username"), first.user);
        // A provider's published password is no secret to guard in a key ring.
        if (!first.password.isEmpty()) {
            gsm.insert(QStringLiteral("password"), first.password);
            // Written as 0u because D-Bus distinguishes signed from unsigned and this setting is
            // an unsigned number.
            gsm.insert(QStringLiteral("password-flags"), QVariant::fromValue(0u));
        }
    }
    // The profile fits this SIM's operator, and no other SIM put in later.
    if (!m_modem->simOperatorId().isEmpty())
        gsm.insert(QStringLiteral("sim-operator-id"), m_modem->simOperatorId());
    // Built as an InterfaceMap so that it goes out as a{sa{sv}}, the type AddConnection takes. The
    // sim-operator-id put in above is also what lets chooseProfile() find this profile again at
    // the next connection.
    InterfaceMap settings;
    settings.insert(QStringLiteral("connection"), connection);
    settings.insert(QStringLiteral("gsm"), gsm);

    call(DBusCall::method(NetworkManager, SettingsPath, SettingsInterface,
             QStringLiteral("AddConnection"), { QVariant::fromValue(settings) }),
        Wait::ForUser, [this](const QDBusMessage& reply) {
            if (m_state != State::Connecting)
                return;
            const auto profile = DBusRead::objectPath(reply);
            if (!profile) {
                reportCallError(reply);
                failConnecting(Problem::Failed, QString());
                return;
            }
            activateProfile(*profile);
        });
}

// Asks NetworkManager to bring the profile up on the modem's device. The reply only says that it
// has started; Connected comes later, from setDeviceState().
void SystemBackend::activateProfile(const QString& profilePath)
{
    // A profile fitted after all: what was chosen for a new one, password and all, goes.
    m_firstConnection.reset();
    // Remembered with the call, since the state alone cannot tell in the reply whether this
    // attempt was cancelled.
    const quint64 attempt = m_cancelledAttempts;
    m_activationPending = true;
    call(DBusCall::method(NetworkManager, NetworkManagerPath, NetworkManager,
             QStringLiteral("ActivateConnection"),
             { QVariant::fromValue(QDBusObjectPath(profilePath)),
                 QVariant::fromValue(QDBusObjectPath(m_devicePath)),
                 QVariant::fromValue(QDBusObjectPath(QStringLiteral("/"))) }),
        Wait::ForUser, [this, attempt](const QDBusMessage& reply) {
            m_activationPending = false;
            // Given up while NetworkManager was starting it: it is taken down again.
            if (attempt != m_cancelledAttempts) {
                const QString active = SystemBus::succeeded(reply)
                    ? DBusRead::objectOrEmpty(reply.arguments().constFirst())
                    : QString();
                // Disconnecting normally ends with the device's next state change. If the
                // activation failed, for example, there is nothing to take down and no such change
                // to wait for, so the state is set here.
                if (!active.isEmpty() && m_deviceState > NM::DeviceDisconnected)
                    deactivate(active);
                else if (m_state == State::Disconnecting)
                    setState(State::Disconnected);
                return;
            }
            // The device may have reached Connected or failed before this reply arrives. The path
            // is then left to readDeviceProperties(), and an error is not reported a second time.
            if (m_state != State::Connecting)
                return;
            const auto active = DBusRead::objectPath(reply);
            if (!active) {
                reportCallError(reply);
                failConnecting(Problem::Failed, QString());
                return;
            }
            m_activeConnection = *active;
        });
}

// The one way for a step to give up: the problem goes out before the state changes. An empty text
// means that the caller reports the cause itself, so that the user is not told twice.
void SystemBackend::failConnecting(Problem kind, const QString& text)
{
    m_waitingForUnlock = false;
    if (!text.isEmpty())
        emit problem(kind, text);
    setState(State::Disconnected);
}

// Only refused permission, no answer and a missing service have kinds of their own for the host to
// act on. The rest share Failed, but the text still names the exact cause.
void SystemBackend::reportCallError(const QDBusMessage& reply, Service service)
{
    const SystemBus::Failure failure = SystemBus::classify(reply);
    Problem kind = Problem::Failed;
    switch (failure) {
    case SystemBus::Failure::NotAllowed:
        kind = Problem::PermissionDenied;
        break;
    case SystemBus::Failure::NoAnswer:
        kind = Problem::NoAnswer;
        break;
    case SystemBus::Failure::ServiceMissing:
        kind = Problem::ServiceLost;
        break;
    default:
        break;
    }
    emit problem(kind, SystemBus::text(failure, service, reply));
}

// Asks the host for the code, with the tries left of the lock in question. If no lock is on record
// it asks for the PIN. A blocked SIM is announced first, so that the request for the PUK does not
// come unexplained.
void SystemBackend::askForUnlock(bool afterWrongCode)
{
    const Unlock kind = pendingUnlock();
    const int retries = m_modem->retries(kind == Unlock::Puk ? MM::LockSimPuk : MM::LockSimPin);
    if (kind == Unlock::Puk)
        emit problem(Problem::SimBlocked, SimPin::blockedText());
    emit unlockRequired(kind == Unlock::None ? Unlock::Pin : kind, retries, afterWrongCode);
}

// An accepted PIN resumes the attempt. A wrong or blocked one asks again and keeps the state at
// Connecting; any other error ends the attempt.
void SystemBackend::pinAnswered(const QDBusMessage& reply)
{
    if (SystemBus::succeeded(reply)) {
        unlocked();
        return;
    }
    const SystemBus::Failure failure = SystemBus::classify(reply);
    if (failure != SystemBus::Failure::WrongCode && failure != SystemBus::Failure::PukRequired) {
        reportCallError(reply, Service::ModemManager);
        failConnecting(Problem::Failed, QString());
        return;
    }
    // The modem has counted the try: read the lock and the tries left, then ask again.
    m_modem->refresh([this, generation = m_bus.generation()] {
        // A service has stopped since, and serviceGone() has already ended the attempt, so nobody
        // is waiting for this question.
        if (generation != m_bus.generation())
            return;
        // The refusal proves that the SIM is still locked, whatever the refresh said. Only a PUK
        // lock is kept, as the last wrong try turns the PIN lock into that.
        if (m_modem->unlockRequired() != MM::LockSimPuk)
            m_modem->setUnlockRequired(MM::LockSimPin);
        const Unlock now = pendingUnlock();
        // With two tries left the text is "The code is wrong; 2 tries left." A negative count
        // means that the number is not known, and the general text is used. After a change to the
        // PUK this count is the PUK's, so the text leaves it out.
        const int retries = m_modem->retries(now == Unlock::Puk ? MM::LockSimPuk : MM::LockSimPin);
        emit problem(Problem::WrongCode,
            now == Unlock::Puk
                ? tr("The PIN was wrong too often.")
                : (retries >= 0
                        ? tr("The code is wrong; %n tries left.", nullptr, retries)
                        : SystemBus::text(SystemBus::Failure::WrongCode, Service::ModemManager)));
        askForUnlock(true);
    });
}

// Reached from an accepted PIN and from a successful unblock with the PUK. The lock is cleared
// even when no connection waits, so that the next connectLink() does not ask for a code again.
void SystemBackend::unlocked()
{
    m_modem->setUnlockRequired(MM::LockNone);
    if (!m_waitingForUnlock || m_state != State::Connecting)
        return;
    m_waitingForUnlock = false;
    // ModemManager answers before it tells NetworkManager that the modem is unlocked; an
    // activation started in between waits for a PIN and is dropped once the modem turns up.
    if (m_modem->state() == MM::ModemLocked) {
        // The constructor's handler for the modem's State calls activate() once the lock is gone;
        // until then the state stays Connecting.
        m_activateOnceUnlocked = true;
        return;
    }
    activate();
}

// Matters only to a connection that waits for the PUK; an unblock tried outside of one leaves the
// link's state alone. A wrong code keeps the attempt alive and asks again, any other failure ends
// it.
void SystemBackend::unblockFailed(SimPin::Failure failure, const QString& text)
{
    if (!m_waitingForUnlock || m_state != State::Connecting)
        return;
    if (failure == SimPin::Failure::WrongCode) {
        emit problem(Problem::WrongCode, text);
        askForUnlock(true);
        return;
    }
    failConnecting(Problem::Failed, text);
}

void SystemBackend::setState(State state)
{
    // Done before the comparison below, so that the flags of an ended attempt are cleared even if
    // the state was Disconnected already. Left standing, m_givingUp would make setDeviceState()
    // ignore the next connection coming up.
    if (state == State::Disconnected) {
        m_givingUp = false;
        m_activateOnceUnlocked = false;
    }
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

// Translates the device's state into the link's. The order matters: failures first, then the two
// waits that hold the state still, then the plain ranges, which rely on NetworkManager's states
// being numbered in the order a connection runs through them.
void SystemBackend::setDeviceState(uint newState, uint reason)
{
    const uint oldState = m_deviceState;
    // Stored even when one of the early returns follows, because deactivate() and
    // activateProfile() decide by the device's latest state.
    m_deviceState = newState;
    if (newState == NM::DeviceFailed) {
        if (reason == NM::ReasonSimPinRequired || reason == NM::ReasonSimPukRequired
            || reason == NM::ReasonSimPinIncorrect) {
            // NetworkManager could not unlock the SIM itself: ask, then try again.
            m_modem->setUnlockRequired(
                reason == NM::ReasonSimPukRequired ? MM::LockSimPuk : MM::LockSimPin);
            // Without an attempt under way the lock is only noted, and the next connectLink() asks
            // for the code. If a question is already open, it is not asked twice.
            if (m_state == State::Connecting && !m_waitingForUnlock) {
                m_waitingForUnlock = true;
                askForUnlock(reason == NM::ReasonSimPinIncorrect);
            }
            // The state stays Connecting while the user is asked. The device usually drops back
            // from failed to disconnected meanwhile, and the check of m_waitingForUnlock below
            // keeps that from ending the attempt.
            return;
        }
        if (m_state != State::Disconnected) {
            emit problem(reason == NM::ReasonApnFailed       ? Problem::MissingApn
                    : reason == NM::ReasonRegistrationDenied ? Problem::RegistrationDenied
                                                             : Problem::DeviceFailure,
                deviceReasonText(reason));
        }
        m_waitingForUnlock = false;
        setState(State::Disconnected);
        return;
    }
    if (m_waitingForUnlock)
        return;
    // After a cancel the device may still climb for a while, even to activated. Those steps are
    // ignored, or the state would jump from Disconnecting back to Connecting or Connected; falling
    // states pass and end it.
    if (m_givingUp && newState > NM::DeviceDisconnected && newState != NM::DeviceDeactivating)
        return;
    if (newState <= NM::DeviceDisconnected) {
        // A problem is reported only for a link lost unasked: one being taken down is at
        // Disconnecting by now, and a request from another program carries ReasonUserRequested.
        // Reasons 0 and 1 pass in silence.
        if (m_state == State::Connected && reason != NM::ReasonUserRequested && reason > 1)
            emit problem(Problem::DeviceFailure, deviceReasonText(reason));
        // A press is still under way until the device has moved; once it has, falling back
        // ends the attempt.
        if (m_state != State::Connecting || oldState > NM::DeviceDisconnected)
            setState(State::Disconnected);
        return;
    }
    // This also follows a connection started by another program, so the state may become
    // Connecting without connectLink().
    if (newState < NM::DeviceActivated) {
        setState(State::Connecting);
    } else if (newState == NM::DeviceActivated) {
        // Counting starts at zero for a new link only; a repeated report of an active device keeps
        // the totals. The reset comes before setState(), whose listeners may read the totals at
        // once.
        if (m_state != State::Connected) {
            m_received.sinceUp = 0;
            m_sent.sinceUp = 0;
        }
        setState(State::Connected);
        emit trafficChanged();
    } else if (newState == NM::DeviceDeactivating) {
        setState(State::Disconnecting);
    }
}
