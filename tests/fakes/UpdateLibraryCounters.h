#pragma once

// What the counting stand-in for the update library has counted, read through the instance the
// plugin loaded by the same bare name. Every count is -1 while no stand-in is loaded.
class UpdateLibraryCounters {
public:
    static int checkNewVersionCalls();
    static int showSysSettingDlgCalls();
    // Sets both counts back to zero; false when no stand-in is on the library path.
    static bool reset();
};
