#pragma once

#include "panel/ModuleCatalog.h"

#include <plugin/HostServices.h>

#include <QObject>
#include <QPointer>
#include <QStackedWidget>
#include <QToolBar>

#include <vector>

class ModulePage;
class QAction;

// The main toolbar service: one entry per module on the toolbar and one page per module in the
// main view. A module is found by its title in the current language, as the panel's captions
// are; a title that names no module is reported, not ignored.
class MainToolbarService : public QObject, public IMainToolbar {
    Q_OBJECT
    Q_INTERFACES(IMainToolbar)

public:
    static const char* const Clsid;
    static constexpr int Code = ServiceId::MainToolbarCode;

    // Adds the entries to toolbar and the pages to stack, which own them.
    MainToolbarService(QToolBar* toolbar, QStackedWidget* stack, QObject* parent = nullptr);

    void SwitchToModule(const QString& title) override;

    void showModule(ModuleCatalog::Module module);
    ModulePage* page(ModuleCatalog::Module module) const;
    QAction* action(ModuleCatalog::Module module) const;

    // Shows count after the module's name, as the SMS entry does its unread messages; 0 shows
    // none.
    void setCount(ModuleCatalog::Module module, int count);

    void retranslate();

signals:
    void moduleShown(ModuleCatalog::Module module);
    void unknownModule(const QString& title);

private:
    struct Entry {
        ModuleCatalog::Module module;
        QPointer<QAction> action;
        QPointer<ModulePage> page;
        int count = 0;
    };

    const Entry* find(ModuleCatalog::Module module) const;
    void updateChecks();

    QPointer<QStackedWidget> m_stack;
    std::vector<Entry> m_entries;
};
