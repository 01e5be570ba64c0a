#pragma once

#include <QPointer>
#include <QWidget>

class ConnectionProfiles;
class ModemBackend;
class QLabel;
class QPushButton;
class QTreeWidget;

// The connection profiles of the backend in use: list, add, edit, delete, and the one the
// connect button uses.
class ProfilesSection : public QWidget {
    Q_OBJECT

public:
    explicit ProfilesSection(QWidget* parent = nullptr);

    // Null: the backend has no profiles.
    void setProfiles(ConnectionProfiles* profiles);
    // The modem whose SIM the editor's provider list starts from.
    void setModem(ModemBackend* modem);
    // The access point offered for the first profile.
    void setDefaultApn(const QString& apn) { m_defaultApn = apn; }
    QString defaultApn() const { return m_defaultApn; }

    void retranslate();

private:
    void fill();
    void updateButtons();
    QString currentUuid() const;
    void edit(const QString& uuid);
    void onSaved(const QString& uuid);
    void removeCurrent();
    void useCurrent();
    void showMessage(const QString& text, bool error);

    QPointer<ConnectionProfiles> m_profiles;
    QPointer<ModemBackend> m_modem;
    QString m_defaultApn;
    bool m_useNextSaved = false;
    QLabel* m_intro;
    QTreeWidget* m_list;
    QPushButton* m_add;
    QPushButton* m_edit;
    QPushButton* m_remove;
    QPushButton* m_use;
    QLabel* m_message;
};
