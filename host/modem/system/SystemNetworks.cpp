#include "SystemNetworks.h"

#include "BusNames.h"
#include "DBusCall.h"
#include "SystemBackend.h"

#include <QDBusArgument>
#include <QDBusMetaType>

using namespace BusNames;

namespace {

// ModemManager's access technologies, by generation.
constexpr uint Access2G = 0x2 | 0x4 | 0x8 | 0x10 | 0x400;
constexpr uint Access3G = 0x20 | 0x40 | 0x80 | 0x100 | 0x200 | 0x800 | 0x1000 | 0x2000;
// LTE, LTE Cat-M and NB-IoT.
constexpr uint Access4G = 0x4000 | 0x10000 | 0x20000;
constexpr uint Access5G = 0x8000;

// ModemManager's failed and locked modem states.
constexpr int ModemFailed = -1;
constexpr int ModemLocked = 2;

NetworkSelection::Availability availabilityFrom(uint status)
{
    switch (status) {
    case 1:
        return NetworkSelection::Availability::Available;
    case 2:
        return NetworkSelection::Availability::Current;
    case 3:
        return NetworkSelection::Availability::Forbidden;
    default:
        return NetworkSelection::Availability::Unknown;
    }
}

} // namespace

SystemNetworks::SystemNetworks(const QDBusConnection& bus, QObject* parent)
    : NetworkSelection(parent)
    , m_bus(bus)
    , m_timeout(DBusCall::ForUserTimeout)
    , m_scanTimeout(ScanTimeout)
{
    if (m_bus.isConnected()) {
        m_bus.connect(ModemManager, QString(), PropertiesInterface,
            QStringLiteral("PropertiesChanged"), this, SLOT(onPropertiesChanged(QDBusMessage)));
    }
}

void SystemNetworks::setCallTimeouts(int milliseconds, int scanMilliseconds)
{
    m_timeout = milliseconds;
    m_scanTimeout = scanMilliseconds;
}

void SystemNetworks::setModem(const QString& modemPath)
{
    if (modemPath == m_modemPath)
        return;
    ++m_generation;
    const bool wasScanning = m_scanning;
    const bool wasRegistering = m_registering;
    m_modemPath = modemPath;
    m_operatorName.clear();
    m_operatorCode.clear();
    m_accessTechnologies = 0;
    m_signal = -1;
    m_modemState = 0;
    m_failedReason = 0;
    m_automatic = true;
    m_scanning = false;
    m_registering = false;
    if (wasScanning)
        emit scanFailed(tr("The modem went away during the scan."));
    if (wasRegistering)
        emit registrationFailed(tr("The modem went away during the registration."));
    emit statusChanged();
    if (m_modemPath.isEmpty())
        return;
    for (const QString& interface : { ModemInterface, Modem3gppInterface }) {
        call(DBusCall::method(ModemManager, m_modemPath, PropertiesInterface,
                 QStringLiteral("GetAll"), { interface }),
            DBusCall::QuickTimeout, [this, interface](const QDBusMessage& reply) {
                if (DBusCall::succeeded(reply))
                    readProperties(
                        interface, DBusCall::toVariantMap(reply.arguments().constFirst()));
            });
    }
}

NetworkSelection::Technology SystemNetworks::technology() const
{
    return technologyFrom(m_accessTechnologies);
}

NetworkSelection::Technology SystemNetworks::technologyFrom(uint accessTechnologies)
{
    // Several bits can be set at once; the newest generation counts.
    if (accessTechnologies & Access5G)
        return Technology::Nr5G;
    if (accessTechnologies & Access4G)
        return Technology::Lte4G;
    if (accessTechnologies & Access3G)
        return Technology::Umts3G;
    if (accessTechnologies & Access2G)
        return Technology::Gsm2G;
    return Technology::Unknown;
}

void SystemNetworks::call(
    const QDBusMessage& message, int timeout, std::function<void(const QDBusMessage&)> done)
{
    DBusCall::send(m_bus, message, timeout, this, m_generation, std::move(done));
}

void SystemNetworks::scan()
{
    if (m_scanning)
        return;
    const QString problem = m_modemPath.isEmpty() ? tr("No modem found.") : refusal();
    if (!problem.isEmpty()) {
        emit scanFailed(problem);
        return;
    }
    m_scanning = true;
    const quint64 scanGeneration = ++m_scanGeneration;
    call(DBusCall::method(ModemManager, m_modemPath, Modem3gppInterface, QStringLiteral("Scan")),
        m_scanTimeout, [this, scanGeneration](const QDBusMessage& reply) {
            if (scanGeneration != m_scanGeneration)
                return;
            m_scanning = false;
            if (!DBusCall::succeeded(reply)) {
                emit scanFailed(errorText(reply));
                return;
            }
            QList<QVariantMap> results;
            if (!reply.arguments().isEmpty()
                && reply.arguments().constFirst().userType() == qMetaTypeId<QDBusArgument>())
                reply.arguments().constFirst().value<QDBusArgument>() >> results;
            QVector<Network> networks;
            for (const QVariantMap& result : qAsConst(results)) {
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
    const QString problem = m_modemPath.isEmpty() ? tr("No modem found.") : refusal();
    if (!problem.isEmpty()) {
        emit registrationFailed(problem);
        return;
    }
    m_registering = true;
    call(DBusCall::method(
             ModemManager, m_modemPath, Modem3gppInterface, QStringLiteral("Register"), { code }),
        m_timeout, [this, code](const QDBusMessage& reply) {
            m_registering = false;
            if (!DBusCall::succeeded(reply)) {
                emit registrationFailed(errorText(reply));
                return;
            }
            m_automatic = code.isEmpty();
            emit statusChanged();
            emit registered(code);
        });
}

void SystemNetworks::onPropertiesChanged(const QDBusMessage& message)
{
    const QList<QVariant> arguments = message.arguments();
    if (m_modemPath.isEmpty() || message.path() != m_modemPath || arguments.size() < 2)
        return;
    readProperties(arguments.at(0).toString(), DBusCall::toVariantMap(arguments.at(1)));
}

void SystemNetworks::readProperties(const QString& interface, const QVariantMap& properties)
{
    bool moved = false;
    if (interface == ModemInterface) {
        if (properties.contains(QStringLiteral("State")))
            m_modemState = properties.value(QStringLiteral("State")).toInt();
        if (properties.contains(QStringLiteral("StateFailedReason")))
            m_failedReason = properties.value(QStringLiteral("StateFailedReason")).toUInt();
        if (properties.contains(QStringLiteral("AccessTechnologies"))) {
            m_accessTechnologies = properties.value(QStringLiteral("AccessTechnologies")).toUInt();
            moved = true;
        }
        if (properties.contains(QStringLiteral("SignalQuality"))) {
            m_signal
                = SystemBackend::signalPercent(properties.value(QStringLiteral("SignalQuality")));
            moved = true;
        }
    } else if (interface == Modem3gppInterface) {
        if (properties.contains(QStringLiteral("OperatorName"))) {
            m_operatorName = properties.value(QStringLiteral("OperatorName")).toString();
            moved = true;
        }
        if (properties.contains(QStringLiteral("OperatorCode"))) {
            m_operatorCode = properties.value(QStringLiteral("OperatorCode")).toString();
            moved = true;
        }
    }
    if (moved)
        emit statusChanged();
}

QString SystemNetworks::refusal() const
{
    if (m_modemState == ModemFailed)
        return SystemBackend::failedModemText(m_failedReason);
    if (m_modemState == ModemLocked)
        return tr("The SIM card is locked: unlock it to choose the network.");
    return QString();
}

QString SystemNetworks::errorText(const QDBusMessage& reply) const
{
    if (DBusCall::isError(reply, QStringLiteral("NoReply"))
        || DBusCall::isError(reply, QStringLiteral("Timeout")))
        return tr("The modem did not answer in time.");
    if (DBusCall::isError(reply, QStringLiteral("Unauthorized"))
        || DBusCall::isError(reply, QStringLiteral("AccessDenied")))
        return tr("The system's policy does not allow you to choose the network.");
    if (DBusCall::isError(reply, QStringLiteral("ServiceUnknown"))
        || DBusCall::isError(reply, QStringLiteral("NameHasNoOwner")))
        return tr("ModemManager is not running.");
    if (DBusCall::isError(reply, QStringLiteral("WrongState")))
        return tr("The modem is not ready: it is still starting, or mobile broadband is switched "
                  "off.");
    // A modem without the 3GPP interface, such as one still locked.
    if (DBusCall::isError(reply, QStringLiteral("UnknownMethod"))
        || DBusCall::isError(reply, QStringLiteral("UnknownInterface")))
        return tr("This modem cannot choose a network.");
    // Errors of the mobile equipment carry the network's own words.
    const QString message = reply.errorMessage().left(200);
    return message.isEmpty() ? tr("The network refused: %1").arg(reply.errorName())
                             : tr("The network refused: %1").arg(message);
}
