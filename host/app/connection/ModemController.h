#pragma once

#include "process/ModemSettings.h"

#include <ModemBackend.h>

#include <QDBusConnection>
#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class DialupService;
class SystemBackend;
class SystemBusConnector;

// Puts the chosen modem under the dial-up service. In Auto it moves to the system's modem when
// one turns up and back to the simulation when it goes, but never while the link is up.
// ModemDialogs speaks for the modem it chose.
class ModemController : public QObject {
    Q_OBJECT

public:
    explicit ModemController(DialupService* dialup, QObject* parent = nullptr);
    ~ModemController() override;

    ModemSettings::Choice choice() const { return m_choice; }
    QString apn() const { return m_apn; }
    // Takes effect at once while the link is down, else once it is.
    void setChoice(ModemSettings::Choice choice);
    void setApn(const QString& apn);
    // Lets the system's modem connect to the system bus, away from the window's thread. Until
    // then it has no modem.
    void startBus();

    // Null while the simulation is chosen; replaced once the system bus is connected.
    SystemBackend* systemBackend() const { return m_system.get(); }

signals:
    void choiceChanged(ModemSettings::Choice choice);
    // A system backend was made, or replaced by one on the connected bus.
    void systemBackendChanged(SystemBackend* system);
    // The system's modem on the connected bus has had its first answers, with or without a
    // modem, or found that there is no bus.
    void systemSettled();

private:
    void apply();
    void connectBusIfWanted();
    void useBus(const QDBusConnection& bus);
    void follow(SystemBackend* system);

    QPointer<DialupService> m_dialup;
    ModemSettings::Choice m_choice = ModemSettings::Choice::Auto;
    QString m_apn;
    // Connects once, when the bus may be used and the system's modem is wanted.
    std::unique_ptr<SystemBusConnector> m_busConnector;
    bool m_busAllowed = false;
    // Once connected; not connected at all when there is no system bus.
    std::optional<QDBusConnection> m_bus;
    std::unique_ptr<SystemBackend> m_system;
};
