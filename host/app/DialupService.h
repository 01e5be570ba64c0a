#pragma once

#include <plugin/HostServices.h>

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// The dial-up service with a simulated modem: a connection is set up and torn down in timed
// steps and, while it is up, counts made-up traffic. The link counts as connected from the
// moment it is up until it is down again, so the panel's button changes only when a step ends.
class DialupService : public QObject, public IDialupUIService {
    Q_OBJECT
    Q_INTERFACES(IDialupUIService)

public:
    static const char* const Clsid;
    static constexpr int Code = 16401;

    enum class State { Disconnected, Connecting, Connected, Disconnecting };
    Q_ENUM(State)

    explicit DialupService(QObject* parent = nullptr);

    bool IsConnected() override;
    // Starts connecting when disconnected and disconnecting when connected; while a step is
    // under way the press is ignored, the step finishes first.
    void ConnectOrDisconnect() override;

    State state() const { return m_state; }
    bool isConnected() const;

    // How long setting up or tearing down the connection takes, in milliseconds.
    int stepInterval() const;
    void setStepInterval(int milliseconds);
    // How often the traffic counters move while connected, in milliseconds.
    int trafficInterval() const;
    void setTrafficInterval(int milliseconds);

    // Brings the connection up at once, without the set-up step.
    void connectNow();

    qint64 secondsOnline() const;
    qint64 bytesReceived() const { return m_bytesReceived; }
    qint64 bytesSent() const { return m_bytesSent; }

signals:
    void stateChanged(DialupService::State state);
    void connectedChanged(bool connected);
    void trafficChanged();

private:
    void setState(State state);
    void finishStep();
    void countTraffic();

    State m_state = State::Disconnected;
    QTimer m_stepTimer;
    QTimer m_trafficTimer;
    QElapsedTimer m_online;
    qint64 m_bytesReceived = 0;
    qint64 m_bytesSent = 0;
    qint64 m_trafficTicks = 0;
};
