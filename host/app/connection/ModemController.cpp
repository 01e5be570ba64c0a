/*
 * Keeps the user's choice of modem and the backend under the dial-up service in step. Changes of
 * either side end in apply(), which swaps the backend only in state Disconnected and runs again
 * when that state comes, so a choice made while the link is up waits. The system backend first
 * exists without a bus; once the connector delivers one, useBus() puts a new backend in its place.
 */
#include "ModemController.h"

#include "services/DialupService.h"

#include <SimulatedBackend.h>
#include <SystemBackend.h>
#include <SystemBusConnector.h>

ModemController::ModemController(DialupService* dialup, QObject* parent)
    : QObject(parent)
    , m_dialup(dialup)
{
    connect(dialup, &DialupService::stateChanged, this, [this](ModemBackend::State state) {
        if (state == ModemBackend::State::Disconnected)
            apply();
    });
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
        // The service must let go of the backend before it is deleted. If it does not, the backend
        // lives on until apply() drops it with the link down.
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
    // Called from both sides, since either startBus() or the choice of the system's modem may come
    // first; the connector is made once and kept.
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
    // The replaced backend lives until this function returns, so that apply() can move the service
    // to the new one first.
    follow(m_system.get());
    apply();
    // A backend that settled in its constructor did so before follow() connected the signal, so it
    // is reported here.
    if (m_system->isSettled())
        emit systemSettled();
}

void ModemController::follow(SystemBackend* system)
{
    system->setApn(m_apn);
    connect(system, &SystemBackend::availabilityChanged, this, &ModemController::apply);
    connect(system, &SystemBackend::settled, this, &ModemController::systemSettled);
    emit systemBackendChanged(system);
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
    // Set ahead of the state check, so that it follows the choice even while the link is up.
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
