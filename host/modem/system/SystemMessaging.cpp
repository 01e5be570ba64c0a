#include "SystemMessaging.h"

#include "BusNames.h"
#include "DBusCall.h"
#include "SystemBackend.h"

#include <PhoneNumber.h>

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QTimer>

#include <utility>

using namespace BusNames;

const char* const SystemMessaging::Interface = "org.freedesktop.ModemManager1.Modem.Messaging";
const char* const SystemMessaging::SmsInterface = "org.freedesktop.ModemManager1.Sms";

namespace {

// MMSmsState and MMSmsPduType.
enum SmsState : uint { Receiving = 2, Received = 3, Sent = 5 };
enum PduType : uint { Deliver = 1, Submit = 2, StatusReport = 3 };
// MMModemState: from enabling on the modem has its messages, from enabled on it lists them.
constexpr int ModemFailed = -1;
constexpr int ModemUnknown = 0;
constexpr int ModemLocked = 2;
constexpr int ModemEnabling = 5;
constexpr int ModemEnabled = 6;
// The system bus allows a connection 128 replies outstanding and refuses the calls beyond; the
// modem's service answers one at a time anyway.
constexpr int MaxFetchesInFlight = 64;
// A call the bus refused for its limits, or that timed out, is tried again a little later.
constexpr int FetchTries = 3;
constexpr int FetchRetryDelay = 200;

QVariant unwrap(const QVariant& value)
{
    // By type, not canConvert(), which looks in the converters' table under a lock.
    return value.userType() == qMetaTypeId<QDBusVariant>() ? value.value<QDBusVariant>().variant()
                                                           : value;
}

} // namespace

SystemMessaging::SystemMessaging(SystemBackend& backend)
    : m_backend(backend)
    , m_bus(backend.bus())
{
    connect(&backend, &SystemBackend::modemChanged, this, &SystemMessaging::follow);
    if (m_bus.isConnected()) {
        m_bus.connect(ModemManager, ModemManagerPath, ObjectManagerInterface,
            QStringLiteral("InterfacesAdded"), this, SLOT(onInterfacesAdded(QDBusMessage)));
    }
    follow(backend.modemPath());
}

Messaging::Message SystemMessaging::message(const QString& id) const
{
    Message message = m_messages.value(id);
    message.read = !message.id.isEmpty() && (!message.incoming || isRead(id));
    return message;
}

QVector<Messaging::Message> SystemMessaging::messages() const
{
    QVector<Message> all;
    all.reserve(m_messages.size());
    for (Message message : m_messages) {
        message.read = !message.incoming || isRead(message.id);
        all.append(message);
    }
    return all;
}

int SystemMessaging::send(const QString& number, const QString& text)
{
    const int request = nextRequest();
    QString problem = sendProblem(number, text);
    if (problem.isEmpty() && m_modemPath.isEmpty())
        problem = tr("There is no modem to send the message with.");
    // A modem locked, failed or not enabled has no Messaging interface or refuses, and
    // ModemManager would only say that.
    if (problem.isEmpty())
        problem = notice();
    if (!problem.isEmpty()) {
        QMetaObject::invokeMethod(
            this, [this, request, problem] { emit sendFinished(request, problem); },
            Qt::QueuedConnection);
        return request;
    }
    const QVariantMap properties { { QStringLiteral("number"), PhoneNumber::normalized(number) },
        { QStringLiteral("text"), text } };
    const quint64 generation = m_generation;
    DBusCall::send(m_bus,
        DBusCall::method(ModemManager, m_modemPath, QLatin1String(Interface),
            QStringLiteral("Create"), { properties }),
        DBusCall::QuickTimeout, this, [this, request, generation](const QDBusMessage& reply) {
            if (generation != m_generation) {
                emit sendFinished(request, tr("The modem went away before the message was sent."));
                return;
            }
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
                emit sendFinished(request, errorText(reply));
                return;
            }
            const QString path = reply.arguments().constFirst().value<QDBusObjectPath>().path();
            m_handedOver.insert(path, QDateTime::currentDateTime());
            DBusCall::send(m_bus,
                DBusCall::method(
                    ModemManager, path, QLatin1String(SmsInterface), QStringLiteral("Send")),
                m_sendTimeout, this, [this, request, generation, path](const QDBusMessage& reply) {
                    if (reply.type() != QDBusMessage::ReplyMessage) {
                        // The text stays with the user; the modem keeps no half-sent copy.
                        if (generation == m_generation)
                            deleteQuietly(path);
                        emit sendFinished(request, errorText(reply));
                        return;
                    }
                    if (generation == m_generation)
                        fetch(path, false);
                    emit sendFinished(request, QString());
                });
        });
    return request;
}

void SystemMessaging::remove(const QString& id)
{
    if (!m_messages.contains(id) || m_modemPath.isEmpty())
        return;
    const quint64 generation = m_generation;
    DBusCall::send(m_bus,
        DBusCall::method(ModemManager, m_modemPath, QLatin1String(Interface),
            QStringLiteral("Delete"), { QVariant::fromValue(QDBusObjectPath(id)) }),
        DBusCall::QuickTimeout, this, [this, id, generation](const QDBusMessage& reply) {
            if (generation != m_generation)
                return;
            if (reply.type() != QDBusMessage::ReplyMessage) {
                emit problem(tr("The message could not be deleted: %1").arg(errorText(reply)));
                return;
            }
            // The Deleted signal may come later, or not at all.
            if (m_messages.contains(id)) {
                forget(id);
                flushChanges();
            }
        });
}

QString SystemMessaging::notice() const
{
    if (m_modemPath.isEmpty())
        return Messaging::notice();
    if (m_modemState == ModemFailed)
        return SystemBackend::failedModemText(m_failedReason);
    if (m_modemState == ModemLocked)
        return tr("The SIM card is locked: unlock it to read and send messages.");
    if (m_modemState != ModemUnknown && m_modemState < ModemEnabling)
        return notReadyText();
    return QString();
}

QString SystemMessaging::notReadyText()
{
    return tr("The modem is not ready for messages: it is still starting, or mobile broadband "
              "is switched off.");
}

QString SystemMessaging::errorText(const QDBusMessage& reply)
{
    if (reply.type() == QDBusMessage::ReplyMessage)
        return QString();
    if (DBusCall::isError(reply, QStringLiteral("NoReply")))
        return tr("The modem did not answer in time.");
    if (DBusCall::isError(reply, QStringLiteral("ServiceUnknown")))
        return tr("The modem service is not running.");
    if (DBusCall::isError(reply, QStringLiteral("Unauthorized"))
        || DBusCall::isError(reply, QStringLiteral("AccessDenied")))
        return tr("The system's policy does not allow you to use the modem's messages.");
    if (DBusCall::isError(reply, QStringLiteral("WrongState")))
        return notReadyText();
    if (DBusCall::isError(reply, QStringLiteral("UnknownMethod"))
        || DBusCall::isError(reply, QStringLiteral("UnknownInterface")))
        return unsupportedText();
    const QString detail
        = reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
    return tr("The modem refused: %1").arg(detail);
}

void SystemMessaging::follow(const QString& modemPath)
{
    if (modemPath == m_modemPath)
        return;
    if (!m_modemPath.isEmpty()) {
        m_bus.disconnect(ModemManager, m_modemPath, QLatin1String(Interface),
            QStringLiteral("Added"), this, SLOT(onAdded(QDBusMessage)));
        m_bus.disconnect(ModemManager, m_modemPath, QLatin1String(Interface),
            QStringLiteral("Deleted"), this, SLOT(onDeleted(QDBusMessage)));
        m_bus.disconnect(ModemManager, m_modemPath, PropertiesInterface,
            QStringLiteral("PropertiesChanged"), this,
            SLOT(onModemPropertiesChanged(QDBusMessage)));
    }
    const QString noticeBefore = notice();
    m_enabled = false;
    m_listed = false;
    m_modemPath = modemPath;
    // The backend has read the new modem's properties before it announced the modem.
    m_modemState = m_backend.modemState();
    m_failedReason = m_backend.failedReason();
    forgetAll();
    if (!m_modemPath.isEmpty()) {
        m_bus.connect(ModemManager, m_modemPath, QLatin1String(Interface), QStringLiteral("Added"),
            this, SLOT(onAdded(QDBusMessage)));
        m_bus.connect(ModemManager, m_modemPath, QLatin1String(Interface),
            QStringLiteral("Deleted"), this, SLOT(onDeleted(QDBusMessage)));
        m_bus.connect(ModemManager, m_modemPath, PropertiesInterface,
            QStringLiteral("PropertiesChanged"), this,
            SLOT(onModemPropertiesChanged(QDBusMessage)));
        list();
    }
    if (notice() != noticeBefore) {
        noteChanged();
        flushChanges();
    }
}

void SystemMessaging::list()
{
    const quint64 generation = m_generation;
    DBusCall::send(m_bus,
        DBusCall::method(
            ModemManager, m_modemPath, QLatin1String(Interface), QStringLiteral("List")),
        DBusCall::QuickTimeout, this, [this, generation](const QDBusMessage& reply) {
            if (generation != m_generation)
                return;
            // A modem still locked lacks the interface, one not enabled yet refuses: both
            // are listed again once ready.
            if (DBusCall::isError(reply, QStringLiteral("WrongState"))
                || DBusCall::isError(reply, QStringLiteral("UnknownMethod"))
                || DBusCall::isError(reply, QStringLiteral("UnknownInterface"))) {
                m_enabled = false;
                return;
            }
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
                emit problem(
                    tr("The messages on the modem could not be read: %1").arg(errorText(reply)));
                return;
            }
            m_enabled = true;
            m_listed = true;
            m_fetchProblemTold = false;
            const auto paths = qdbus_cast<QList<QDBusObjectPath>>(
                reply.arguments().constFirst().value<QDBusArgument>());
            for (const QDBusObjectPath& path : paths)
                fetch(path.path(), false);
        });
}

void SystemMessaging::fetch(const QString& path, bool announce)
{
    m_fetches.enqueue({ path, announce, 0 });
    fetchNext();
}

void SystemMessaging::fetchNext()
{
    while (m_fetchesInFlight < MaxFetchesInFlight && !m_fetches.isEmpty())
        startFetch(m_fetches.dequeue());
}

void SystemMessaging::startFetch(const Fetch& fetch)
{
    ++m_fetchesInFlight;
    const quint64 generation = m_generation;
    DBusCall::send(m_bus,
        DBusCall::method(ModemManager, fetch.path, PropertiesInterface, QStringLiteral("GetAll"),
            { QLatin1String(SmsInterface) }),
        DBusCall::QuickTimeout, this, [this, fetch, generation](const QDBusMessage& reply) {
            if (generation != m_generation)
                return;
            --m_fetchesInFlight;
            // The next call goes out first, for the service to answer while this one is read.
            fetchNext();
            fetched(fetch, reply);
        });
}

void SystemMessaging::fetched(const Fetch& fetch, const QDBusMessage& reply)
{
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
        take(fetch.path, DBusCall::toVariantMap(reply.arguments().constFirst()), fetch.announce);
        return;
    }
    // Deleted before it could be read: nothing to show.
    if (DBusCall::isError(reply, QStringLiteral("UnknownObject"))
        || DBusCall::isError(reply, QStringLiteral("UnknownMethod"))
        || DBusCall::isError(reply, QStringLiteral("UnknownInterface")))
        return;
    // The message is there, only not read yet.
    const bool passing = DBusCall::isError(reply, QStringLiteral("LimitsExceeded"))
        || DBusCall::isError(reply, QStringLiteral("NoReply"));
    if (passing && fetch.tries + 1 < FetchTries) {
        const quint64 generation = m_generation;
        QTimer::singleShot(FetchRetryDelay * (fetch.tries + 1), this,
            [this, generation, again = Fetch { fetch.path, fetch.announce, fetch.tries + 1 }] {
                if (generation != m_generation)
                    return;
                m_fetches.enqueue(again);
                fetchNext();
            });
        return;
    }
    if (!std::exchange(m_fetchProblemTold, true))
        emit problem(tr("Some messages on the modem could not be read: %1").arg(errorText(reply)));
}

void SystemMessaging::take(const QString& path, const QVariantMap& properties, bool announce)
{
    const uint state = unwrap(properties.value(QStringLiteral("State"))).toUInt();
    const uint pduType = unwrap(properties.value(QStringLiteral("PduType"))).toUInt();
    // Delivery reports are about a message, not messages of their own.
    if (pduType == StatusReport)
        return;
    if (state == Receiving) {
        m_arriving.insert(path);
        watchSms(path, true);
        return;
    }
    const bool wasArriving = m_arriving.remove(path);
    watchSms(path, false);

    Message message;
    message.id = path;
    message.number = unwrap(properties.value(QStringLiteral("Number"))).toString();
    message.text = unwrap(properties.value(QStringLiteral("Text"))).toString();
    message.timestamp = QDateTime::fromString(
        unwrap(properties.value(QStringLiteral("Timestamp"))).toString(), Qt::ISODate);
    message.incoming = pduType == Deliver || state == Received;
    if (!message.timestamp.isValid() && !message.incoming)
        message.timestamp = m_handedOver.value(path);
    message.delivered = !message.incoming && state == Sent;
    const bool isNew = !m_messages.contains(path);
    m_messages.insert(path, message);
    noteChanged(path);
    if (message.incoming && (wasArriving || (announce && isNew))) {
        flushChanges();
        emit received(path);
    }
}

void SystemMessaging::forget(const QString& path)
{
    if (m_messages.remove(path) > 0)
        noteChanged(path);
    m_arriving.remove(path);
    m_handedOver.remove(path);
    watchSms(path, false);
    forgetRead(path);
}

void SystemMessaging::forgetAll()
{
    for (const QString& path : QSet<QString>(m_watched))
        watchSms(path, false);
    // Replies about the messages forgotten come to nothing.
    ++m_generation;
    for (auto it = m_messages.cbegin(); it != m_messages.cend(); ++it) {
        forgetRead(it.key());
        noteChanged(it.key());
    }
    m_messages.clear();
    m_arriving.clear();
    m_handedOver.clear();
    m_fetches.clear();
    m_fetchesInFlight = 0;
}

void SystemMessaging::watchSms(const QString& path, bool watch)
{
    if (watch == m_watched.contains(path))
        return;
    if (watch) {
        m_watched.insert(path);
        m_bus.connect(ModemManager, path, PropertiesInterface, QStringLiteral("PropertiesChanged"),
            this, SLOT(onSmsPropertiesChanged(QDBusMessage)));
    } else {
        m_watched.remove(path);
        m_bus.disconnect(ModemManager, path, PropertiesInterface,
            QStringLiteral("PropertiesChanged"), this, SLOT(onSmsPropertiesChanged(QDBusMessage)));
    }
}

void SystemMessaging::deleteQuietly(const QString& path)
{
    DBusCall::send(m_bus,
        DBusCall::method(ModemManager, m_modemPath, QLatin1String(Interface),
            QStringLiteral("Delete"), { QVariant::fromValue(QDBusObjectPath(path)) }),
        DBusCall::QuickTimeout, this, [](const QDBusMessage&) {});
}

void SystemMessaging::onAdded(const QDBusMessage& message)
{
    const QVariantList arguments = message.arguments();
    if (arguments.size() < 2)
        return;
    const QString path = arguments.at(0).value<QDBusObjectPath>().path();
    if (!path.isEmpty())
        fetch(path, arguments.at(1).toBool() && m_listed);
}

void SystemMessaging::onDeleted(const QDBusMessage& message)
{
    const QVariantList arguments = message.arguments();
    if (arguments.isEmpty())
        return;
    const QString path = arguments.at(0).value<QDBusObjectPath>().path();
    if (!m_messages.contains(path) && !m_arriving.contains(path))
        return;
    forget(path);
}

void SystemMessaging::onSmsPropertiesChanged(const QDBusMessage& message)
{
    const QVariantList arguments = message.arguments();
    if (arguments.isEmpty() || arguments.at(0).toString() != QLatin1String(SmsInterface))
        return;
    const QString path = message.path();
    // Once the last part is in, the whole message is read again.
    if (m_arriving.contains(path))
        fetch(path, true);
}

void SystemMessaging::onModemPropertiesChanged(const QDBusMessage& message)
{
    const QVariantList arguments = message.arguments();
    if (arguments.size() < 2 || arguments.at(0).toString() != ModemInterface)
        return;
    const QVariantMap properties = DBusCall::toVariantMap(arguments.at(1));
    if (!properties.contains(QStringLiteral("State")))
        return;
    const QString noticeBefore = notice();
    m_modemState = properties.value(QStringLiteral("State")).toInt();
    if (properties.contains(QStringLiteral("StateFailedReason")))
        m_failedReason = properties.value(QStringLiteral("StateFailedReason")).toUInt();
    // Disabling, ModemManager drops its messages without a word; enabling again brings them
    // back under new paths.
    if (m_modemState < ModemEnabling)
        forgetAll();
    const bool enabled = m_modemState >= ModemEnabled;
    if (enabled != m_enabled) {
        m_enabled = enabled;
        // Enabling again loads the stored messages again.
        m_listed = false;
        if (enabled)
            list();
    }
    if (notice() != noticeBefore) {
        noteChanged();
        flushChanges();
    }
}

void SystemMessaging::onInterfacesAdded(const QDBusMessage& message)
{
    const QVariantList arguments = message.arguments();
    if (m_modemPath.isEmpty() || arguments.size() < 2
        || arguments.at(0).value<QDBusObjectPath>().path() != m_modemPath)
        return;
    QMap<QString, QVariantMap> interfaces;
    arguments.at(1).value<QDBusArgument>() >> interfaces;
    if (!interfaces.contains(QLatin1String(Interface)))
        return;
    m_listed = false;
    list();
}
