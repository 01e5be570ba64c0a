#pragma once

#include <QObject>
#include <QString>

class Messaging;
class UssdSession;
class ConnectionProfiles;
class NetworkSelection;
class SimPin;

// The modem as the host drives it: one data link that is brought up and down, and what the
// modem knows about the network it is on. Each implementation reports its state changes, its
// traffic and every failure a user can meet through the signals below; none of its calls
// blocks.
class ModemBackend : public QObject {
    Q_OBJECT

public:
    enum class State { Disconnected, Connecting, Connected, Disconnecting };
    Q_ENUM(State)

    // What went wrong, so that the host can offer the fitting remedy.
    enum class Problem {
        NoModem,
        RadioOff,
        PermissionDenied,
        MissingApn,
        DeviceFailure,
        ModemRemoved,
        ServiceLost,
        NoAnswer,
        WrongCode,
        SimBlocked,
        // Locked by a code that only a phone or the provider can give (PIN2, network lock...).
        SimLocked,
        // The network refused the modem, as a visited network does where roaming is barred.
        RegistrationDenied,
        Failed,
    };
    Q_ENUM(Problem)

    // Which code the SIM card waits for before the modem can be used.
    enum class Unlock { None, Pin, Puk };
    Q_ENUM(Unlock)

    using QObject::QObject;

    virtual State state() const = 0;
    // Start bringing the link up, or tear it down; ignored while a step is under way.
    virtual void connectLink() = 0;
    virtual void disconnectLink() = 0;

    // How often the traffic counters are read while the link is up, in milliseconds.
    virtual void setTrafficInterval(int milliseconds);

    // Bytes since the link came up.
    virtual qint64 bytesReceived() const = 0;
    virtual qint64 bytesSent() const = 0;

    // What the status bar names the modem by: the operator's name, or what stands for it.
    virtual QString displayName() const = 0;
    // 0 to 100, or -1 when unknown.
    virtual int signalPercent() const = 0;
    // Registered on another operator's network than the SIM's own, where data may cost more.
    virtual bool isRoaming() const;
    // The MCC and MNC of the SIM's issuer (not of the network it is on while roaming); empty
    // while unknown.
    virtual QString simOperatorId() const;

    // The code the SIM card waits for now; None where the backend does not know.
    virtual Unlock pendingUnlock() const;
    // Whether a connection being made can be given up, and giving it up.
    virtual bool canCancelConnecting() const;
    virtual void cancelConnecting();

    // Answers unlockRequired for a PIN; the code is passed on and never kept. A PUK goes to
    // simPin()'s unblock().
    virtual void sendPin(const QString& pin);
    // The user declined to enter a code: the connection that waited for it is abandoned.
    virtual void cancelUnlock();

    // The modem's USSD service, owned by the backend; null when it has none.
    virtual UssdSession* ussd() const;
    // What the settings page manages, owned by the backend; null where it has none.
    virtual ConnectionProfiles* profiles();
    virtual NetworkSelection* networks();
    virtual SimPin* simPin();
    // The modem's text messages, owned by the backend; null when it has none.
    virtual Messaging* messaging() const;

signals:
    void stateChanged(ModemBackend::State state);
    void trafficChanged();
    // The display name or the signal changed.
    void networkChanged();
    // text is for the user, in the current language.
    void problem(ModemBackend::Problem kind, const QString& text);
    // The SIM waits for a code; retriesLeft is -1 when unknown, afterWrongCode when the last one
    // sent was refused.
    void unlockRequired(ModemBackend::Unlock kind, int retriesLeft, bool afterWrongCode);
};
