#pragma once

#include <QAccessibleWidget>

class QMenu;

// The help entry as assistive technology sees it: its own children, and the help pop-up while
// that is open. Qt leaves pop-ups out of every widget's children and out of the application's
// windows, so a screen reader would find the open menu nowhere in the tree.
class HelpEntryAccessible : public QAccessibleWidget {
public:
    explicit HelpEntryAccessible(QWidget* pHelpEntry);

    // Answers for the widget named "ZelnorMainPanelPlugin_WidgetHelp" only. install() and
    // remove() put it among Qt's factories and take it out again; it must be out before the
    // library is unloaded.
    static QAccessibleInterface* factory(const QString& className, QObject* pObject);
    static void install();
    static void remove();

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* pChild) const override;

private:
    QMenu* openPopUp() const;
};
