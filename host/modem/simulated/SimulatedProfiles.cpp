/*
 * Stores connection profiles in the host's settings file, one group per profile named by its uuid.
 * refresh() reads the groups into a sorted list and hands it to the base class. save() and
 * remove() change the file first and then call refresh(), so the list is always built from what
 * the settings hold.
 */
#include "SimulatedProfiles.h"

#include <Settings.h>

#include <QSettings>
#include <QUuid>

#include <algorithm>

SimulatedProfiles::SimulatedProfiles(QObject* parent)
    : ConnectionProfiles(Settings::key(Settings::Key::SimulatedProfile), parent)
{
    refresh();
}

void SimulatedProfiles::refresh()
{
    QSettings settings = Settings::hostFile();
    settings.beginGroup(Settings::key(Settings::Key::SimulatedProfiles));
    QVector<ConnectionProfile> profiles;
    const QStringList uuids = settings.childGroups();
    for (const QString& uuid : uuids) {
        settings.beginGroup(uuid);
        ConnectionProfile profile;
        profile.uuid = uuid;
        profile.name = settings.value(QStringLiteral("name")).toString();
        profile.apn = settings.value(QStringLiteral("apn")).toString();
        profile.user = settings.value(QStringLiteral("user")).toString();
        // Only the exact word "system" selects system storage; a missing or unknown value falls
        // back to the user agent.
        profile.passwordStorage = settings.value(QStringLiteral("passwordStorage")).toString()
                == QLatin1String("system")
            ? ConnectionProfile::PasswordStorage::System
            : ConnectionProfile::PasswordStorage::UserAgent;
        settings.endGroup();
        // A hand-edited entry that the editor would refuse is left out, not shown half-broken.
        if (profile.error().isEmpty())
            profiles.append(profile);
    }
    std::sort(profiles.begin(), profiles.end(),
        [](const ConnectionProfile& a, const ConnectionProfile& b) {
            return QString::localeAwareCompare(a.name, b.name) < 0;
        });
    setProfiles(profiles);
}

// The password parameter has no name because it is not used; only the way it would be stored is
// written.
void SimulatedProfiles::save(ConnectionProfile profile, const std::optional<QString>&)
{
    const QString error = profile.error();
    if (!error.isEmpty()) {
        emit failed(error);
        return;
    }
    // A profile without a uuid is a new one and gets its own; one that has a uuid overwrites the
    // group of that name.
    if (profile.uuid.isEmpty())
        profile.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QSettings settings = Settings::hostFile();
    // Gives the same layout that refresh() reads with two nested groups: the profiles' group, then
    // the uuid.
    settings.beginGroup(
        Settings::key(Settings::Key::SimulatedProfiles) + QLatin1Char('/') + profile.uuid);
    settings.setValue(QStringLiteral("name"), profile.name.trimmed());
    settings.setValue(QStringLiteral("apn"), profile.apn);
    settings.setValue(QStringLiteral("user"), profile.user);
    settings.setValue(QStringLiteral("passwordStorage"),
        profile.passwordStorage == ConnectionProfile::PasswordStorage::System
            ? QStringLiteral("system")
            : QStringLiteral("agent"));
    settings.endGroup();
    // The outcome is known only once the settings are committed, so saved() waits for it. On
    // failure the list is not read again.
    if (!Settings::commit(settings)) {
        emit failed(tr("The profile cannot be saved in %1.").arg(settings.fileName()));
        return;
    }
    emit saved(profile.uuid);
    refresh();
}

void SimulatedProfiles::remove(const QString& uuid)
{
    // An empty uuid must not get through: the key would then name the whole group, and
    // QSettings::remove() takes everything below a key with it.
    if (uuid.isEmpty() || profile(uuid).uuid.isEmpty())
        return;
    QSettings settings = Settings::hostFile();
    settings.remove(Settings::key(Settings::Key::SimulatedProfiles) + QLatin1Char('/') + uuid);
    // Cleared before removed() goes out, so the preference no longer names a profile that is gone.
    if (preferred() == uuid)
        setPreferred(QString());
    emit removed(uuid);
    refresh();
}
