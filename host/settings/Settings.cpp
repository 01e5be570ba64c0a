/*
 * Gives each Key the path its value is stored under, and writes a QSettings object out to disk.
 * The part before a slash is the group, so modem/apn is the key apn in the group modem.
 */
#include "Settings.h"

QString Settings::key(Key key)
{
    // These strings are the stored format: after a change to one, a value saved under the old path
    // is no longer found.
    switch (key) {
    case Key::Language:
        return QStringLiteral("language");
    case Key::ModemChoice:
        return QStringLiteral("modem/backend");
    case Key::ModemApn:
        return QStringLiteral("modem/apn");
    case Key::ProviderDatabase:
        return QStringLiteral("modem/providerDatabase");
    case Key::SystemProfile:
        return QStringLiteral("modem/profile");
    case Key::SimulatedProfile:
        return QStringLiteral("simulation/profile");
    case Key::SimulatedProfiles:
        return QStringLiteral("simulation/profiles");
    case Key::AllowanceBytes:
        return QStringLiteral("usage/allowanceBytes");
    case Key::PeriodStartDay:
        return QStringLiteral("usage/periodStartDay");
    case Key::DisconnectAtLimit:
        return QStringLiteral("usage/disconnectAtLimit");
    case Key::CheckAutomatically:
        return QStringLiteral("LiveUpdate/CheckAutomatically");
    case Key::IntervalDays:
        return QStringLiteral("LiveUpdate/IntervalDays");
    case Key::ConnectAtStart:
        return QStringLiteral("connection/connectAtStart");
    case Key::Reconnect:
        return QStringLiteral("connection/reconnect");
    case Key::KeptRunningSaid:
        return QStringLiteral("tray/keptRunningSaid");
    }
    return QString();
}

bool Settings::commit(QSettings& settings)
{
    // Comes first because writing is what meets the error; status() keeps the first error met, so
    // an earlier one on settings also gives false.
    settings.sync();
    return settings.status() == QSettings::NoError;
}
