#pragma once

#include "ModemBackend.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class SimulatedBackend;

// The modem in use: the backend the host chose, or the simulation while it has chosen none or
// the chosen one is gone. The link counts as connected from the moment it is up until it is
// down again, so that whoever follows it changes only when a step ends.
class ActiveModem : public QObject {
    Q_OBJECT

public:
    using State = ModemBackend::State;

    explicit ActiveModem(QObject* parent = nullptr);
    ~ActiveModem() override;

    // The backend in use. Another one can be chosen only while the link is down; null goes
    // back to the simulation. Nothing given is owned.
    ModemBackend* backend() const;
    bool setBackend(ModemBackend* backend);
    SimulatedBackend* simulation() const { return m_simulation.get(); }
    bool usesSimulation() const;

    // Asked before a connection starts, with what starts it: called at once, later (after a
    // question to the user) or never. Without one the connection starts at once.
    using ConnectGate = std::function<void(const std::function<void()>& proceed)>;
    void setConnectGate(ConnectGate gate) { m_gate = std::move(gate); }
    // Starts connecting when disconnected and disconnecting when connected; while a step is
    // under way the press is ignored, the step finishes first.
    void toggleLink();
    // Takes the link down as asked for, so that its end is no lost link.
    void disconnectLink();
    // Gives up the connection being made, where the backend can.
    bool canCancel() const;
    void cancelConnecting();
    // How often the backend in use, and each one after it, reads the traffic counters.
    void setTrafficInterval(int milliseconds);

    State state() const { return backend()->state(); }
    bool isConnected() const;

    qint64 secondsOnline() const;
    qint64 bytesReceived() const { return backend()->bytesReceived(); }
    qint64 bytesSent() const { return backend()->bytesSent(); }

signals:
    void stateChanged(ModemBackend::State state);
    void connectedChanged(bool connected);
    void trafficChanged();
    // The backend in use was replaced, or what it knows about the network changed.
    void backendChanged();
    // The user, or the allowance, asked for the link to go down or the attempt to stop.
    void disconnectRequested();
    // The link went down without being asked to; reason is the backend's word for it, if any.
    void linkLost(const QString& reason);
    // The backend's problem and unlockRequired, from whichever backend is in use.
    void problem(ModemBackend::Problem kind, const QString& text);
    void unlockRequired(ModemBackend::Unlock kind);

private:
    void follow(ModemBackend* backend);
    void onStateChanged(State state);

    std::unique_ptr<SimulatedBackend> m_simulation;
    QPointer<ModemBackend> m_backend;
    ConnectGate m_gate;
    bool m_wasConnected = false;
    bool m_downRequested = false;
    int m_trafficInterval = 1000;
    // What the backend last said went wrong while the link was up.
    QString m_lastProblem;
    QElapsedTimer m_online;
};
