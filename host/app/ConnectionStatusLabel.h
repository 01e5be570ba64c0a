#pragma once

#include <QLabel>
#include <QPointer>

class DialupService;

// The dial-up state in words, for the status bar: while connected with the time online and the
// data received and sent so far.
class ConnectionStatusLabel : public QLabel {
    Q_OBJECT

public:
    explicit ConnectionStatusLabel(DialupService* dialup, QWidget* parent = nullptr);

    static QString describe(const DialupService& dialup);

    void retranslate();

private:
    QPointer<DialupService> m_dialup;
};
