/*
 * Adds the open help pop-up to the accessible tree as one more child after the help entry's own.
 * Qt asks the installed factory for an interface, and childCount(), child() and indexOfChild()
 * then all go by openPopUp(), so that their answers agree while the menu opens and closes.
 */
#include "HelpEntryAccessible.h"

#include <QMenu>

namespace {

bool g_bInstalled = false;

} // namespace

HelpEntryAccessible::HelpEntryAccessible(QWidget* pHelpEntry)
    : QAccessibleWidget(pHelpEntry, QAccessible::Client)
{
}

QAccessibleInterface* HelpEntryAccessible::factory(const QString&, QObject* pObject)
{
    // Null lets Qt go on to its other factories for the object.
    if (!pObject || !pObject->isWidgetType()
        || pObject->objectName() != QLatin1String("ZelnorMainPanelPlugin_WidgetHelp"))
        return nullptr;
    return new HelpEntryAccessible(static_cast<QWidget*>(pObject));
}

void HelpEntryAccessible::install()
{
    // The flag makes repeated calls harmless and lets remove() act only after an install().
    if (g_bInstalled)
        return;
    QAccessible::installFactory(&HelpEntryAccessible::factory);
    g_bInstalled = true;
}

void HelpEntryAccessible::remove()
{
    if (!g_bInstalled)
        return;
    QAccessible::removeFactory(&HelpEntryAccessible::factory);
    g_bInstalled = false;
}

int HelpEntryAccessible::childCount() const
{
    return QAccessibleWidget::childCount() + (openPopUp() ? 1 : 0);
}

QAccessibleInterface* HelpEntryAccessible::child(int index) const
{
    const int ownChildren = QAccessibleWidget::childCount();
    if (index < ownChildren)
        return QAccessibleWidget::child(index);
    QMenu* pPopUp = openPopUp();
    // With two own children the pop-up has index 2, the same that indexOfChild() gives for it;
    // with the menu closed that index gives null.
    return index == ownChildren && pPopUp ? QAccessible::queryAccessibleInterface(pPopUp) : nullptr;
}

int HelpEntryAccessible::indexOfChild(const QAccessibleInterface* pChild) const
{
    QMenu* pPopUp = openPopUp();
    if (pChild && pPopUp && pChild->object() == pPopUp)
        return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(pChild);
}

QMenu* HelpEntryAccessible::openPopUp() const
{
    // Looked up at each call, so no pointer to a deleted menu is kept.
    auto* pPopUp = widget()->findChild<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
    return pPopUp && pPopUp->isVisible() ? pPopUp : nullptr;
}
