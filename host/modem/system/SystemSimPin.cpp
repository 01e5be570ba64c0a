#include "SystemSimPin.h"

#include "BusNames.h"
#include "DBusCall.h"

#include <QDBusArgument>
#include <QDBusObjectPath>

#include <memory>

using namespace BusNames;

namespace {

// ModemManager's locks, and its facility bit of the SIM's PIN check.
constexpr uint LockSimPin = 2;
constexpr uint LockSimPuk = 4;
constexpr uint FacilitySim = 0x1;

} // namespace

SystemSimPin::SystemSimPin(const QDBusConnection& bus, QObject* parent)
    : SimPin(parent)
    , m_bus(bus)
    , m_timeout(DBusCall::QuickTimeout)
    , m_userTimeout(DBusCall::ForUserTimeout)
{
    if (m_bus.isConnected()) {
        m_bus.connect(ModemManager, QString(), PropertiesInterface,
            QStringLiteral("PropertiesChanged"), this, SLOT(onPropertiesChanged(QDBusMessage)));
        // A locked SIM's modem gets its 3GPP interface, and with it the PIN check's state,
        // only once unlocked; the values come with the interface and do not change after.
        m_bus.connect(ModemManager, ModemManagerPath, ObjectManagerInterface,
            QStringLiteral("InterfacesAdded"), this, SLOT(onInterfacesAdded(QDBusMessage)));
    }
}

void SystemSimPin::setCallTimeouts(int milliseconds, int forUserMilliseconds)
{
    m_timeout = milliseconds;
    m_userTimeout = forUserMilliseconds;
}

void SystemSimPin::setModem(const QString& modemPath, const QString& simPath)
{
    if (modemPath == m_modemPath && simPath == m_simPath)
        return;
    ++m_generation;
    m_modemPath = modemPath;
    m_simPath = simPath;
    m_unlockRequired = 0;
    m_retries.clear();
    m_facilityLocks = 0;
    m_busy = false;
    emit changed();
    if (!m_modemPath.isEmpty())
        readState([] {});
}

bool SystemSimPin::isPinEnabled() const
{
    // A SIM that asks for its PIN or PUK has its check on, before it tells its locks.
    return (m_facilityLocks & FacilitySim) || m_unlockRequired == LockSimPin
        || m_unlockRequired == LockSimPuk;
}

bool SystemSimPin::isBlocked() const
{
    return m_unlockRequired == LockSimPuk;
}

int SystemSimPin::pinRetries() const
{
    return m_retries.contains(LockSimPin) ? int(m_retries.value(LockSimPin)) : -1;
}

int SystemSimPin::pukRetries() const
{
    return m_retries.contains(LockSimPuk) ? int(m_retries.value(LockSimPuk)) : -1;
}

void SystemSimPin::call(
    const QDBusMessage& message, int timeout, std::function<void(const QDBusMessage&)> done)
{
    DBusCall::send(m_bus, message, timeout, this, m_generation, std::move(done));
}

void SystemSimPin::setPinEnabled(const QString& pin, bool enabled)
{
    const Action action = enabled ? Action::EnablePin : Action::DisablePin;
    if (!wellFormed(action, pinError(pin)))
        return;
    send(action, QStringLiteral("EnablePin"), { pin, enabled });
}

void SystemSimPin::changePin(const QString& currentPin, const QString& newPin)
{
    if (!wellFormed(Action::ChangePin, pinError(currentPin))
        || !wellFormed(Action::ChangePin, pinError(newPin)))
        return;
    send(Action::ChangePin, QStringLiteral("ChangePin"), { currentPin, newPin });
}

void SystemSimPin::unblock(const QString& puk, const QString& newPin)
{
    if (!wellFormed(Action::Unblock, pukError(puk))
        || !wellFormed(Action::Unblock, pinError(newPin)))
        return;
    send(Action::Unblock, QStringLiteral("SendPuk"), { puk, newPin });
}

void SystemSimPin::send(Action action, const QString& method, const QVariantList& arguments)
{
    if (!isAvailable()) {
        emit failed(action, Failure::NoSim, tr("The modem has no SIM card."));
        return;
    }
    if (m_busy)
        return;
    m_busy = true;
    call(DBusCall::method(ModemManager, m_simPath, SimInterface, method, arguments), m_userTimeout,
        [this, action](const QDBusMessage& reply) { answered(action, reply); });
}

// The card has counted the try either way: the lock and the tries left are read again before
// the answer is told.
void SystemSimPin::answered(Action action, const QDBusMessage& reply)
{
    readState([this, action, reply] {
        m_busy = false;
        if (DBusCall::succeeded(reply)) {
            emit succeeded(action);
            return;
        }
        // A wrong PUK leaves the card blocked: that is the wrong code, not a new block.
        if (action != Action::Unblock
            && (DBusCall::isError(reply, QStringLiteral("SimPuk")) || isBlocked())) {
            emit failed(action, Failure::Blocked,
                tr("The PIN was wrong too often. The SIM card is blocked; enter its PUK."));
        } else if (DBusCall::isError(reply, QStringLiteral("IncorrectPassword"))) {
            const bool puk = action == Action::Unblock;
            const int retries = puk ? pukRetries() : pinRetries();
            QString text;
            if (retries < 0)
                text = puk ? tr("The PUK is wrong.") : tr("The PIN is wrong.");
            else if (puk)
                text = tr("The PUK is wrong; %n tries left.", nullptr, retries);
            else
                text = tr("The PIN is wrong; %n tries left.", nullptr, retries);
            emit failed(action, Failure::WrongCode, text);
        } else if (DBusCall::isError(reply, QStringLiteral("SimNotInserted"))) {
            emit failed(action, Failure::NoSim, tr("There is no SIM card in the modem."));
        } else if (DBusCall::isError(reply, QStringLiteral("NoReply"))
            || DBusCall::isError(reply, QStringLiteral("Timeout"))) {
            emit failed(action, Failure::Other, tr("The modem did not answer in time."));
        } else if (DBusCall::isError(reply, QStringLiteral("Unauthorized"))
            || DBusCall::isError(reply, QStringLiteral("AccessDenied"))) {
            emit failed(action, Failure::Other,
                tr("The system's policy does not allow you to change the SIM card's PIN."));
        } else {
            emit failed(action, Failure::Other,
                tr("The SIM card refused: %1").arg(reply.errorMessage().left(200)));
        }
    });
}

void SystemSimPin::readState(std::function<void()> then)
{
    auto remaining = std::make_shared<int>(2);
    for (const QString& interface : { ModemInterface, Modem3gppInterface }) {
        call(DBusCall::method(ModemManager, m_modemPath, PropertiesInterface,
                 QStringLiteral("GetAll"), { interface }),
            m_timeout, [this, interface, remaining, then](const QDBusMessage& reply) {
                if (DBusCall::succeeded(reply))
                    readProperties(
                        interface, DBusCall::toVariantMap(reply.arguments().constFirst()));
                if (--*remaining == 0)
                    then();
            });
    }
}

void SystemSimPin::onPropertiesChanged(const QDBusMessage& message)
{
    const QList<QVariant> arguments = message.arguments();
    if (m_modemPath.isEmpty() || message.path() != m_modemPath || arguments.size() < 2)
        return;
    readProperties(arguments.at(0).toString(), DBusCall::toVariantMap(arguments.at(1)));
}

void SystemSimPin::onInterfacesAdded(const QDBusMessage& message)
{
    const QList<QVariant> arguments = message.arguments();
    if (m_modemPath.isEmpty() || arguments.size() < 2
        || arguments.at(0).value<QDBusObjectPath>().path() != m_modemPath)
        return;
    QMap<QString, QVariantMap> interfaces;
    arguments.at(1).value<QDBusArgument>() >> interfaces;
    for (auto it = interfaces.cbegin(); it != interfaces.cend(); ++it)
        readProperties(it.key(), it.value());
}

void SystemSimPin::readProperties(const QString& interface, const QVariantMap& properties)
{
    bool moved = false;
    if (interface == ModemInterface) {
        if (properties.contains(QStringLiteral("UnlockRequired"))) {
            m_unlockRequired = properties.value(QStringLiteral("UnlockRequired")).toUInt();
            moved = true;
        }
        if (properties.contains(QStringLiteral("UnlockRetries"))) {
            const QVariant value = properties.value(QStringLiteral("UnlockRetries"));
            m_retries.clear();
            if (value.userType() == qMetaTypeId<QDBusArgument>())
                value.value<QDBusArgument>() >> m_retries;
            moved = true;
        }
    } else if (interface == Modem3gppInterface
        && properties.contains(QStringLiteral("EnabledFacilityLocks"))) {
        m_facilityLocks = properties.value(QStringLiteral("EnabledFacilityLocks")).toUInt();
        moved = true;
    }
    if (moved)
        emit changed();
}
