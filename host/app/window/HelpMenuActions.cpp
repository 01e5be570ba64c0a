#include "HelpMenuActions.h"

#include <CustomizationFile.h>
#include <StandardConfigParse.h>

#include <QAction>
#include <QMenu>

namespace {

const char* const MenuContext = "LanguageChangePlugin";

} // namespace

HelpMenuActions::HelpMenuActions(QMenu* menu, QAction* before, QObject* parent)
    : QObject(parent)
    , m_updateLibrary(QStringLiteral("LiveUpdateInterface"))
{
    MENU::QBuildMenu builder(QLatin1String(MenuContext), QStringLiteral("Config.xml"));
    m_builtMenu.reset(builder.CreateMenuBar(QStringLiteral("listview"), nullptr, &m_entries));
    if (!m_builtMenu)
        return;
    menu->insertActions(before, m_builtMenu->actions());
    for (const MENU::QActionInfo& entry : std::as_const(m_entries)) {
        if (!entry.action)
            continue;
        entry.action->setObjectName(QStringLiteral("helpMenu_") + entry.id);
        const QString id = entry.id;
        connect(entry.action, &QAction::triggered, this, [this, id] { trigger(id); });
    }
    if (QAction* topics = action(QStringLiteral("IDS_MENU_HELPTOPICS")))
        topics->setShortcut(QKeySequence::HelpContents);
    retranslate();
}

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
            entry.action->setText(Change::tr(entry.id, QLatin1String(MenuContext)));
    }
}

void HelpMenuActions::trigger(const QString& id)
{
    if (id == QLatin1String("IDS_MENU_HELPTOPICS"))
        emit helpRequested();
    else if (id == QLatin1String("IDS_MENU_3GHOMESITE"))
        openCustomizedAddress(QLatin1String(CustomizationFile::HomeSite));
    else if (id == QLatin1String("IDS_MENU_ONLINESALESOFFICE"))
        openCustomizedAddress(QLatin1String(CustomizationFile::OnlineSalesOffice));
    else if (id == QLatin1String("IDS_TREE_CHECKNOW")
        || id == QLatin1String("IDS_MENU_ONLINEUPDATE"))
        callUpdateLibrary("CheckNewVersion");
    else if (id == QLatin1String("IDS_TREE_SETTINGS"))
        callUpdateLibrary("ShowSysSettingDlg");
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
    if (auto call = reinterpret_cast<Function>(m_updateLibrary.resolve(function)))
        call();
    else
        qWarning("dialharbor: %s", qUtf8Printable(m_updateLibrary.errorString()));
}
