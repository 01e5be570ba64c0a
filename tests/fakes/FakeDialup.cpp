/*
 * Writes each service call into the shared log, and IsConnected() then answers with the stored
 * flag. setConnected() leaves no entry, so test setup stays out of the log.
 */
#include "FakeDialup.h"

#include "CallLog.h"

FakeDialup::FakeDialup(CallLog& log)
    : m_log(log)
{
}

void FakeDialup::setConnected(bool connected)
{
    m_connected = connected;
}

bool FakeDialup::IsConnected()
{
    m_log.append(QStringLiteral("Dialup.IsConnected()"));
    return m_connected;
}

void FakeDialup::ConnectOrDisconnect()
{
    m_log.append(QStringLiteral("Dialup.ConnectOrDisconnect()"));
}
