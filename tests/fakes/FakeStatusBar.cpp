/*
 * Logs the flag as true or false, the spelling that expected entries must match.
 */
#include "FakeStatusBar.h"

#include "CallLog.h"

FakeStatusBar::FakeStatusBar(CallLog& log)
    : m_log(log)
{
}

void FakeStatusBar::SetStatusBarShown(bool shown)
{
    m_log.append(QStringLiteral("StatusBar.SetStatusBarShown(%1)")
                     .arg(shown ? QStringLiteral("true") : QStringLiteral("false")));
}
