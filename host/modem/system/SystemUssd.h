#pragma once

#include "UssdSession.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

#include <functional>

class SystemBackend;

// USSD through ModemManager's Modem3gpp.Ussd interface of the modem that the system backend
// follows. The session is unavailable while there is no modem or the modem lacks the
// interface; the network's own messages arrive as the interface's NetworkNotification and
// NetworkRequest properties.
class SystemUssd : public UssdSession {
    Q_OBJECT

public:
    explicit SystemUssd(SystemBackend& backend, QObject* parent = nullptr);

    State state() const override { return m_state; }
    void initiate(const QString& command) override;
    void respond(const QString& response) override;
    void cancel() override;

    // Networks may take half a minute and more to answer a code.
    static constexpr int AnswerTimeout = 90000;
    void setCallTimeouts(int milliseconds, int answerMilliseconds);

private slots:
    void onPropertiesChanged(const QDBusMessage& message);
    void onInterfacesAdded(const QDBusMessage& message);
    void onInterfacesRemoved(const QDBusMessage& message);

private:
    void setModem(const QString& path);
    void send(const QString& method, const QString& text);
    void readProperties(const QVariantMap& properties);
    void call(
        const QDBusMessage& message, int timeout, std::function<void(const QDBusMessage&)> done);
    void setState(State state);
    QString errorText(const QDBusMessage& reply) const;

    QDBusConnection m_bus;
    QString m_modemPath;
    bool m_hasInterface = false;
    uint m_modemState = 0;
    // A call of ours waits for the network's answer.
    bool m_waiting = false;
    State m_state = State::Unavailable;
    int m_timeout;
    int m_answerTimeout = AnswerTimeout;
    // Replies to calls made for another modem, or before a cancel, are dropped.
    quint64 m_generation = 0;
};
