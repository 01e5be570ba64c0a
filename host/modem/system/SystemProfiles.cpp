#include "SystemProfiles.h"

#include "BusNames.h"
#include "DBusCall.h"
#include "DBusRead.h"

#include <Settings.h>

#include <QDBusObjectPath>
#include <QUuid>

#include <pwd.h>
#include <unistd.h>

using namespace BusNames;

SystemProfiles::SystemProfiles(const QDBusConnection& bus, QObject* parent)
    : ConnectionProfiles(::Settings::key(::Settings::Key::SystemProfile), parent)
    , m_bus(bus)
{
    if (!m_bus.isConnected())
        return;
    QDBusConnection connection = m_bus.connection();
    for (const QString& signal :
        { QStringLiteral("NewConnection"), QStringLiteral("ConnectionRemoved") }) {
        connection.connect(NetworkManager, SettingsPath, SettingsInterface, signal, this,
            SLOT(onSettingsChanged()));
    }
    connection.connect(NetworkManager, QString(), ProfileInterface, QStringLiteral("Updated"), this,
        SLOT(onSettingsChanged()));
}

void SystemProfiles::setCallTimeouts(int milliseconds, int forUserMilliseconds)
{
    m_bus.setTimeouts(milliseconds, forUserMilliseconds);
}

void SystemProfiles::onSettingsChanged()
{
    refresh();
}

void SystemProfiles::refresh()
{
    m_bus.moveOn();
    m_bus.call(DBusCall::method(NetworkManager, SettingsPath, SettingsInterface,
                   QStringLiteral("ListConnections")),
        SystemBus::Wait::Briefly, [this](const QDBusMessage& reply) {
            const auto paths = DBusRead::argument<QList<QDBusObjectPath>>(reply);
            if (!paths) {
                reportError(reply);
                return;
            }
            QStringList pending;
            for (const QDBusObjectPath& path : *paths)
                pending.append(path.path());
            readNext(pending, {}, {});
        });
}

// Profiles are read one after the other; a machine has few.
void SystemProfiles::readNext(
    QStringList paths, QVector<ConnectionProfile> profiles, QMap<QString, QString> found)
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
    m_bus.call(
        DBusCall::method(NetworkManager, path, ProfileInterface, QStringLiteral("GetSettings")),
        SystemBus::Wait::Briefly,
        [this, path, paths, profiles, found](const QDBusMessage& reply) mutable {
            const Settings settings = DBusRead::argument<Settings>(reply).value_or(Settings());
            const QVariantMap connection = settings.value(QStringLiteral("connection"));
            if (connection.value(QStringLiteral("type")).toString() == QLatin1String("gsm")) {
                const QVariantMap gsm = settings.value(QStringLiteral("gsm"));
                ConnectionProfile profile;
                profile.uuid = connection.value(QStringLiteral("uuid")).toString();
                profile.name = connection.value(QStringLiteral("id")).toString();
                profile.apn = gsm.value(QStringLiteral("apn")).toString();
                profile.autoConfig = gsm.value(QStringLiteral("auto-config")).toBool();
                profile.user = gsm.value(QStringLiteral("username")).toString();
                profile.passwordStorage
                    = passwordStorage(gsm.value(QStringLiteral("password-flags")).toUInt());
                if (!profile.uuid.isEmpty()) {
                    profiles.append(profile);
                    found.insert(profile.uuid, path);
                }
            }
            readNext(paths, profiles, found);
        });
}

ConnectionProfile::PasswordStorage SystemProfiles::passwordStorage(uint flags)
{
    if (flags & NM::SecretNotRequired)
        return ConnectionProfile::PasswordStorage::NotRequired;
    if (flags & NM::SecretNotSaved)
        return ConnectionProfile::PasswordStorage::AskEveryTime;
    return flags & NM::SecretAgentOwned ? ConnectionProfile::PasswordStorage::UserAgent
                                        : ConnectionProfile::PasswordStorage::System;
}

void SystemProfiles::apply(
    Settings& settings, const ConnectionProfile& profile, const std::optional<QString>& password)
{
    QVariantMap& connection = settings[QStringLiteral("connection")];
    connection.insert(QStringLiteral("id"), profile.name.trimmed());
    QVariantMap& gsm = settings[QStringLiteral("gsm")];
    // NetworkManager takes the access point of the network from the provider database.
    if (profile.autoConfig) {
        gsm.remove(QStringLiteral("apn"));
        gsm.insert(QStringLiteral("auto-config"), true);
    } else {
        gsm.insert(QStringLiteral("apn"), profile.apn);
        gsm.remove(QStringLiteral("auto-config"));
    }
    if (profile.user.isEmpty()) {
        gsm.remove(QStringLiteral("username"));
        gsm.remove(QStringLiteral("password"));
        gsm.remove(QStringLiteral("password-flags"));
        return;
    }
    gsm.insert(QStringLiteral("username"), profile.user);
    // The page offers only who keeps the password. The other flags, set elsewhere ("ask every
    // time", "not needed"), stay, unless a password typed here is to be kept.
    uint flags = gsm.value(QStringLiteral("password-flags")).toUInt();
    if (password)
        flags &= ~(NM::SecretNotSaved | NM::SecretNotRequired);
    switch (profile.passwordStorage) {
    case ConnectionProfile::PasswordStorage::System:
        flags &= ~NM::SecretAgentOwned;
        break;
    case ConnectionProfile::PasswordStorage::UserAgent:
        flags |= NM::SecretAgentOwned;
        break;
    case ConnectionProfile::PasswordStorage::AskEveryTime:
    case ConnectionProfile::PasswordStorage::NotRequired:
        break;
    }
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
    m_bus.callAnyway(DBusCall::method(NetworkManager, SettingsPath, SettingsInterface,
                         QStringLiteral("AddConnection"), { QVariant::fromValue(settings) }),
        SystemBus::Wait::ForUser, [this, uuid](const QDBusMessage& reply) {
            if (!SystemBus::succeeded(reply)) {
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
    m_bus.callAnyway(DBusCall::method(NetworkManager, profilePath, ProfileInterface,
                         QStringLiteral("GetSettings")),
        SystemBus::Wait::Briefly,
        [this, uuid, profilePath, profile, password](const QDBusMessage& reply) {
            // Update replaces every setting: without the ones read, it would drop them.
            auto settings = DBusRead::argument<Settings>(reply);
            if (!settings) {
                reportError(reply);
                return;
            }
            apply(*settings, profile, password);
            if (!password) {
                send(uuid, profilePath, *settings);
                return;
            }
            // An Update that holds a secret replaces all of them: the ones NetworkManager
            // keeps (the SIM's PIN, say) go along. Those it cannot give are the agent's.
            m_bus.callAnyway(DBusCall::method(NetworkManager, profilePath, ProfileInterface,
                                 QStringLiteral("GetSecrets"), { QStringLiteral("gsm") }),
                SystemBus::Wait::Briefly,
                [this, uuid, profilePath, settings = *settings](
                    const QDBusMessage& secrets) mutable {
                    const Settings kept
                        = DBusRead::argument<Settings>(secrets).value_or(Settings());
                    QVariantMap& gsm = settings[QStringLiteral("gsm")];
                    const QVariantMap keptGsm = kept.value(QStringLiteral("gsm"));
                    for (auto it = keptGsm.cbegin(); it != keptGsm.cend(); ++it) {
                        if (it.key() != QLatin1String("password") && !gsm.contains(it.key()))
                            gsm.insert(it.key(), it.value());
                    }
                    send(uuid, profilePath, settings);
                });
        });
}

void SystemProfiles::send(const QString& uuid, const QString& profilePath, const Settings& settings)
{
    m_bus.callAnyway(DBusCall::method(NetworkManager, profilePath, ProfileInterface,
                         QStringLiteral("Update"), { QVariant::fromValue(settings) }),
        SystemBus::Wait::ForUser, [this, uuid](const QDBusMessage& updated) {
            if (!SystemBus::succeeded(updated)) {
                reportError(updated);
                return;
            }
            emit saved(uuid);
            refresh();
        });
}

void SystemProfiles::remove(const QString& uuid)
{
    const QString profilePath = path(uuid);
    if (profilePath.isEmpty())
        return;
    m_bus.callAnyway(
        DBusCall::method(NetworkManager, profilePath, ProfileInterface, QStringLiteral("Delete")),
        SystemBus::Wait::ForUser, [this, uuid](const QDBusMessage& reply) {
            if (!SystemBus::succeeded(reply)) {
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
    const SystemBus::Failure failure = SystemBus::classify(reply);
    emit failed(failure == SystemBus::Failure::NotAllowed
            ? tr("The system's policy does not allow you to change connection profiles.")
            : SystemBus::text(failure, SystemBus::Service::NetworkManager, reply));
}

QString SystemProfiles::userPermission()
{
    const passwd* entry = getpwuid(getuid());
    return QStringLiteral("user:")
        + (entry ? QString::fromLocal8Bit(entry->pw_name) : qEnvironmentVariable("USER"));
}
