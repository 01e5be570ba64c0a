/*
 * Looks the counting functions up by name at each call and turns a missing symbol into -1 or
 * false, which keeps "not loaded" apart from "not called".
 */
#include "UpdateLibraryCounters.h"

#include <QLibrary>

namespace {

QFunctionPointer resolve(const char* symbol)
{
    // Destroying a QLibrary does not unload the library, so the returned pointer stays usable
    // after this local is gone.
    QLibrary library(QStringLiteral("LiveUpdateInterface"));
    return library.resolve(symbol);
}

int counter(const char* symbol)
{
    const auto count = reinterpret_cast<int (*)()>(resolve(symbol));
    return count ? count() : -1;
}

} // namespace

int UpdateLibraryCounters::checkNewVersionCalls()
{
    return counter("FakeLiveUpdate_checkNewVersionCalls");
}

int UpdateLibraryCounters::showSysSettingDlgCalls()
{
    return counter("FakeLiveUpdate_showSysSettingDlgCalls");
}

bool UpdateLibraryCounters::reset()
{
    const QFunctionPointer reset = resolve("FakeLiveUpdate_reset");
    if (reset)
        reset();
    return reset != nullptr;
}
