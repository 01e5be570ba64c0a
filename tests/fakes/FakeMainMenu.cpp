/*
 * Logs a help request and opens nothing.
 */
#include "FakeMainMenu.h"

#include "CallLog.h"

FakeMainMenu::FakeMainMenu(CallLog& log)
    : m_log(log)
{
}

void FakeMainMenu::ShowHelp()
{
    m_log.append(QStringLiteral("MainMenu.ShowHelp()"));
}
