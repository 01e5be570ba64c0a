/*
 * Shows or hides the status bar and puts notes in it for eight seconds, bringing a hidden bar back
 * first.
 */
#include "StatusBarService.h"

const char* const StatusBarService::Clsid = "881EA87E-882C-4f22-961C-466E0686F707";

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
    // isHidden() asks about the bar alone; isVisible() would also be false while its window is not
    // shown.
    return m_statusBar && !m_statusBar->isHidden();
}

void StatusBarService::showMessage(const QString& message)
{
    if (!m_statusBar)
        return;
    // A note nobody can see would be as good as none.
    SetStatusBarShown(true);
    m_statusBar->showMessage(message, 8000);
}
