#include "SystemBackend.h"

#include "BusNames.h"
#include "DBusCall.h"
#include "SystemMessaging.h"
#include "SystemNetworks.h"
#include "SystemProfiles.h"
#include "SystemSimPin.h"
#include "SystemUssd.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QUuid>

using namespace BusNames;

namespace {

// NetworkManager's device type of a mobile broadband modem.
constexpr uint DeviceTypeModem = 8;

// NetworkManager's device states, as far as the link is concerned.
constexpr uint DeviceDisconnected = 30;
constexpr uint DeviceActivated = 100;
constexpr uint DeviceDeactivating = 110;
constexpr uint DeviceFailed = 120;

// NetworkManager's reasons that the host treats apart from the rest.
constexpr uint ReasonApnFailed = 29;
constexpr uint ReasonUserRequested = 39;
constexpr uint ReasonSimPinRequired = 46;
constexpr uint ReasonSimPukRequired = 47;
constexpr uint ReasonSimPinIncorrect = 59;

// ModemManager's failed modem and two of the reasons it gives.
constexpr int ModemFailed = -1;
constexpr uint FailedSimMissing = 2;
constexpr uint FailedSimError = 3;

// ModemManager's locks.
constexpr uint LockNone = 1;
constexpr uint LockSimPin = 2;
constexpr uint LockSimPuk = 4;

using InterfaceMap = QMap<QString, QVariantMap>;

bool isDBusArgument(const QVariant& value)
{
    return value.userType() == qMetaTypeId<QDBusArgument>();
}

InterfaceMap toInterfaceMap(const QVariant& value)
{
    InterfaceMap map;
    if (isDBusArgument(value))
        value.value<QDBusArgument>() >> map;
    return map;
}

QString toPath(const QVariant& value)
{
    if (value.userType() == qMetaTypeId<QDBusObjectPath>())
        return value.value<QDBusObjectPath>().path();
    return value.toString();
}

// The empty path "/" stands for none.
QString objectOrEmpty(const QVariant& value)
{
    const QString path = toPath(value);
    return path == QLatin1String("/") ? QString() : path;
}

QMap<uint, uint> retriesFrom(const QVariant& value)
{
    QMap<uint, uint> retries;
    if (isDBusArgument(value))
        value.value<QDBusArgument>() >> retries;
    return retries;
}

} // namespace

SystemBackend::SystemBackend(const QDBusConnection& bus, QObject* parent)
    : ModemBackend(parent)
    , m_bus(bus)
    , m_watcher(new QDBusServiceWatcher(this))
    , m_timeout(DBusCall::QuickTimeout)
    , m_userTimeout(DBusCall::ForUserTimeout)
    , m_profiles(std::make_unique<SystemProfiles>(bus))
    , m_networks(std::make_unique<SystemNetworks>(bus))
    , m_simPin(std::make_unique<SystemSimPin>(bus))
{
    // NetworkManager's connection settings, sent to AddConnection.
    qDBusRegisterMetaType<InterfaceMap>();
    m_ussd = std::make_unique<SystemUssd>(*this);
    m_messaging = std::make_unique<SystemMessaging>(*this);
    m_preferredProfile = m_profiles->preferred();
    connect(m_profiles.get(), &ConnectionProfiles::preferredChanged, this,
        &SystemBackend::setPreferredProfile);
    // NetworkManager's profiles are read again whenever it may have come back.
    connect(this, &SystemBackend::availabilityChanged, m_profiles.get(), [this](bool available) {
        if (available)
            m_profiles->refresh();
    });
    connect(this, &SystemBackend::modemChanged, this, [this](const QString& modemPath) {
        m_networks->setModem(modemPath);
        m_simPin->setModem(modemPath, m_simPath);
    });
    m_watcher->setConnection(m_bus);
    m_watcher->setWatchMode(
        QDBusServiceWatcher::WatchForRegistration | QDBusServiceWatcher::WatchForUnregistration);
    m_watcher->addWatchedService(NetworkManager);
    m_watcher->addWatchedService(ModemManager);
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
    m_bus.connect(ModemManager, ModemManagerPath, ObjectManagerInterface,
        QStringLiteral("InterfacesAdded"), this, SLOT(onModemManagerInterfacesAdded(QDBusMessage)));
    m_bus.connect(ModemManager, ModemManagerPath, ObjectManagerInterface,
        QStringLiteral("InterfacesRemoved"), this,
        SLOT(onModemManagerInterfacesRemoved(QDBusMessage)));
    m_bus.connect(NetworkManager, NetworkManagerPath, NetworkManager, QStringLiteral("DeviceAdded"),
        this, SLOT(onDeviceAdded(QDBusMessage)));
    m_bus.connect(NetworkManager, NetworkManagerPath, NetworkManager,
        QStringLiteral("DeviceRemoved"), this, SLOT(onDeviceRemoved(QDBusMessage)));
    m_bus.connect(NetworkManager, QString(), DeviceInterface, QStringLiteral("StateChanged"), this,
        SLOT(onDeviceStateChanged(QDBusMessage)));
    for (const QString& service : { NetworkManager, ModemManager }) {
        m_bus.connect(service, QString(), PropertiesInterface, QStringLiteral("PropertiesChanged"),
            this, SLOT(onPropertiesChanged(QDBusMessage)));
    }
    lookUp(Service::ModemManager);
    lookUp(Service::NetworkManager);
}

SystemBackend::~SystemBackend() = default;

std::unique_ptr<SystemBackend> SystemBackend::awaitingBus()
{
    auto backend = std::make_unique<SystemBackend>(QDBusConnection(QString()));
    // Its one lookup is the connection itself, which the backend on the bus replaces.
    backend->m_pendingLookups = 1;
    return backend;
}

UssdSession* SystemBackend::ussd() const
{
    return m_ussd.get();
}

Messaging* SystemBackend::messaging() const
{
    return m_messaging.get();
}

void SystemBackend::setCallTimeouts(int milliseconds, int forUserMilliseconds)
{
    m_timeout = milliseconds;
    m_userTimeout = forUserMilliseconds;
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

bool SystemBackend::isAvailable() const
{
    return m_networkManagerUp && m_modemManagerUp && !m_modemPath.isEmpty()
        && !m_devicePath.isEmpty();
}

ModemBackend::Unlock SystemBackend::pendingUnlock() const
{
    switch (m_unlock) {
    case LockSimPin:
        return Unlock::Pin;
    case LockSimPuk:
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

bool SystemBackend::isUp() const
{
    // Counted from the moment the link came up; before that the counters hold older traffic.
    return m_state == State::Connected || m_state == State::Disconnecting;
}

QString SystemBackend::displayName() const
{
    if (!m_operatorName.isEmpty())
        return m_operatorName;
    return isAvailable() ? tr("Mobile broadband modem") : tr("No modem");
}

void SystemBackend::connectLink()
{
    if (m_state != State::Disconnected)
        return;
    if (!m_networkManagerUp || !m_modemManagerUp) {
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
    if (m_modemState == ModemFailed) {
        emit problem(Problem::DeviceFailure, failedModemText(m_failedReason));
        return;
    }
    setState(State::Connecting);
    if (pendingUnlock() != Unlock::None) {
        m_waitingForUnlock = true;
        askForUnlock(false);
        return;
    }
    activate();
}

void SystemBackend::disconnectLink()
{
    if (m_state != State::Connected)
        return;
    setState(State::Disconnecting);
    const QString active = m_activeConnection;
    call(DBusCall::method(NetworkManager, NetworkManagerPath, NetworkManager,
             QStringLiteral("DeactivateConnection"),
             { QVariant::fromValue(QDBusObjectPath(active)) }),
        Wait::ForUser, [this](const QDBusMessage& reply) {
            if (DBusCall::succeeded(reply) || m_state != State::Disconnecting)
                return;
            reportCallError(reply);
            // What the device says now decides; until it answers the link is taken as still up.
            setState(m_deviceState == DeviceActivated ? State::Connected : State::Disconnected);
        });
}

void SystemBackend::sendPin(const QString& pin)
{
    if (m_simPath.isEmpty()) {
        failConnecting(Problem::Failed, tr("The modem has no SIM card."));
        return;
    }
    call(
        DBusCall::method(ModemManager, m_simPath, SimInterface, QStringLiteral("SendPin"), { pin }),
        Wait::ForUser, [this](const QDBusMessage& reply) { unlockAnswered(reply, Unlock::Pin); });
}

void SystemBackend::sendPuk(const QString& puk, const QString& newPin)
{
    if (m_simPath.isEmpty()) {
        failConnecting(Problem::Failed, tr("The modem has no SIM card."));
        return;
    }
    call(DBusCall::method(
             ModemManager, m_simPath, SimInterface, QStringLiteral("SendPuk"), { puk, newPin }),
        Wait::ForUser, [this](const QDBusMessage& reply) { unlockAnswered(reply, Unlock::Puk); });
}

void SystemBackend::cancelUnlock()
{
    if (!m_waitingForUnlock)
        return;
    m_waitingForUnlock = false;
    setState(State::Disconnected);
}

void SystemBackend::enableRadio()
{
    QDBusMessage message = DBusCall::method(NetworkManager, NetworkManagerPath, PropertiesInterface,
        QStringLiteral("Set"),
        { NetworkManager, QStringLiteral("WwanEnabled"), QVariant::fromValue(QDBusVariant(true)) });
    call(message, Wait::ForUser, [this](const QDBusMessage& reply) {
        if (!DBusCall::succeeded(reply))
            reportCallError(reply);
    });
}

int SystemBackend::signalPercent(const QVariant& quality)
{
    if (quality.userType() != qMetaTypeId<QDBusArgument>())
        return -1;
    const QDBusArgument argument = quality.value<QDBusArgument>();
    uint percent = 0;
    bool recent = false;
    argument.beginStructure();
    argument >> percent >> recent;
    argument.endStructure();
    return int(qMin(percent, 100u));
}

QString SystemBackend::failedModemText(uint reason)
{
    switch (reason) {
    case FailedSimMissing:
        return tr("There is no SIM card in the modem.");
    case FailedSimError:
        return tr("The modem cannot use its SIM card. Check that it is inserted properly.");
    default:
        return tr("The modem failed.");
    }
}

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
    case ReasonApnFailed:
        return tr("The network refused the access point name (APN).");
    case 30:
        return tr("The modem is not searching for a network.");
    case 31:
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
        return tr("There is no SIM card in the modem.");
    case ReasonSimPinRequired:
        return tr("The SIM card needs its PIN.");
    case ReasonSimPukRequired:
        return tr("The SIM card is blocked and needs its PUK.");
    case 48:
        return tr("The SIM card is not the right one for this connection.");
    case 52:
        return tr("ModemManager is not running.");
    case 57:
        return tr("The modem failed.");
    case ReasonSimPinIncorrect:
        return tr("The PIN is wrong.");
    default:
        return tr("The connection failed (reason %1).").arg(reason);
    }
}

void SystemBackend::call(
    const QDBusMessage& message, Wait wait, std::function<void(const QDBusMessage&)> done)
{
    DBusCall::send(m_bus, message, wait == Wait::ForUser ? m_userTimeout : m_timeout, this,
        m_generation, std::move(done));
}

void SystemBackend::lookUp(Service service)
{
    beginLookup();
    if (service == Service::ModemManager) {
        call(DBusCall::method(ModemManager, ModemManagerPath, ObjectManagerInterface,
                 QStringLiteral("GetManagedObjects")),
            Wait::Briefly, [this](const QDBusMessage& reply) {
                m_modemManagerUp = DBusCall::succeeded(reply);
                if (m_modemManagerUp) {
                    const QDBusArgument objects
                        = reply.arguments().constFirst().value<QDBusArgument>();
                    objects.beginMap();
                    while (!objects.atEnd()) {
                        QDBusObjectPath path;
                        InterfaceMap interfaces;
                        objects.beginMapEntry();
                        objects >> path >> interfaces;
                        objects.endMapEntry();
                        if (m_modemPath.isEmpty() && interfaces.contains(ModemInterface)) {
                            m_modemPath = path.path();
                            for (auto it = interfaces.cbegin(); it != interfaces.cend(); ++it)
                                readModemProperties(it.key(), it.value());
                            emit modemChanged(m_modemPath);
                        }
                    }
                    objects.endMap();
                    if (!m_modemPath.isEmpty() && m_devicePath.isEmpty() && m_networkManagerUp)
                        lookUpDevices();
                }
                updateAvailability();
                endLookup();
            });
        return;
    }
    call(DBusCall::method(NetworkManager, NetworkManagerPath, PropertiesInterface,
             QStringLiteral("GetAll"), { NetworkManager }),
        Wait::Briefly, [this](const QDBusMessage& reply) {
            m_networkManagerUp = DBusCall::succeeded(reply);
            if (m_networkManagerUp) {
                const QVariantMap properties
                    = DBusCall::toVariantMap(reply.arguments().constFirst());
                m_wwanEnabled = properties.value(QStringLiteral("WwanEnabled"), true).toBool();
                lookUpDevices();
            }
            updateAvailability();
            endLookup();
        });
}

void SystemBackend::lookUpDevices()
{
    beginLookup();
    call(DBusCall::method(
             NetworkManager, NetworkManagerPath, NetworkManager, QStringLiteral("GetDevices")),
        Wait::Briefly, [this](const QDBusMessage& reply) {
            if (DBusCall::succeeded(reply)) {
                const QDBusArgument paths = reply.arguments().constFirst().value<QDBusArgument>();
                QList<QDBusObjectPath> devices;
                paths >> devices;
                for (const QDBusObjectPath& device : qAsConst(devices))
                    lookUpDevice(device.path());
            }
            endLookup();
        });
}

void SystemBackend::lookUpDevice(const QString& path)
{
    beginLookup();
    call(DBusCall::method(NetworkManager, path, PropertiesInterface, QStringLiteral("GetAll"),
             { DeviceInterface }),
        Wait::Briefly, [this, path](const QDBusMessage& reply) {
            const QVariantMap properties = DBusCall::succeeded(reply)
                ? DBusCall::toVariantMap(reply.arguments().constFirst())
                : QVariantMap();
            // NetworkManager names the modem's device by ModemManager's path of the modem.
            if (m_devicePath.isEmpty() && !m_modemPath.isEmpty()
                && properties.value(QStringLiteral("DeviceType")).toUInt() == DeviceTypeModem
                && properties.value(QStringLiteral("Udi")).toString() == m_modemPath) {
                m_devicePath = path;
                readDeviceProperties(properties);
                setDeviceState(properties.value(QStringLiteral("State")).toUInt(), 0);
                call(DBusCall::method(NetworkManager, path, PropertiesInterface,
                         QStringLiteral("GetAll"), { StatisticsInterface }),
                    Wait::Briefly, [this](const QDBusMessage& statistics) {
                        if (DBusCall::succeeded(statistics))
                            readStatistics(
                                DBusCall::toVariantMap(statistics.arguments().constFirst()));
                    });
                // The counters move only when asked for a refresh rate.
                call(DBusCall::method(NetworkManager, path, PropertiesInterface,
                         QStringLiteral("Set"),
                         { StatisticsInterface, QStringLiteral("RefreshRateMs"),
                             QVariant::fromValue(QDBusVariant(QVariant::fromValue(1000u))) }),
                    Wait::Briefly, [](const QDBusMessage&) {});
                updateAvailability();
            }
            endLookup();
        });
}

void SystemBackend::lookUpSim()
{
    if (m_simPath.isEmpty())
        return;
    const QString simPath = m_simPath;
    call(DBusCall::method(ModemManager, m_simPath, PropertiesInterface, QStringLiteral("Get"),
             { SimInterface, QStringLiteral("SimIdentifier") }),
        Wait::Briefly, [this, simPath](const QDBusMessage& reply) {
            if (simPath == m_simPath)
                m_simIdentifier = DBusCall::propertyValue(reply).toString();
        });
    call(DBusCall::method(ModemManager, m_simPath, PropertiesInterface, QStringLiteral("Get"),
             { SimInterface, QStringLiteral("OperatorIdentifier") }),
        Wait::Briefly, [this, simPath](const QDBusMessage& reply) {
            if (simPath == m_simPath)
                m_simOperatorId = DBusCall::propertyValue(reply).toString();
        });
}

void SystemBackend::beginLookup()
{
    ++m_pendingLookups;
}

void SystemBackend::endLookup()
{
    if (--m_pendingLookups == 0)
        emit settled();
}

void SystemBackend::serviceGone(Service service)
{
    const bool wasUp = m_state != State::Disconnected;
    ++m_generation;
    m_pendingLookups = 0;
    if (service == Service::ModemManager) {
        m_modemManagerUp = false;
        forgetModem();
    } else {
        m_networkManagerUp = false;
    }
    forgetDevice(false);
    if (wasUp) {
        emit problem(Problem::ServiceLost,
            service == Service::NetworkManager
                ? tr("NetworkManager stopped; the connection is down.")
                : tr("ModemManager stopped; the connection is down."));
    }
    updateAvailability();
    // The other service's view is asked again, so that a later start finds the same modem.
    const Service other
        = service == Service::NetworkManager ? Service::ModemManager : Service::NetworkManager;
    if ((other == Service::NetworkManager ? m_networkManagerUp : m_modemManagerUp))
        lookUp(other);
}

void SystemBackend::forgetModem()
{
    if (m_modemPath.isEmpty())
        return;
    m_modemPath.clear();
    m_simPath.clear();
    m_deviceIdentifier.clear();
    m_simIdentifier.clear();
    m_simOperatorId.clear();
    m_operatorName.clear();
    m_signal = -1;
    m_unlock = 0;
    m_unlockRetries.clear();
    m_modemState = 0;
    m_failedReason = 0;
    emit modemChanged(QString());
    emit networkChanged();
}

void SystemBackend::forgetDevice(bool modemRemoved)
{
    const bool wasUp = m_state != State::Disconnected;
    m_devicePath.clear();
    m_activeConnection.clear();
    m_deviceState = 0;
    m_waitingForUnlock = false;
    if (wasUp) {
        if (modemRemoved)
            emit problem(
                Problem::ModemRemoved, tr("The modem was removed; the connection is down."));
        setState(State::Disconnected);
    }
}

void SystemBackend::onModemManagerInterfacesAdded(const QDBusMessage& message)
{
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() < 2)
        return;
    const QString path = toPath(arguments.at(0));
    const InterfaceMap interfaces = toInterfaceMap(arguments.at(1));
    if (!m_modemPath.isEmpty() || !interfaces.contains(ModemInterface))
        return;
    m_modemPath = path;
    for (auto it = interfaces.cbegin(); it != interfaces.cend(); ++it)
        readModemProperties(it.key(), it.value());
    emit modemChanged(m_modemPath);
    emit networkChanged();
    // NetworkManager may have announced the device before ModemManager the modem.
    if (m_networkManagerUp && m_devicePath.isEmpty())
        lookUpDevices();
}

void SystemBackend::onModemManagerInterfacesRemoved(const QDBusMessage& message)
{
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() < 2 || toPath(arguments.at(0)) != m_modemPath)
        return;
    if (!arguments.at(1).toStringList().contains(ModemInterface))
        return;
    forgetModem();
    forgetDevice(true);
    updateAvailability();
}

void SystemBackend::onDeviceAdded(const QDBusMessage& message)
{
    if (!message.arguments().isEmpty() && m_devicePath.isEmpty())
        lookUpDevice(toPath(message.arguments().constFirst()));
}

void SystemBackend::onDeviceRemoved(const QDBusMessage& message)
{
    if (message.arguments().isEmpty() || toPath(message.arguments().constFirst()) != m_devicePath)
        return;
    forgetDevice(true);
    updateAvailability();
}

void SystemBackend::onDeviceStateChanged(const QDBusMessage& message)
{
    const QList<QVariant> arguments = message.arguments();
    // NetworkManager sends the new state first, then the old one and the reason.
    if (message.path() != m_devicePath || arguments.size() < 3)
        return;
    setDeviceState(arguments.at(0).toUInt(), arguments.at(2).toUInt());
}

void SystemBackend::onPropertiesChanged(const QDBusMessage& message)
{
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() < 2)
        return;
    const QString interface = arguments.at(0).toString();
    const QVariantMap changed = DBusCall::toVariantMap(arguments.at(1));
    const QString path = message.path();
    if (!m_modemPath.isEmpty() && path == m_modemPath) {
        readModemProperties(interface, changed);
    } else if (!m_simPath.isEmpty() && path == m_simPath) {
        // ModemManager fills in what a locked SIM did not tell once it is unlocked.
        if (interface == SimInterface && changed.contains(QStringLiteral("SimIdentifier")))
            m_simIdentifier = changed.value(QStringLiteral("SimIdentifier")).toString();
        if (interface == SimInterface && changed.contains(QStringLiteral("OperatorIdentifier")))
            m_simOperatorId = changed.value(QStringLiteral("OperatorIdentifier")).toString();
    } else if (!m_devicePath.isEmpty() && path == m_devicePath) {
        if (interface == StatisticsInterface)
            readStatistics(changed);
        else if (interface == DeviceInterface)
            readDeviceProperties(changed);
    } else if (path == NetworkManagerPath && interface == NetworkManager
        && changed.contains(QStringLiteral("WwanEnabled"))) {
        m_wwanEnabled = changed.value(QStringLiteral("WwanEnabled")).toBool();
    }
}

void SystemBackend::readModemProperties(const QString& interface, const QVariantMap& properties)
{
    bool networkMoved = false;
    if (interface == ModemInterface) {
        const QString simPath = objectOrEmpty(properties.value(QStringLiteral("Sim")));
        if (properties.contains(QStringLiteral("Sim")) && simPath != m_simPath) {
            m_simPath = simPath;
            m_simIdentifier.clear();
            m_simOperatorId.clear();
            m_simPin->setModem(m_modemPath, m_simPath);
            lookUpSim();
        }
        if (properties.contains(QStringLiteral("DeviceIdentifier")))
            m_deviceIdentifier = properties.value(QStringLiteral("DeviceIdentifier")).toString();
        if (properties.contains(QStringLiteral("UnlockRequired")))
            m_unlock = properties.value(QStringLiteral("UnlockRequired")).toUInt();
        if (properties.contains(QStringLiteral("State")))
            m_modemState = properties.value(QStringLiteral("State")).toInt();
        if (properties.contains(QStringLiteral("StateFailedReason")))
            m_failedReason = properties.value(QStringLiteral("StateFailedReason")).toUInt();
        if (properties.contains(QStringLiteral("UnlockRetries")))
            m_unlockRetries = retriesFrom(properties.value(QStringLiteral("UnlockRetries")));
        if (properties.contains(QStringLiteral("SignalQuality"))) {
            m_signal = signalPercent(properties.value(QStringLiteral("SignalQuality")));
            networkMoved = true;
        }
    } else if (interface == Modem3gppInterface
        && properties.contains(QStringLiteral("OperatorName"))) {
        m_operatorName = properties.value(QStringLiteral("OperatorName")).toString();
        networkMoved = true;
    }
    if (networkMoved)
        emit networkChanged();
}

void SystemBackend::readDeviceProperties(const QVariantMap& properties)
{
    if (properties.contains(QStringLiteral("ActiveConnection")))
        m_activeConnection = objectOrEmpty(properties.value(QStringLiteral("ActiveConnection")));
}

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

void SystemBackend::updateAvailability()
{
    const bool available = isAvailable();
    if (available == m_wasAvailable)
        return;
    m_wasAvailable = available;
    emit availabilityChanged(available);
    emit networkChanged();
}

void SystemBackend::activate()
{
    // A profile that fits this modem: one bound to its device or its SIM, else one bound to
    // neither. Profiles are read one after the other; a machine has few.
    call(DBusCall::method(
             NetworkManager, SettingsPath, SettingsInterface, QStringLiteral("ListConnections")),
        Wait::Briefly, [this](const QDBusMessage& reply) {
            if (m_state != State::Connecting)
                return;
            if (!DBusCall::succeeded(reply)) {
                failConnecting(Problem::Failed, QString());
                reportCallError(reply);
                return;
            }
            QList<QDBusObjectPath> paths;
            reply.arguments().constFirst().value<QDBusArgument>() >> paths;
            auto candidates = std::make_shared<QStringList>();
            for (const QDBusObjectPath& path : qAsConst(paths))
                candidates->append(path.path());
            chooseProfile(candidates, QString());
        });
}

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
            const InterfaceMap settings = DBusCall::succeeded(reply)
                ? toInterfaceMap(reply.arguments().constFirst())
                : InterfaceMap();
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
                const QString deviceId = gsm.value(QStringLiteral("device-id")).toString();
                const QString simId = gsm.value(QStringLiteral("sim-id")).toString();
                const QString operatorId = gsm.value(QStringLiteral("sim-operator-id")).toString();
                const bool deviceMatches = !deviceId.isEmpty() && deviceId == m_deviceIdentifier;
                const bool simMatches = !simId.isEmpty() && simId == m_simIdentifier;
                const bool operatorMatches = !operatorId.isEmpty() && operatorId == m_simOperatorId;
                if (deviceMatches || simMatches || operatorMatches) {
                    // Unless the chosen one may still come, a match is taken at once.
                    if (m_preferredProfile.isEmpty()) {
                        activateProfile(path);
                        return;
                    }
                    next = path;
                }
                if (deviceId.isEmpty() && simId.isEmpty() && operatorId.isEmpty() && next.isEmpty())
                    next = path;
            }
            chooseProfile(candidates, next);
        });
}

void SystemBackend::addProfileAndActivate()
{
    // Used once: the password in it is NetworkManager's to keep from here on.
    const FirstConnection first = m_firstConnection.value_or(FirstConnection { {}, m_apn, {}, {} });
    m_firstConnection.reset();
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
            gsm.insert(QStringLiteral("password-flags"), QVariant::fromValue(0u));
        }
    }
    // The profile fits this SIM's operator, and no other SIM put in later.
    if (!m_simOperatorId.isEmpty())
        gsm.insert(QStringLiteral("sim-operator-id"), m_simOperatorId);
    InterfaceMap settings;
    settings.insert(QStringLiteral("connection"), connection);
    settings.insert(QStringLiteral("gsm"), gsm);

    call(DBusCall::method(NetworkManager, SettingsPath, SettingsInterface,
             QStringLiteral("AddConnection"), { QVariant::fromValue(settings) }),
        Wait::ForUser, [this](const QDBusMessage& reply) {
            if (m_state != State::Connecting)
                return;
            if (!DBusCall::succeeded(reply)) {
                reportCallError(reply);
                failConnecting(Problem::Failed, QString());
                return;
            }
            activateProfile(toPath(reply.arguments().constFirst()));
        });
}

void SystemBackend::activateProfile(const QString& profilePath)
{
    // A profile fitted after all: what was chosen for a new one, password and all, goes.
    m_firstConnection.reset();
    call(DBusCall::method(NetworkManager, NetworkManagerPath, NetworkManager,
             QStringLiteral("ActivateConnection"),
             { QVariant::fromValue(QDBusObjectPath(profilePath)),
                 QVariant::fromValue(QDBusObjectPath(m_devicePath)),
                 QVariant::fromValue(QDBusObjectPath(QStringLiteral("/"))) }),
        Wait::ForUser, [this](const QDBusMessage& reply) {
            if (m_state != State::Connecting)
                return;
            if (!DBusCall::succeeded(reply)) {
                reportCallError(reply);
                failConnecting(Problem::Failed, QString());
                return;
            }
            m_activeConnection = objectOrEmpty(reply.arguments().constFirst());
        });
}

void SystemBackend::failConnecting(Problem kind, const QString& text)
{
    m_waitingForUnlock = false;
    if (!text.isEmpty())
        emit problem(kind, text);
    setState(State::Disconnected);
}

void SystemBackend::reportCallError(const QDBusMessage& reply)
{
    if (DBusCall::isError(reply, QStringLiteral("PermissionDenied"))
        || DBusCall::isError(reply, QStringLiteral("AccessDenied"))
        || DBusCall::isError(reply, QStringLiteral("NotAuthorized"))
        || DBusCall::isError(reply, QStringLiteral("Unauthorized"))) {
        emit problem(Problem::PermissionDenied,
            tr("The system's policy does not allow you to change network connections."));
    } else if (DBusCall::isError(reply, QStringLiteral("NoReply"))
        || DBusCall::isError(reply, QStringLiteral("Timeout"))) {
        emit problem(Problem::NoAnswer, tr("The system's network service did not answer in time."));
    } else if (DBusCall::isError(reply, QStringLiteral("ServiceUnknown"))
        || DBusCall::isError(reply, QStringLiteral("NameHasNoOwner"))) {
        emit problem(Problem::ServiceLost, tr("The system's network service is not running."));
    } else {
        emit problem(Problem::Failed,
            tr("The network service refused: %1").arg(reply.errorMessage().left(200)));
    }
}

void SystemBackend::askForUnlock(bool afterWrongCode)
{
    const Unlock kind = pendingUnlock();
    const uint lock = kind == Unlock::Puk ? LockSimPuk : LockSimPin;
    const int retries = m_unlockRetries.contains(lock) ? int(m_unlockRetries.value(lock)) : -1;
    if (kind == Unlock::Puk)
        emit problem(
            Problem::SimBlocked, tr("The SIM card is blocked. Enter its PUK and a new PIN."));
    emit unlockRequired(kind == Unlock::None ? Unlock::Pin : kind, retries, afterWrongCode);
}

void SystemBackend::unlockAnswered(const QDBusMessage& reply, Unlock kind)
{
    if (DBusCall::succeeded(reply)) {
        m_unlock = LockNone;
        if (m_waitingForUnlock && m_state == State::Connecting) {
            m_waitingForUnlock = false;
            activate();
        }
        return;
    }
    const bool wrongCode = DBusCall::isError(reply, QStringLiteral("IncorrectPassword"))
        || DBusCall::isError(reply, QStringLiteral("SimPuk"))
        || DBusCall::isError(reply, QStringLiteral("IncorrectParameters"));
    if (!wrongCode) {
        reportCallError(reply);
        failConnecting(Problem::Failed, QString());
        return;
    }
    // The modem has counted the try: read the lock and the tries left, then ask again.
    call(DBusCall::method(ModemManager, m_modemPath, PropertiesInterface, QStringLiteral("GetAll"),
             { ModemInterface }),
        Wait::Briefly, [this, kind](const QDBusMessage& properties) {
            if (DBusCall::succeeded(properties))
                readModemProperties(
                    ModemInterface, DBusCall::toVariantMap(properties.arguments().constFirst()));
            else if (kind == Unlock::Pin)
                m_unlock = LockSimPin;
            const Unlock now = pendingUnlock();
            const uint lock = now == Unlock::Puk ? LockSimPuk : LockSimPin;
            const int retries
                = m_unlockRetries.contains(lock) ? int(m_unlockRetries.value(lock)) : -1;
            emit problem(Problem::WrongCode,
                now == Unlock::Puk && kind == Unlock::Pin
                    ? tr("The PIN was wrong too often.")
                    : (retries >= 0 ? tr("The code is wrong; %n tries left.", nullptr, retries)
                                    : tr("The code is wrong.")));
            askForUnlock(true);
        });
}

void SystemBackend::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void SystemBackend::setDeviceState(uint newState, uint reason)
{
    const uint oldState = m_deviceState;
    m_deviceState = newState;
    if (newState == DeviceFailed) {
        if (reason == ReasonSimPinRequired || reason == ReasonSimPukRequired
            || reason == ReasonSimPinIncorrect) {
            // NetworkManager could not unlock the SIM itself: ask, then try again.
            m_unlock = reason == ReasonSimPukRequired ? LockSimPuk : LockSimPin;
            if (m_state == State::Connecting && !m_waitingForUnlock) {
                m_waitingForUnlock = true;
                askForUnlock(reason == ReasonSimPinIncorrect);
            }
            return;
        }
        if (m_state != State::Disconnected) {
            emit problem(reason == ReasonApnFailed ? Problem::MissingApn : Problem::DeviceFailure,
                deviceReasonText(reason));
        }
        m_waitingForUnlock = false;
        setState(State::Disconnected);
        return;
    }
    if (m_waitingForUnlock)
        return;
    if (newState <= DeviceDisconnected) {
        if (m_state == State::Connected && reason != ReasonUserRequested && reason > 1)
            emit problem(Problem::DeviceFailure, deviceReasonText(reason));
        // A press is still under way until the device has moved; once it has, falling back
        // ends the attempt.
        if (m_state != State::Connecting || oldState > DeviceDisconnected)
            setState(State::Disconnected);
        return;
    }
    if (newState < DeviceActivated) {
        setState(State::Connecting);
    } else if (newState == DeviceActivated) {
        if (m_state != State::Connected) {
            m_received.sinceUp = 0;
            m_sent.sinceUp = 0;
        }
        setState(State::Connected);
        emit trafficChanged();
    } else if (newState == DeviceDeactivating) {
        setState(State::Disconnecting);
    }
}
