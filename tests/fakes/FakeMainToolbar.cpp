/*
 * Logs the title as it comes, without quotes, so an empty one leaves empty parentheses.
 */
#include "FakeMainToolbar.h"

#include "CallLog.h"

FakeMainToolbar::FakeMainToolbar(CallLog& log)
    : m_log(log)
{
}

void FakeMainToolbar::SwitchToModule(const QString& title)
{
    m_log.append(QStringLiteral("MainToolbar.SwitchToModule(%1)").arg(title));
}
