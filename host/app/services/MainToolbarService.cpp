/*
 * Builds one toolbar action and one stacked page per catalog module and keeps the two in step. A
 * click, a shortcut or a title passed to SwitchToModule ends in showModule, which fills the page,
 * makes it current and announces it. Page changes made elsewhere reach the check marks through the
 * stack's currentChanged signal. Each entry remembers its count, so that a language change can
 * rebuild the whole action text.
 */
#include "MainToolbarService.h"

#include "window/ModulePage.h"

#include <QAction>
#include <QKeySequence>
#include <QLocale>

const char* const MainToolbarService::Clsid = ServiceId::MainToolbarClsid;

namespace {

// A module name with an ampersand would otherwise lose it to a keyboard mnemonic.
QString actionText(const QString& title, int count = 0)
{
    QString text = title;
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    // A count of 3 appends " (3)", with the digits written as the locale has them; zero or less
    // appends nothing.
    if (count > 0)
        text += QStringLiteral(" (%1)").arg(QLocale().toString(count));
    return text;
}

} // namespace

MainToolbarService::MainToolbarService(QToolBar* toolbar, QStackedWidget* stack, QObject* parent)
    : QObject(parent)
    , m_stack(stack)
{
    int number = 0;
    for (const ModuleCatalog::Module module : ModuleCatalog::modules()) {
        auto* page = new ModulePage(module, stack);
        stack->addWidget(page);
        QAction* action = toolbar->addAction(actionText(ModuleCatalog::title(module)));
        action->setObjectName(ModuleCatalog::objectName(module) + QStringLiteral("Action"));
        action->setCheckable(true);
        // Alt+1 to Alt+4, in the toolbar's order.
        action->setShortcut(QKeySequence(QStringLiteral("Alt+%1").arg(++number)));
        // triggered comes from the user's activation and not from setChecked, so updateChecks
        // cannot call back into showModule.
        connect(action, &QAction::triggered, this, [this, module] { showModule(module); });
        m_entries.push_back(Entry { module, action, page });
    }
    // Adding the pages may have set the current one before this connection exists, hence the
    // direct call that follows.
    connect(stack, &QStackedWidget::currentChanged, this, &MainToolbarService::updateChecks);
    updateChecks();
}

void MainToolbarService::SwitchToModule(const QString& title)
{
    for (const Entry& entry : m_entries) {
        // Compares the bare title, without the doubled ampersands and the count that the action's
        // text carries.
        if (ModuleCatalog::title(entry.module) == title) {
            showModule(entry.module);
            return;
        }
    }
    emit unknownModule(title);
}

void MainToolbarService::showModule(ModuleCatalog::Module module)
{
    const Entry* entry = find(module);
    if (!entry || !entry->page || !m_stack)
        return;
    // Built before it is in view, so that it does not appear empty first.
    entry->page->ensureContent();
    m_stack->setCurrentWidget(entry->page);
    // Clicking the entry of the page already in view unchecks it, and with no page change
    // currentChanged stays silent; this call checks it again.
    updateChecks();
    emit moduleShown(module);
}

ModulePage* MainToolbarService::page(ModuleCatalog::Module module) const
{
    const Entry* entry = find(module);
    return entry ? entry->page.data() : nullptr;
}

QAction* MainToolbarService::action(ModuleCatalog::Module module) const
{
    const Entry* entry = find(module);
    return entry ? entry->action.data() : nullptr;
}

void MainToolbarService::setCount(ModuleCatalog::Module module, int count)
{
    for (Entry& entry : m_entries) {
        if (entry.module != module)
            continue;
        entry.count = count;
        if (entry.action)
            entry.action->setText(actionText(ModuleCatalog::title(module), count));
    }
}

void MainToolbarService::retranslate()
{
    for (const Entry& entry : m_entries) {
        if (entry.action)
            entry.action->setText(actionText(ModuleCatalog::title(entry.module), entry.count));
        if (entry.page)
            entry.page->retranslate();
    }
}

// The pointer leads into m_entries, which grows only in the constructor, so it stays valid
// afterwards.
const MainToolbarService::Entry* MainToolbarService::find(ModuleCatalog::Module module) const
{
    for (const Entry& entry : m_entries) {
        if (entry.module == module)
            return &entry;
    }
    return nullptr;
}

// The entry of the page in view is checked, so the toolbar shows where the user is.
void MainToolbarService::updateChecks()
{
    QWidget* current = m_stack ? m_stack->currentWidget() : nullptr;
    for (const Entry& entry : m_entries) {
        // Without the test of entry.page, a destroyed page would equal a null current widget and
        // its entry would be checked.
        if (entry.action)
            entry.action->setChecked(entry.page && entry.page == current);
    }
}
