#pragma once

#include <QLabel>
#include <QPointer>

class ActiveModem;

// The dial-up state in words, for the status bar: while connected with the time online and the
// data received and sent so far.
class ConnectionStatusLabel : public QLabel {
    Q_OBJECT

public:
    explicit ConnectionStatusLabel(ActiveModem* dialup, QWidget* parent = nullptr);

    // The modem in use (operator or what stands for it) and its signal, then the state.
    static QString describe(const ActiveModem& dialup);
    static QString describeState(const ActiveModem& dialup);
    // The modem with its signal, and state, in the words of describe().
    static QString describeModem(const ActiveModem& dialup);
    static QString describe(const ActiveModem& dialup, const QString& state);

    void retranslate();

private:
    QPointer<ActiveModem> m_dialup;
};
