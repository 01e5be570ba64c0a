#pragma once

#include <QString>

// The services, objects and interfaces of the system bus that the system parts talk to.
namespace BusNames {

inline const QString NetworkManager = QStringLiteral("org.freedesktop.NetworkManager");
inline const QString NetworkManagerPath = QStringLiteral("/org/freedesktop/NetworkManager");
inline const QString DeviceInterface = QStringLiteral("org.freedesktop.NetworkManager.Device");
inline const QString StatisticsInterface
    = QStringLiteral("org.freedesktop.NetworkManager.Device.Statistics");
inline const QString SettingsPath = QStringLiteral("/org/freedesktop/NetworkManager/Settings");
inline const QString SettingsInterface = QStringLiteral("org.freedesktop.NetworkManager.Settings");
inline const QString ProfileInterface
    = QStringLiteral("org.freedesktop.NetworkManager.Settings.Connection");

inline const QString ModemManager = QStringLiteral("org.freedesktop.ModemManager1");
inline const QString ModemManagerPath = QStringLiteral("/org/freedesktop/ModemManager1");
inline const QString ModemInterface = QStringLiteral("org.freedesktop.ModemManager1.Modem");
inline const QString Modem3gppInterface
    = QStringLiteral("org.freedesktop.ModemManager1.Modem.Modem3gpp");
inline const QString UssdInterface
    = QStringLiteral("org.freedesktop.ModemManager1.Modem.Modem3gpp.Ussd");
inline const QString SimInterface = QStringLiteral("org.freedesktop.ModemManager1.Sim");

inline const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
inline const QString ObjectManagerInterface = QStringLiteral("org.freedesktop.DBus.ObjectManager");

} // namespace BusNames
