#pragma once

#include <QCoreApplication>
#include <QString>

// One mobile broadband connection profile as the settings page shows it: its name, the access
// point and the optional login. The password is not part of it: it goes straight from the
// editor to the store of profiles and is never kept here.
class ConnectionProfile {
    Q_DECLARE_TR_FUNCTIONS(ConnectionProfile)

public:
    // Who keeps the password: the user's own secret agent (the desktop's key ring), or
    // NetworkManager itself, in the profile's system settings. Other tools can also set a
    // profile to ask for it on every connection, or to need none.
    enum class PasswordStorage { UserAgent, System, AskEveryTime, NotRequired };

    static constexpr int MaximumApnLength = 64;
    static constexpr int MaximumNameLength = 64;
    static constexpr int MaximumUserLength = 64;
    static constexpr int MaximumPasswordLength = 64;

    QString uuid;
    QString name;
    QString apn;
    QString user;
    PasswordStorage passwordStorage = PasswordStorage::UserAgent;

    // What is wrong with a value, for the user in the current language; empty when it is fine.
    static QString nameError(const QString& name);
    static QString apnError(const QString& apn);
    static QString userError(const QString& user);
    static QString passwordError(const QString& password);
    // The first of the errors above for this profile and a new password.
    QString error(const QString& password = QString()) const;

    bool operator==(const ConnectionProfile& other) const;
    bool operator!=(const ConnectionProfile& other) const { return !(*this == other); }
};
