/*
 * Turns each request into a log entry with the flag as a word, such as
 * MainFrame.SetMainPanelShown(false).
 */
#include "FakeMainFrame.h"

#include "CallLog.h"

FakeMainFrame::FakeMainFrame(CallLog& log)
    : m_log(log)
{
}

void FakeMainFrame::SetMainPanelShown(bool shown)
{
    m_log.append(QStringLiteral("MainFrame.SetMainPanelShown(%1)")
                     .arg(shown ? QStringLiteral("true") : QStringLiteral("false")));
}
