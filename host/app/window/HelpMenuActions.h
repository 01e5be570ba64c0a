#pragma once

#include <plugin/Core.h>
#include <plugin/HelpMenu.h>

#include <QLibrary>
#include <QList>
#include <QObject>

#include <memory>

class QAction;
class QMenu;
class QWidget;

// The help pop-up's entries in the host's Help menu too, so that they can be reached from the
// keyboard. The core's menu builder makes them from the same menu description as the pop-up's,
// so the two cannot drift apart; each entry does what the pop-up's entry of its id does.
class HelpMenuActions : public QObject {
    Q_OBJECT

public:
    // Puts the entries into menu in front of before (at the end when before is null).
    HelpMenuActions(QMenu* menu, QAction* before, QObject* parent = nullptr);
    ~HelpMenuActions() override;

    // The entry of a menu id, null when the description has none.
    QAction* action(const QString& id) const;
    QList<QAction*> actions() const;

    void retranslate();

signals:
    void helpRequested();

private:
    void trigger(HelpMenu::Action action);
    static void openCustomizedAddress(const QString& id);
    void callUpdateLibrary(const char* function);

    // Owns the entries' actions; never shown itself.
    std::unique_ptr<QWidget> m_builtMenu;
    QList<MENU::QActionInfo> m_entries;
    QLibrary m_updateLibrary;
};
