#include "SystemProfiles.h"

#include "BusNames.h"
#include "DBusCall.h"

#include <Settings.h>

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QUuid>

#include <pwd.h>
#include <unistd.h>

using namespace BusNames;

namespace {

// NetworkManager's secret flags: none (the system stores it), agent-owned, not saved (asked for
// every time) and not required.
constexpr uint SecretSystemOwned = 0;
constexpr uint SecretAgentOwned = 1;
constexpr uint SecretNotSaved = 2;
constexpr uint SecretNotRequired = 4;

QMap<QString, QVariantMap> settingsFrom(const QDBusMessage& reply)
{
    QMap<QString, QVariantMap> settings;
    if (DBusCall::succeeded(reply) && !reply.arguments().isEmpty()
        && reply.arguments().constFirst().userType() == qMetaTypeId<QDBusArgument>())
        reply.arguments().constFirst().value<QDBusArgument>() >> settings;
    return settings;
}

} // namespace

SystemProfiles::SystemProfiles(const QDBusConnection& bus, QObject* parent)
    : ConnectionProfiles(::Settings::key(::Settings::Key::SystemProfile), parent)
    , m_bus(bus)
    , m_timeout(DBusCall::QuickTimeout)
    , m_userTimeout(DBusCall::ForUserTimeout)
{
    qDBusRegisterMetaType<QMap<QString, QVariantMap>>();
    if (!m_bus.isConnected())
        return;
    for (const QString& signal :
        { QStringLiteral("NewConnection"), QStringLiteral("ConnectionRemoved") }) {
        m_bus.connect(NetworkManager, SettingsPath, SettingsInterface, signal, this,
            SLOT(onSettingsChanged()));
    }
    m_bus.connect(NetworkManager, QString(), ProfileInterface, QStringLiteral("Updated"), this,
        SLOT(onSettingsChanged()));
}

void SystemProfiles::setCallTimeouts(int milliseconds, int forUserMilliseconds)
{
    m_timeout = milliseconds;
    m_userTimeout = forUserMilliseconds;
}

void SystemProfiles::onSettingsChanged()
{
    refresh();
}

void SystemProfiles::call(
    const QDBusMessage& message, bool forUser, std::function<void(const QDBusMessage&)> done)
{
    DBusCall::send(m_bus, message, forUser ? m_userTimeout : m_timeout, this, std::move(done));
}

void SystemProfiles::refresh()
{
    const quint64 generation = ++m_generation;
    call(DBusCall::method(
             NetworkManager, SettingsPath, SettingsInterface, QStringLiteral("ListConnections")),
        false, [this, generation](const QDBusMessage& reply) {
            if (generation != m_generation)
                return;
            if (!DBusCall::succeeded(reply)) {
                reportError(reply);
                return;
            }
            QList<QDBusObjectPath> paths;
            reply.arguments().constFirst().value<QDBusArgument>() >> paths;
            QStringList pending;
            for (const QDBusObjectPath& path : qAsConst(paths))
                pending.append(path.path());
            readNext(generation, pending, {}, {});
        });
}

// Profiles are read one after the other; a machine has few.
void SystemProfiles::readNext(quint64 generation, QStringList paths,
    QVector<ConnectionProfile> profiles, QMap<QString, QString> found)
{
    if (paths.isEmpty()) {
        m_paths = found;
        std::sort(profiles.begin(), profiles.end(),
            [](const ConnectionProfile& a, const ConnectionProfile& b) {
                return QString::localeAwareCompare(a.name, b.name) < 0;
            });
        setProfiles(profiles);
        return;
    }
    const QString path = paths.takeFirst();
    call(DBusCall::method(NetworkManager, path, ProfileInterface, QStringLiteral("GetSettings")),
        false, [this, generation, path, paths, profiles, found](const QDBusMessage& reply) mutable {
            if (generation != m_generation)
                return;
            const Settings settings = settingsFrom(reply);
            const QVariantMap connection = settings.value(QStringLiteral("connection"));
            if (connection.value(QStringLiteral("type")).toString() == QLatin1String("gsm")) {
                const QVariantMap gsm = settings.value(QStringLiteral("gsm"));
                ConnectionProfile profile;
                profile.uuid = connection.value(QStringLiteral("uuid")).toString();
                profile.name = connection.value(QStringLiteral("id")).toString();
                profile.apn = gsm.value(QStringLiteral("apn")).toString();
                profile.user = gsm.value(QStringLiteral("username")).toString();
                profile.passwordStorage
                    = gsm.value(QStringLiteral("password-flags")).toUInt() & SecretAgentOwned
                    ? ConnectionProfile::PasswordStorage::UserAgent
                    : ConnectionProfile::PasswordStorage::System;
                if (!profile.uuid.isEmpty()) {
                    profiles.append(profile);
                    found.insert(profile.uuid, path);
                }
            }
            readNext(generation, paths, profiles, found);
        });
}

void SystemProfiles::apply(
    Settings& settings, const ConnectionProfile& profile, const std::optional<QString>& password)
{
    QVariantMap& connection = settings[QStringLiteral("connection")];
    connection.insert(QStringLiteral("id"), profile.name.trimmed());
    QVariantMap& gsm = settings[QStringLiteral("gsm")];
    gsm.insert(QStringLiteral("apn"), profile.apn);
    if (profile.user.isEmpty()) {
        gsm.remove(QStringLiteral("username"));
        gsm.remove(QStringLiteral("password"));
        gsm.remove(QStringLiteral("password-flags"));
        return;
    }
    gsm.insert(QStringLiteral("username"), profile.user);
    // The page offers only who keeps the password. The other flags, set elsewhere ("ask every
    // time", "not needed"), stay, unless a password typed here is to be kept.
    uint flags = gsm.value(QStringLiteral("password-flags")).toUInt() & ~SecretAgentOwned;
    if (password)
        flags &= ~(SecretNotSaved | SecretNotRequired);
    flags |= profile.passwordStorage == ConnectionProfile::PasswordStorage::System
        ? SecretSystemOwned
        : SecretAgentOwned;
    gsm.insert(QStringLiteral("password-flags"), QVariant::fromValue(flags));
    // Without a new one NetworkManager keeps the secret it holds.
    if (password)
        gsm.insert(QStringLiteral("password"), *password);
    else
        gsm.remove(QStringLiteral("password"));
}

void SystemProfiles::save(ConnectionProfile profile, const std::optional<QString>& password)
{
    const QString error = profile.error(password.value_or(QString()));
    if (!error.isEmpty()) {
        emit failed(error);
        return;
    }
    if (!profile.uuid.isEmpty()) {
        const QString profilePath = path(profile.uuid);
        if (profilePath.isEmpty()) {
            emit failed(tr("The profile “%1” no longer exists.").arg(profile.name));
            refresh();
            return;
        }
        update(profile.uuid, profilePath, profile, password);
        return;
    }

    profile.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    Settings settings;
    QVariantMap& connection = settings[QStringLiteral("connection")];
    connection.insert(QStringLiteral("uuid"), profile.uuid);
    connection.insert(QStringLiteral("type"), QStringLiteral("gsm"));
    connection.insert(QStringLiteral("autoconnect"), false);
    // Only this user may use or see it, as the desktop's own tools create them.
    connection.insert(QStringLiteral("permissions"), QStringList { userPermission() });
    apply(settings, profile, password);
    const QString uuid = profile.uuid;
    call(DBusCall::method(NetworkManager, SettingsPath, SettingsInterface,
             QStringLiteral("AddConnection"), { QVariant::fromValue(settings) }),
        true, [this, uuid](const QDBusMessage& reply) {
            if (!DBusCall::succeeded(reply)) {
                reportError(reply);
                return;
            }
            emit saved(uuid);
            refresh();
        });
}

// The profile is read afresh, so that what the page does not show (addresses, the device it
// is bound to) is kept: Update replaces every setting.
void SystemProfiles::update(const QString& uuid, const QString& profilePath,
    const ConnectionProfile& profile, const std::optional<QString>& password)
{
    call(DBusCall::method(
             NetworkManager, profilePath, ProfileInterface, QStringLiteral("GetSettings")),
        false, [this, uuid, profilePath, profile, password](const QDBusMessage& reply) {
            if (!DBusCall::succeeded(reply)) {
                reportError(reply);
                return;
            }
            Settings settings = settingsFrom(reply);
            apply(settings, profile, password);
            call(DBusCall::method(NetworkManager, profilePath, ProfileInterface,
                     QStringLiteral("Update"), { QVariant::fromValue(settings) }),
                true, [this, uuid](const QDBusMessage& updated) {
                    if (!DBusCall::succeeded(updated)) {
                        reportError(updated);
                        return;
                    }
                    emit saved(uuid);
                    refresh();
                });
        });
}

void SystemProfiles::remove(const QString& uuid)
{
    const QString profilePath = path(uuid);
    if (profilePath.isEmpty())
        return;
    call(DBusCall::method(NetworkManager, profilePath, ProfileInterface, QStringLiteral("Delete")),
        true, [this, uuid](const QDBusMessage& reply) {
            if (!DBusCall::succeeded(reply)) {
                reportError(reply);
                return;
            }
            if (preferred() == uuid)
                setPreferred(QString());
            emit removed(uuid);
            refresh();
        });
}

void SystemProfiles::reportError(const QDBusMessage& reply)
{
    if (DBusCall::isError(reply, QStringLiteral("PermissionDenied"))
        || DBusCall::isError(reply, QStringLiteral("AccessDenied"))
        || DBusCall::isError(reply, QStringLiteral("NotAuthorized"))) {
        emit failed(tr("The system's policy does not allow you to change connection profiles."));
    } else if (DBusCall::isError(reply, QStringLiteral("NoReply"))
        || DBusCall::isError(reply, QStringLiteral("Timeout"))) {
        emit failed(tr("NetworkManager did not answer in time."));
    } else if (DBusCall::isError(reply, QStringLiteral("ServiceUnknown"))
        || DBusCall::isError(reply, QStringLiteral("NameHasNoOwner"))) {
        emit failed(tr("NetworkManager is not running."));
    } else {
        emit failed(tr("NetworkManager refused: %1").arg(reply.errorMessage().left(200)));
    }
}

QString SystemProfiles::userPermission()
{
    const passwd* entry = getpwuid(getuid());
    return QStringLiteral("user:")
        + (entry ? QString::fromLocal8Bit(entry->pw_name) : qEnvironmentVariable("USER"));
}
