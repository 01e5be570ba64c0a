#include "DialupService.h"

const char* const DialupService::Clsid = "92804312-432E-401F-96BB-1C20D852815D";

DialupService::DialupService(QObject* parent)
    : QObject(parent)
{
    m_stepTimer.setSingleShot(true);
    m_stepTimer.setInterval(1000);
    connect(&m_stepTimer, &QTimer::timeout, this, &DialupService::finishStep);
    m_trafficTimer.setInterval(1000);
    connect(&m_trafficTimer, &QTimer::timeout, this, &DialupService::countTraffic);
}

bool DialupService::IsConnected()
{
    return isConnected();
}

bool DialupService::isConnected() const
{
    return m_state == State::Connected || m_state == State::Disconnecting;
}

void DialupService::ConnectOrDisconnect()
{
    switch (m_state) {
    case State::Disconnected:
        setState(State::Connecting);
        m_stepTimer.start();
        break;
    case State::Connected:
        setState(State::Disconnecting);
        m_stepTimer.start();
        break;
    case State::Connecting:
    case State::Disconnecting:
        break;
    }
}

int DialupService::stepInterval() const
{
    return m_stepTimer.interval();
}

void DialupService::setStepInterval(int milliseconds)
{
    m_stepTimer.setInterval(qMax(0, milliseconds));
}

int DialupService::trafficInterval() const
{
    return m_trafficTimer.interval();
}

void DialupService::setTrafficInterval(int milliseconds)
{
    m_trafficTimer.setInterval(qMax(1, milliseconds));
}

void DialupService::connectNow()
{
    if (m_state == State::Connected)
        return;
    m_stepTimer.stop();
    m_state = State::Connecting;
    finishStep();
}

qint64 DialupService::secondsOnline() const
{
    return isConnected() ? m_online.elapsed() / 1000 : 0;
}

void DialupService::setState(State state)
{
    if (state == m_state)
        return;
    const bool wasConnected = isConnected();
    m_state = state;
    emit stateChanged(state);
    if (isConnected() != wasConnected)
        emit connectedChanged(isConnected());
}

void DialupService::finishStep()
{
    if (m_state == State::Connecting) {
        m_bytesReceived = 0;
        m_bytesSent = 0;
        m_trafficTicks = 0;
        m_online.start();
        m_trafficTimer.start();
        setState(State::Connected);
        emit trafficChanged();
    } else if (m_state == State::Disconnecting) {
        m_trafficTimer.stop();
        setState(State::Disconnected);
    }
}

void DialupService::countTraffic()
{
    // A steady download with some variation, and a tenth of it going up: enough to make the
    // counters in the status bar look alive.
    ++m_trafficTicks;
    m_bytesReceived += 24000 + (m_trafficTicks * 7919) % 16000;
    m_bytesSent += 2400 + (m_trafficTicks * 104729) % 1600;
    emit trafficChanged();
}
