// The plugin's whole life, as a host lives it, many times in one process: for valgrind to find
// errors and leaks, and to show whether memory in use grows with the cycles.

#include <QAction>
#include <QApplication>
#include <QTextStream>

#include <malloc.h>
#include <valgrind/memcheck.h>
#include <valgrind/valgrind.h>

#include <cstddef>
#include <cstdio>

#include "PanelFixture.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count; GCC ships the runtime but not its interface headers.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

const int Cycles = 20;

// Qt fills a few per-process caches on the first loads and keeps them (about 20 KiB, all of it
// during the second cycle, under valgrind). One cycle's panel alone (32 widgets and layouts, the
// help menu with its actions) is far more than this, so a panel, a menu or a parser kept per
// cycle shows up after 20 cycles. Run natively, glibc's per-thread cache of freed chunks counts as
// in use: run with GLIBC_TUNABLES=glibc.malloc.tcache_count=0 then.
const long long ToleranceBytes = 64 * 1024;

// Bytes the program holds: under valgrind, what memcheck's leak search counts (reachable, lost
// or not); in the sanitizer build, the sanitizer allocator's count; else what malloc handed out.
long long bytesInUse()
{
    if (RUNNING_ON_VALGRIND) {
        unsigned long leaked = 0, dubious = 0, reachable = 0, suppressed = 0;
        VALGRIND_DO_QUICK_LEAK_CHECK;
        VALGRIND_COUNT_LEAKS(leaked, dubious, reachable, suppressed);
        return static_cast<long long>(leaked + dubious + reachable + suppressed);
    }
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<long long>(mallinfo2().uordblks);
#endif
}

const QByteArray Customization = R"(<?xml version="1.0" encoding="UTF-8"?>
<qeltdoc>
    <customize_item>
        <conditions><item name="IMSI" value="00101"/></conditions>
        <results><item name="LOGO" value="logo.png"/></results>
    </customize_item>
    <customize_Info>
        <item name="ID_3GWEBSITE" value="https://www.example.com/3g"/>
        <item name="ID_WEBONLINE" value="https://shop.example.com/"/>
    </customize_Info>
</qeltdoc>
)";

enum Notification : unsigned int { LanguageChanged = 1024, ConnectionChanged = 1536 };

// The host's side of one life, Init called twice. Returns an empty string, or what did not work.
QString runCycle()
{
    PanelOptions options;
    options.customization = Customization;
    options.show = true;
    PanelFixture panel(options);
    if (!panel.problem().isEmpty())
        return panel.problem();
    if (panel.helpActions().isEmpty())
        return QStringLiteral("no help menu");
    // A host that calls Init again gets the panel it has: nothing new to leak or to grow.
    QWidget* page = panel.mainFrameWindow();
    if (!panel.ui()->Init() || panel.mainFrameWindow() != page)
        return QStringLiteral("a second Init changed the panel");

    for (int id = 0; id < PanelFixture::ButtonNames.size(); ++id)
        panel.press(id);
    // Both notifications, the connection going up and down, in both languages.
    for (const char* language : { "de", "en" }) {
        panel.translator().setLanguage(QLatin1String(language));
        panel.notify()->Notify(LanguageChanged, 0, 0);
        panel.host().dialup().setConnected(true);
        panel.notify()->Notify(ConnectionChanged, 0, 0);
        panel.host().dialup().setConnected(false);
        panel.notify()->Notify(ConnectionChanged, 0, 0);
    }
    const QList<QAction*> actions = panel.helpActions();
    for (QAction* action : actions)
        action->trigger();

    // The clicks and actions must have reached the host, else there was nothing to check.
    if (panel.host().log().calls().isEmpty() || panel.urls().urls().size() != 2)
        return QStringLiteral("the panel did not reach the host");
    return QString();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The panel's traces are not what this program looks at.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type >= QtCriticalMsg)
            std::fprintf(stderr, "%s\n", qUtf8Printable(text));
    });
    QApplication application(argc, argv);
    QTextStream out(stdout);

    long long afterFirst = 0;
    for (int cycle = 1; cycle <= Cycles; ++cycle) {
        const QString problem = runCycle();
        if (!problem.isEmpty()) {
            out << "cycle " << cycle << ": " << problem << Qt::endl;
            return 1;
        }
        if (cycle == 1) {
            afterFirst = bytesInUse();
            out << "bytes in use after 1 cycle: " << afterFirst << Qt::endl;
        }
    }
    const long long afterAll = bytesInUse();
    out << "bytes in use after " << Cycles << " cycles: " << afterAll << " (growth "
        << afterAll - afterFirst << ", tolerance " << ToleranceBytes << ")" << Qt::endl;
    if (afterAll - afterFirst > ToleranceBytes) {
        out << "memory in use grows with the cycles" << Qt::endl;
        return 1;
    }
    return 0;
}
