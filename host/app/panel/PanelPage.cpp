#include "PanelPage.h"

PanelPage::PanelPage(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("panelPage"));
    // Around a panel narrower than the page, the page shows the panel's background.
    setAttribute(Qt::WA_StyledBackground);
}

void PanelPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit resized(rect());
}
