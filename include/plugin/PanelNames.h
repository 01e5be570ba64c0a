#pragma once

// What hosts rely on of the main panel besides its interfaces: the object names of the widgets
// that a host places, sizes and styles, and the codes it passes to INotify::Notify.

namespace PanelObjectName {
// The panel's top-level widget, which the host places in its window.
inline constexpr char MainFrameWindow[] = "ZelnorMainPanelPlugin_MainFrameWindow";
// The operator logo: the plugin only shows or hides it, the host gives it a picture.
inline constexpr char LabelLogo[] = "ZelnorMainPanelPlugin_LabelZelnorLogo";
// Shared by the caption labels inside all six module buttons.
inline constexpr char ModuleButtonLabel[] = "ZelnorMainPanelPlugin_ModuleButton_Label";

// The module buttons, by button id from 0 to 5.
inline constexpr char DailupButton[] = "ZelnorMainPanelPlugin_DailupButton";
inline constexpr char SMSButton[] = "ZelnorMainPanelPlugin_SMSButton";
inline constexpr char PBButton[] = "ZelnorMainPanelPlugin_PBButton";
inline constexpr char ChargeButton[] = "ZelnorMainPanelPlugin_ChargeButton";
inline constexpr char SettingButton[] = "ZelnorMainPanelPlugin_SettingButton";
inline constexpr char HelpButton[] = "ZelnorMainPanelPlugin_HelpButton";

// The empty widgets before the module buttons, in the same order.
inline constexpr char DailupButtonSpace[] = "ZelnorMainPanelPlugin_WidgetDailupButtonSpace";
inline constexpr char SMSButtonSpace[] = "ZelnorMainPanelPlugin_WidgetSMSButtonSpace";
inline constexpr char PBButtonSpace[] = "ZelnorMainPanelPlugin_WidgetPBButtonSpace";
inline constexpr char ChargeButtonSpace[] = "ZelnorMainPanelPlugin_WidgetChargeButtonSpace";
inline constexpr char SettingButtonSpace[] = "ZelnorMainPanelPlugin_WidgetSettingButtonSpace";
inline constexpr char HelpButtonSpace[] = "ZelnorMainPanelPlugin_WidgetHelpButtonSpace";
} // namespace PanelObjectName

// The string tables (translation contexts) of the panel's captions, named after the plugins whose
// texts they hold; the help menu's is HelpMenu::PluginName.
namespace StringTableName {
inline constexpr char Panel[] = "ZelnorMainPanelPlugin";
inline constexpr char Sms[] = "SMSUIPlugin";
inline constexpr char Phonebook[] = "AddrBookUIPlugin";
inline constexpr char Charge[] = "WebKitPlugin";
inline constexpr char Settings[] = "SettingUIPlugin";
} // namespace StringTableName

namespace NotifyCode {
// The host's language changed: the panel retranslates its captions and its help menu.
inline constexpr unsigned int LanguageChanged = 1024;
// The dial-up service's connection state changed: the panel relabels the connect button.
inline constexpr unsigned int ConnectionChanged = 1536;
} // namespace NotifyCode
