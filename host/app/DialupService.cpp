#include "DialupService.h"

#include <utility>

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
        backend()->connectLink();
        break;
    case State::Connected:
        disconnectLink();
        break;
    case State::Connecting:
    case State::Disconnecting:
        break;
    }
}

void DialupService::disconnectLink()
{
    if (state() != State::Connected)
        return;
    m_downRequested = true;
    emit disconnectRequested();
    backend()->disconnectLink();
}

bool DialupService::canCancel() const
{
    return state() == State::Connecting && backend()->canCancelConnecting();
}

void DialupService::cancelConnecting()
{
    if (!canCancel())
        return;
    emit disconnectRequested();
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
    if (state() != State::Disconnected || next->state() != State::Disconnected)
        return false;
    follow(next);
    emit backendChanged();
    return true;
}

void DialupService::setTrafficInterval(int milliseconds)
{
    m_trafficInterval = milliseconds;
    backend()->setTrafficInterval(milliseconds);
}

qint64 DialupService::secondsOnline() const
{
    return isConnected() && m_online.isValid() ? m_online.elapsed() / 1000 : 0;
}

void DialupService::follow(ModemBackend* backend)
{
    if (m_backend)
        disconnect(m_backend, nullptr, this, nullptr);
    m_backend = backend;
    backend->setTrafficInterval(m_trafficInterval);
    connect(backend, &ModemBackend::stateChanged, this, &DialupService::onStateChanged);
    connect(backend, &ModemBackend::trafficChanged, this, &DialupService::trafficChanged);
    connect(backend, &ModemBackend::networkChanged, this, &DialupService::backendChanged);
    connect(backend, &ModemBackend::problem, this,
        [this](ModemBackend::Problem kind, const QString& text) {
            if (isConnected())
                m_lastProblem = text;
            emit problem(kind, text);
        });
    connect(backend, &ModemBackend::unlockRequired, this,
        [this](ModemBackend::Unlock kind) { emit unlockRequired(kind); });
    if (backend == &m_simulation)
        return;
    connect(backend, &QObject::destroyed, this, [this] {
        // A backend deleted by its owner leaves the simulation in charge.
        follow(&m_simulation);
        onStateChanged(m_simulation.state());
        emit backendChanged();
    });
}

void DialupService::onStateChanged(State state)
{
    if (state == State::Connected) {
        // Also after a disconnect that failed: the link is up again as before.
        m_downRequested = false;
        if (!m_wasConnected) {
            m_online.start();
            m_lastProblem.clear();
        }
    }
    emit stateChanged(state);
    if (isConnected() != m_wasConnected) {
        m_wasConnected = isConnected();
        emit connectedChanged(m_wasConnected);
        if (!m_wasConnected && !std::exchange(m_downRequested, false))
            emit linkLost(std::exchange(m_lastProblem, QString()));
    }
}
