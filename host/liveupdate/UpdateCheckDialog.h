#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QPushButton;
class UpdateCheck;
class UpdateSource;

// Runs an update check and shows how it went: "Checking..." with Cancel while it runs, then the
// outcome, and a newer release's address as text, opened only when the user asks.
class UpdateCheckDialog : public QDialog {
    Q_OBJECT

public:
    UpdateCheckDialog(const QString& runningVersion, QWidget* parent = nullptr);
    ~UpdateCheckDialog() override;

    UpdateCheck* check() const { return m_check; }
    void start(const UpdateSource& source);

private:
    void showIcon(int standardPixmap);
    void showOutcome();

    UpdateCheck* m_check; // child of this dialog
    QLabel* m_icon; // the labels and buttons are children of this dialog
    QLabel* m_summary;
    QLabel* m_details;
    QLabel* m_address;
    QDialogButtonBox* m_buttons;
    QPushButton* m_open;
};
