#include "SystemUssd.h"

#include "BusNames.h"
#include "DBusCall.h"
#include "SystemModem.h"

#include <utility>

using namespace BusNames;

SystemUssd::SystemUssd(SystemModem& modem, QObject* parent)
    : UssdSession(parent)
    , m_modem(modem)
    , m_bus(modem.connection())
{
    m_bus.setTimeouts(m_bus.timeout(SystemBus::Wait::Briefly), AnswerTimeout);
    connect(&m_modem, &SystemModem::modemChanged, this, &SystemUssd::follow);
    connect(&m_modem, &SystemModem::propertiesChanged, this,
        [this](const QString& interface, const QVariantMap& changed) {
            if (interface != UssdInterface)
                return;
            m_hasInterface = true;
            readProperties(changed);
        });
    // ModemManager adds the interface once the modem is set up, and drops it when it fails.
    connect(&m_modem, &SystemModem::interfacesAdded, this, &SystemUssd::interfacesAdded);
    connect(&m_modem, &SystemModem::interfacesRemoved, this, &SystemUssd::interfacesRemoved);
    follow(m_modem.path());
}

void SystemUssd::setCallTimeouts(int milliseconds, int answerMilliseconds)
{
    m_bus.setTimeouts(milliseconds, answerMilliseconds);
}

void SystemUssd::initiate(const QString& command)
{
    if (m_state != State::Idle) {
        emit failed(m_state == State::Unavailable
                ? unavailableText()
                : tr("A USSD session is already open; end it first."));
        return;
    }
    send(QStringLiteral("Initiate"), command);
}

void SystemUssd::respond(const QString& response)
{
    if (m_state != State::WaitingForUser) {
        emit failed(tr("The network is not waiting for an answer."));
        return;
    }
    send(QStringLiteral("Respond"), response);
}

void SystemUssd::cancel()
{
    if (m_state == State::Unavailable)
        return;
    // Whatever was on its way belongs to the session being ended.
    m_bus.moveOn();
    m_waiting = false;
    m_modemState = MM::SessionIdle;
    setState(State::Idle);
    m_bus.call(
        DBusCall::method(ModemManager, m_modem.path(), UssdInterface, QStringLiteral("Cancel")),
        SystemBus::Wait::Briefly, [](const QDBusMessage&) {
            // Nothing to tell: a session that was already over cannot be cancelled either.
        });
}

void SystemUssd::follow(const QString& path)
{
    m_bus.moveOn();
    m_hasInterface = false;
    m_modemState = 0;
    const bool wasWaiting = std::exchange(m_waiting, false);
    setState(State::Unavailable);
    if (wasWaiting)
        emit failed(unavailableText());
    if (path.isEmpty() || !m_bus.isConnected())
        return;
    m_bus.getAll(ModemManager, path, UssdInterface, [this](bool, const QVariantMap& properties) {
        // Some services answer for an interface the object lacks with no properties at all.
        if (!properties.contains(QStringLiteral("State")))
            return;
        m_hasInterface = true;
        readProperties(properties);
    });
}

void SystemUssd::send(const QString& method, const QString& text)
{
    m_waiting = true;
    setState(State::Active);
    // The text may hold a voucher number: it goes into the message and nowhere else.
    m_bus.call(DBusCall::method(ModemManager, m_modem.path(), UssdInterface, method, { text }),
        SystemBus::Wait::ForUser, [this](const QDBusMessage& reply) {
            m_waiting = false;
            const auto answer = DBusRead::argument<QString>(reply);
            if (!answer) {
                m_modemState = MM::SessionIdle;
                setState(State::Idle);
                emit failed(errorText(reply));
                return;
            }
            // The session's state decides whether the answer is a menu; ask for it rather than
            // rely on the order of the reply and the change signal.
            m_bus.call(DBusCall::method(ModemManager, m_modem.path(), PropertiesInterface,
                           QStringLiteral("Get"), { UssdInterface, QStringLiteral("State") }),
                SystemBus::Wait::Briefly, [this, answer = *answer](const QDBusMessage& stateReply) {
                    if (const auto state = DBusRead::variant(stateReply))
                        m_modemState = state->toUInt();
                    const bool menu = m_modemState == MM::SessionUserResponse;
                    setState(menu ? State::WaitingForUser : State::Idle);
                    emit answered(answer, menu);
                });
        });
}

void SystemUssd::interfacesAdded(const InterfaceMap& interfaces)
{
    if (m_hasInterface || !interfaces.contains(UssdInterface))
        return;
    m_hasInterface = true;
    readProperties(interfaces.value(UssdInterface));
}

void SystemUssd::interfacesRemoved(const QStringList& interfaces)
{
    if (!interfaces.contains(UssdInterface))
        return;
    m_bus.moveOn();
    m_hasInterface = false;
    const bool wasWaiting = std::exchange(m_waiting, false);
    setState(State::Unavailable);
    if (wasWaiting)
        emit failed(unavailableText());
}

void SystemUssd::readProperties(const QVariantMap& properties)
{
    if (properties.contains(QStringLiteral("State")))
        m_modemState = properties.value(QStringLiteral("State")).toUInt();
    // While our own call waits, its reply tells the outcome; otherwise the modem's state does.
    if (!m_waiting) {
        switch (m_modemState) {
        case MM::SessionActive:
            setState(State::Active);
            break;
        case MM::SessionUserResponse:
            setState(State::WaitingForUser);
            break;
        default:
            setState(m_hasInterface ? State::Idle : State::Unavailable);
            break;
        }
    }
    const QString notification = properties.value(QStringLiteral("NetworkNotification")).toString();
    if (!notification.isEmpty())
        emit networkMessage(notification, false);
    const QString request = properties.value(QStringLiteral("NetworkRequest")).toString();
    if (!request.isEmpty())
        emit networkMessage(request, true);
}

void SystemUssd::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

QString SystemUssd::errorText(const QDBusMessage& reply) const
{
    // The service's own message is not shown: it could repeat the code, voucher and all.
    switch (SystemBus::classify(reply)) {
    case SystemBus::Failure::NoAnswer:
        return tr("The network did not answer in time.");
    case SystemBus::Failure::ServiceMissing:
    case SystemBus::Failure::Unsupported:
        return unavailableText();
    case SystemBus::Failure::NotAllowed:
        return tr("The system's policy does not allow you to send codes to the network.");
    case SystemBus::Failure::WrongState:
        return tr("The modem is not ready: it has to be registered with the network.");
    case SystemBus::Failure::Malformed:
        return SystemBus::text(SystemBus::Failure::Malformed, SystemBus::Service::ModemManager);
    default:
        return refusedText();
    }
}
