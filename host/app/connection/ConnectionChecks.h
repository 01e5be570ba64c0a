#pragma once

#include <UsageAllowance.h>

#include <QMessageBox>
#include <QObject>
#include <QPointer>

#include <functional>

class DialupService;
class ModemController;
class QWidget;

// What the user should know before a connection starts, asked one question at a time; the
// connection starts once every question is answered with yes. Until then the window goes on.
class ConnectionChecks : public QObject {
    Q_OBJECT

public:
    ConnectionChecks(
        DialupService* dialup, ModemController* modem, QWidget* window, QObject* parent = nullptr);
    ~ConnectionChecks() override;

    // The allowance, once the records are open; null before.
    void setAllowance(std::function<UsageAllowance*()> allowance)
    {
        m_allowance = std::move(allowance);
    }

    // The open question, if any.
    QMessageBox* question() const { return m_question; }

private:
    void run(const std::function<void()>& proceed);
    // Asks the question of step, else goes to the next.
    void ask(int step, const std::function<void()>& proceed);

    QPointer<DialupService> m_dialup;
    QPointer<ModemController> m_modem;
    QPointer<QWidget> m_window;
    std::function<UsageAllowance*()> m_allowance;
    QPointer<QMessageBox> m_question;
    // Once per run: the user knows by then.
    bool m_demoAccepted = false;
};
