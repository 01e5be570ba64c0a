#include "SystemNetworks.h"

#include "BusNames.h"
#include "DBusCall.h"
#include "DBusRead.h"
#include "SystemModem.h"

using namespace BusNames;

namespace {

NetworkSelection::Availability availabilityFrom(uint status)
{
    switch (status) {
    case MM::NetworkAvailable:
        return NetworkSelection::Availability::Available;
    case MM::NetworkCurrent:
        return NetworkSelection::Availability::Current;
    case MM::NetworkForbidden:
        return NetworkSelection::Availability::Forbidden;
    default:
        return NetworkSelection::Availability::Unknown;
    }
}

} // namespace

SystemNetworks::SystemNetworks(SystemModem& modem, QObject* parent)
    : NetworkSelection(parent)
    , m_modem(modem)
    , m_bus(modem.connection())
    , m_scanTimeout(ScanTimeout)
{
    connect(&m_modem, &SystemModem::modemChanged, this, &SystemNetworks::follow);
    connect(&m_modem, &SystemModem::propertiesChanged, this, &SystemNetworks::propertiesChanged);
    connect(&m_modem, &SystemModem::interfacesAdded, this, [this](const InterfaceMap& added) {
        if (added.contains(Modem3gppInterface))
            propertiesChanged(Modem3gppInterface, added.value(Modem3gppInterface));
    });
}

void SystemNetworks::setCallTimeouts(int milliseconds, int scanMilliseconds)
{
    m_bus.setTimeouts(m_bus.timeout(SystemBus::Wait::Briefly), milliseconds);
    m_scanTimeout = scanMilliseconds;
}

void SystemNetworks::follow()
{
    m_bus.moveOn();
    const bool wasScanning = m_scanning;
    const bool wasRegistering = m_registering;
    m_automatic = true;
    m_scanning = false;
    m_registering = false;
    if (wasScanning)
        emit scanFailed(tr("The modem went away during the scan."));
    if (wasRegistering)
        emit registrationFailed(tr("The modem went away during the registration."));
    emit statusChanged();
}

bool SystemNetworks::isAvailable() const
{
    return !m_modem.path().isEmpty();
}

QString SystemNetworks::operatorName() const
{
    return m_modem.operatorName();
}

QString SystemNetworks::operatorCode() const
{
    return m_modem.operatorCode();
}

int SystemNetworks::signalPercent() const
{
    return m_modem.signalPercent();
}

NetworkSelection::Technology SystemNetworks::technology() const
{
    return technologyFrom(m_modem.accessTechnologies());
}

NetworkSelection::Technology SystemNetworks::technologyFrom(uint accessTechnologies)
{
    // Several bits can be set at once; the newest generation counts.
    if (accessTechnologies & MM::Access5G)
        return Technology::Nr5G;
    if (accessTechnologies & MM::Access4G)
        return Technology::Lte4G;
    if (accessTechnologies & MM::Access3G)
        return Technology::Umts3G;
    if (accessTechnologies & MM::Access2G)
        return Technology::Gsm2G;
    return Technology::Unknown;
}

void SystemNetworks::scan()
{
    if (m_scanning)
        return;
    const QString problem = m_modem.path().isEmpty() ? tr("No modem found.") : refusal();
    if (!problem.isEmpty()) {
        emit scanFailed(problem);
        return;
    }
    m_scanning = true;
    const quint64 scanGeneration = ++m_scanGeneration;
    m_bus.call(
        DBusCall::method(ModemManager, m_modem.path(), Modem3gppInterface, QStringLiteral("Scan")),
        m_scanTimeout, [this, scanGeneration](const QDBusMessage& reply) {
            if (scanGeneration != m_scanGeneration)
                return;
            m_scanning = false;
            const auto results = DBusRead::argument<QList<QVariantMap>>(reply);
            if (!results) {
                emit scanFailed(errorText(reply));
                return;
            }
            QVector<Network> networks;
            for (const QVariantMap& result : *results) {
                Network network;
                network.code = result.value(QStringLiteral("operator-code")).toString();
                network.name = result.value(QStringLiteral("operator-long")).toString();
                if (network.name.isEmpty())
                    network.name = result.value(QStringLiteral("operator-short")).toString();
                if (network.name.isEmpty())
                    network.name = network.code;
                network.availability
                    = availabilityFrom(result.value(QStringLiteral("status")).toUInt());
                network.technology
                    = technologyFrom(result.value(QStringLiteral("access-technology")).toUInt());
                if (!network.code.isEmpty())
                    networks.append(network);
            }
            emit scanFinished(networks);
        });
}

void SystemNetworks::cancelScan()
{
    if (!m_scanning)
        return;
    ++m_scanGeneration;
    m_scanning = false;
}

void SystemNetworks::registerOn(const QString& code)
{
    if (m_registering)
        return;
    const QString problem = m_modem.path().isEmpty() ? tr("No modem found.") : refusal();
    if (!problem.isEmpty()) {
        emit registrationFailed(problem);
        return;
    }
    m_registering = true;
    m_bus.call(DBusCall::method(ModemManager, m_modem.path(), Modem3gppInterface,
                   QStringLiteral("Register"), { code }),
        SystemBus::Wait::ForUser, [this, code](const QDBusMessage& reply) {
            m_registering = false;
            if (!SystemBus::succeeded(reply)) {
                emit registrationFailed(errorText(reply));
                return;
            }
            m_automatic = code.isEmpty();
            emit statusChanged();
            emit registered(code);
        });
}

void SystemNetworks::propertiesChanged(const QString& interface, const QVariantMap& changed)
{
    const auto has = [&changed](const char* name) { return changed.contains(QLatin1String(name)); };
    if ((interface == ModemInterface && (has("AccessTechnologies") || has("SignalQuality")))
        || (interface == Modem3gppInterface && (has("OperatorName") || has("OperatorCode"))))
        emit statusChanged();
}

QString SystemNetworks::refusal() const
{
    if (m_modem.state() == MM::ModemFailed)
        return SystemModem::failedText(m_modem.failedReason());
    if (m_modem.state() == MM::ModemLocked)
        return tr("The SIM card is locked: unlock it to choose the network.");
    return QString();
}

QString SystemNetworks::errorText(const QDBusMessage& reply) const
{
    const SystemBus::Failure failure = SystemBus::classify(reply);
    switch (failure) {
    case SystemBus::Failure::NotAllowed:
        return tr("The system's policy does not allow you to choose the network.");
    // A modem without the 3GPP interface, such as one still locked.
    case SystemBus::Failure::Unsupported:
        return tr("This modem cannot choose a network.");
    case SystemBus::Failure::Refused:
    case SystemBus::Failure::WrongCode:
    case SystemBus::Failure::PukRequired:
    case SystemBus::Failure::NoSim: {
        // Errors of the mobile equipment carry the network's own words.
        const QString message = reply.errorMessage().left(200);
        return tr("The network refused: %1").arg(message.isEmpty() ? reply.errorName() : message);
    }
    default:
        return SystemBus::text(failure, SystemBus::Service::ModemManager, reply);
    }
}
