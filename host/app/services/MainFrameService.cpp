#include "MainFrameService.h"

const char* const MainFrameService::Clsid = ServiceId::MainFrameClsid;

MainFrameService::MainFrameService(QStackedWidget* stack, QWidget* panelPage, QObject* parent)
    : QObject(parent)
    , m_stack(stack)
    , m_panelPage(panelPage)
{
}

void MainFrameService::SetMainPanelShown(bool shown)
{
    if (!m_stack || !m_panelPage)
        return;
    if (shown) {
        m_stack->setCurrentWidget(m_panelPage);
        // It may have been hidden while it was the current page, which the stack does not undo.
        m_panelPage->show();
    } else if (m_stack->currentWidget() == m_panelPage) {
        m_panelPage->hide();
    }
}

bool MainFrameService::isMainPanelShown() const
{
    return m_stack && m_panelPage && m_stack->currentWidget() == m_panelPage
        && !m_panelPage->isHidden();
}
