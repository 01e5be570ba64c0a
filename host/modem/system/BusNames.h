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
inline const QString MessagingInterface
    = QStringLiteral("org.freedesktop.ModemManager1.Modem.Messaging");
inline const QString SimInterface = QStringLiteral("org.freedesktop.ModemManager1.Sim");
inline const QString SmsInterface = QStringLiteral("org.freedesktop.ModemManager1.Sms");

inline const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
inline const QString ObjectManagerInterface = QStringLiteral("org.freedesktop.DBus.ObjectManager");

} // namespace BusNames

// The values of ModemManager's enumerations that the system parts act on.
namespace MM {

// MMModemState: from enabling on the modem has its messages, from enabled on it lists them.
constexpr int ModemFailed = -1;
constexpr int ModemUnknown = 0;
constexpr int ModemLocked = 2;
constexpr int ModemEnabling = 5;
constexpr int ModemEnabled = 6;

// MMModemStateFailedReason.
constexpr uint FailedSimMissing = 2;
constexpr uint FailedSimError = 3;

// MMModemLock.
constexpr uint LockNone = 1;
constexpr uint LockSimPin = 2;
constexpr uint LockSimPuk = 4;

// MMModem3gppFacility: the SIM's PIN check.
constexpr uint FacilitySim = 0x1;

// MMModemAccessTechnology, by generation: LTE, LTE Cat-M and NB-IoT count as 4G.
constexpr uint Access2G = 0x2 | 0x4 | 0x8 | 0x10 | 0x400;
constexpr uint Access3G = 0x20 | 0x40 | 0x80 | 0x100 | 0x200 | 0x800 | 0x1000 | 0x2000;
constexpr uint Access4G = 0x4000 | 0x10000 | 0x20000;
constexpr uint Access5G = 0x8000;

// MMModem3gppNetworkAvailability.
constexpr uint NetworkAvailable = 1;
constexpr uint NetworkCurrent = 2;
constexpr uint NetworkForbidden = 3;

// MMModem3gppUssdSessionState.
constexpr uint SessionIdle = 1;
constexpr uint SessionActive = 2;
constexpr uint SessionUserResponse = 3;

// MMSmsState and MMSmsPduType.
constexpr uint SmsReceiving = 2;
constexpr uint SmsReceived = 3;
constexpr uint SmsSent = 5;
constexpr uint PduDeliver = 1;
constexpr uint PduStatusReport = 3;

} // namespace MM

// The values of NetworkManager's enumerations that the system parts act on.
namespace NM {

// NMDeviceType of a mobile broadband modem.
constexpr uint DeviceTypeModem = 8;

// NMDeviceState, as far as the link is concerned.
constexpr uint DeviceDisconnected = 30;
constexpr uint DeviceActivated = 100;
constexpr uint DeviceDeactivating = 110;
constexpr uint DeviceFailed = 120;

// NMDeviceStateReason: those the host treats apart from the rest.
constexpr uint ReasonApnFailed = 29;
constexpr uint ReasonRegistrationDenied = 31;
constexpr uint ReasonUserRequested = 39;
constexpr uint ReasonSimPinRequired = 46;
constexpr uint ReasonSimPukRequired = 47;
constexpr uint ReasonSimPinIncorrect = 59;

// NMSettingSecretFlags: none (the system stores it), agent-owned, not saved (asked for every
// time) and not required.
constexpr uint SecretSystemOwned = 0;
constexpr uint SecretAgentOwned = 1;
constexpr uint SecretNotSaved = 2;
constexpr uint SecretNotRequired = 4;

} // namespace NM
