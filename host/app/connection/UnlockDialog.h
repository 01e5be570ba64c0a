#pragma once

#include <ModemBackend.h>

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

// Asks for the SIM card's PIN, or for its PUK and a new PIN once it is blocked. The codes are
// handed over once and never kept: the fields are emptied when the dialog closes.
class UnlockDialog : public QDialog {
    Q_OBJECT

public:
    UnlockDialog(
        ModemBackend::Unlock kind, int retriesLeft, bool afterWrongCode, QWidget* parent = nullptr);

    ModemBackend::Unlock kind() const { return m_kind; }

signals:
    // Emitted on OK, right before the fields are emptied.
    void pinEntered(const QString& pin);
    void pukEntered(const QString& puk, const QString& newPin);

private:
    void validate();
    void submit();
    void wipe();
    QLineEdit* addCodeField(const QString& objectName);

    ModemBackend::Unlock m_kind;
    QLabel* m_problem;
    QLineEdit* m_code;
    QLineEdit* m_newPin = nullptr;
    QLineEdit* m_repeatedPin = nullptr;
    QDialogButtonBox* m_buttons;
};
