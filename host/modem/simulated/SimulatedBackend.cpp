#include "SimulatedBackend.h"

#include "SimulatedNetworks.h"
#include "SimulatedProfiles.h"
#include "SimulatedSimPin.h"

SimulatedBackend::SimulatedBackend(QObject* parent)
    : ModemBackend(parent)
{
    m_stepTimer.setSingleShot(true);
    m_stepTimer.setInterval(1000);
    connect(&m_stepTimer, &QTimer::timeout, this, &SimulatedBackend::finishStep);
    m_trafficTimer.setInterval(1000);
    connect(&m_trafficTimer, &QTimer::timeout, this, &SimulatedBackend::countTraffic);
}

SimulatedBackend::~SimulatedBackend() = default;

ConnectionProfiles* SimulatedBackend::profiles()
{
    if (!m_profiles)
        m_profiles = std::make_unique<SimulatedProfiles>();
    return m_profiles.get();
}

NetworkSelection* SimulatedBackend::networks()
{
    if (!m_networks) {
        m_networks = std::make_unique<SimulatedNetworks>();
        m_networks->setStepInterval(m_stepTimer.interval());
    }
    return m_networks.get();
}

SimPin* SimulatedBackend::simPin()
{
    if (!m_simPin) {
        m_simPin = std::make_unique<SimulatedSimPin>();
        connect(m_simPin.get(), &SimPin::changed, this, &SimulatedBackend::followSimLock);
    }
    return m_simPin.get();
}

void SimulatedBackend::connectLink()
{
    if (m_state != State::Disconnected)
        return;
    if (m_simPin && m_simPin->isBlocked()) {
        emit problem(Problem::SimBlocked, SimPin::blockedText());
        return;
    }
    setState(State::Connecting);
    m_stepTimer.start();
}

void SimulatedBackend::disconnectLink()
{
    if (m_state != State::Connected)
        return;
    setState(State::Disconnecting);
    m_stepTimer.start();
}

void SimulatedBackend::cancelConnecting()
{
    if (m_state != State::Connecting)
        return;
    m_stepTimer.stop();
    setState(State::Disconnected);
}

void SimulatedBackend::dropLink(const QString& reason)
{
    if (m_state != State::Connected)
        return;
    m_trafficTimer.stop();
    emit problem(Problem::ServiceLost, reason);
    setState(State::Disconnected);
}

QString SimulatedBackend::displayName() const
{
    return m_standsIn ? tr("Demo modem (no modem found)") : tr("Demo modem");
}

void SimulatedBackend::setRoaming(bool roaming)
{
    if (roaming == m_roaming)
        return;
    m_roaming = roaming;
    emit networkChanged();
}

void SimulatedBackend::setStandsIn(bool standsIn)
{
    if (standsIn == m_standsIn)
        return;
    m_standsIn = standsIn;
    emit networkChanged();
}

int SimulatedBackend::signalPercent() const
{
    return 80;
}

UssdSession* SimulatedBackend::ussd() const
{
    return const_cast<SimulatedUssd*>(&m_ussd);
}

Messaging* SimulatedBackend::messaging() const
{
    return const_cast<SimulatedMessaging*>(&m_messaging);
}

int SimulatedBackend::stepInterval() const
{
    return m_stepTimer.interval();
}

void SimulatedBackend::setStepInterval(int milliseconds)
{
    m_stepTimer.setInterval(qMax(0, milliseconds));
    if (m_networks)
        m_networks->setStepInterval(m_stepTimer.interval());
}

int SimulatedBackend::trafficInterval() const
{
    return m_trafficTimer.interval();
}

void SimulatedBackend::setTrafficInterval(int milliseconds)
{
    m_trafficTimer.setInterval(qMax(1, milliseconds));
}

void SimulatedBackend::connectNow()
{
    if (m_state == State::Connected)
        return;
    m_stepTimer.stop();
    m_state = State::Connecting;
    finishStep();
}

void SimulatedBackend::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void SimulatedBackend::finishStep()
{
    if (m_state == State::Connecting) {
        m_bytesReceived = 0;
        m_bytesSent = 0;
        m_trafficTicks = 0;
        m_trafficTimer.start();
        setState(State::Connected);
        emit trafficChanged();
    } else if (m_state == State::Disconnecting) {
        m_trafficTimer.stop();
        setState(State::Disconnected);
    }
}

void SimulatedBackend::countTraffic()
{
    // A steady download with some variation, and a tenth of it going up: enough to make the
    // counters in the status bar look alive.
    ++m_trafficTicks;
    m_bytesReceived += 24000 + (m_trafficTicks * 7919) % 16000;
    m_bytesSent += 2400 + (m_trafficTicks * 104729) % 1600;
    emit trafficChanged();
}

void SimulatedBackend::followSimLock()
{
    const bool blocked = m_simPin->isBlocked();
    m_ussd.setLocked(blocked);
    m_messaging.setLocked(blocked);
}
