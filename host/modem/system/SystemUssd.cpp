#include "SystemUssd.h"

#include "BusNames.h"
#include "DBusCall.h"
#include "SystemBackend.h"

#include <QDBusArgument>
#include <QDBusObjectPath>

#include <utility>

using namespace BusNames;

namespace {

// ModemManager's session states.
constexpr uint SessionIdle = 1;
constexpr uint SessionActive = 2;
constexpr uint SessionUserResponse = 3;

} // namespace

SystemUssd::SystemUssd(SystemBackend& backend, QObject* parent)
    : UssdSession(parent)
    , m_bus(backend.bus())
    , m_timeout(DBusCall::QuickTimeout)
{
    connect(&backend, &SystemBackend::modemChanged, this, &SystemUssd::setModem);
    // ModemManager adds the interface once the modem is set up, and drops it when it fails.
    if (m_bus.isConnected()) {
        m_bus.connect(ModemManager, ModemManagerPath, ObjectManagerInterface,
            QStringLiteral("InterfacesAdded"), this, SLOT(onInterfacesAdded(QDBusMessage)));
        m_bus.connect(ModemManager, ModemManagerPath, ObjectManagerInterface,
            QStringLiteral("InterfacesRemoved"), this, SLOT(onInterfacesRemoved(QDBusMessage)));
    }
    setModem(backend.modemPath());
}

void SystemUssd::setCallTimeouts(int milliseconds, int answerMilliseconds)
{
    m_timeout = milliseconds;
    m_answerTimeout = answerMilliseconds;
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
    ++m_generation;
    m_waiting = false;
    m_modemState = SessionIdle;
    setState(State::Idle);
    call(DBusCall::method(ModemManager, m_modemPath, UssdInterface, QStringLiteral("Cancel")),
        m_timeout, [](const QDBusMessage&) {
            // Nothing to tell: a session that was already over cannot be cancelled either.
        });
}

void SystemUssd::setModem(const QString& path)
{
    if (!m_modemPath.isEmpty()) {
        m_bus.disconnect(ModemManager, m_modemPath, PropertiesInterface,
            QStringLiteral("PropertiesChanged"), this, SLOT(onPropertiesChanged(QDBusMessage)));
    }
    ++m_generation;
    m_modemPath = path;
    m_hasInterface = false;
    m_modemState = 0;
    const bool wasWaiting = std::exchange(m_waiting, false);
    setState(State::Unavailable);
    if (wasWaiting)
        emit failed(unavailableText());
    if (path.isEmpty() || !m_bus.isConnected())
        return;
    m_bus.connect(ModemManager, path, PropertiesInterface, QStringLiteral("PropertiesChanged"),
        this, SLOT(onPropertiesChanged(QDBusMessage)));
    call(DBusCall::method(
             ModemManager, path, PropertiesInterface, QStringLiteral("GetAll"), { UssdInterface }),
        m_timeout, [this](const QDBusMessage& reply) {
            const QVariantMap properties
                = DBusCall::succeeded(reply) && !reply.arguments().isEmpty()
                ? DBusCall::toVariantMap(reply.arguments().constFirst())
                : QVariantMap();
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
    call(DBusCall::method(ModemManager, m_modemPath, UssdInterface, method, { text }),
        m_answerTimeout, [this](const QDBusMessage& reply) {
            m_waiting = false;
            if (!DBusCall::succeeded(reply)) {
                m_modemState = SessionIdle;
                setState(State::Idle);
                emit failed(errorText(reply));
                return;
            }
            const QString answer = reply.arguments().isEmpty()
                ? QString()
                : reply.arguments().constFirst().toString();
            // The session's state decides whether the answer is a menu; ask for it rather than
            // rely on the order of the reply and the change signal.
            const quint64 generation = m_generation;
            call(DBusCall::method(ModemManager, m_modemPath, PropertiesInterface,
                     QStringLiteral("Get"), { UssdInterface, QStringLiteral("State") }),
                m_timeout, [this, generation, answer](const QDBusMessage& stateReply) {
                    if (generation != m_generation)
                        return;
                    if (DBusCall::succeeded(stateReply))
                        m_modemState = DBusCall::propertyValue(stateReply).toUInt();
                    const bool menu = m_modemState == SessionUserResponse;
                    setState(menu ? State::WaitingForUser : State::Idle);
                    emit answered(answer, menu);
                });
        });
}

void SystemUssd::onPropertiesChanged(const QDBusMessage& message)
{
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() < 2 || message.path() != m_modemPath
        || arguments.at(0).toString() != UssdInterface)
        return;
    m_hasInterface = true;
    readProperties(DBusCall::toVariantMap(arguments.at(1)));
}

void SystemUssd::onInterfacesAdded(const QDBusMessage& message)
{
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() < 2 || m_hasInterface
        || arguments.at(0).value<QDBusObjectPath>().path() != m_modemPath)
        return;
    QMap<QString, QVariantMap> interfaces;
    arguments.at(1).value<QDBusArgument>() >> interfaces;
    if (!interfaces.contains(UssdInterface))
        return;
    m_hasInterface = true;
    readProperties(interfaces.value(UssdInterface));
}

void SystemUssd::onInterfacesRemoved(const QDBusMessage& message)
{
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() < 2 || arguments.at(0).value<QDBusObjectPath>().path() != m_modemPath
        || !arguments.at(1).toStringList().contains(UssdInterface))
        return;
    ++m_generation;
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
        case SessionActive:
            setState(State::Active);
            break;
        case SessionUserResponse:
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

void SystemUssd::call(
    const QDBusMessage& message, int timeout, std::function<void(const QDBusMessage&)> done)
{
    DBusCall::send(m_bus, message, timeout, this, m_generation, std::move(done));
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
    if (DBusCall::isError(reply, QStringLiteral("NoReply"))
        || DBusCall::isError(reply, QStringLiteral("Timeout")))
        return tr("The network did not answer in time.");
    if (DBusCall::isError(reply, QStringLiteral("ServiceUnknown"))
        || DBusCall::isError(reply, QStringLiteral("NameHasNoOwner"))
        || DBusCall::isError(reply, QStringLiteral("UnknownObject"))
        || DBusCall::isError(reply, QStringLiteral("UnknownMethod")))
        return unavailableText();
    if (DBusCall::isError(reply, QStringLiteral("AccessDenied"))
        || DBusCall::isError(reply, QStringLiteral("Unauthorized"))
        || DBusCall::isError(reply, QStringLiteral("NotAuthorized")))
        return tr("The system's policy does not allow you to send codes to the network.");
    if (DBusCall::isError(reply, QStringLiteral("WrongState")))
        return tr("The modem is not ready: it has to be registered with the network.");
    return refusedText();
}
