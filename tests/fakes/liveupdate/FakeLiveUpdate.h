#pragma once

// The exports of the counting stand-in for the update library. Tests reach the counters through
// QLibrary("LiveUpdateInterface"), which finds the instance the plugin already loaded.

#define FAKE_LIVEUPDATE_EXPORT __attribute__((visibility("default")))

extern "C" {
// The update library's own two exports; they only count.
FAKE_LIVEUPDATE_EXPORT void CheckNewVersion();
FAKE_LIVEUPDATE_EXPORT void ShowSysSettingDlg();

// Calls so far, and a reset to zero of both.
FAKE_LIVEUPDATE_EXPORT int FakeLiveUpdate_checkNewVersionCalls();
FAKE_LIVEUPDATE_EXPORT int FakeLiveUpdate_showSysSettingDlgCalls();
FAKE_LIVEUPDATE_EXPORT void FakeLiveUpdate_reset();
}
