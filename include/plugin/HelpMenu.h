#pragma once

// The help menu's contract between the panel and its host: the menu description the host ships,
// the string table its entries are translated from, what each entry does, and the update
// library that two of them call.
namespace HelpMenu {

// The folder below the plugin library path that holds the description, and the string table
// (translation context) of its entries.
inline constexpr char PluginName[] = "LanguageChangePlugin";
inline constexpr char FileName[] = "Config.xml";
// The menu of the description that the help menu is built from.
inline constexpr char MenuName[] = "listview";

enum class Action { ShowHelp, OpenHomeSite, OpenOnlineSalesOffice, CheckNewVersion, ShowSettings };

struct Entry {
    const char* id;
    Action action;
};
// What the entry of each id does; an entry of another id does nothing.
inline constexpr Entry Entries[] = {
    { "IDS_MENU_HELPTOPICS", Action::ShowHelp },
    { "IDS_MENU_3GHOMESITE", Action::OpenHomeSite },
    { "IDS_MENU_ONLINESALESOFFICE", Action::OpenOnlineSalesOffice },
    { "IDS_TREE_CHECKNOW", Action::CheckNewVersion },
    { "IDS_MENU_ONLINEUPDATE", Action::CheckNewVersion },
    { "IDS_TREE_SETTINGS", Action::ShowSettings },
};

// The update library, loaded by this name, and its two entry points, each a void function
// without arguments.
inline constexpr char UpdateLibrary[] = "LiveUpdateInterface";
inline constexpr char CheckNewVersionFunction[] = "CheckNewVersion";
inline constexpr char ShowSettingsFunction[] = "ShowSysSettingDlg";

} // namespace HelpMenu
