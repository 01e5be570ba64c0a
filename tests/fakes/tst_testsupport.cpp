/*
 * Checks the fake host, the message capture, the test translator and the plugin loader against
 * each other's real counterparts in the core and Qt. Each test builds its own fakes as locals, and
 * scopes end them at a chosen point so that the state afterwards can be checked. A host that
 * outlived its test would break the check that no container is registered at the start.
 */
#include <QPointer>
#include <QTest>

#include <plugin/Core.h>
#include <plugin/PluginInterfaces.h>

#include "FakeHost.h"
#include "LoadedPlugin.h"
#include "TestTranslator.h"
#include "TraceCapture.h"

// Every other test trusts these fakes, so what they promise is checked here.
class tst_TestSupport : public QObject {
    Q_OBJECT

private slots:
    void serviceByClassIdAndCode_data();
    void serviceByClassIdAndCode();
    void callLogKeepsOrderAcrossServices();
    void withdrawnServiceIsGone();
    void hostIsTheContainerWhileItLives();
    void traceCapturesNest();
    void testTranslatorAnswersEveryKey();
    void loadedPluginDeletesInstanceOnUnload();
};

// Qt Test runs the test of the same name once for each row. A row holds the class id, the code
// that belongs to it and the interface name the object must answer to.
void tst_TestSupport::serviceByClassIdAndCode_data()
{
    QTest::addColumn<QString>("clsid");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("iid");

    QTest::newRow("main toolbar") << FakeHost::MainToolbarClsid << 4098
                                  << QByteArray("com.orvane.dialharbor.plugin.IMainToolbar");
    QTest::newRow("main menu") << FakeHost::MainMenuClsid << 4099
                               << QByteArray("com.orvane.dialharbor.plugin.IMainMenuUI");
    QTest::newRow("status bar") << FakeHost::StatusBarClsid << 4100
                                << QByteArray("com.orvane.dialharbor.plugin.IStatusBarUI");
    QTest::newRow("main frame") << FakeHost::MainFrameClsid << 4113
                                << QByteArray("com.orvane.dialharbor.plugin.IMainFrameUIService");
    QTest::newRow("dial-up") << FakeHost::DialupClsid << 16401
                             << QByteArray("com.orvane.dialharbor.plugin.IDialupUIService");
}

void tst_TestSupport::serviceByClassIdAndCode()
{
    QFETCH(QString, clsid);
    QFETCH(int, code);
    QFETCH(QByteArray, iid);

    FakeHost host;
    QObject* object = host.container().GetPluginObject(clsid, code);
    QVERIFY(object);
    QVERIFY(object->qt_metacast(iid.constData()));
    // A refused name shows that the object does not simply answer to whatever it is asked for.
    QVERIFY(!object->qt_metacast("com.orvane.dialharbor.plugin.IUIPlugin"));
    // Class id and code must match as a pair. For the main toolbar this asks for 4098 + 1 = 4099,
    // which is the main menu's code, and must still get nothing.
    QVERIFY(!host.container().GetPluginObject(clsid, code + 1));
    QVERIFY(!host.container().GetPluginObject(clsid.toLower(), code));
    // Lookups are counted by exact class id whether they succeed or not: the right code and the
    // wrong code make two, and the lower-case id is not added to them.
    QCOMPARE(host.container().lookups(clsid), 2);
}

void tst_TestSupport::callLogKeepsOrderAcrossServices()
{
    FakeHost host;
    host.dialup().setConnected(true);
    host.mainFrame().SetMainPanelShown(false);
    host.toolbar().SwitchToModule(QStringLiteral("Phone book"));
    host.statusBar().SetStatusBarShown(true);
    // Taken before ConnectOrDisconnect, so the answer checked below is the one that setConnected
    // prepared.
    const bool connected = host.dialup().IsConnected();
    host.dialup().ConnectOrDisconnect();
    host.mainMenu().ShowHelp();

    QVERIFY(connected);
    // Calls on five different services land in one list in call order. Queries such as IsConnected
    // are logged too, while setConnected, which prepares the fake, leaves no entry.
    QCOMPARE(host.log().calls(),
        (QStringList { "MainFrame.SetMainPanelShown(false)",
            "MainToolbar.SwitchToModule(Phone book)", "StatusBar.SetStatusBarShown(true)",
            "Dialup.IsConnected()", "Dialup.ConnectOrDisconnect()", "MainMenu.ShowHelp()" }));
    host.log().clear();
    QVERIFY(host.log().calls().isEmpty());
}

void tst_TestSupport::withdrawnServiceIsGone()
{
    FakeHost host;
    host.withdraw(FakeHost::DialupClsid);
    // Asks through Startup, the way to the container that does not need the host object, so the
    // withdrawal must show there too.
    QVERIFY(!Startup::GetPluginContainer()->GetPluginObject(FakeHost::DialupClsid, 16401));
    QVERIFY(Startup::GetPluginContainer()->GetPluginObject(FakeHost::StatusBarClsid, 4100));
    // The failed lookup above still counts as one; an id that was not asked for stays at zero.
    QCOMPARE(host.container().lookups(FakeHost::DialupClsid), 1);
    QCOMPARE(host.container().lookups(FakeHost::MainMenuClsid), 0);
}

void tst_TestSupport::hostIsTheContainerWhileItLives()
{
    QVERIFY(!Startup::GetPluginContainer());
    {
        FakeHost host;
        QCOMPARE(Startup::GetPluginContainer(), &host.container());
    }
    // The end of the inner scope destroyed the host, which must have taken its container out of
    // Startup.
    QVERIFY(!Startup::GetPluginContainer());
}

void tst_TestSupport::traceCapturesNest()
{
    TraceCapture outer;
    qDebug("first");
    {
        TraceCapture inner;
        qWarning("second");
        // Checked while the inner capture is alive, because its lines go with it.
        QCOMPARE(inner.texts(), QStringList { "second" });
        QCOMPARE(inner.lines().first().type, QtWarningMsg);
    }
    qDebug("third");
    // "second" is absent because the inner capture does not pass messages on; "third" arrives
    // because its destructor made the outer one current again.
    QCOMPARE(outer.texts(), (QStringList { "first", "third" }));
    QCOMPARE(outer.lines().first().type, QtDebugMsg);
    outer.clear();
    QVERIFY(outer.lines().isEmpty());
}

void tst_TestSupport::testTranslatorAnswersEveryKey()
{
    TestTranslator translator(QStringLiteral("en"));
    QVERIFY(!translator.isEmpty());
    // Called directly, without installing the translator in an application.
    QCOMPARE(translator.translate("LanguageChangePlugin", "IDS_MENU_HELPTOPICS"),
        QStringLiteral("en:LanguageChangePlugin:IDS_MENU_HELPTOPICS"));
    QCOMPARE(TestTranslator::text("en", "LanguageChangePlugin", "IDS_MENU_HELPTOPICS"),
        QStringLiteral("en:LanguageChangePlugin:IDS_MENU_HELPTOPICS"));
}

void tst_TestSupport::loadedPluginDeletesInstanceOnUnload()
{
    FakeHost host;
    // QPointer turns null by itself when its object is deleted, so it can be examined after the
    // unload without touching freed memory.
    QPointer<QObject> instance;
    {
        LoadedPlugin plugin;
        instance = plugin.instance();
        QVERIFY2(instance, qPrintable(plugin.errorString()));
        // A second request must hand out the same object, not create another.
        QCOMPARE(plugin.instance(), instance.data());
        QVERIFY(plugin.ui());
        QVERIFY(plugin.notify());
        QVERIFY(plugin.panel());
    }
    QVERIFY(instance.isNull());
}

QTEST_MAIN(tst_TestSupport)
#include "tst_testsupport.moc"
