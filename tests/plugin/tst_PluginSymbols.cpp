// The plugin inside a host that exports every symbol of its own, as hosts that offer their own
// functions to plugins do: a host function whose name the plugin also uses must not take the
// place of the plugin's.

#include <QtTest>

#include <plugin/PluginInterfaces.h>

#include "FakeHost.h"
#include "LoadedPlugin.h"
#include "TraceCapture.h"

namespace {
int g_hostTraceCalls = 0;
}

// The host's own trace switch, of the same name as the plugin's and answering otherwise.
namespace Trace {
bool enabled(QtMsgType);
bool enabled(QtMsgType)
{
    ++g_hostTraceCalls;
    return false;
}
} // namespace Trace

class tst_PluginSymbols : public QObject {
    Q_OBJECT

private slots:
    void pluginKeepsItsOwnFunctions();
};

void tst_PluginSymbols::pluginKeepsItsOwnFunctions()
{
    FakeHost host;
    TraceCapture capture;
    LoadedPlugin plugin;
    QVERIFY2(plugin.ui(), qPrintable(plugin.errorString()));
    plugin.ui()->GetVersion();

    QVERIFY(capture.texts().contains(QStringLiteral(
        "..\\..\\src\\ZelnorMainPanelPlugin\\ZelnorMainPanelPlugin: GetVersion called")));
    QCOMPARE(g_hostTraceCalls, 0);
}

QTEST_MAIN(tst_PluginSymbols)
#include "tst_PluginSymbols.moc"
