#pragma once

// The update library's two exports, plain C symbols that a host resolves by name at run time.
// Both show a modal window and return when the user has closed it; both need a QApplication.

#include <QtGlobal>

extern "C" {
// Asks the operator's list of releases named by the customization file for the latest version
// and tells the user how it compares with the running one; the window answers while it asks.
Q_DECL_EXPORT void CheckNewVersion();
// Lets the user edit the settings of the automatic update check: on the host's settings page
// when it has one (a widget named "settingsContent" with a showUpdateSettings() slot), else in
// a dialog of its own.
Q_DECL_EXPORT void ShowSysSettingDlg();
}
