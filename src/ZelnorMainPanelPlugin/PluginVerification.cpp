#include <QtGlobal>

// Qt 4's loader compared this text with its own build before it trusted a plugin; hosts written
// for it still ask for it, so it describes the Qt this library was built with, in Qt 4's order.

#if defined(Q_OS_LINUX)
#define ZELNOR_BUILD_PLATFORM "Linux"
#elif defined(Q_OS_WIN)
#define ZELNOR_BUILD_PLATFORM "Windows"
#elif defined(Q_OS_MACOS)
#define ZELNOR_BUILD_PLATFORM "macOS"
#else
#define ZELNOR_BUILD_PLATFORM "Unix"
#endif

// Clang also claims to be GCC, so it is asked first.
#if defined(Q_CC_CLANG)
#define ZELNOR_BUILD_COMPILER "clang"
#elif defined(Q_CC_MINGW)
#define ZELNOR_BUILD_COMPILER "mingw"
#elif defined(Q_CC_GNU)
#define ZELNOR_BUILD_COMPILER "g++"
#elif defined(Q_CC_MSVC)
#define ZELNOR_BUILD_COMPILER "msvc"
#else
#define ZELNOR_BUILD_COMPILER "unknown"
#endif

#if defined(QT_NO_DEBUG)
#define ZELNOR_BUILD_DEBUG "false"
#define ZELNOR_BUILD_TYPE "release"
#else
#define ZELNOR_BUILD_DEBUG "true"
#define ZELNOR_BUILD_TYPE "debug"
#endif

extern "C" Q_DECL_EXPORT const char* qt_plugin_query_verification_data()
{
    static const char verificationData[]
        = "pattern=QT_PLUGIN_VERIFICATION_DATA\n"
          "version=" QT_VERSION_STR "\n"
          "debug=" ZELNOR_BUILD_DEBUG "\n"
          "buildkey=" ZELNOR_BUILD_PLATFORM " " ZELNOR_BUILD_COMPILER " " ZELNOR_BUILD_TYPE
          " full-config";
    return verificationData;
}
