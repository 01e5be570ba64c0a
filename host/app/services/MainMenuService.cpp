/*
 * Opens the help window on the first request and brings that same window forward on later ones.
 */
#include "MainMenuService.h"

#include "window/HelpWindow.h"

const char* const MainMenuService::Clsid = ServiceId::MainMenuClsid;

MainMenuService::MainMenuService(QWidget* window, QObject* parent)
    : QObject(parent)
    , m_window(window)
{
}

void MainMenuService::ShowHelp()
{
    // The QPointer turns null once the window is destroyed, so the next call builds another.
    if (!m_helpWindow)
        m_helpWindow = new HelpWindow(m_window);
    m_helpWindow->show();
    m_helpWindow->raise();
    m_helpWindow->activateWindow();
}

HelpWindow* MainMenuService::helpWindow() const
{
    return m_helpWindow;
}

void MainMenuService::retranslate()
{
    if (m_helpWindow)
        m_helpWindow->retranslate();
}
