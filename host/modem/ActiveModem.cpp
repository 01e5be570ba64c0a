/*
 * Puts one modem backend at a time behind a single object and passes its signals on, with a
 * built-in simulation whenever no other backend is set. follow() moves the connections from one
 * backend to the next, and onStateChanged() derives from the states whether the link came up, went
 * down or was lost. Requests go to backend(), while m_downRequested and m_lastProblem remember
 * what a later end of the link needs to know.
 */
#include "ActiveModem.h"

#include "SimulatedBackend.h"

#include <utility>

ActiveModem::ActiveModem(QObject* parent)
    : QObject(parent)
    , m_simulation(std::make_unique<SimulatedBackend>())
{
    follow(m_simulation.get());
}

ActiveModem::~ActiveModem() = default;

bool ActiveModem::isConnected() const
{
    const State current = state();
    // The link still counts as up while it is being taken down, so connectedChanged(false) waits
    // for the end.
    return current == State::Connected || current == State::Disconnecting;
}

ModemBackend* ActiveModem::backend() const
{
    return m_backend ? m_backend.data() : m_simulation.get();
}

bool ActiveModem::setBackend(ModemBackend* backend)
{
    ModemBackend* next = backend ? backend : m_simulation.get();
    if (next == this->backend())
        return true;
    // A switch needs both sides disconnected, or a link would go on without this object following
    // it.
    if (state() != State::Disconnected || next->state() != State::Disconnected)
        return false;
    follow(next);
    emit backendChanged();
    return true;
}

bool ActiveModem::usesSimulation() const
{
    return backend() == m_simulation.get();
}

void ActiveModem::toggleLink()
{
    switch (state()) {
    case State::Disconnected:
        if (!m_gate) {
            backend()->connectLink();
            break;
        }
        // The QPointer turns null if the backend is deleted meanwhile, and then it cannot equal
        // backend(), which falls back to the simulation.
        m_gate([this, asked = QPointer<ModemBackend>(backend())] {
            // The answer may come after the modem changed or another press connected.
            if (asked == backend() && state() == State::Disconnected)
                backend()->connectLink();
        });
        break;
    case State::Connected:
        disconnectLink();
        break;
    case State::Connecting:
    case State::Disconnecting:
        break;
    }
}

void ActiveModem::disconnectLink()
{
    if (state() != State::Connected)
        return;
    // Set before the backend is called, as its state may change within that call; onStateChanged()
    // would then report a loss.
    m_downRequested = true;
    emit disconnectRequested();
    backend()->disconnectLink();
}

bool ActiveModem::canCancel() const
{
    return state() == State::Connecting && backend()->canCancelConnecting();
}

void ActiveModem::cancelConnecting()
{
    if (!canCancel())
        return;
    emit disconnectRequested();
    backend()->cancelConnecting();
}

void ActiveModem::setTrafficInterval(int milliseconds)
{
    m_trafficInterval = milliseconds;
    backend()->setTrafficInterval(milliseconds);
}

qint64 ActiveModem::secondsOnline() const
{
    return isConnected() && m_online.isValid() ? m_online.elapsed() / 1000 : 0;
}

void ActiveModem::follow(ModemBackend* backend)
{
    // This also drops the destroyed() connection, so a backend replaced earlier can be deleted
    // without bringing the simulation back.
    if (m_backend)
        disconnect(m_backend, nullptr, this, nullptr);
    m_backend = backend;
    backend->setTrafficInterval(m_trafficInterval);
    connect(backend, &ModemBackend::stateChanged, this, &ActiveModem::onStateChanged);
    connect(backend, &ModemBackend::trafficChanged, this, &ActiveModem::trafficChanged);
    connect(backend, &ModemBackend::networkChanged, this, &ActiveModem::backendChanged);
    connect(backend, &ModemBackend::problem, this,
        [this](ModemBackend::Problem kind, const QString& text) {
            // Only a problem during a connection can explain its loss; one from a failed attempt
            // to connect is not kept.
            if (isConnected())
                m_lastProblem = text;
            emit problem(kind, text);
        });
    connect(backend, &ModemBackend::unlockRequired, this,
        [this](ModemBackend::Unlock kind) { emit unlockRequired(kind); });
    if (backend == m_simulation.get())
        return;
    connect(backend, &QObject::destroyed, this, [this] {
        // A backend deleted by its owner leaves the simulation in charge.
        follow(m_simulation.get());
        onStateChanged(m_simulation->state());
        emit backendChanged();
    });
}

void ActiveModem::onStateChanged(State state)
{
    if (state == State::Connected) {
        // Also after a disconnect that failed: the link is up again as before.
        m_downRequested = false;
        // Going from Connected to Disconnecting and back leaves m_wasConnected true, so the online
        // time runs on.
        if (!m_wasConnected) {
            m_online.start();
            m_lastProblem.clear();
        }
    }
    emit stateChanged(state);
    if (isConnected() != m_wasConnected) {
        m_wasConnected = isConnected();
        emit connectedChanged(m_wasConnected);
        // A requested disconnect uses up the flag and emits no linkLost(); otherwise the signal
        // carries the last problem's text, which may be empty, and clears it.
        if (!m_wasConnected && !std::exchange(m_downRequested, false))
            emit linkLost(std::exchange(m_lastProblem, QString()));
    }
}
