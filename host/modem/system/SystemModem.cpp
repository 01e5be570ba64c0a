#include "SystemModem.h"

#include "BusNames.h"

#include <memory>

using namespace BusNames;

SystemModem::SystemModem(const QDBusConnection& bus, QObject* parent)
    : QObject(parent)
    , m_bus(bus)
{
    if (!m_bus.isConnected())
        return;
    QDBusConnection connection = m_bus.connection();
    connection.connect(ModemManager, ModemManagerPath, ObjectManagerInterface,
        QStringLiteral("InterfacesAdded"), this, SLOT(onInterfacesAdded(QDBusMessage)));
    connection.connect(ModemManager, ModemManagerPath, ObjectManagerInterface,
        QStringLiteral("InterfacesRemoved"), this, SLOT(onInterfacesRemoved(QDBusMessage)));
    m_bus.watchProperties(ModemManager, QString(), this, SLOT(onPropertiesChanged(QDBusMessage)));
}

void SystemModem::setTimeout(int milliseconds)
{
    m_bus.setTimeouts(milliseconds, m_bus.timeout(SystemBus::Wait::ForUser));
}

int SystemModem::retries(uint lock) const
{
    return m_retries.contains(lock) ? int(m_retries.value(lock)) : -1;
}

void SystemModem::lookUp(std::function<void(bool up)> done)
{
    m_bus.call(DBusCall::method(ModemManager, ModemManagerPath, ObjectManagerInterface,
                   QStringLiteral("GetManagedObjects")),
        SystemBus::Wait::Briefly, [this, done = std::move(done)](const QDBusMessage& reply) {
            const auto objects = DBusRead::argument<ManagedObjects>(reply);
            const bool wasDown = isServiceDown();
            m_serviceUp = objects.has_value();
            m_serviceKnown = true;
            if (objects && m_path.isEmpty()) {
                for (auto it = objects->cbegin(); it != objects->cend(); ++it) {
                    if (it.value().contains(ModemInterface)) {
                        adopt(it.key().path(), it.value());
                        break;
                    }
                }
            }
            if (isServiceDown() != wasDown)
                emit serviceChanged();
            done(m_serviceUp);
        });
}

void SystemModem::serviceGone()
{
    m_bus.moveOn();
    const bool wasDown = isServiceDown();
    m_serviceUp = false;
    m_serviceKnown = true;
    forget();
    if (!wasDown)
        emit serviceChanged();
}

void SystemModem::refresh(std::function<void()> then)
{
    auto remaining = std::make_shared<int>(2);
    for (const QString& interface : { ModemInterface, Modem3gppInterface }) {
        m_bus.getAll(ModemManager, m_path, interface,
            [this, interface, remaining, then](bool ok, const QVariantMap& properties) {
                if (ok)
                    take(interface, properties);
                if (--*remaining == 0)
                    then();
            });
    }
}

void SystemModem::setUnlockRequired(uint lock)
{
    if (lock == m_unlock)
        return;
    m_unlock = lock;
    emit propertiesChanged(ModemInterface, { { QStringLiteral("UnlockRequired"), lock } });
}

QString SystemModem::failedText(uint reason)
{
    switch (reason) {
    case MM::FailedSimMissing:
        return SystemBus::text(SystemBus::Failure::NoSim, SystemBus::Service::ModemManager);
    case MM::FailedSimError:
        return tr("The modem cannot use its SIM card. Check that it is inserted properly.");
    default:
        return tr("The modem failed.");
    }
}

void SystemModem::adopt(const QString& path, const InterfaceMap& interfaces)
{
    m_path = path;
    for (auto it = interfaces.cbegin(); it != interfaces.cend(); ++it)
        read(it.key(), it.value());
    emit modemChanged(m_path);
}

void SystemModem::forget()
{
    if (m_path.isEmpty())
        return;
    m_path.clear();
    m_simPath.clear();
    m_deviceIdentifier.clear();
    m_simIdentifier.clear();
    m_simOperatorId.clear();
    m_operatorName.clear();
    m_operatorCode.clear();
    m_roaming = false;
    m_signal = -1;
    m_accessTechnologies = 0;
    m_unlock = 0;
    m_retries.clear();
    m_facilityLocks = 0;
    m_state = 0;
    m_failedReason = 0;
    emit modemChanged(QString());
}

bool SystemModem::read(const QString& interface, const QVariantMap& properties)
{
    bool simMoved = false;
    const auto has
        = [&properties](const char* name) { return properties.contains(QLatin1String(name)); };
    const auto value
        = [&properties](const char* name) { return properties.value(QLatin1String(name)); };
    if (interface == ModemInterface) {
        const QString simPath = DBusRead::objectOrEmpty(value("Sim"));
        if (has("Sim") && simPath != m_simPath) {
            m_simPath = simPath;
            m_simIdentifier.clear();
            m_simOperatorId.clear();
            lookUpSim();
            simMoved = true;
        }
        if (has("DeviceIdentifier"))
            m_deviceIdentifier = value("DeviceIdentifier").toString();
        if (has("UnlockRequired"))
            m_unlock = value("UnlockRequired").toUInt();
        if (has("UnlockRetries"))
            m_retries = DBusRead::unlockRetries(value("UnlockRetries"));
        if (has("State"))
            m_state = value("State").toInt();
        if (has("StateFailedReason"))
            m_failedReason = value("StateFailedReason").toUInt();
        if (has("SignalQuality"))
            m_signal = DBusRead::signalPercent(value("SignalQuality"));
        if (has("AccessTechnologies"))
            m_accessTechnologies = value("AccessTechnologies").toUInt();
    } else if (interface == Modem3gppInterface) {
        if (has("OperatorName"))
            m_operatorName = value("OperatorName").toString();
        if (has("OperatorCode"))
            m_operatorCode = value("OperatorCode").toString();
        if (has("RegistrationState")) {
            // MM_MODEM_3GPP_REGISTRATION_STATE_ROAMING, _ROAMING_SMS_ONLY and
            // _ROAMING_CSFB_NOT_PREFERRED.
            const uint state = value("RegistrationState").toUInt();
            m_roaming = state == 5 || state == 10 || state == 11;
        }
        if (has("EnabledFacilityLocks"))
            m_facilityLocks = value("EnabledFacilityLocks").toUInt();
    }
    return simMoved;
}

void SystemModem::take(const QString& interface, const QVariantMap& properties)
{
    const bool simMoved = read(interface, properties);
    emit propertiesChanged(interface, properties);
    if (simMoved)
        emit simChanged(m_simPath);
}

void SystemModem::lookUpSim()
{
    if (m_simPath.isEmpty())
        return;
    const QString simPath = m_simPath;
    m_bus.call(DBusCall::method(ModemManager, m_simPath, PropertiesInterface, QStringLiteral("Get"),
                   { SimInterface, QStringLiteral("SimIdentifier") }),
        SystemBus::Wait::Briefly, [this, simPath](const QDBusMessage& reply) {
            if (simPath == m_simPath)
                m_simIdentifier = DBusRead::variant(reply).value_or(QVariant()).toString();
        });
    m_bus.call(DBusCall::method(ModemManager, m_simPath, PropertiesInterface, QStringLiteral("Get"),
                   { SimInterface, QStringLiteral("OperatorIdentifier") }),
        SystemBus::Wait::Briefly, [this, simPath](const QDBusMessage& reply) {
            if (simPath == m_simPath)
                m_simOperatorId = DBusRead::variant(reply).value_or(QVariant()).toString();
        });
}

void SystemModem::onInterfacesAdded(const QDBusMessage& message)
{
    const auto change = DBusRead::interfacesAdded(message);
    if (!change)
        return;
    if (m_path.isEmpty()) {
        if (change->added.contains(ModemInterface))
            adopt(change->path, change->added);
        return;
    }
    if (change->path != m_path)
        return;
    bool simMoved = false;
    for (auto it = change->added.cbegin(); it != change->added.cend(); ++it)
        simMoved = read(it.key(), it.value()) || simMoved;
    emit interfacesAdded(change->added);
    if (simMoved)
        emit simChanged(m_simPath);
}

void SystemModem::onInterfacesRemoved(const QDBusMessage& message)
{
    const auto change = DBusRead::interfacesRemoved(message);
    if (!change || m_path.isEmpty() || change->path != m_path)
        return;
    if (change->removed.contains(ModemInterface)) {
        forget();
        return;
    }
    emit interfacesRemoved(change->removed);
}

void SystemModem::onPropertiesChanged(const QDBusMessage& message)
{
    const auto change = DBusRead::propertiesChanged(message);
    if (!change)
        return;
    const QString path = message.path();
    if (!m_path.isEmpty() && path == m_path) {
        take(change->interface, change->changed);
    } else if (!m_simPath.isEmpty() && path == m_simPath) {
        // ModemManager fills in what a locked SIM did not tell once it is unlocked.
        if (change->interface == SimInterface
            && change->changed.contains(QStringLiteral("SimIdentifier")))
            m_simIdentifier = change->changed.value(QStringLiteral("SimIdentifier")).toString();
        if (change->interface == SimInterface
            && change->changed.contains(QStringLiteral("OperatorIdentifier")))
            m_simOperatorId
                = change->changed.value(QStringLiteral("OperatorIdentifier")).toString();
    }
}
