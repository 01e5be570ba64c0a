#include "ModemBackend.h"

void ModemBackend::sendPin(const QString&) { }

void ModemBackend::cancelUnlock() { }

UssdSession* ModemBackend::ussd() const
{
    return nullptr;
}

ConnectionProfiles* ModemBackend::profiles()
{
    return nullptr;
}

NetworkSelection* ModemBackend::networks()
{
    return nullptr;
}

SimPin* ModemBackend::simPin()
{
    return nullptr;
}

Messaging* ModemBackend::messaging() const
{
    return nullptr;
}

QString ModemBackend::simOperatorId() const
{
    return QString();
}
