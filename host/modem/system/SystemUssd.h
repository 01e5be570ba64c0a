#pragma once

#include "DBusRead.h"
#include "SystemBus.h"
#include "UssdSession.h"

class SystemModem;

// USSD through ModemManager's Modem3gpp.Ussd interface of modem, which it must not outlive. The
// session is unavailable while there is no modem or the modem lacks the interface; the network's
// own messages arrive as the interface's NetworkNotification and NetworkRequest properties.
class SystemUssd : public UssdSession {
    Q_OBJECT

public:
    explicit SystemUssd(SystemModem& modem, QObject* parent = nullptr);

    State state() const override { return m_state; }
    void initiate(const QString& command) override;
    void respond(const QString& response) override;
    void cancel() override;

    // Networks may take half a minute and more to answer a code.
    static constexpr int AnswerTimeout = 90000;
    void setCallTimeouts(int milliseconds, int answerMilliseconds);

private:
    void follow(const QString& path);
    void interfacesAdded(const InterfaceMap& interfaces);
    void interfacesRemoved(const QStringList& interfaces);
    void send(const QString& method, const QString& text);
    void readProperties(const QVariantMap& properties);
    void setState(State state);
    QString errorText(const QDBusMessage& reply) const;

    SystemModem& m_modem;
    // Replies to calls made for another modem, or before a cancel, are dropped.
    SystemBus m_bus;
    bool m_hasInterface = false;
    uint m_modemState = 0;
    // A call of ours waits for the network's answer.
    bool m_waiting = false;
    State m_state = State::Unavailable;
};
