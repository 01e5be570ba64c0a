/*
 * Keeps one plain counter for each of the two update functions, shared by all callers in the
 * process until the reset; there is no locking, so calls must not overlap between threads.
 */
#include "FakeLiveUpdate.h"

namespace {
int checkNewVersionCalls = 0;
int showSysSettingDlgCalls = 0;
} // namespace

void CheckNewVersion()
{
    ++checkNewVersionCalls;
}

void ShowSysSettingDlg()
{
    ++showSysSettingDlgCalls;
}

int FakeLiveUpdate_checkNewVersionCalls()
{
    return checkNewVersionCalls;
}

int FakeLiveUpdate_showSysSettingDlgCalls()
{
    return showSysSettingDlgCalls;
}

void FakeLiveUpdate_reset()
{
    checkNewVersionCalls = 0;
    showSysSettingDlgCalls = 0;
}
