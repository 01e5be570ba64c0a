#pragma once

#include <ModemBackend.h>
#include <SimulatedBackend.h>

#include <plugin/HostServices.h>

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <functional>

// The dial-up service the panel drives, on top of whichever modem backend is in use: its own
// simulation unless the host hands it another. The link counts as connected from the moment it
// is up until it is down again, so the panel's button changes only when a step ends.
class DialupService : public QObject, public IDialupUIService {
    Q_OBJECT
    Q_INTERFACES(IDialupUIService)

public:
    static const char* const Clsid;
    static constexpr int Code = ServiceId::DialupCode;

    using State = ModemBackend::State;

    explicit DialupService(QObject* parent = nullptr);

    // Asked before a connection starts, with what starts it: called at once, later (after a
    // question to the user) or never. Without one the connection starts at once.
    using ConnectGate = std::function<void(const std::function<void()>& proceed)>;
    void setConnectGate(ConnectGate gate) { m_gate = std::move(gate); }

    bool IsConnected() override;
    // Starts connecting when disconnected and disconnecting when connected; while a step is
    // under way the press is ignored, the step finishes first.
    void ConnectOrDisconnect() override;
    // Gives up a connection under way.
    void cancelConnecting();

    // The backend in use. Another one can be chosen only while the link is down; null goes
    // back to the simulation. The service does not own what it is given.
    ModemBackend* backend() const;
    bool setBackend(ModemBackend* backend);
    SimulatedBackend* simulation() { return &m_simulation; }
    bool usesSimulation() const { return backend() == &m_simulation; }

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

private:
    void follow(ModemBackend* backend);
    void onStateChanged(State state);

    SimulatedBackend m_simulation;
    ConnectGate m_gate;
    QPointer<ModemBackend> m_backend;
    bool m_wasConnected = false;
    QElapsedTimer m_online;
};
