/*
 * Turns signals of the modem backends into status bar messages and dialogs, and carries the
 * answers back. showProblem() sorts a problem by kind; a missing APN leads through
 * offerProviders() to a provider's access point or to askForApn(), and both end in connectNow().
 * Each dialog goes through openDialog(), which keeps one open at a time. The system backend can be
 * replaced or dropped while a dialog is open, so it is fetched through system() at each use and
 * not stored.
 */
#include "ModemDialogs.h"

#include "connection/ApnDialog.h"
#include "connection/ModemController.h"
#include "connection/ProviderChoiceDialog.h"
#include "connection/UnlockDialog.h"
#include "services/DialupService.h"
#include "services/StatusBarService.h"

#include <ProviderDatabase.h>
#include <SimulatedBackend.h>
#include <SystemBackend.h>

#include <QMessageBox>

using Problem = ModemBackend::Problem;

ModemDialogs::ModemDialogs(ModemController* controller, DialupService* dialup,
    StatusBarService* statusBar, QWidget* window, QObject* parent)
    : QObject(parent)
    , m_controller(controller)
    , m_dialup(dialup)
    , m_statusBar(statusBar)
    , m_window(window)
{
    connect(controller, &ModemController::systemBackendChanged, this, &ModemDialogs::follow);
    connect(dialup->simulation(), &ModemBackend::problem, this, &ModemDialogs::showProblem);
    // The controller may have made its backend before this object was listening, and that signal
    // does not come again.
    if (SystemBackend* modem = system())
        follow(modem);
}

void ModemDialogs::choose(ModemSettings::Choice choice)
{
    // A failed save is reported, but the choice still takes effect for this run.
    if (!ModemSettings::setChoice(choice))
        m_statusBar->showMessage(tr("The choice of modem could not be saved."));
    m_controller->setChoice(choice);
}

void ModemDialogs::follow(SystemBackend* system)
{
    // The same backend may arrive from the constructor and again by signal; without
    // UniqueConnection each of its problems would then be shown twice. Qt can compare member
    // functions but not lambdas, so the receivers must stay member functions.
    connect(system, &ModemBackend::problem, this, &ModemDialogs::showProblem, Qt::UniqueConnection);
    connect(system, &ModemBackend::unlockRequired, this, &ModemDialogs::askForUnlock,
        Qt::UniqueConnection);
}

SystemBackend* ModemDialogs::system() const
{
    return m_controller ? m_controller->systemBackend() : nullptr;
}

// Filters first, then reports, then offers help. With Auto chosen and the simulation in use,
// ModemRemoved returns without a word; with System chosen, the same problem goes to the status bar
// and opens a message box.
void ModemDialogs::showProblem(Problem kind, const QString& text)
{
    // In Auto a missing modem is no fault: the simulation stands in for it.
    if (m_controller && m_controller->choice() == ModemSettings::Choice::Auto && m_dialup
        && m_dialup->usesSimulation()
        && (kind == Problem::NoModem || kind == Problem::ModemRemoved
            || kind == Problem::ServiceLost)) {
        return;
    }
    if (m_statusBar)
        m_statusBar->showMessage(text);
    // There is no default case, so that a compiler can warn when a new kind of problem is not
    // handled here.
    switch (kind) {
    case Problem::RadioOff:
        offerRadio();
        break;
    case Problem::MissingApn:
        offerProviders();
        break;
    case Problem::NoModem:
    case Problem::PermissionDenied:
    case Problem::ModemRemoved:
    case Problem::ServiceLost:
    case Problem::SimLocked:
        inform(text);
        break;
    case Problem::SimBlocked:
        // The system's modem asks for the PUK at once; the simulation's card is unblocked on
        // the SIM PIN tab.
        if (m_dialup && m_dialup->usesSimulation())
            inform(text);
        break;
    case Problem::DeviceFailure:
    case Problem::NoAnswer:
    case Problem::WrongCode:
    case Problem::RegistrationDenied:
    case Problem::Failed:
        // The status bar says it; the unlock dialog repeats what concerns the SIM.
        break;
    }
}

void ModemDialogs::askForUnlock(ModemBackend::Unlock kind, int retriesLeft, bool afterWrongCode)
{
    // The handlers ask for the backend when the answer comes, as it may have changed since the
    // dialog opened; an answer that finds no backend is dropped. Cancelling is passed on too, so
    // that the backend learns that no code will come.
    auto* dialog = new UnlockDialog(kind, retriesLeft, afterWrongCode, m_window);
    connect(dialog, &UnlockDialog::pinEntered, this, [this](const QString& pin) {
        if (SystemBackend* modem = system())
            modem->sendPin(pin);
    });
    connect(
        dialog, &UnlockDialog::pukEntered, this, [this](const QString& puk, const QString& pin) {
            if (SystemBackend* modem = system())
                modem->simPin()->unblock(puk, pin);
        });
    connect(dialog, &QDialog::rejected, this, [this] {
        if (SystemBackend* modem = system())
            modem->cancelUnlock();
    });
    openDialog(dialog);
}

void ModemDialogs::offerProviders()
{
    // The operator's id is looked up in the provider list. Without a well-formed one, as when
    // there is no system backend, there is nothing to look up and the APN is asked for directly.
    SystemBackend* modem = system();
    const QString operatorId = modem ? modem->simOperatorId() : QString();
    if (!ProviderDatabase::isOperatorId(operatorId)) {
        askForApn();
        return;
    }
    // The id is copied into the callback, which runs when the list has been read and does not need
    // the backend of now. With this object as the context, the result is tied to its lifetime.
    ProviderDatabase::readInBackground(ModemSettings::providerDatabase(), this,
        [this, operatorId](const ProviderDatabase& database) {
            if (!database.isValid()) {
                askForApn(database.errorString());
                return;
            }
            const QVector<ProviderChoice> choices
                = ProviderChoice::of(database.forOperator(operatorId));
            // No choice asks for the APN and names the operator, a single one connects without a
            // question, and two or more are put to the user.
            if (choices.isEmpty()) {
                askForApn(tr("The list of mobile broadband providers has no access point for "
                             "the network of your SIM card (%1).")
                              .arg(operatorId));
            } else if (choices.size() == 1) {
                useProvider(choices.constFirst());
            } else {
                auto* dialog = new ProviderChoiceDialog(choices, operatorId, m_window);
                connect(dialog, &ProviderChoiceDialog::chosen, this, &ModemDialogs::useProvider);
                // Queued: the choice closes first, so that the APN dialog is not closed with it.
                connect(
                    dialog, &ProviderChoiceDialog::otherWanted, this, [this] { askForApn(); },
                    Qt::QueuedConnection);
                openDialog(dialog);
            }
        });
}

void ModemDialogs::useProvider(const ProviderChoice& choice)
{
    if (m_statusBar)
        m_statusBar->showMessage(
            tr("Connecting with the access point “%1” of %2 from the list of mobile broadband "
               "providers.")
                .arg(choice.apn.apn, choice.provider));
    // Nothing is stored in ModemSettings here, unlike with an APN entered by hand: the access
    // point travels in the FirstConnection alone.
    connectNow(choice.firstConnection());
}

void ModemDialogs::askForApn(const QString& note)
{
    auto* dialog = new ApnDialog(m_controller ? m_controller->apn() : QString(), note, m_window);
    connect(dialog, &ApnDialog::apnEntered, this, [this](const QString& apn) {
        // An APN that fails the check ends here: it is neither stored nor used, and the status bar
        // says why.
        const QString problem = ModemSettings::checkApn(apn);
        if (!problem.isEmpty()) {
            if (m_statusBar)
                m_statusBar->showMessage(problem);
            return;
        }
        // Stored in the settings and also given to the controller, which hands it to the present
        // backend and to each later one in follow().
        ModemSettings::setApn(apn);
        if (m_controller)
            m_controller->setApn(apn);
        FirstConnection first;
        first.apn = apn;
        connectNow(first);
    });
    connect(dialog, &ApnDialog::autoConfigChosen, this, [this] {
        FirstConnection first;
        first.autoConfig = true;
        connectNow(first);
    });
    openDialog(dialog);
}

void ModemDialogs::connectNow(const FirstConnection& first)
{
    // The backend must have the details before dialling starts. Without a system backend they are
    // dropped, and the service dials with what it has.
    if (SystemBackend* modem = system())
        modem->setFirstConnection(first);
    // The call serves both directions, so it is made only while the link is down; otherwise it
    // could end a connection.
    if (m_dialup && m_dialup->state() == ModemBackend::State::Disconnected)
        m_dialup->ConnectOrDisconnect();
}

void ModemDialogs::offerRadio()
{
    auto* box = new QMessageBox(QMessageBox::Question, tr("Mobile Broadband Off"),
        tr("Mobile broadband is switched off on this computer. Switch it on?"),
        QMessageBox::Yes | QMessageBox::No, m_window);
    box->setObjectName(QStringLiteral("radioDialog"));
    connect(box, &QMessageBox::finished, this, [this, box] {
        SystemBackend* modem = system();
        // A box closed without a button yields no standard button, which counts as No. The backend
        // is checked as well, since it may have gone while the question was open.
        if (box->standardButton(box->clickedButton()) == QMessageBox::Yes && modem)
            modem->enableRadio();
    });
    openDialog(box);
}

void ModemDialogs::inform(const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Modem"), text, QMessageBox::Ok, m_window);
    box->setObjectName(QStringLiteral("modemProblemDialog"));
    // ModemManager's and NetworkManager's words, shown as they are.
    box->setTextFormat(Qt::PlainText);
    openDialog(box);
}

void ModemDialogs::openDialog(QDialog* dialog)
{
    // One question at a time: a newer one replaces what it makes moot.
    if (m_dialog)
        m_dialog->close();
    // The dialog deletes itself when it closes, and m_dialog, being a QPointer, then becomes null.
    // open() returns at once, so callers must connect their handlers before they come here.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_dialog = dialog;
    dialog->open();
}
