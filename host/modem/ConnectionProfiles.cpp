/*
 * Holds the list of profiles in memory and the uuid of the preferred one in the host's settings.
 * The two are independent: a new list leaves the preferred uuid as it is, even if no profile has
 * it.
 */
#include "ConnectionProfiles.h"

#include <Settings.h>

#include <QSettings>

ConnectionProfiles::ConnectionProfiles(const QString& preferredKey, QObject* parent)
    : QObject(parent)
    , m_preferredKey(preferredKey)
{
}

ConnectionProfile ConnectionProfiles::profile(const QString& uuid) const
{
    for (const ConnectionProfile& profile : m_profiles) {
        if (profile.uuid == uuid)
            return profile;
    }
    return ConnectionProfile();
}

QString ConnectionProfiles::preferred() const
{
    return Settings::hostFile().value(m_preferredKey).toString();
}

void ConnectionProfiles::setPreferred(const QString& uuid)
{
    if (uuid == preferred())
        return;
    QSettings settings = Settings::hostFile();
    // Without the key preferred() returns an empty string, so removing it stands for no
    // preference.
    if (uuid.isEmpty())
        settings.remove(m_preferredKey);
    else
        settings.setValue(m_preferredKey, uuid);
    emit preferredChanged(uuid);
}

void ConnectionProfiles::setProfiles(const QVector<ConnectionProfile>& profiles)
{
    m_profiles = profiles;
    emit profilesChanged();
}
