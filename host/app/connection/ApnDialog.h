#pragma once

#include <QDialog>

class QLineEdit;

// Asks for the access point name when neither a profile nor the provider list gives one, or
// lets the network choose it.
class ApnDialog : public QDialog {
    Q_OBJECT

public:
    // note: why the provider list had nothing to offer, empty for nothing to say.
    ApnDialog(const QString& apn, const QString& note, QWidget* parent = nullptr);

    void accept() override;

signals:
    void apnEntered(const QString& apn);
    void autoConfigChosen();

private:
    QLineEdit* m_apn;
};
