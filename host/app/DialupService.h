#pragma once

#include <ModemBackend.h>
#include <SimulatedBackend.h>

#include <plugin/HostServices.h>

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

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

    bool IsConnected() override;
    // Starts connecting when disconnected and disconnecting when connected; while a step is
    // under way the press is ignored, the step finishes first.
    void ConnectOrDisconnect() override;
    // Takes the link down as asked for, so that its end is no lost link.
    void disconnectLink();
    // Gives up the connection being made, where the backend can.
    bool canCancel() const;
    void cancelConnecting();

    // The backend in use. Another one can be chosen only while the link is down; null goes
    // back to the simulation. The service does not own what it is given.
    ModemBackend* backend() const;
    bool setBackend(ModemBackend* backend);
    SimulatedBackend* simulation() { return &m_simulation; }
    bool usesSimulation() const { return backend() == &m_simulation; }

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

    SimulatedBackend m_simulation;
    QPointer<ModemBackend> m_backend;
    bool m_wasConnected = false;
    bool m_downRequested = false;
    int m_trafficInterval = 1000;
    // What the backend last said went wrong while the link was up.
    QString m_lastProblem;
    QElapsedTimer m_online;
};
