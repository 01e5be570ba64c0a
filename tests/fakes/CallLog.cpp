/*
 * Keeps one list; calls() returns a copy that a later clear() leaves untouched.
 */
#include "CallLog.h"

void CallLog::append(const QString& call)
{
    m_calls.append(call);
}

QStringList CallLog::calls() const
{
    return m_calls;
}

void CallLog::clear()
{
    m_calls.clear();
}
