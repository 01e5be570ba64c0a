#pragma once

#include <ConnectionProfile.h>

#include <QDialog>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;

// Edits one connection profile. The password field starts empty: left empty on an existing
// profile it keeps the password NetworkManager holds, and it is cleared when the dialog closes.
class ProfileDialog : public QDialog {
    Q_OBJECT

public:
    // takenNames: the names of the other profiles, which this one must not repeat.
    ProfileDialog(
        const ConnectionProfile& profile, const QStringList& takenNames, QWidget* parent = nullptr);
    ~ProfileDialog() override;

    // The SIM's operator, at whose providers the provider list opens.
    void setSimOperatorId(const QString& operatorId) { m_simOperatorId = operatorId; }

    ConnectionProfile profile() const;
    // No value: keep the current password (a profile without a user name has none).
    std::optional<QString> password() const;

    void accept() override;

private:
    void chooseFromList();
    void showError(const QString& text, QLineEdit* field);

    ConnectionProfile m_profile;
    QStringList m_takenNames;
    QString m_simOperatorId;
    QLineEdit* m_name;
    QLineEdit* m_apn;
    QCheckBox* m_autoConfig;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QCheckBox* m_keptBySystem;
    QLabel* m_passwordNote;
    QLabel* m_error;
};
