/*
 * Passes the panel's calls on to one modem backend at a time and sends that backend's signals on
 * as its own. follow() moves the connections from one backend to the next, and backend() falls
 * back to the built-in simulation when the followed one is gone. onStateChanged() derives the
 * online time and the connected signal from the backend's states.
 */
#include "DialupService.h"

const char* const DialupService::Clsid = ServiceId::DialupClsid;

DialupService::DialupService(QObject* parent)
    : QObject(parent)
{
    follow(&m_simulation);
}

bool DialupService::IsConnected()
{
    return isConnected();
}

bool DialupService::isConnected() const
{
    const State current = state();
    return current == State::Connected || current == State::Disconnecting;
}

void DialupService::ConnectOrDisconnect()
{
    switch (state()) {
    case State::Disconnected:
        if (!m_gate) {
            backend()->connectLink();
            break;
        }
        // The backend is remembered as a QPointer: if it is deleted before the answer, this turns
        // null and cannot equal backend(), which is never null.
        m_gate([this, asked = QPointer<ModemBackend>(backend())] {
            // The answer may come after the modem changed or another press connected.
            if (asked == backend() && state() == State::Disconnected)
                backend()->connectLink();
        });
        break;
    case State::Connected:
        backend()->disconnectLink();
        break;
    case State::Connecting:
    case State::Disconnecting:
        break;
    }
}

void DialupService::cancelConnecting()
{
    if (state() == State::Connecting)
        backend()->cancelConnecting();
}

ModemBackend* DialupService::backend() const
{
    return m_backend ? m_backend.data() : const_cast<SimulatedBackend*>(&m_simulation);
}

bool DialupService::setBackend(ModemBackend* backend)
{
    ModemBackend* next = backend ? backend : &m_simulation;
    if (next == this->backend())
        return true;
    // Both links must be down; otherwise nothing changes and the caller gets false. Null was
    // already turned into the simulation, and choosing the backend in use succeeds in any state,
    // without a signal.
    if (state() != State::Disconnected || next->state() != State::Disconnected)
        return false;
    follow(next);
    emit backendChanged();
    return true;
}

qint64 DialupService::secondsOnline() const
{
    // Whole seconds, rounded down: 61900 ms give 61. The count runs on while disconnecting, as the
    // link still counts as connected.
    return isConnected() && m_online.isValid() ? m_online.elapsed() / 1000 : 0;
}

void DialupService::follow(ModemBackend* backend)
{
    if (m_backend)
        disconnect(m_backend, nullptr, this, nullptr);
    m_backend = backend;
    connect(backend, &ModemBackend::stateChanged, this, &DialupService::onStateChanged);
    connect(backend, &ModemBackend::trafficChanged, this, &DialupService::trafficChanged);
    connect(backend, &ModemBackend::networkChanged, this, &DialupService::backendChanged);
    if (backend == &m_simulation)
        return;
    connect(backend, &QObject::destroyed, this, [this] {
        // A backend deleted by its owner leaves the simulation in charge.
        follow(&m_simulation);
        // The simulation did not change state itself, so listeners are told its state here, and
        // connectedChanged follows if the lost backend's link was up.
        onStateChanged(m_simulation.state());
        emit backendChanged();
    });
}

void DialupService::onStateChanged(State state)
{
    // Started before the signals, so that a listener reading secondsOnline() gets the new
    // connection's time.
    if (state == State::Connected && !m_wasConnected)
        m_online.start();
    emit stateChanged(state);
    // From Connected to Disconnecting isConnected() stays true and nothing is emitted here; at
    // Disconnected it turns false and connectedChanged(false) goes out once.
    if (isConnected() != m_wasConnected) {
        m_wasConnected = isConnected();
        emit connectedChanged(m_wasConnected);
    }
}
