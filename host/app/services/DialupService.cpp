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
        backend()->connectLink();
        break;
    case State::Connected:
        disconnectLink();
        break;
    case State::Connecting:
    case State::Disconnecting:
        break;
    }
}
