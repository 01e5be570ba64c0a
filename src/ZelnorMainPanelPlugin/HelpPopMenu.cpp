/*
 * Turns the host's help menu description into a working pop-up whose entries call the host, a
 * browser or the update library. Construction looks up the main menu service and the two update
 * functions once; CreatePopMenu then builds the menu and keeps a record per action, from which the
 * actions are connected by id and given their texts. SetLanguage goes over the same records again.
 * The slots use what construction found and do nothing where it is null, while the two web entries
 * read their address at each press.
 */
#include "HelpPopMenu.h"

#include <QAction>
#include <QLibrary>
#include <QWidget>

#include <utility>

#include <plugin/HelpMenu.h>
#include <plugin/HostServices.h>

#include "CustomizationFile.h"
#include "StandardConfigParse.h"
#include "Trace.h"

namespace {

// Made once, so that the context of every action's lookup is no string built anew.
QString menuPluginName()
{
    static const QString name = QLatin1String(HelpMenu::PluginName);
    return name;
}

using Slot = void (HelpPopMenu::*)();

// There is no default label, so a compiler that checks switches over enums can point out an Action
// without a case. The null at the end is reached only by a value outside the enumerators.
Slot slotOf(HelpMenu::Action action)
{
    switch (action) {
    case HelpMenu::Action::ShowHelp:
        return &HelpPopMenu::GetHelp;
    case HelpMenu::Action::OpenHomeSite:
        return &HelpPopMenu::Open3GWebSite;
    case HelpMenu::Action::OpenOnlineSalesOffice:
        return &HelpPopMenu::OpenWebOnline;
    case HelpMenu::Action::CheckNewVersion:
        return &HelpPopMenu::CheckOnlineUpdate;
    case HelpMenu::Action::ShowSettings:
        return &HelpPopMenu::OnlineSetting;
    }
    return nullptr;
}

void openCustomizedUrl(const QString& id)
{
    // Read anew on every press so that an edited file takes effect without a restart.
    const StandardConfigParse parse(QLatin1String(CustomizationFile::Path));
    // An id that was not read from the file gives a null string, which OpenUrl refuses with a
    // warning.
    CommonUtils::OpenUrl(parse.getInfoValue(id));
}

} // namespace

HelpPopMenu::HelpPopMenu()
    : QObject(nullptr)
{
    // The host must have set its plugin container by now, since this is the only look-up.
    initMainMenuObj();

    if (!m_pLiveUpdateLibrary) {
        m_pLiveUpdateLibrary = std::make_unique<QLibrary>(QLatin1String(HelpMenu::UpdateLibrary));
        TRACE_DEBUG(Trace::HelpPopMenuSource << ": HelpPopMenu: Online update load hints...");
        // Hints count only when the library is loaded, so they have to precede the first resolve.
        m_pLiveUpdateLibrary->setLoadHints(QLibrary::ResolveAllSymbolsHint);
        // The first resolve loads the library; a missing library or export leaves null.
        if (!m_pfnCheckNewVersion)
            m_pfnCheckNewVersion = m_pLiveUpdateLibrary->resolve(HelpMenu::CheckNewVersionFunction);
        if (!m_pfnShowSysSettingDlg)
            m_pfnShowSysSettingDlg = m_pLiveUpdateLibrary->resolve(HelpMenu::ShowSettingsFunction);
    }
}

HelpPopMenu::~HelpPopMenu()
{
    // The guarded pointer is null if the widget tree deleted the menu first. Deleting it in the
    // destructor body lets the destroyed handler clear m_listActionInfo while that list still
    // exists.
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
        MENU::QBuildMenu builder(menuPluginName(), QLatin1String(HelpMenu::FileName));
        m_pPopMenu
            = builder.CreateMenuBar(QLatin1String(HelpMenu::MenuName), pParent, &m_listActionInfo);
    }
    // The records point at the menu's actions: they go with it, whoever deletes it.
    if (m_pPopMenu)
        connect(m_pPopMenu, &QObject::destroyed, this, [this] { m_listActionInfo.clear(); });
    connectActions();
    TRACE_DEBUG(Trace::HelpPopMenuSource << ": CreatePopMenu: Enter ");
    // Until this runs the entries show their ids, such as IDS_MENU_HELPTOPICS, because the builder
    // sets those as texts.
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
        // The interface is a separate base of the provider object, so its address can differ from
        // the QObject's; qt_metacast returns the adjusted one. The pointer is borrowed and never
        // deleted here.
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
        // Several ids may share a slot: IDS_TREE_CHECKNOW and IDS_MENU_ONLINEUPDATE both lead to
        // CheckOnlineUpdate. An id without an entry leaves its action unconnected.
        for (const HelpMenu::Entry& entry : HelpMenu::Entries) {
            if (info.id == QLatin1String(entry.id)) {
                connect(info.action, &QAction::triggered, this, slotOf(entry.action),
                    Qt::AutoConnection);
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

// Hides QObject::tr, so that keys are looked up in the help menu's own string table; a key without
// a translation comes back unchanged.
QString HelpPopMenu::tr(const QString& key)
{
    return Change::tr(key, menuPluginName());
}
