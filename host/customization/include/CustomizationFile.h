#pragma once

// The operator's customization file: where it lies below the plugin library path, and the names
// of the entries that the panel and the host read from it (docs/customizing.md).
namespace CustomizationFile {

// The panel's folder below the plugin library path, beside which the file's pictures lie too.
inline constexpr char Folder[] = DIALHARBOR_PANEL_FOLDER;
inline constexpr char RelativePath[] = DIALHARBOR_PANEL_FOLDER "/" DIALHARBOR_CUSTOMIZATION_FILE;
// As StandardConfigParse takes it: below the plugin library path, with the leading slash.
inline constexpr char Path[] = "/" DIALHARBOR_PANEL_FOLDER "/" DIALHARBOR_CUSTOMIZATION_FILE;

// <Information> entries.
inline constexpr char HomeSite[] = "ID_3GWEBSITE";
inline constexpr char OnlineSalesOffice[] = "ID_WEBONLINE";
inline constexpr char DefaultApn[] = "ID_DEFAULT_APN";
inline constexpr char BalanceCode[] = "ID_USSD_BALANCE";
inline constexpr char TopUpCode[] = "ID_USSD_TOPUP";
inline constexpr char TopUpPage[] = "ID_WEBTOPUP";
inline constexpr char TariffPage[] = "ID_WEBTARIFF";
// The operator's list of releases that "Check Now" asks; without it the system's packages bring
// new versions.
inline constexpr char ReleaseFeed[] = "ID_RELEASE_FEED";

// <Results> entries.
inline constexpr char Logo[] = "ID_LOGO";
inline constexpr char LogoTooltip[] = "ID_LOGO_TOOLTIP";

} // namespace CustomizationFile
