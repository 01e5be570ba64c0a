#pragma once

#include "ConnectionProfile.h"

#include <QObject>
#include <QVector>

#include <optional>

// The connection profiles of one backend, and the one the connect button uses. Changes are
// asynchronous: each ends with profilesChanged() after saved() or removed(), or with failed().
class ConnectionProfiles : public QObject {
    Q_OBJECT

public:
    // preferredKey: where the choice of profile is remembered in the application's settings.
    explicit ConnectionProfiles(const QString& preferredKey, QObject* parent = nullptr);

    QVector<ConnectionProfile> profiles() const { return m_profiles; }
    // The profile with that uuid, or one with an empty uuid.
    ConnectionProfile profile(const QString& uuid) const;
    bool isEmpty() const { return m_profiles.isEmpty(); }

    // Reads the profiles again.
    virtual void refresh() = 0;
    // Adds the profile when its uuid is empty, else changes the one with its uuid. password:
    // the new password, empty for none; no value keeps the one the profile has. A profile
    // without a user name has no password.
    virtual void save(ConnectionProfile profile, const std::optional<QString>& password) = 0;
    virtual void remove(const QString& uuid) = 0;

    // The uuid of the profile that the connect button uses; empty lets the backend choose.
    QString preferred() const;
    void setPreferred(const QString& uuid);

signals:
    void profilesChanged();
    void saved(const QString& uuid);
    void removed(const QString& uuid);
    // text is for the user, in the current language.
    void failed(const QString& text);
    void preferredChanged(const QString& uuid);

protected:
    void setProfiles(const QVector<ConnectionProfile>& profiles);

private:
    QString m_preferredKey;
    QVector<ConnectionProfile> m_profiles;
};
