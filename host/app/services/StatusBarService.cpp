/*
 * Shows or hides the status bar, announcing real changes only, and puts timed messages on it.
 */
#include "StatusBarService.h"

const char* const StatusBarService::Clsid = ServiceId::StatusBarClsid;

StatusBarService::StatusBarService(QStatusBar* statusBar, QObject* parent)
    : QObject(parent)
    , m_statusBar(statusBar)
{
}

void StatusBarService::SetStatusBarShown(bool shown)
{
    if (!m_statusBar || shown == isStatusBarShown())
        return;
    m_statusBar->setVisible(shown);
    emit statusBarShownChanged(shown);
}

bool StatusBarService::isStatusBarShown() const
{
    // isHidden looks at the bar's own state, so hiding the main window does not count as hiding
    // the bar.
    return m_statusBar && !m_statusBar->isHidden();
}

void StatusBarService::clearMessage()
{
    if (m_statusBar)
        m_statusBar->clearMessage();
}

void StatusBarService::showMessage(const QString& message)
{
    if (!m_statusBar)
        return;
    // A note nobody can see would be as good as none.
    SetStatusBarShown(true);
    // The time is in milliseconds, so the message goes after 8 seconds.
    m_statusBar->showMessage(message, 8000);
}
