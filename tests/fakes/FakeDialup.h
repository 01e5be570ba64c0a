/*
 * Plays the dial-up service with an answer that the test chooses, false until set. The log is held
 * by reference and must outlive this object.
 */
#pragma once

#include <QObject>

#include <plugin/HostServices.h>

class CallLog;

class FakeDialup : public QObject, public IDialupUIService {
    Q_OBJECT
    Q_INTERFACES(IDialupUIService)
public:
    explicit FakeDialup(CallLog& log);

    // The answer of IsConnected; ConnectOrDisconnect leaves it alone.
    void setConnected(bool connected);

    bool IsConnected() override;
    void ConnectOrDisconnect() override;

private:
    CallLog& m_log;
    bool m_connected = false;
};
