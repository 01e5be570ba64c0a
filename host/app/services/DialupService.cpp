#include "DialupService.h"

const char* const DialupService::Clsid = ServiceId::DialupClsid;

bool DialupService::IsConnected()
{
    return isConnected();
}

void DialupService::ConnectOrDisconnect()
{
    switch (state()) {
    case State::Disconnected:
        if (!m_gate) {
            backend()->connectLink();
            break;
        }
        m_gate([this, asked = QPointer<ModemBackend>(backend())] {
            // The answer may come after the modem changed or another press connected.
            if (asked == backend() && state() == State::Disconnected)
                backend()->connectLink();
        });
        break;
    case State::Connected:
        disconnectLink();
        break;
    case State::Connecting:
    case State::Disconnecting:
        break;
    }
}
