/*
 * Sends method calls over one D-Bus connection and turns a failed reply first into a kind of
 * failure, then into a sentence for the user. A caller hands call() or callAnyway() a message and
 * a callback, tests the reply with succeeded(), and passes a failed one through classify() to
 * text(). call() ties the request to m_generation; callAnyway() leaves the generation out, so its
 * callers compare generations themselves where it matters. Two tables drive the translation: one
 * leads from error names to failures, the other from NetworkManager's setting names to advice.
 */
#include "SystemBus.h"

#include "BusNames.h"
#include "DBusRead.h"

using namespace BusNames;

namespace {

// The errors that mean the same to the user, as the services and QtDBus name them. A name
// matches when it is the whole error name or its last part.
struct ErrorKind {
    // Compared together with the dot before it: NoReply matches
    // org.freedesktop.DBus.Error.NoReply, while SimPuk does not match a name ending in
    // SimPukRequired.
    const char* name;
    SystemBus::Failure failure;
};

// No two entries share a name and a match takes the whole last part, so the order of the entries
// does not matter. A name not listed is classified as Failure::Refused.
constexpr ErrorKind ErrorKinds[] = {
    { "NoReply", SystemBus::Failure::NoAnswer },
    { "Timeout", SystemBus::Failure::NoAnswer },
    { "TimedOut", SystemBus::Failure::NoAnswer },
    { "ServiceUnknown", SystemBus::Failure::ServiceMissing },
    { "NameHasNoOwner", SystemBus::Failure::ServiceMissing },
    { "AccessDenied", SystemBus::Failure::NotAllowed },
    { "PermissionDenied", SystemBus::Failure::NotAllowed },
    { "NotAuthorized", SystemBus::Failure::NotAllowed },
    { "Unauthorized", SystemBus::Failure::NotAllowed },
    { "UnknownMethod", SystemBus::Failure::Unsupported },
    { "UnknownInterface", SystemBus::Failure::Unsupported },
    { "UnknownObject", SystemBus::Failure::Unsupported },
    { "WrongState", SystemBus::Failure::WrongState },
    { "IncorrectPassword", SystemBus::Failure::WrongCode },
    { "IncorrectParameters", SystemBus::Failure::WrongCode },
    { "SimPuk", SystemBus::Failure::PukRequired },
    { "SimNotInserted", SystemBus::Failure::NoSim },
};

// NetworkManager's refusals of a profile's values ("gsm.apn: 'two words' contains invalid
// char(s)"), by the setting they name first, in the user's words. NetworkManager does not
// translate its own.
const char* const InvalidSettingErrors[] = {
    "org.freedesktop.NetworkManager.Settings.Connection.InvalidProperty",
    "org.freedesktop.NetworkManager.Settings.Connection.MissingProperty",
};

struct SettingText {
    const char* setting;
    const char* text;
};

// The texts are only marked for translation here; text() passes the one it picks to tr(), so the
// language in use at that moment counts. Settings are compared whole: gsm.password does not catch
// gsm.password-flags.
constexpr SettingText SettingTexts[] = {
    { "connection.id", QT_TRANSLATE_NOOP("SystemBus", "The profile needs a name.") },
    { "gsm.apn",
        QT_TRANSLATE_NOOP("SystemBus",
            "The APN may contain only letters, digits, dots, hyphens and underscores, at most 64 "
            "of them.") },
    { "gsm.username", QT_TRANSLATE_NOOP("SystemBus", "The user name must not be empty.") },
    { "gsm.password", QT_TRANSLATE_NOOP("SystemBus", "The password must not be empty.") },
    { "gsm.password-flags",
        QT_TRANSLATE_NOOP(
            "SystemBus", "NetworkManager does not know the way the password is to be kept.") },
    { "gsm.number", QT_TRANSLATE_NOOP("SystemBus", "The number to dial must not be empty.") },
    { "gsm.device-id",
        QT_TRANSLATE_NOOP("SystemBus", "The modem that the profile is bound to is not valid.") },
    { "gsm.sim-id",
        QT_TRANSLATE_NOOP("SystemBus", "The SIM card that the profile is bound to is not valid.") },
    { "gsm.sim-operator-id",
        QT_TRANSLATE_NOOP("SystemBus",
            "The SIM operator that the profile is bound to is not valid: its code has 5 or 6 "
            "digits.") },
};

// The setting ("gsm.apn") whose value NetworkManager refused in reply; empty for any other reply.
QString refusedSetting(const QDBusMessage& reply)
{
    // The setting is what stands before the first colon, "gsm.apn" in the example above. A message
    // without a colon comes back whole and then matches no entry, unless it is exactly a setting's
    // name.
    for (const char* error : InvalidSettingErrors) {
        if (reply.errorName() == QLatin1String(error))
            return reply.errorMessage().section(QLatin1Char(':'), 0, 0).trimmed();
    }
    // No entry of SettingTexts has an empty setting, so text() goes on to the service's own words.
    return QString();
}

} // namespace

SystemBus::SystemBus(const QDBusConnection& bus, QObject* parent)
    : QObject(parent)
    , m_bus(bus)
{
    DBusRead::registerTypes();
}

void SystemBus::setTimeouts(int milliseconds, int forUserMilliseconds)
{
    m_timeout = milliseconds;
    m_userTimeout = forUserMilliseconds;
}

void SystemBus::call(const QDBusMessage& message, Wait wait, Callback done)
{
    call(message, timeout(wait), std::move(done));
}

void SystemBus::call(const QDBusMessage& message, int timeoutMs, Callback done)
{
    // With the generation handed over, the replies still due come to nothing once moveOn() has
    // been called.
    DBusCall::send(m_bus, message, timeoutMs, this, m_generation, std::move(done));
}

void SystemBus::callAnyway(const QDBusMessage& message, Wait wait, Callback done)
{
    // Without the generation, a reply reaches done even after moveOn(). The callback has to check
    // for itself whether the paths it uses still stand.
    DBusCall::send(m_bus, message, timeout(wait), this, std::move(done));
}

void SystemBus::getAll(
    const QString& service, const QString& path, const QString& interface, PropertiesCallback done)
{
    call(DBusCall::method(
             service, path, PropertiesInterface, QStringLiteral("GetAll"), { interface }),
        Wait::Briefly, [done = std::move(done)](const QDBusMessage& reply) {
            // When no map can be read from the reply, done gets false and an empty map. A service
            // that answers with an empty map gives true, so the two cases stay apart.
            const auto properties = DBusRead::argument<QVariantMap>(reply);
            done(properties.has_value(), properties.value_or(QVariantMap()));
        });
}

void SystemBus::watchProperties(
    const QString& service, const QString& path, QObject* receiver, const char* slot)
{
    if (m_bus.isConnected())
        m_bus.connect(service, path, PropertiesInterface, QStringLiteral("PropertiesChanged"),
            receiver, slot);
}

void SystemBus::unwatchProperties(
    const QString& service, const QString& path, QObject* receiver, const char* slot)
{
    // Needs the same service, path, receiver and slot as watchProperties() was given, since QtDBus
    // finds the subscription to drop by them.
    if (m_bus.isConnected())
        m_bus.disconnect(service, path, PropertiesInterface, QStringLiteral("PropertiesChanged"),
            receiver, slot);
}

bool SystemBus::succeeded(const QDBusMessage& reply)
{
    return reply.type() == QDBusMessage::ReplyMessage;
}

SystemBus::Failure SystemBus::classify(const QDBusMessage& reply)
{
    // A reply that is no error comes here when the caller could not use its contents, such as
    // Create answering with an empty path.
    if (reply.type() != QDBusMessage::ErrorMessage)
        return Failure::Malformed;
    const QString error = reply.errorName();
    for (const ErrorKind& kind : ErrorKinds) {
        const QLatin1String name(kind.name);
        if (error == name || error.endsWith(QLatin1Char('.') + name))
            return kind.failure;
    }
    return Failure::Refused;
}

QString SystemBus::text(Failure failure, Service service, const QDBusMessage& reply)
{
    // The reply is looked at for Failure::Refused alone; the other failures have fixed texts.
    const bool networkManager = service == Service::NetworkManager;
    switch (failure) {
    case Failure::NoAnswer:
        return networkManager ? tr("NetworkManager did not answer in time.")
                              : tr("The modem did not answer in time.");
    case Failure::ServiceMissing:
        return networkManager ? tr("NetworkManager is not running.")
                              : tr("ModemManager is not running.");
    case Failure::NotAllowed:
        return networkManager
            ? tr("The system's policy does not allow you to change network connections.")
            : tr("The system's policy does not allow you to use the modem.");
    case Failure::Unsupported:
        return networkManager ? tr("NetworkManager does not offer this.")
                              : tr("The modem does not offer this.");
    // This failure and the three after it speak of the modem or its SIM card, whichever service is
    // given.
    case Failure::WrongState:
        return tr("The modem is not ready: it is still starting, or mobile broadband is switched "
                  "off.");
    case Failure::WrongCode:
        return tr("The code is wrong.");
    case Failure::PukRequired:
        return tr("The SIM card is blocked and needs its PUK.");
    case Failure::NoSim:
        return tr("There is no SIM card in the modem.");
    case Failure::Malformed:
        return networkManager ? tr("NetworkManager gave an answer that cannot be read.")
                              : tr("ModemManager gave an answer that cannot be read.");
    // Goes on below the switch, where the reply itself supplies the details.
    case Failure::Refused:
        break;
    }
    if (networkManager) {
        const QString setting = refusedSetting(reply);
        for (const SettingText& known : SettingTexts) {
            if (setting == QLatin1String(known.setting))
                return tr(known.text);
        }
    }
    // The service's own words, bounded: they are not ours.
    const QString detail
        = (reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage()).left(200);
    // A refusal without a message shows its error name instead, so the sentence does not end at
    // the colon.
    return networkManager ? tr("NetworkManager refused: %1").arg(detail)
                          : tr("The modem refused: %1").arg(detail);
}
