/*
 * Keeps a local copy of the messages stored on the modem, and sends, deletes and announces
 * messages through ModemManager. follow() binds it to one modem path, subscribes to its signals
 * and calls list(); each path listed then runs through fetch(), startFetch() and fetched() to
 * take(), which puts the message into m_messages. An Added signal joins the same route, and a
 * message still being received waits in m_arriving until its properties change. When the modem
 * changes or drops below enabling, forgetAll() empties the copy and moves the bus to a new
 * generation, which keeps late replies about old paths out.
 */
#include "SystemMessaging.h"

#include "BusNames.h"
#include "DBusCall.h"
#include "DBusRead.h"
#include "SystemModem.h"

#include <PhoneNumber.h>

#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QRegularExpression>
#include <QTimeZone>
#include <QTimer>

#include <utility>

using namespace BusNames;

namespace {

// Sending may wait for the network.
constexpr int SendTimeout = 60000;
// The system bus allows a connection 128 replies outstanding and refuses the calls beyond; the
// modem's service answers 64 at a time in half the time of 32.
constexpr int MaxFetchesInFlight = 64;
// A call the bus refused for its limits, or that timed out, is tried again a little later.
constexpr int FetchTries = 3;
// In milliseconds, multiplied by the number of the try that failed: with three tries the waits are
// 200 and 400, and the third failure is reported.
constexpr int FetchRetryDelay = 200;

// Takes off one layer of QDBusVariant and passes other values through as they are. A property
// missing from the map arrives as an invalid QVariant, which the callers then convert to 0 or an
// empty string.
QVariant unwrap(const QVariant& value)
{
    // By type, not canConvert(), which looks in the converters' table under a lock.
    return value.userType() == qMetaTypeId<QDBusVariant>() ? value.value<QDBusVariant>().variant()
                                                           : value;
}

} // namespace

SystemMessaging::SystemMessaging(SystemModem& modem)
    : m_modem(modem)
    , m_bus(modem.connection())
{
    setSendTimeout(SendTimeout);
    connect(&m_modem, &SystemModem::modemChanged, this, &SystemMessaging::follow);
    connect(&m_modem, &SystemModem::serviceChanged, this, &SystemMessaging::tellNotice);
    connect(
        &m_modem, &SystemModem::propertiesChanged, this, &SystemMessaging::modemPropertiesChanged);
    connect(&m_modem, &SystemModem::interfacesAdded, this, [this](const InterfaceMap& added) {
        if (!added.contains(MessagingInterface))
            return;
        // Until the new list is in, a message named by an Added signal must not pass for one that
        // has just arrived.
        m_listed = false;
        list();
    });
    follow(m_modem.path());
    // Without a modem follow() returns at once, so the first notice is set here. tellNotice()
    // compares with it and reports only changes.
    m_notice = notice();
}

void SystemMessaging::setSendTimeout(int milliseconds)
{
    // Both timeouts are set together, so the brief one is handed back unchanged.
    m_bus.setTimeouts(m_bus.timeout(SystemBus::Wait::Briefly), milliseconds);
}

Messaging::Message SystemMessaging::message(const QString& id) const
{
    Message message = m_messages.value(id);
    // An unknown id gives a default message with an empty id, which stays unread. Outgoing
    // messages count as read; for incoming ones isRead() decides.
    message.read = !message.id.isEmpty() && (!message.incoming || isRead(id));
    return message;
}

QVector<Messaging::Message> SystemMessaging::messages() const
{
    QVector<Message> all;
    all.reserve(m_messages.size());
    // Each message is copied, so the read flag is filled in for the caller and m_messages stays
    // untouched.
    for (Message message : m_messages) {
        message.read = !message.incoming || isRead(message.id);
        all.append(message);
    }
    return all;
}

int SystemMessaging::send(const QString& number, const QString& text)
{
    // Taken even for a request that fails the checks below, as sendFinished() reports that outcome
    // under the same number.
    const int request = nextRequest();
    QString problem = sendProblem(number, text);
    if (problem.isEmpty() && m_modemPath.isEmpty())
        problem = tr("There is no modem to send the message with.");
    // A modem locked, failed or not enabled has no Messaging interface or refuses, and
    // ModemManager would only say that.
    if (problem.isEmpty())
        problem = notice();
    if (!problem.isEmpty()) {
        // Queued, so that send() has returned the request number before sendFinished() names it.
        QMetaObject::invokeMethod(
            this, [this, request, problem] { emit sendFinished(request, problem); },
            Qt::QueuedConnection);
        return request;
    }
    const QVariantMap properties { { QStringLiteral("number"), PhoneNumber::normalized(number) },
        { QStringLiteral("text"), text } };
    // Create and Send go out with callAnyway(), because the outcome has to be reported even if the
    // modem goes away. The generation noted here tells the callbacks whether the message's path
    // still belongs to m_modemPath.
    const quint64 generation = m_bus.generation();
    m_bus.callAnyway(DBusCall::method(ModemManager, m_modemPath, MessagingInterface,
                         QStringLiteral("Create"), { properties }),
        SystemBus::Wait::Briefly, [this, request, generation](const QDBusMessage& reply) {
            if (generation != m_bus.generation()) {
                emit sendFinished(request, tr("The modem went away before the message was sent."));
                return;
            }
            const auto created = DBusRead::objectPath(reply);
            // A reply with an empty path is no error by its type, so errorText() words it as an
            // answer that cannot be read.
            if (!created || created->isEmpty()) {
                emit sendFinished(request, errorText(reply));
                return;
            }
            const QString path = *created;
            // Noted before Send goes out: take() falls back on this time for an outgoing message
            // without a valid timestamp of its own.
            m_handedOver.insert(path, QDateTime::currentDateTime());
            m_bus.callAnyway(
                DBusCall::method(ModemManager, path, SmsInterface, QStringLiteral("Send")),
                SystemBus::Wait::ForUser,
                [this, request, generation, path](const QDBusMessage& reply) {
                    if (!SystemBus::succeeded(reply)) {
                        // The text stays with the user; the modem keeps no half-sent copy.
                        if (generation == m_bus.generation())
                            deleteQuietly(path);
                        emit sendFinished(request, errorText(reply));
                        return;
                    }
                    // The sent message is read back into the list, with nothing to announce. If
                    // the modem has changed, the path is left alone, but the request still ends as
                    // sent.
                    if (generation == m_bus.generation())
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
    // Uses call(), so after a change of modem the answer is dropped and neither a problem nor a
    // removal is reported for the old path.
    m_bus.call(DBusCall::method(ModemManager, m_modemPath, MessagingInterface,
                   QStringLiteral("Delete"), { QVariant::fromValue(QDBusObjectPath(id)) }),
        SystemBus::Wait::Briefly, [this, id](const QDBusMessage& reply) {
            if (!SystemBus::succeeded(reply)) {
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
        return m_modem.isServiceDown() ? serviceStoppedText() : Messaging::notice();
    const int state = m_modem.state();
    // ModemManager numbers a failed modem below unknown and a locked one below enabling. Both are
    // picked out before the range test, which would give them the general text.
    if (state == MM::ModemFailed)
        return SystemModem::failedText(m_modem.failedReason());
    if (state == MM::ModemLocked)
        return lockedText();
    // An unknown state gives no notice, and from enabling on there is nothing to tell either.
    if (state != MM::ModemUnknown && state < MM::ModemEnabling)
        return notReadyText();
    return QString();
}

QString SystemMessaging::serviceStoppedText()
{
    return tr("The modem service (ModemManager) is not running: messages appear once it runs "
              "and has found the modem.");
}

QString SystemMessaging::notReadyText()
{
    return tr("The modem is not ready for messages: it is still starting, or mobile broadband "
              "is switched off.");
}

QString SystemMessaging::errorText(const QDBusMessage& reply)
{
    // Permission, state and missing support get texts about messages; the other failures use the
    // common wording.
    const SystemBus::Failure failure = SystemBus::classify(reply);
    switch (failure) {
    case SystemBus::Failure::NotAllowed:
        return tr("The system's policy does not allow you to use the modem's messages.");
    case SystemBus::Failure::WrongState:
        return notReadyText();
    case SystemBus::Failure::Unsupported:
        return unsupportedText();
    default:
        return SystemBus::text(failure, SystemBus::Service::ModemManager, reply);
    }
}

void SystemMessaging::follow(const QString& modemPath)
{
    // Also taken in the constructor when there is no modem, both paths being empty.
    if (modemPath == m_modemPath)
        return;
    QDBusConnection bus = m_bus.connection();
    if (!m_modemPath.isEmpty()) {
        bus.disconnect(ModemManager, m_modemPath, MessagingInterface, QStringLiteral("Added"), this,
            SLOT(onAdded(QDBusMessage)));
        bus.disconnect(ModemManager, m_modemPath, MessagingInterface, QStringLiteral("Deleted"),
            this, SLOT(onDeleted(QDBusMessage)));
    }
    m_enabled = false;
    m_listed = false;
    m_modemPath = modemPath;
    // Has to come before list(): it moves the bus to a new generation, and a List call sent
    // earlier would lose its reply.
    forgetAll();
    if (!m_modemPath.isEmpty()) {
        // Subscribed before the list is asked for, so that a message added in between is not
        // missed. One that comes both ways replaces itself in m_messages, as the path is the key.
        bus.connect(ModemManager, m_modemPath, MessagingInterface, QStringLiteral("Added"), this,
            SLOT(onAdded(QDBusMessage)));
        bus.connect(ModemManager, m_modemPath, MessagingInterface, QStringLiteral("Deleted"), this,
            SLOT(onDeleted(QDBusMessage)));
        list();
    }
    // The modem's properties are read before it is announced.
    tellNotice();
}

void SystemMessaging::tellNotice()
{
    const QString now = notice();
    // Many state changes leave the text as it is; listeners are not troubled for those.
    if (now == m_notice)
        return;
    m_notice = now;
    noteChanged();
    flushChanges();
}

void SystemMessaging::list()
{
    m_bus.call(
        DBusCall::method(ModemManager, m_modemPath, MessagingInterface, QStringLiteral("List")),
        SystemBus::Wait::Briefly, [this](const QDBusMessage& reply) {
            // A modem still locked lacks the interface, one not enabled yet refuses: both
            // are listed again once ready.
            const auto paths = DBusRead::argument<QList<QDBusObjectPath>>(reply);
            if (!paths) {
                const SystemBus::Failure failure = SystemBus::classify(reply);
                if (failure == SystemBus::Failure::WrongState
                    || failure == SystemBus::Failure::Unsupported) {
                    // Left false, so that the next state change at enabled or above counts as a
                    // change in modemPropertiesChanged() and lists again.
                    m_enabled = false;
                    return;
                }
                emit problem(
                    tr("The messages on the modem could not be read: %1").arg(errorText(reply)));
                return;
            }
            // Set here as well, so that a state change still to come does not list the same
            // messages a second time.
            m_enabled = true;
            m_listed = true;
            // A failed fetch is reported once per listing, however many messages fail.
            m_fetchProblemTold = false;
            for (const QDBusObjectPath& path : *paths)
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
    // With 100 messages listed, 64 calls go out and 36 wait in the queue. Each reply frees a place
    // and comes back here.
    while (m_fetchesInFlight < MaxFetchesInFlight && !m_fetches.isEmpty())
        startFetch(m_fetches.dequeue());
}

void SystemMessaging::startFetch(const Fetch& fetch)
{
    ++m_fetchesInFlight;
    m_bus.call(DBusCall::method(ModemManager, fetch.path, PropertiesInterface,
                   QStringLiteral("GetAll"), { SmsInterface }),
        SystemBus::Wait::Briefly, [this, fetch](const QDBusMessage& reply) {
            // Replies of an earlier generation do not get here, which is why forgetAll() sets the
            // count back to 0 itself.
            --m_fetchesInFlight;
            // The next call goes out first, for the service to answer while this one is read.
            fetchNext();
            fetched(fetch, reply);
        });
}

void SystemMessaging::fetched(const Fetch& fetch, const QDBusMessage& reply)
{
    if (const auto properties = DBusRead::argument<QVariantMap>(reply)) {
        take(fetch.path, *properties, fetch.announce);
        return;
    }
    const SystemBus::Failure failure = SystemBus::classify(reply);
    // Deleted before it could be read (no such object any more): nothing to show.
    if (failure == SystemBus::Failure::Unsupported)
        return;
    // The message is there, only not read yet: the bus refused the call for its limits, or the
    // service did not answer in time.
    const bool passing = failure == SystemBus::Failure::NoAnswer
        || reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.LimitsExceeded");
    // tries counts from 0: after tries 0 and 1 the fetch is repeated, after 2 the test 3 < 3 fails
    // and the problem is told.
    if (passing && fetch.tries + 1 < FetchTries) {
        const quint64 generation = m_bus.generation();
        QTimer::singleShot(FetchRetryDelay * (fetch.tries + 1), this,
            [this, generation, again = Fetch { fetch.path, fetch.announce, fetch.tries + 1 }] {
                // forgetAll() empties the queue but does not stop this timer, so a path from
                // before it is dropped here.
                if (generation != m_bus.generation())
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
    if (pduType == MM::PduStatusReport)
        return;
    // Not shown yet: the text may be incomplete. The path is watched, and each change of its
    // properties leads to another fetch until the state is a different one.
    if (state == MM::SmsReceiving) {
        m_arriving.insert(path);
        watchSms(path, true);
        return;
    }
    // A message that was arriving is announced once complete, even if the fetch that completes it
    // was made with announce false, as one from list() is.
    const bool wasArriving = m_arriving.remove(path);
    watchSms(path, false);

    Message message;
    message.id = path;
    message.number = unwrap(properties.value(QStringLiteral("Number"))).toString();
    message.text = unwrap(properties.value(QStringLiteral("Text"))).toString();
    message.timestamp
        = timestampFrom(unwrap(properties.value(QStringLiteral("Timestamp"))).toString());
    message.incoming = pduType == MM::PduDeliver || state == MM::SmsReceived;
    // The time noted by send(). For a message not sent from here the lookup gives an invalid time,
    // and the timestamp stays as it was.
    if (!message.timestamp.isValid() && !message.incoming)
        message.timestamp = m_handedOver.value(path);
    message.delivered = !message.incoming && state == MM::SmsSent;
    // Asked before the insert below, which would make the answer false each time. A message
    // already in the list is not announced again by a second fetch.
    const bool isNew = !m_messages.contains(path);
    m_messages.insert(path, message);
    noteChanged(path);
    if (message.incoming && (wasArriving || (announce && isNew))) {
        // The change is told first, so that listeners know of the message by the time received()
        // names it.
        flushChanges();
        emit received(path);
    }
}

// Reads ISO 8601 first, then the modem's form with a two-digit year and an offset in quarters of
// an hour. "24/05/06,07:08:09+08" becomes 6 May 2024, 07:08:09, two hours ahead of UTC. Text in
// neither form gives an invalid time.
QDateTime SystemMessaging::timestampFrom(const QString& text)
{
    const QDateTime iso = QDateTime::fromString(text, Qt::ISODate);
    if (iso.isValid())
        return iso;
    static const QRegularExpression modemForm(
        QStringLiteral(R"(^(\d\d)/(\d\d)/(\d\d),(\d\d):(\d\d):(\d\d)([+-])(\d\d)$)"));
    const QRegularExpressionMatch match = modemForm.match(text);
    if (!match.hasMatch())
        return QDateTime();
    const auto field = [&match](int n) { return match.captured(n).toInt(); };
    // Two-digit years fall in 2000 to 2099.
    const QDate date(2000 + field(1), field(2), field(3));
    const QTime time(field(4), field(5), field(6));
    // In seconds: +08 gives 15 * 60 * 8 = 7200, and -08 gives -7200.
    const int offset = (match.captured(7) == QLatin1String("-") ? -15 : 15) * 60 * field(8);
    // The pattern checks digits alone, so month 13 or hour 25 is caught here. So is an offset
    // beyond 14 hours: +57 gives 51300 seconds, more than 50400.
    if (!date.isValid() || !time.isValid() || qAbs(offset) > 14 * 3600)
        return QDateTime();
    return QDateTime(date, time, QTimeZone(offset));
}

void SystemMessaging::forget(const QString& path)
{
    // A path that was still arriving has not been shown, so its removal is no change to report.
    if (m_messages.remove(path) > 0)
        noteChanged(path);
    m_arriving.remove(path);
    m_handedOver.remove(path);
    watchSms(path, false);
    forgetRead(path);
}

void SystemMessaging::forgetAll()
{
    // Runs over a copy, because watchSms() removes each path from m_watched.
    for (const QString& path : QSet<QString>(m_watched))
        watchSms(path, false);
    // Replies about the messages forgotten come to nothing.
    m_bus.moveOn();
    for (auto it = m_messages.cbegin(); it != m_messages.cend(); ++it) {
        forgetRead(it.key());
        noteChanged(it.key());
    }
    m_messages.clear();
    m_arriving.clear();
    m_handedOver.clear();
    m_fetches.clear();
    // The replies still due were cut off by moveOn() and will not count themselves down. Without
    // this the places they held would stay taken.
    m_fetchesInFlight = 0;
}

void SystemMessaging::watchSms(const QString& path, bool watch)
{
    // Keeps one subscription per path: asking twice for the same state does nothing, so callers
    // need not know whether the path is watched.
    if (watch == m_watched.contains(path))
        return;
    if (watch) {
        m_watched.insert(path);
        m_bus.watchProperties(ModemManager, path, this, SLOT(onSmsPropertiesChanged(QDBusMessage)));
    } else {
        m_watched.remove(path);
        m_bus.unwatchProperties(
            ModemManager, path, this, SLOT(onSmsPropertiesChanged(QDBusMessage)));
    }
}

void SystemMessaging::deleteQuietly(const QString& path)
{
    // The result is ignored. Since the call goes to the present m_modemPath, the caller first
    // makes sure that the generation has not changed.
    m_bus.callAnyway(DBusCall::method(ModemManager, m_modemPath, MessagingInterface,
                         QStringLiteral("Delete"), { QVariant::fromValue(QDBusObjectPath(path)) }),
        SystemBus::Wait::Briefly, [](const QDBusMessage&) {});
}

void SystemMessaging::onAdded(const QDBusMessage& message)
{
    const auto path = DBusRead::objectPath(message, 0);
    const auto received = DBusRead::argument<bool>(message, 1);
    // The second argument tells a received message from one created on the modem. Before the list
    // is in, even a received one is fetched without an announcement.
    if (path && received && !path->isEmpty())
        fetch(*path, *received && m_listed);
}

void SystemMessaging::onDeleted(const QDBusMessage& message)
{
    const auto path = DBusRead::objectPath(message, 0);
    // After remove() has dropped the message, the signal finds nothing left and ends here.
    if (!path || (!m_messages.contains(*path) && !m_arriving.contains(*path)))
        return;
    forget(*path);
}

void SystemMessaging::onSmsPropertiesChanged(const QDBusMessage& message)
{
    const auto change = DBusRead::propertiesChanged(message);
    // The object may signal changes of its other interfaces too; they say nothing about the
    // message's parts.
    if (!change || change->interface != SmsInterface)
        return;
    const QString path = message.path();
    // Once the last part is in, the whole message is read again.
    if (m_arriving.contains(path))
        fetch(path, true);
}

void SystemMessaging::modemPropertiesChanged(const QString& interface, const QVariantMap& changed)
{
    if (interface != ModemInterface || !changed.contains(QStringLiteral("State")))
        return;
    const int state = m_modem.state();
    // Disabling, ModemManager drops its messages without a word; enabling again brings them
    // back under new paths.
    if (state < MM::ModemEnabling)
        forgetAll();
    const bool enabled = state >= MM::ModemEnabled;
    // Only crossing the line counts: going from enabled to registered keeps the messages and does
    // not list them again.
    if (enabled != m_enabled) {
        m_enabled = enabled;
        // Enabling again loads the stored messages again.
        m_listed = false;
        if (enabled)
            list();
    }
    // Runs even when m_enabled stays the same, since the notice can differ all the same, as
    // between a locked and a disabled modem.
    tellNotice();
}
