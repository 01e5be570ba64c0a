#pragma once

#include "NetworkSelection.h"

#include <QTimer>

// Three made-up operators that a timed scan finds; registering on one takes a moment.
class SimulatedNetworks : public NetworkSelection {
    Q_OBJECT

public:
    explicit SimulatedNetworks(QObject* parent = nullptr);

    bool isAvailable() const override { return true; }
    QString operatorName() const override;
    QString operatorCode() const override { return m_current; }
    Technology technology() const override;
    int signalPercent() const override { return 80; }
    bool isAutomatic() const override { return m_automatic; }

    void scan() override;
    void cancelScan() override;
    bool isScanning() const override { return m_scanTimer.isActive(); }
    void registerOn(const QString& code) override;
    bool isRegistering() const override { return m_registerTimer.isActive(); }

    // How long a scan and a registration take, in milliseconds.
    void setStepInterval(int milliseconds);

    static QVector<Network> networks();

private:
    void finishRegistering();

    QTimer m_scanTimer;
    QTimer m_registerTimer;
    QString m_current;
    QString m_requested;
    bool m_automatic = true;
};
