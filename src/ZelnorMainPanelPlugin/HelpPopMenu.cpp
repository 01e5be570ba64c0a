#include "HelpPopMenu.h"

#include <QAction>
#include <QLibrary>
#include <QWidget>

#include <utility>

#include <plugin/HostServices.h>

#include "CustomizationFile.h"
#include "StandardConfigParse.h"
#include "Trace.h"

namespace {

// A literal, so that the context of every action's lookup is no string built anew.
QString menuPluginName()
{
    return QStringLiteral("LanguageChangePlugin");
}
const char* const MenuFileName = "Config.xml";
const char* const MenuName = "listview";

const char* const LiveUpdateLibraryName = "LiveUpdateInterface";

struct ActionSlot {
    const char* id;
    void (HelpPopMenu::*slot)();
};

// Checked in this order; the first match wins.
const ActionSlot ActionSlots[] = {
    { "IDS_MENU_HELPTOPICS", &HelpPopMenu::GetHelp },
    { "IDS_MENU_3GHOMESITE", &HelpPopMenu::Open3GWebSite },
    { "IDS_MENU_ONLINESALESOFFICE", &HelpPopMenu::OpenWebOnline },
    { "IDS_TREE_CHECKNOW", &HelpPopMenu::CheckOnlineUpdate },
    { "IDS_MENU_ONLINEUPDATE", &HelpPopMenu::CheckOnlineUpdate },
    { "IDS_TREE_SETTINGS", &HelpPopMenu::OnlineSetting },
};

void openCustomizedUrl(const QString& id)
{
    // Read anew on every press so that an edited file takes effect without a restart.
    const StandardConfigParse parse(QLatin1String(CustomizationFile::Path));
    CommonUtils::OpenUrl(parse.getInfoValue(id));
}

} // namespace

HelpPopMenu::HelpPopMenu()
    : QObject(nullptr)
{
    initMainMenuObj();

    if (!m_pLiveUpdateLibrary) {
        m_pLiveUpdateLibrary
            = std::make_unique<QLibrary>(QString::fromLatin1(LiveUpdateLibraryName));
        TRACE_DEBUG(Trace::HelpPopMenuSource << ": HelpPopMenu: Online update load hints...");
        m_pLiveUpdateLibrary->setLoadHints(QLibrary::ResolveAllSymbolsHint);
        // The first resolve loads the library; a missing library or export leaves null.
        if (!m_pfnCheckNewVersion)
            m_pfnCheckNewVersion = m_pLiveUpdateLibrary->resolve("CheckNewVersion");
        if (!m_pfnShowSysSettingDlg)
            m_pfnShowSysSettingDlg = m_pLiveUpdateLibrary->resolve("ShowSysSettingDlg");
    }
}

HelpPopMenu::~HelpPopMenu()
{
    if (m_pPopMenu) {
        delete m_pPopMenu.data();
        m_pPopMenu = nullptr;
    }
    // Deleting the QLibrary object leaves the library itself loaded.
    m_pLiveUpdateLibrary.reset();
}

void HelpPopMenu::CreatePopMenu(QWidget* pParent)
{
    TRACE_DEBUG(Trace::HelpPopMenuSource << ": CreatePopMenu: Entered");
    {
        MENU::QBuildMenu builder(menuPluginName(), QString::fromLatin1(MenuFileName));
        m_pPopMenu
            = builder.CreateMenuBar(QString::fromLatin1(MenuName), pParent, &m_listActionInfo);
    }
    // The records point at the menu's actions: they go with it, whoever deletes it.
    if (m_pPopMenu)
        connect(m_pPopMenu, &QObject::destroyed, this, [this] { m_listActionInfo.clear(); });
    connectActions();
    TRACE_DEBUG(Trace::HelpPopMenuSource << ": CreatePopMenu: Enter ");
    translateActions();
}

void HelpPopMenu::SetLanguage()
{
    TRACE_DEBUG(Trace::HelpPopMenuSource << ": SetLanguage: Enter ");
    translateActions();
}

void HelpPopMenu::GetHelp()
{
    // The main menu may have been missing at construction; it is not looked up again.
    if (!m_pMainMenuUI) {
        TRACE_ARG_NULL(Trace::HelpPopMenuSource, "GetHelp");
        return;
    }
    m_pMainMenuUI->ShowHelp();
}

void HelpPopMenu::Open3GWebSite()
{
    openCustomizedUrl(QLatin1String(CustomizationFile::HomeSite));
}

void HelpPopMenu::OpenWebOnline()
{
    openCustomizedUrl(QLatin1String(CustomizationFile::OnlineSalesOffice));
}

void HelpPopMenu::CheckOnlineUpdate()
{
    if (!m_pfnCheckNewVersion)
        return;
    TRACE_DEBUG(Trace::Now << ": " << Trace::HelpPopMenuSource
                           << ": CheckOnlineUpdate: online calling CheckOnlineNewVersion");
    m_pfnCheckNewVersion();
}

void HelpPopMenu::OnlineSetting()
{
    if (!m_pfnShowSysSettingDlg)
        return;
    m_pfnShowSysSettingDlg();
}

void HelpPopMenu::initMainMenuObj()
{
    TRACE_DEBUG(Trace::Now << ": " << Trace::HelpPopMenuSource << ": initMainMenuObj: entered");
    if (!m_pMainMenuUI) {
        IPluginContainer* pContainer = Startup::GetPluginContainer();
        if (!pContainer) {
            TRACE_WARNING(Trace::Now << ": " << Trace::HelpPopMenuSource
                                     << ": initMainMenuObj: Startup::GetPluginContainer failed");
            return;
        }
        QObject* pObject = pContainer->GetPluginObject(
            QString::fromLatin1(ServiceId::MainMenuClsid), ServiceId::MainMenuCode);
        if (pObject)
            m_pMainMenuUI = static_cast<IMainMenuUI*>(
                pObject->qt_metacast(qobject_interface_iid<IMainMenuUI*>()));
        if (!m_pMainMenuUI) {
            TRACE_DEBUG(Trace::Now << ": " << Trace::HelpPopMenuSource
                                   << ": initMainMenuObj: MainMenuBar::GetInstance() failed");
        }
    }
    TRACE_DEBUG(Trace::Now << ": " << Trace::HelpPopMenuSource << ": initMainMenuObj: exit");
}

void HelpPopMenu::connectActions()
{
    for (const MENU::QActionInfo& info : std::as_const(m_listActionInfo)) {
        if (!info.action)
            continue;
        for (const ActionSlot& entry : ActionSlots) {
            if (info.id == QLatin1String(entry.id)) {
                connect(info.action, &QAction::triggered, this, entry.slot, Qt::AutoConnection);
                break;
            }
        }
    }
}

void HelpPopMenu::translateActions()
{
    // Every action, also those without a slot.
    for (const MENU::QActionInfo& info : std::as_const(m_listActionInfo)) {
        if (info.action)
            info.action->setText(tr(info.id));
    }
}

QString HelpPopMenu::tr(const QString& key)
{
    return Change::tr(key, menuPluginName());
}
