#pragma once

#include <QDialog>

class QCheckBox;
class QSettings;
class QSpinBox;

// Edits the update settings kept in store; accepting the dialog writes them back.
class UpdateSettingsDialog : public QDialog {
    Q_OBJECT

public:
    explicit UpdateSettingsDialog(QSettings& store, QWidget* parent = nullptr);
    ~UpdateSettingsDialog() override;

    void accept() override;

private:
    QSettings& m_store;
    QCheckBox* m_checkAutomatically; // child of this dialog
    QSpinBox* m_intervalDays; // child of this dialog
};
