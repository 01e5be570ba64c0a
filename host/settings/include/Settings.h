#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

// The host's settings: the file they are kept in and every key in it, stated here once.
namespace Settings {

// The organisation and application name that main() gives the host, and so the file's name.
inline constexpr char Name[] = "dialharbor";

enum class Key {
    // The language chosen from the menu or on the General tab.
    Language,
    // The modem choice (auto, system, simulated) and the access point for the first profile.
    ModemChoice,
    ModemApn,
    // The mobile broadband provider list, when not Debian's.
    ProviderDatabase,
    // The connection profile the connect button uses, on the system's and the simulated modem.
    SystemProfile,
    SimulatedProfile,
    // The simulated modem's profiles: a group with one subgroup per profile.
    SimulatedProfiles,
    // The data allowance per billing period.
    AllowanceBytes,
    PeriodStartDay,
    DisconnectAtLimit,
    // The update check, written by the update library and the General tab.
    CheckAutomatically,
    IntervalDays,
    // Connecting by itself, at the start and after a lost link.
    ConnectAtStart,
    Reconnect,
    // The tray said once that closing the window leaves the program running.
    KeptRunningSaid,
};

QString key(Key key);

// The host's own file, whatever names the application runs under: every part, and the update
// library in whatever host loads it, opens its settings here and nowhere else.
inline QSettings hostFile()
{
    return QSettings(QLatin1String(Name), QLatin1String(Name));
}

// Puts what was written to settings on the disk; false when the file cannot be written.
bool commit(QSettings& settings);

} // namespace Settings
