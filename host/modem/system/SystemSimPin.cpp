/*
 * Turns PIN requests into ModemManager calls, one at a time, and tells the outcome through
 * succeeded or failed. A request has its codes checked for form, goes to the SIM's object, and its
 * reply is held until the modem has been read again. The lock and the tries left are not stored
 * here: the getters ask SystemModem each time. A change of modem or SIM ends the request under way
 * with changed alone, without succeeded or failed.
 */
#include "SystemSimPin.h"

#include "BusNames.h"
#include "DBusCall.h"
#include "SystemModem.h"

using namespace BusNames;

SystemSimPin::SystemSimPin(SystemModem& modem, QObject* parent)
    : SimPin(parent)
    , m_modem(modem)
    , m_bus(modem.connection())
{
    connect(&m_modem, &SystemModem::modemChanged, this, &SystemSimPin::follow);
    connect(&m_modem, &SystemModem::simChanged, this, &SystemSimPin::follow);
    connect(&m_modem, &SystemModem::propertiesChanged, this, &SystemSimPin::propertiesChanged);
    // A locked SIM's modem gets its 3GPP interface, and with it the PIN check's state, only
    // once unlocked; the values come with the interface and do not change after.
    connect(&m_modem, &SystemModem::interfacesAdded, this, [this](const InterfaceMap& added) {
        if (added.contains(Modem3gppInterface))
            propertiesChanged(Modem3gppInterface, added.value(Modem3gppInterface));
    });
}

void SystemSimPin::setCallTimeouts(int milliseconds, int forUserMilliseconds)
{
    m_bus.setTimeouts(milliseconds, forUserMilliseconds);
}

void SystemSimPin::follow()
{
    // The reply dropped by moving on can no longer clear m_busy, so it is cleared here; otherwise
    // send() would ignore each later request.
    m_bus.moveOn();
    m_busy = false;
    emit changed();
}

bool SystemSimPin::isAvailable() const
{
    return !m_modem.path().isEmpty() && !m_modem.simPath().isEmpty();
}

bool SystemSimPin::isPinEnabled() const
{
    // A SIM that asks for its PIN or PUK has its check on, before it tells its locks.
    const uint lock = m_modem.unlockRequired();
    return (m_modem.facilityLocks() & MM::FacilitySim) || lock == MM::LockSimPin
        || lock == MM::LockSimPuk;
}

bool SystemSimPin::isBlocked() const
{
    return m_modem.unlockRequired() == MM::LockSimPuk;
}

int SystemSimPin::pinRetries() const
{
    return m_modem.retries(MM::LockSimPin);
}

int SystemSimPin::pukRetries() const
{
    return m_modem.retries(MM::LockSimPuk);
}

void SystemSimPin::setPinEnabled(const QString& pin, bool enabled)
{
    const Action action = enabled ? Action::EnablePin : Action::DisablePin;
    // A code of the wrong form is never sent, so it costs none of the card's tries.
    if (!wellFormed(action, pinError(pin)))
        return;
    // One D-Bus method switches both ways, by its second argument; the action only tells listeners
    // which of the two was asked.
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
        emit failed(action, Failure::NoSim,
            SystemBus::text(SystemBus::Failure::NoSim, SystemBus::Service::ModemManager));
        return;
    }
    // A second request is dropped without a signal. Busy lasts past the reply, until the modem has
    // been read again.
    if (m_busy)
        return;
    m_busy = true;
    m_bus.call(DBusCall::method(ModemManager, m_modem.simPath(), SimInterface, method, arguments),
        SystemBus::Wait::ForUser,
        [this, action](const QDBusMessage& reply) { answered(action, reply); });
}

// The card has counted the try either way: the lock and the tries left are read again before
// the answer is told.
void SystemSimPin::answered(Action action, const QDBusMessage& reply)
{
    // The refresh does not go through m_bus, so its callback has to compare generations itself.
    // Without that, an old answer could clear m_busy for a request already sent to the next SIM.
    const quint64 generation = m_bus.generation();
    m_modem.refresh([this, action, reply, generation] {
        if (generation != m_bus.generation())
            return;
        // Cleared before the signals, so that a slot called directly by them can send the next
        // request.
        m_busy = false;
        if (SystemBus::succeeded(reply)) {
            emit succeeded(action);
            return;
        }
        const SystemBus::Failure failure = SystemBus::classify(reply);
        // A wrong PUK leaves the card blocked: that is the wrong code, not a new block.
        if (action != Action::Unblock
            && (failure == SystemBus::Failure::PukRequired || isBlocked())) {
            // The lock read anew counts as well as the error: if a wrong PIN uses up the last try
            // and the reply says only wrong code, isBlocked() still leads here.
            emit failed(action, Failure::Blocked,
                tr("The PIN was wrong too often. The SIM card is blocked; enter its PUK."));
        } else if (failure == SystemBus::Failure::WrongCode) {
            const bool puk = action == Action::Unblock;
            const int retries = puk ? pukRetries() : pinRetries();
            QString text;
            // A negative count means the tries are unknown and are left out; 2 gives "The PIN is
            // wrong; 2 tries left."
            if (retries < 0)
                text = puk ? tr("The PUK is wrong.") : tr("The PIN is wrong.");
            else if (puk)
                text = tr("The PUK is wrong; %n tries left.", nullptr, retries);
            else
                text = tr("The PIN is wrong; %n tries left.", nullptr, retries);
            emit failed(action, Failure::WrongCode, text);
        } else {
            emit failed(action,
                failure == SystemBus::Failure::NoSim ? Failure::NoSim : Failure::Other,
                SystemBus::text(failure, SystemBus::Service::ModemManager, reply));
        }
    });
}

void SystemSimPin::propertiesChanged(const QString& interface, const QVariantMap& properties)
{
    // Only the names are checked, to pass over unrelated changes; listeners get the values from
    // the getters.
    if ((interface == ModemInterface
            && (properties.contains(QStringLiteral("UnlockRequired"))
                || properties.contains(QStringLiteral("UnlockRetries"))))
        || (interface == Modem3gppInterface
            && properties.contains(QStringLiteral("EnabledFacilityLocks"))))
        emit changed();
}
