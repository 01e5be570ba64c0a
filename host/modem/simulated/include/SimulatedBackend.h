#pragma once

#include "ModemBackend.h"
#include "SimulatedMessaging.h"
#include "SimulatedUssd.h"

#include <QTimer>

#include <memory>

class SimulatedNetworks;
class SimulatedProfiles;
class SimulatedSimPin;

// A modem that is not there: the link is set up and torn down in timed steps and, while it is
// up, counts made-up traffic. Used wherever the system has no modem, for screenshots and tests.
class SimulatedBackend : public ModemBackend {
    Q_OBJECT

public:
    explicit SimulatedBackend(QObject* parent = nullptr);
    ~SimulatedBackend() override;

    State state() const override { return m_state; }
    void connectLink() override;
    void disconnectLink() override;
    bool canCancelConnecting() const override { return true; }
    void cancelConnecting() override;
    qint64 bytesReceived() const override { return m_bytesReceived; }
    qint64 bytesSent() const override { return m_bytesSent; }
    QString displayName() const override;
    // Whether the simulation stands in for a modem that was not found, rather than being
    // chosen: its name says so.
    bool standsIn() const { return m_standsIn; }
    void setStandsIn(bool standsIn);
    int signalPercent() const override;
    bool isRoaming() const override { return m_roaming; }
    // Puts the made-up modem on a network abroad, or home again.
    void setRoaming(bool roaming);
    // The test network's MCC and MNC, which no provider list names.
    QString simOperatorId() const override { return QStringLiteral("00101"); }
    UssdSession* ussd() const override;
    SimulatedUssd* simulatedUssd() { return &m_ussd; }
    // Made on first use: the profiles are read from the settings only when asked for.
    ConnectionProfiles* profiles() override;
    NetworkSelection* networks() override;
    SimPin* simPin() override;
    Messaging* messaging() const override;
    SimulatedMessaging* simulatedMessaging() { return &m_messaging; }

    // How long setting up or tearing down the link takes, in milliseconds.
    int stepInterval() const;
    void setStepInterval(int milliseconds);
    // How often the traffic counters move while connected, in milliseconds.
    int trafficInterval() const;
    void setTrafficInterval(int milliseconds) override;

    // Brings the link up at once, without the set-up step.
    void connectNow();
    // The link goes down as if the network had ended it, for reason.
    void dropLink(const QString& reason);

private:
    void setState(State state);
    void finishStep();
    void countTraffic();
    // A blocked card leaves the modem without a connection, messages or codes to the network.
    void followSimLock();

    State m_state = State::Disconnected;
    bool m_standsIn = false;
    bool m_roaming = false;
    QTimer m_stepTimer;
    QTimer m_trafficTimer;
    qint64 m_bytesReceived = 0;
    qint64 m_bytesSent = 0;
    qint64 m_trafficTicks = 0;
    SimulatedUssd m_ussd;
    std::unique_ptr<SimulatedProfiles> m_profiles;
    std::unique_ptr<SimulatedNetworks> m_networks;
    std::unique_ptr<SimulatedSimPin> m_simPin;
    SimulatedMessaging m_messaging;
};
