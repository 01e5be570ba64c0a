#include "ModemBackend.h"

ModemBackend::Unlock ModemBackend::pendingUnlock() const
{
    return Unlock::None;
}

bool ModemBackend::canCancelConnecting() const
{
    return false;
}

void ModemBackend::cancelConnecting() { }

void ModemBackend::setTrafficInterval(int) { }

void ModemBackend::sendPin(const QString&) { }

void ModemBackend::cancelUnlock() { }

bool ModemBackend::isRoaming() const
{
    return false;
}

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
