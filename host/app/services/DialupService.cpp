/*
 * Answers the plugin's connection calls by passing them on to ActiveModem.
 */
#include "DialupService.h"

const char* const DialupService::Clsid = ServiceId::DialupClsid;

bool DialupService::IsConnected()
{
    return isConnected();
}

void DialupService::ConnectOrDisconnect()
{
    toggleLink();
}
