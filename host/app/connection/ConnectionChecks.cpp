/*
 * Stands as a gate before the dialup service connects, and puts up to three questions or notes in
 * the way. ask() is a chain: a step with nothing to say calls the next at once, while a step with
 * a question opens a box and returns, and the box's finished handler goes on with the next step.
 * proceed is called only past the last step; a refusal simply drops it.
 */
#include "ConnectionChecks.h"

#include "connection/ModemController.h"
#include "services/DialupService.h"

#include <QDate>

#include <QMessageBox>
#include <QPushButton>

namespace {

// The order of asking, as each step goes on to step + 1. A new step belongs before Done and needs
// its own case in ask().
enum Step { Demo, Allowance, Roaming, Done };

} // namespace

ConnectionChecks::ConnectionChecks(
    DialupService* dialup, ModemController* modem, QWidget* window, QObject* parent)
    : QObject(parent)
    , m_dialup(dialup)
    , m_modem(modem)
    , m_window(window)
{
    // The gate captures this, so the destructor has to take it out of a service that lives on.
    dialup->setConnectGate([this](const std::function<void()>& proceed) { run(proceed); });
}

ConnectionChecks::~ConnectionChecks()
{
    if (m_dialup)
        m_dialup->setConnectGate({});
}

void ConnectionChecks::run(const std::function<void()>& proceed)
{
    // A second press while a question is open brings it back rather than asking again.
    if (m_question) {
        m_question->raise();
        m_question->activateWindow();
        return;
    }
    ask(Demo, proceed);
}

void ConnectionChecks::ask(int step, const std::function<void()>& proceed)
{
    QString title;
    QString text;
    QString yes;
    std::function<void()> accepted;
    switch (step) {
    case Demo:
        // Asked only while the modem is chosen automatically and the simulation has stepped in.
        // Once accepted, it is not asked again during this object's life.
        if (m_demoAccepted || !m_dialup || !m_dialup->usesSimulation() || !m_modem
            || m_modem->choice() != ModemSettings::Choice::Auto)
            return ask(step + 1, proceed);
        title = tr("No modem found");
        text = tr("No modem was found. Plug in the modem and wait until the system has set it "
                  "up, or try the demo modem: it only pretends to connect, and no data goes "
                  "through it.");
        yes = tr("Use the &demo modem");
        accepted = [this] { m_demoAccepted = true; };
        break;
    case Allowance: {
        // Fetched anew at each connect, and may be null; without an allowance there is no problem
        // to report.
        UsageAllowance* allowance = m_allowance ? m_allowance() : nullptr;
        const QString problem
            = allowance ? allowance->connectProblem(QDate::currentDate()) : QString();
        if (problem.isEmpty())
            return ask(step + 1, proceed);
        // Nothing to choose here: the connection would drop within seconds.
        auto* box = new QMessageBox(
            QMessageBox::Warning, tr("Data allowance used up"), problem, QMessageBox::Ok, m_window);
        box->setObjectName(QStringLiteral("connectQuestion"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        m_question = box;
        box->open();
        // proceed is not kept, so this attempt ends here.
        return;
    }
    case Roaming:
        if (!m_dialup || !m_dialup->backend()->isRoaming())
            return ask(step + 1, proceed);
        title = tr("Roaming");
        text = tr("The modem is on another operator's network than your SIM card's own. Data "
                  "may cost much more there; your operator's tariff says how much.");
        yes = tr("Connect &anyway");
        accepted = [] {};
        break;
    default:
        // Reached with Done: no step is left to object.
        proceed();
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Question, title, text, QMessageBox::Cancel, m_window);
    box->setObjectName(QStringLiteral("connectQuestion"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* go = box->addButton(yes, QMessageBox::AcceptRole);
    box->setDefaultButton(go);
    // open() returns at once, so the handler keeps its own copies of proceed and accepted. Cancel
    // or closing the box leaves another button than go as the clicked one, and the attempt ends
    // there.
    connect(box, &QMessageBox::finished, this, [this, box, go, step, proceed, accepted] {
        if (box->clickedButton() != go)
            return;
        accepted();
        ask(step + 1, proceed);
    });
    m_question = box;
    box->open();
}
