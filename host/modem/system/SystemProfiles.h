#pragma once

#include "ConnectionProfiles.h"
#include "SystemBus.h"

#include <QMap>
#include <QVariantMap>

// The gsm connection profiles that NetworkManager keeps. A password is handed to NetworkManager
// with its flags, which say whether the user's secret agent or the system stores it; it is
// never kept here.
class SystemProfiles : public ConnectionProfiles {
    Q_OBJECT

public:
    explicit SystemProfiles(const QDBusConnection& bus, QObject* parent = nullptr);

    void refresh() override;
    void save(ConnectionProfile profile, const std::optional<QString>& password) override;
    void remove(const QString& uuid) override;

    // "user:" and this user's login: a profile only this user may see and use.
    static QString userPermission();

    // The profile's object path in NetworkManager, empty when it is not known.
    QString path(const QString& uuid) const { return m_paths.value(uuid); }

    void setCallTimeouts(int milliseconds, int forUserMilliseconds);

private slots:
    void onSettingsChanged();

private:
    using Settings = QMap<QString, QVariantMap>;

    void readNext(
        QStringList paths, QVector<ConnectionProfile> profiles, QMap<QString, QString> found);
    void update(const QString& uuid, const QString& path, const ConnectionProfile& profile,
        const std::optional<QString>& password);
    void send(const QString& uuid, const QString& path, const Settings& settings);
    void reportError(const QDBusMessage& reply);
    // What NetworkManager's password flags say to the user.
    static ConnectionProfile::PasswordStorage passwordStorage(uint flags);
    static void apply(Settings& settings, const ConnectionProfile& profile,
        const std::optional<QString>& password);

    // A refresh overtaken by a later one drops its answers.
    SystemBus m_bus;
    QMap<QString, QString> m_paths;
};
