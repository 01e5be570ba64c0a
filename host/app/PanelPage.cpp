/*
 * A plain widget that emits its new rectangle after each resize.
 */
#include "PanelPage.h"

PanelPage::PanelPage(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("panelPage"));
}

void PanelPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit resized(rect());
}
