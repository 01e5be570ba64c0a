#include "ModemController.h"

#include "connection/ApnDialog.h"
#include "connection/ProviderChoiceDialog.h"
#include "connection/UnlockDialog.h"
#include "services/DialupService.h"
#include "services/StatusBarService.h"

#include <ProviderDatabase.h>
#include <SimulatedBackend.h>

#include <SystemBackend.h>
#include <SystemBusConnector.h>

#include <QMessageBox>

using Problem = ModemBackend::Problem;

ModemController::ModemController(
    DialupService* dialup, StatusBarService* statusBar, QWidget* window, QObject* parent)
    : QObject(parent)
    , m_dialup(dialup)
    , m_statusBar(statusBar)
    , m_window(window)
{
    connect(dialup, &DialupService::stateChanged, this, [this](ModemBackend::State state) {
        if (state == ModemBackend::State::Disconnected)
            apply();
    });
    connect(dialup->simulation(), &ModemBackend::problem, this, &ModemController::showProblem);
}

ModemController::~ModemController()
{
    // The link may be up: the service falls back to its simulation as the backend goes, and
    // must not hand it back to what is being deleted.
    if (m_dialup)
        disconnect(m_dialup, nullptr, this, nullptr);
    m_system.reset();
}

void ModemController::setChoice(ModemSettings::Choice choice)
{
    m_choice = choice;
    if (choice == ModemSettings::Choice::Simulated) {
        if (m_dialup && m_dialup->setBackend(nullptr))
            m_system.reset();
    } else if (!m_system) {
        m_system = m_bus ? std::make_unique<SystemBackend>(*m_bus) : SystemBackend::awaitingBus();
        follow(m_system.get());
        connectBusIfWanted();
    }
    apply();
    emit choiceChanged(choice);
}

void ModemController::startBus()
{
    m_busAllowed = true;
    connectBusIfWanted();
}

void ModemController::connectBusIfWanted()
{
    if (!m_busAllowed || !m_system || m_busConnector)
        return;
    m_busConnector = std::make_unique<SystemBusConnector>();
    connect(m_busConnector.get(), &SystemBusConnector::finished, this, &ModemController::useBus);
    m_busConnector->start();
}

void ModemController::useBus(const QDBusConnection& bus)
{
    m_bus = bus;
    if (!m_system)
        return;
    // The backend that waited can have done nothing: it had no modem to connect.
    const std::unique_ptr<SystemBackend> waited
        = std::exchange(m_system, std::make_unique<SystemBackend>(bus));
    follow(m_system.get());
    apply();
}

void ModemController::follow(SystemBackend* system)
{
    system->setApn(m_apn);
    connect(system, &SystemBackend::availabilityChanged, this, &ModemController::apply);
    connect(system, &ModemBackend::problem, this, &ModemController::showProblem);
    connect(system, &ModemBackend::unlockRequired, this, &ModemController::askForUnlock);
}

void ModemController::setApn(const QString& apn)
{
    m_apn = apn;
    if (m_system)
        m_system->setApn(apn);
}

void ModemController::apply()
{
    if (!m_dialup)
        return;
    m_dialup->simulation()->setStandsIn(m_choice == ModemSettings::Choice::Auto);
    if (m_dialup->state() != ModemBackend::State::Disconnected)
        return;
    switch (m_choice) {
    case ModemSettings::Choice::Simulated:
        m_dialup->setBackend(nullptr);
        m_system.reset();
        break;
    case ModemSettings::Choice::System:
        m_dialup->setBackend(m_system.get());
        break;
    case ModemSettings::Choice::Auto:
        m_dialup->setBackend(m_system && m_system->isAvailable() ? m_system.get() : nullptr);
        break;
    }
}

void ModemController::showProblem(Problem kind, const QString& text)
{
    // In Auto a missing modem is no fault: the simulation stands in for it.
    if (m_choice == ModemSettings::Choice::Auto && m_dialup && m_dialup->usesSimulation()
        && (kind == Problem::NoModem || kind == Problem::ModemRemoved
            || kind == Problem::ServiceLost)) {
        return;
    }
    if (m_statusBar)
        m_statusBar->showMessage(text);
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
    case Problem::Failed:
        // The status bar says it; the unlock dialog repeats what concerns the SIM.
        break;
    }
}

void ModemController::askForUnlock(ModemBackend::Unlock kind, int retriesLeft, bool afterWrongCode)
{
    auto* dialog = new UnlockDialog(kind, retriesLeft, afterWrongCode, m_window);
    connect(dialog, &UnlockDialog::pinEntered, this, [this](const QString& pin) {
        if (m_system)
            m_system->sendPin(pin);
    });
    connect(
        dialog, &UnlockDialog::pukEntered, this, [this](const QString& puk, const QString& pin) {
            if (m_system)
                m_system->sendPuk(puk, pin);
        });
    connect(dialog, &QDialog::rejected, this, [this] {
        if (m_system)
            m_system->cancelUnlock();
    });
    openDialog(dialog);
}

void ModemController::offerProviders()
{
    const QString operatorId = m_system ? m_system->simOperatorId() : QString();
    if (!ProviderDatabase::isOperatorId(operatorId)) {
        askForApn();
        return;
    }
    ProviderDatabase::readInBackground(ModemSettings::providerDatabase(), this,
        [this, operatorId](const ProviderDatabase& database) {
            if (!database.isValid()) {
                askForApn(database.errorString());
                return;
            }
            const QVector<ProviderChoice> choices
                = ProviderChoice::of(database.forOperator(operatorId));
            if (choices.isEmpty()) {
                askForApn(tr("The list of mobile broadband providers has no access point for "
                             "the network of your SIM card (%1).")
                              .arg(operatorId));
            } else if (choices.size() == 1) {
                useProvider(choices.constFirst());
            } else {
                auto* dialog = new ProviderChoiceDialog(choices, operatorId, m_window);
                connect(dialog, &ProviderChoiceDialog::chosen, this, &ModemController::useProvider);
                // Queued: the choice closes first, so that the APN dialog is not closed with it.
                connect(
                    dialog, &ProviderChoiceDialog::otherWanted, this, [this] { askForApn(); },
                    Qt::QueuedConnection);
                openDialog(dialog);
            }
        });
}

void ModemController::useProvider(const ProviderChoice& choice)
{
    if (m_statusBar)
        m_statusBar->showMessage(
            tr("Connecting with the access point “%1” of %2 from the list of mobile broadband "
               "providers.")
                .arg(choice.apn.apn, choice.provider));
    connectNow(choice.firstConnection());
}

void ModemController::askForApn(const QString& note)
{
    auto* dialog = new ApnDialog(m_apn, note, m_window);
    connect(dialog, &ApnDialog::apnEntered, this, [this](const QString& apn) {
        const QString problem = ModemSettings::checkApn(apn);
        if (!problem.isEmpty()) {
            if (m_statusBar)
                m_statusBar->showMessage(problem);
            return;
        }
        ModemSettings::setApn(apn);
        setApn(apn);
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

void ModemController::connectNow(const FirstConnection& first)
{
    if (m_system)
        m_system->setFirstConnection(first);
    if (m_dialup && m_dialup->state() == ModemBackend::State::Disconnected)
        m_dialup->ConnectOrDisconnect();
}

void ModemController::offerRadio()
{
    auto* box = new QMessageBox(QMessageBox::Question, tr("Mobile broadband off"),
        tr("Mobile broadband is switched off on this computer. Switch it on?"),
        QMessageBox::Yes | QMessageBox::No, m_window);
    box->setObjectName(QStringLiteral("radioDialog"));
    connect(box, &QMessageBox::finished, this, [this, box] {
        if (box->standardButton(box->clickedButton()) == QMessageBox::Yes && m_system)
            m_system->enableRadio();
    });
    openDialog(box);
}

void ModemController::inform(const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Modem"), text, QMessageBox::Ok, m_window);
    box->setObjectName(QStringLiteral("modemProblemDialog"));
    openDialog(box);
}

void ModemController::openDialog(QDialog* dialog)
{
    // One question at a time: a newer one replaces what it makes moot.
    if (m_dialog)
        m_dialog->close();
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_dialog = dialog;
    dialog->open();
}
