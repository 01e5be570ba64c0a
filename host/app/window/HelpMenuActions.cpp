/*
 * Puts the entries of the core's help menu into a menu of the host and gives those with a known id
 * their effect. The constructor lets the builder fill m_entries, inserts the built menu's actions
 * and connects them to trigger, which emits helpRequested, opens an address from the customization
 * file or calls into the update library. m_entries holds plain pointers to the actions, so
 * m_builtMenu has to live as long as they are used.
 */
#include "HelpMenuActions.h"

#include <CustomizationFile.h>
#include <StandardConfigParse.h>

#include <plugin/HelpMenu.h>

#include <QAction>
#include <QMenu>

HelpMenuActions::HelpMenuActions(QMenu* menu, QAction* before, QObject* parent)
    : QObject(parent)
    , m_updateLibrary(QLatin1String(HelpMenu::UpdateLibrary))
{
    MENU::QBuildMenu builder(
        QLatin1String(HelpMenu::PluginName), QLatin1String(HelpMenu::FileName));
    m_builtMenu.reset(
        builder.CreateMenuBar(QLatin1String(HelpMenu::MenuName), nullptr, &m_entries));
    // Without a built menu the host's menu stays as it was, and actions() returns an empty list.
    if (!m_builtMenu)
        return;
    menu->insertActions(before, m_builtMenu->actions());
    for (const MENU::QActionInfo& entry : std::as_const(m_entries)) {
        if (!entry.action)
            continue;
        entry.action->setObjectName(QStringLiteral("helpMenu_") + entry.id);
        // An entry whose id is not in the table still appears in the menu, but gets no connection
        // here.
        for (const HelpMenu::Entry& known : HelpMenu::Entries) {
            if (entry.id == QLatin1String(known.id)) {
                const HelpMenu::Action action = known.action;
                connect(
                    entry.action, &QAction::triggered, this, [this, action] { trigger(action); });
                break;
            }
        }
    }
    if (QAction* topics = action(QStringLiteral("IDS_MENU_HELPTOPICS")))
        topics->setShortcut(QKeySequence::HelpContents);
    retranslate();
}

// Defined here, where QMenu's header makes QWidget a complete type, which unique_ptr needs to
// delete m_builtMenu.
HelpMenuActions::~HelpMenuActions() = default;

QAction* HelpMenuActions::action(const QString& id) const
{
    for (const MENU::QActionInfo& entry : m_entries) {
        if (entry.id == id)
            return entry.action;
    }
    return nullptr;
}

QList<QAction*> HelpMenuActions::actions() const
{
    return m_builtMenu ? m_builtMenu->actions() : QList<QAction*>();
}

void HelpMenuActions::retranslate()
{
    for (const MENU::QActionInfo& entry : std::as_const(m_entries)) {
        if (entry.action)
            entry.action->setText(Change::tr(entry.id, QLatin1String(HelpMenu::PluginName)));
    }
}

void HelpMenuActions::trigger(HelpMenu::Action action)
{
    switch (action) {
    case HelpMenu::Action::ShowHelp:
        emit helpRequested();
        break;
    case HelpMenu::Action::OpenHomeSite:
        openCustomizedAddress(QLatin1String(CustomizationFile::HomeSite));
        break;
    case HelpMenu::Action::OpenOnlineSalesOffice:
        openCustomizedAddress(QLatin1String(CustomizationFile::OnlineSalesOffice));
        break;
    case HelpMenu::Action::CheckNewVersion:
        callUpdateLibrary(HelpMenu::CheckNewVersionFunction);
        break;
    case HelpMenu::Action::ShowSettings:
        callUpdateLibrary(HelpMenu::ShowSettingsFunction);
        break;
    }
}

// Read afresh each time, as the pop-up does, so that a changed file counts at once.
void HelpMenuActions::openCustomizedAddress(const QString& id)
{
    const StandardConfigParse customization(QLatin1String(CustomizationFile::Path));
    CommonUtils::OpenUrl(customization.getInfoValue(id));
}

void HelpMenuActions::callUpdateLibrary(const char* function)
{
    using Function = void (*)();
    // QLibrary loads the library at the first resolve, not when it is constructed. A missing
    // library or function gives null, and the press then only logs the reason.
    if (auto call = reinterpret_cast<Function>(m_updateLibrary.resolve(function)))
        call();
    else
        qWarning("dialharbor: %s", qUtf8Printable(m_updateLibrary.errorString()));
}
