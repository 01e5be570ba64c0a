#include "ActiveModem.h"

#include "SimulatedBackend.h"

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

qint64 ActiveModem::secondsOnline() const
{
    return isConnected() && m_online.isValid() ? m_online.elapsed() / 1000 : 0;
}

void ActiveModem::follow(ModemBackend* backend)
{
    if (m_backend)
        disconnect(m_backend, nullptr, this, nullptr);
    m_backend = backend;
    connect(backend, &ModemBackend::stateChanged, this, &ActiveModem::onStateChanged);
    connect(backend, &ModemBackend::trafficChanged, this, &ActiveModem::trafficChanged);
    connect(backend, &ModemBackend::networkChanged, this, &ActiveModem::backendChanged);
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
    if (state == State::Connected && !m_wasConnected)
        m_online.start();
    emit stateChanged(state);
    if (isConnected() != m_wasConnected) {
        m_wasConnected = isConnected();
        emit connectedChanged(m_wasConnected);
    }
}
