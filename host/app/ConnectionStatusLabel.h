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

    // The modem in use (operator or what stands for it) and its signal, then the state.
    static QString describe(const DialupService& dialup);
    static QString describeState(const DialupService& dialup);
    // The modem with its signal, and state, in the words of describe().
    static QString describeModem(const DialupService& dialup);
    static QString describe(const DialupService& dialup, const QString& state);

    void retranslate();

private:
    QPointer<DialupService> m_dialup;
};
