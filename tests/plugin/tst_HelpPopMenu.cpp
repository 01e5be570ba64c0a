/*
 * Tests the panel's help pop-up menu: the traces written while it is built, what its entries do
 * and say, how the help button opens it, and when it is deleted. init() prepares the fixture
 * without loading the plugin, so that a test can first change the host through prepareHost() or
 * remove the menu description. createPlugin() then loads the plugin, and initPlugin() also runs
 * Init(), which builds the menu. Tests clear the recorded calls and traces right before the step
 * they examine, and compare what has been recorded after it.
 */
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLibrary>
#include <QMenu>
#include <QPointer>
#include <QRect>
#include <QRegularExpression>
#include <QWidget>
#include <QtTest>

#include <memory>

#include <plugin/PluginInterfaces.h>

#include "PanelFixture.h"
#include "TraceCapture.h"
#include "UpdateLibraryCounters.h"

namespace {

// Source path as the plugin's traces spell it. normalized() picks the help menu's lines by it, and
// the expected lines are put together with it.
const QString Source = QStringLiteral("..\\..\\src\\ZelnorMainPanelPlugin\\HelpPopMenu");
// Translation context in which the menu's ids are looked up.
const QString MenuContext = QStringLiteral("LanguageChangePlugin");
const QString HelpWidgetName = QStringLiteral("ZelnorMainPanelPlugin_WidgetHelp");
const QString HelpButtonName = QStringLiteral("ZelnorMainPanelPlugin_HelpButton");

// Another menu comes first, so that only "listview" may give the help menu its entries.
const QByteArray MenuDescription = "<menus>\n"
                                   "  <menu name=\"toolbar\">\n"
                                   "    <action id=\"IDS_TOOLBAR_ONLY\"/>\n"
                                   "  </menu>\n"
                                   "  <menu name=\"listview\">\n"
                                   "    <action id=\"IDS_MENU_HELPTOPICS\" data=\"topics\"/>\n"
                                   "    <separator/>\n"
                                   "    <action id=\"IDS_MENU_3GHOMESITE\"/>\n"
                                   "    <action id=\"IDS_MENU_ONLINESALESOFFICE\"/>\n"
                                   "    <separator/>\n"
                                   "    <action id=\"IDS_TREE_CHECKNOW\"/>\n"
                                   "    <action id=\"IDS_MENU_ONLINEUPDATE\"/>\n"
                                   "    <action id=\"IDS_TREE_SETTINGS\"/>\n"
                                   "    <action id=\"IDS_MENU_ABOUT\"/>\n"
                                   "    <action id=\"ids_menu_helptopics\"/>\n"
                                   "  </menu>\n"
                                   "</menus>\n";

// The ids of the "listview" menu above, in document order.
const QStringList MenuIds = {
    QStringLiteral("IDS_MENU_HELPTOPICS"),
    QStringLiteral("IDS_MENU_3GHOMESITE"),
    QStringLiteral("IDS_MENU_ONLINESALESOFFICE"),
    QStringLiteral("IDS_TREE_CHECKNOW"),
    QStringLiteral("IDS_MENU_ONLINEUPDATE"),
    QStringLiteral("IDS_TREE_SETTINGS"),
    QStringLiteral("IDS_MENU_ABOUT"),
    QStringLiteral("ids_menu_helptopics"),
};

// Supplies the addresses that the home page and sales office entries have to open;
// actionWiring_data() expects exactly these two.
const QByteArray Customization
    = "<qeltdoc>\n"
      "  <customize_Info>\n"
      "    <item name=\"ID_3GWEBSITE\" value=\"http://3g.example.org/home\"/>\n"
      "    <item name=\"ID_WEBONLINE\" value=\"https://shop.example.org/\"/>\n"
      "  </customize_Info>\n"
      "</qeltdoc>\n";

// A trace line as "<type>: <text>", with the time stamps and the line number of a guard, which
// change from run to run, replaced by placeholders.
QString normalized(const TraceCapture::Line& line)
{
    static const QRegularExpression timeStamp(QStringLiteral("\\d\\d:\\d\\d:\\d\\d:\\d\\d\\d"));
    static const QRegularExpression guardLine(QStringLiteral("^(Arg is NULL: .*) \\d+$"));
    QString text = line.text;
    // "Arg is NULL: 12:34:56:789: GetHelp 57" becomes "Arg is NULL: <time>: GetHelp <line>". The
    // second pattern covers the whole line, so a number is replaced only at the end of such a
    // guard line.
    text.replace(timeStamp, QStringLiteral("<time>"));
    text.replace(guardLine, QStringLiteral("\\1 <line>"));
    // The type is part of the text, so a warning that turns into a debug line fails the
    // comparison.
    switch (line.type) {
    case QtDebugMsg:
        return QStringLiteral("debug: ") + text;
    case QtWarningMsg:
        return QStringLiteral("warning: ") + text;
    default:
        return QStringLiteral("other: ") + text;
    }
}

// With helpMenuOnly, lines that do not contain Source are dropped. Without it every captured line
// counts, so an empty expected list means that nothing at all was traced.
QStringList normalized(const QList<TraceCapture::Line>& lines, bool helpMenuOnly)
{
    QStringList result;
    for (const TraceCapture::Line& line : lines) {
        if (!helpMenuOnly || line.text.contains(Source))
            result.append(normalized(line));
    }
    return result;
}

// Expected lines need the same prefix that normalized() puts in front, here and in warningLine().
QString debugLine(const QString& text)
{
    return QStringLiteral("debug: ") + text;
}

QString warningLine(const QString& text)
{
    return QStringLiteral("warning: ") + text;
}

// Separators are actions as well. Leaving them out makes the position of an entry equal to the
// position of its id in MenuIds.
QList<QAction*> entries(QMenu* menu)
{
    QList<QAction*> result;
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        if (!action->isSeparator())
            result.append(action);
    }
    return result;
}

QStringList texts(QMenu* menu)
{
    QStringList result;
    const QList<QAction*> actions = entries(menu);
    for (QAction* action : actions)
        result.append(action->text());
    return result;
}

// Asks the test translator directly, without the plugin. The result keeps the order of ids, so it
// can be compared with texts() as a whole.
QStringList translated(const QString& language, const QStringList& ids)
{
    QStringList result;
    for (const QString& id : ids)
        result.append(TestTranslator::text(language, MenuContext, id));
    return result;
}

// States of the host at the moment the plugin is constructed; prepareHost() brings them about.
enum class HostSetup {
    Full,
    NoContainer,
    NoMainMenu,
    ProviderWithoutInterface,
    MainMenuUnderOtherCode,
};

} // namespace

// Lets a test data column hold a HostSetup. The macro specializes a Qt template, so it has to
// stand outside the anonymous namespace.
Q_DECLARE_METATYPE(HostSetup)

class tst_HelpPopMenu : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void constructionTraces_data();
    void constructionTraces();
    void getHelp_data();
    void getHelp();
    void actionWiring_data();
    void actionWiring();
    void actionTexts_data();
    void actionTexts();
    void initAndLanguageChangeTraces_data();
    void initAndLanguageChangeTraces();
    void helpButtonPress_data();
    void helpButtonPress();
    void onDestroyDeletesMenu();
    void menuDeletedWithItsWidgetTree_data();
    void menuDeletedWithItsWidgetTree();

private:
    bool createPlugin();
    bool initPlugin();
    void prepareHost(HostSetup setup);
    void showPanel();

    std::unique_ptr<TraceCapture> m_traces;
    std::unique_ptr<PanelFixture> m_panel;
    // A plain QObject without the main menu's interface. As a member of the test object it
    // outlives each panel whose container is given its address.
    QObject m_plainProvider;
};

void tst_HelpPopMenu::init()
{
    // Capturing starts before the fixture exists, so lines written while the plugin loads are not
    // missed.
    m_traces = std::make_unique<TraceCapture>();
    PanelOptions options;
    options.menuDescription = MenuDescription;
    options.customization = Customization;
    // The host may change before the plugin's constructor looks at it.
    options.load = false;
    options.size = QSize(400, 600);
    m_panel = std::make_unique<PanelFixture>(options);
    // The counts outlast a single test, so without the reset a row would also see the calls of the
    // rows before it.
    UpdateLibraryCounters::reset();
}

void tst_HelpPopMenu::cleanup()
{
    // The panel goes while traces are still captured, so what it writes on its way out is caught
    // as well.
    m_panel.reset();
    m_traces.reset();
}

// init() turned loading off, so the first call of ui() is what loads the plugin. The reason for a
// failure goes to the test output, as the result is just a bool.
bool tst_HelpPopMenu::createPlugin()
{
    if (!m_panel->ui())
        qCritical("%s", qPrintable(m_panel->problem()));
    return m_panel->ui() != nullptr;
}

bool tst_HelpPopMenu::initPlugin()
{
    // Init() is reached only when createPlugin() has found the interface, so ui() is not null
    // here.
    return createPlugin() && m_panel->ui()->Init();
}

void tst_HelpPopMenu::prepareHost(HostSetup setup)
{
    switch (setup) {
    case HostSetup::Full:
        break;
    case HostSetup::NoContainer:
        // Takes away the whole container, not just the main menu service in it.
        m_panel->dropHost();
        break;
    case HostSetup::NoMainMenu:
        m_panel->host().withdraw(FakeHost::MainMenuClsid);
        break;
    case HostSetup::ProviderWithoutInterface:
        // The real main menu has to go first. In its place comes an object under the code that
        // getHelp() also registers the main menu with, 4099, so the lookup finds something but not
        // the interface.
        m_panel->host().withdraw(FakeHost::MainMenuClsid);
        m_panel->host().container().add(FakeHost::MainMenuClsid, 4099, &m_plainProvider);
        break;
    case HostSetup::MainMenuUnderOtherCode:
        // Here the object is the right one, but it is registered under 4098 instead of 4099, and
        // the plugin must not find it.
        m_panel->host().withdraw(FakeHost::MainMenuClsid);
        m_panel->host().container().add(FakeHost::MainMenuClsid, 4098, &m_panel->host().mainMenu());
        break;
    }
}

void tst_HelpPopMenu::showPanel()
{
    QVERIFY2(m_panel->place(), qPrintable(m_panel->problem()));
}

void tst_HelpPopMenu::constructionTraces_data()
{
    QTest::addColumn<HostSetup>("setup");
    QTest::addColumn<QStringList>("expected");

    const QString entered = debugLine(
        QStringLiteral("<time>: ") + Source + QStringLiteral(": initMainMenuObj: entered"));
    const QString exit = debugLine(
        QStringLiteral("<time>: ") + Source + QStringLiteral(": initMainMenuObj: exit"));
    const QString notFound = debugLine(QStringLiteral("<time>: ") + Source
        + QStringLiteral(": initMainMenuObj: MainMenuBar::GetInstance() failed"));
    // Unlike the lines above, this one carries no time stamp.
    const QString loadHints
        = debugLine(Source + QStringLiteral(": HelpPopMenu: Online update load hints..."));

    QTest::newRow("main menu found") << HostSetup::Full << QStringList { entered, exit, loadHints };
    // Without a container the lookup stops early: it leaves a warning and no exit line. In the
    // rows below the lookup fails as well, but with a debug line followed by the exit line.
    QTest::newRow("no plugin container")
        << HostSetup::NoContainer
        << QStringList { entered,
               warningLine(QStringLiteral("<time>: ") + Source
                   + QStringLiteral(": initMainMenuObj: Startup::GetPluginContainer failed")),
               loadHints };
    QTest::newRow("no main menu service")
        << HostSetup::NoMainMenu << QStringList { entered, notFound, exit, loadHints };
    QTest::newRow("provider without the interface")
        << HostSetup::ProviderWithoutInterface
        << QStringList { entered, notFound, exit, loadHints };
    QTest::newRow("main menu under another code")
        << HostSetup::MainMenuUnderOtherCode << QStringList { entered, notFound, exit, loadHints };
}

void tst_HelpPopMenu::constructionTraces()
{
    QFETCH(HostSetup, setup);
    QFETCH(QStringList, expected);

    prepareHost(setup);
    // Drops anything written while the host was being changed, so that the lines compared come
    // from the plugin's construction.
    m_traces->clear();
    QVERIFY(createPlugin());

    QCOMPARE(normalized(m_traces->lines(), true), expected);
    // Exactly one lookup is expected, whether or not it finds the main menu. Without a host there
    // is no container to ask.
    if (m_panel->hasHost())
        QCOMPARE(m_panel->host().container().lookups(FakeHost::MainMenuClsid), 1);
}

void tst_HelpPopMenu::getHelp_data()
{
    QTest::addColumn<HostSetup>("setup");
    // Whether the main menu is registered after Init() and before the entry is triggered.
    QTest::addColumn<bool>("registerLater");
    QTest::addColumn<QStringList>("expectedCalls");
    QTest::addColumn<QStringList>("expectedTraces");

    const QStringList showHelp { QStringLiteral("MainMenu.ShowHelp()") };
    // Written when help is asked for without a main menu: the guard leaves a debug line, and no
    // call is made.
    const QStringList argIsNull { debugLine(
        QStringLiteral("Arg is NULL: <time>: ") + Source + QStringLiteral(": GetHelp <line>")) };

    QTest::newRow("main menu found") << HostSetup::Full << false << showHelp << QStringList();
    QTest::newRow("no main menu service")
        << HostSetup::NoMainMenu << false << QStringList() << argIsNull;
    QTest::newRow("provider without the interface")
        << HostSetup::ProviderWithoutInterface << false << QStringList() << argIsNull;
    // The main menu is looked up at construction only.
    QTest::newRow("main menu registered after construction")
        << HostSetup::NoMainMenu << true << QStringList() << argIsNull;
    QTest::newRow("container set after construction")
        << HostSetup::NoContainer << true << QStringList() << argIsNull;
}

void tst_HelpPopMenu::getHelp()
{
    QFETCH(HostSetup, setup);
    QFETCH(bool, registerLater);
    QFETCH(QStringList, expectedCalls);
    QFETCH(QStringList, expectedTraces);

    // Must come before initPlugin(), because the plugin looks for the main menu while it is
    // constructed.
    prepareHost(setup);
    QVERIFY(initPlugin());
    if (registerLater) {
        // From here on a new lookup would find the main menu, so a help call that still fails
        // shows that the plugin keeps the result from its construction.
        m_panel->restoreHost();
        m_panel->host().container().add(FakeHost::MainMenuClsid, 4099, &m_panel->host().mainMenu());
    }
    QMenu* menu = m_panel->helpMenu();
    QVERIFY(menu);
    const QList<QAction*> actions = entries(menu);
    QCOMPARE(actions.size(), MenuIds.size());

    // Taken just before the trigger and compared after it, to show that triggering the entry does
    // not search again.
    const int lookups = m_panel->host().container().lookups(FakeHost::MainMenuClsid);
    m_panel->host().log().clear();
    m_traces->clear();
    // IDS_MENU_HELPTOPICS is at position 0. The search is case-sensitive, so it cannot land on
    // "ids_menu_helptopics" at position 7.
    actions.at(MenuIds.indexOf(QStringLiteral("IDS_MENU_HELPTOPICS")))->trigger();

    QCOMPARE(m_panel->host().log().calls(), expectedCalls);
    QCOMPARE(normalized(m_traces->lines(), false), expectedTraces);
    QCOMPARE(m_panel->host().container().lookups(FakeHost::MainMenuClsid), lookups);
}

void tst_HelpPopMenu::actionWiring_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("expectedCalls");
    QTest::addColumn<QStringList>("expectedUrls");
    QTest::addColumn<QStringList>("expectedTraces");
    // Calls that must reach the counting update library: version checks here, openings of its
    // settings dialog in the next column.
    QTest::addColumn<int>("expectedChecks");
    QTest::addColumn<int>("expectedSettings");

    const QStringList none;
    const QStringList updateTrace { debugLine(QStringLiteral("<time>: ") + Source
        + QStringLiteral(": CheckOnlineUpdate: online calling CheckOnlineNewVersion")) };

    QTest::newRow("help topics") << QStringLiteral("IDS_MENU_HELPTOPICS")
                                 << QStringList { QStringLiteral("MainMenu.ShowHelp()") } << none
                                 << none << 0 << 0;
    QTest::newRow("3G home page") << QStringLiteral("IDS_MENU_3GHOMESITE") << none
                                  << QStringList { QStringLiteral("http://3g.example.org/home") }
                                  << none << 0 << 0;
    QTest::newRow("online sales office")
        << QStringLiteral("IDS_MENU_ONLINESALESOFFICE") << none
        << QStringList { QStringLiteral("https://shop.example.org/") } << none << 0 << 0;
    // This entry and "online update" must do the same: one trace line and one version check.
    QTest::newRow("check now") << QStringLiteral("IDS_TREE_CHECKNOW") << none << none << updateTrace
                               << 1 << 0;
    QTest::newRow("online update")
        << QStringLiteral("IDS_MENU_ONLINEUPDATE") << none << none << updateTrace << 1 << 0;
    QTest::newRow("update settings")
        << QStringLiteral("IDS_TREE_SETTINGS") << none << none << none << 0 << 1;
    // An id the plugin does not know still gives an entry in the menu, but triggering it has no
    // effect.
    QTest::newRow("unknown id") << QStringLiteral("IDS_MENU_ABOUT") << none << none << none << 0
                                << 0;
    // Differs from the help topics id in case alone and must not be connected to it.
    QTest::newRow("id in other case")
        << QStringLiteral("ids_menu_helptopics") << none << none << none << 0 << 0;
}

void tst_HelpPopMenu::actionWiring()
{
    QFETCH(QString, id);
    QFETCH(QStringList, expectedCalls);
    QFETCH(QStringList, expectedUrls);
    QFETCH(QStringList, expectedTraces);
    QFETCH(int, expectedChecks);
    QFETCH(int, expectedSettings);

    QVERIFY(initPlugin());
    // init() has reset the counters, so a value other than 0 means that the counts below would say
    // nothing about the plugin.
    QVERIFY2(UpdateLibraryCounters::checkNewVersionCalls() == 0,
        "the counting update library is not on the library path");
    QMenu* menu = m_panel->helpMenu();
    QVERIFY(menu);
    const QList<QAction*> actions = entries(menu);
    QCOMPARE(actions.size(), MenuIds.size());

    m_panel->host().log().clear();
    m_traces->clear();
    actions.at(MenuIds.indexOf(id))->trigger();

    // All five effects are compared in every row, so an entry that does its own work and something
    // else besides fails too.
    QCOMPARE(m_panel->host().log().calls(), expectedCalls);
    QCOMPARE(m_panel->urls().urls(), expectedUrls);
    QCOMPARE(normalized(m_traces->lines(), false), expectedTraces);
    QCOMPARE(UpdateLibraryCounters::checkNewVersionCalls(), expectedChecks);
    QCOMPARE(UpdateLibraryCounters::showSysSettingDlgCalls(), expectedSettings);
}

void tst_HelpPopMenu::actionTexts_data()
{
    QTest::addColumn<QStringList>("languageChanges");

    QTest::newRow("as built") << QStringList();
    QTest::newRow("one change") << QStringList { QStringLiteral("fr") };
    QTest::newRow("two changes") << QStringList { QStringLiteral("fr"), QStringLiteral("de") };
    // The second pass meets texts that are already German. It gives the right result only if the
    // translation starts from the ids and not from the texts shown.
    QTest::newRow("same language twice")
        << QStringList { QStringLiteral("de"), QStringLiteral("de") };
}

void tst_HelpPopMenu::actionTexts()
{
    QFETCH(QStringList, languageChanges);

    QVERIFY(initPlugin());
    QMenu* menu = m_panel->helpMenu();
    QVERIFY(menu);

    // With no changes in the row, the texts are compared with the English ones the panel starts
    // with.
    QString language = QStringLiteral("en");
    for (const QString& next : std::as_const(languageChanges)) {
        language = next;
        // The translator has to change before the notice, which makes the plugin fetch its texts
        // again; 1024 is the code for a language change.
        m_panel->translator().setLanguage(language);
        QCOMPARE(m_panel->plugin().notify()->Notify(1024, 0, 0), 0);
    }

    // Unconnected entries are translated too.
    QCOMPARE(texts(menu), translated(language, MenuIds));
}

void tst_HelpPopMenu::initAndLanguageChangeTraces_data()
{
    QTest::addColumn<bool>("withDescription");

    QTest::newRow("with menu description") << true;
    QTest::newRow("without menu description") << false;
}

void tst_HelpPopMenu::initAndLanguageChangeTraces()
{
    QFETCH(bool, withDescription);

    // The file must be gone before the plugin is loaded and Init() reads it. Checking the result
    // of remove() also shows that the fixture had written the file at the expected path.
    if (!withDescription)
        QVERIFY(
            QFile::remove(m_panel->libraryDir().path() + QLatin1Char('/') + TestMenus::ConfigPath));
    QVERIFY(createPlugin());
    // Drops the lines from the construction, which constructionTraces() examines, so that those
    // from Init() are left.
    m_traces->clear();
    QVERIFY(m_panel->plugin().ui()->Init());

    // The panel's texts, and with them SetLanguage, come before the menu is built: that first
    // SetLanguage has no actions yet and writes only its line.
    const QString setLanguage = debugLine(Source + QStringLiteral(": SetLanguage: Enter "));
    // The same three lines are expected in both rows: a missing description leaves no trace of its
    // own here.
    QCOMPARE(normalized(m_traces->lines(), true),
        (QStringList { setLanguage, debugLine(Source + QStringLiteral(": CreatePopMenu: Entered")),
            debugLine(Source + QStringLiteral(": CreatePopMenu: Enter ")) }));
    // Without a description there is no menu object at all, not an empty menu.
    QCOMPARE(m_panel->helpMenu() != nullptr, withDescription);

    m_traces->clear();
    m_panel->translator().setLanguage(QStringLiteral("fr"));
    QCOMPARE(m_panel->plugin().notify()->Notify(1024, 0, 0), 0);
    // The later change must write one line whether or not there are entries to translate.
    QCOMPARE(normalized(m_traces->lines(), true), QStringList { setLanguage });
    if (withDescription)
        QCOMPARE(texts(m_panel->helpMenu()), translated(QStringLiteral("fr"), MenuIds));
}

void tst_HelpPopMenu::helpButtonPress_data()
{
    QTest::addColumn<bool>("withDescription");

    QTest::newRow("with menu description") << true;
    QTest::newRow("without menu description") << false;
}

void tst_HelpPopMenu::helpButtonPress()
{
    QFETCH(bool, withDescription);

    if (!withDescription)
        QVERIFY(
            QFile::remove(m_panel->libraryDir().path() + QLatin1Char('/') + TestMenus::ConfigPath));
    QVERIFY(initPlugin());
    showPanel();
    auto* helpButton = m_panel->window()->findChild<QWidget*>(HelpButtonName);
    QVERIFY(helpButton);

    // The menu must be visible as soon as this returns. A handler that ran the menu in an event
    // loop of its own would not come back until the menu closed.
    QTest::mouseClick(helpButton, Qt::LeftButton, Qt::NoModifier, helpButton->rect().center());

    // Stays null when no menu is visible, which is the expected result without a description.
    QMenu* shown = nullptr;
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    for (QWidget* widget : topLevels) {
        if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->isVisible())
            shown = menu;
    }
    // Compares the pointers, so another menu opened by mistake would fail. Without a description
    // both are null, and the next check tells the two cases apart.
    QCOMPARE(shown, m_panel->helpMenu());
    QCOMPARE(shown != nullptr, withDescription);

    // A language change still works on a panel whose help menu has nothing to translate.
    m_panel->translator().setLanguage(QStringLiteral("fr"));
    QCOMPARE(m_panel->plugin().notify()->Notify(1024, 0, 0), 0);
    if (shown)
        QCOMPARE(texts(shown), translated(QStringLiteral("fr"), MenuIds));
}

void tst_HelpPopMenu::onDestroyDeletesMenu()
{
    QVERIFY(initPlugin());
    showPanel();
    // A QPointer turns null when its object is deleted, so the menu and its action can be asked
    // about after OnDestroy() without touching freed memory.
    QPointer<QMenu> menu = m_panel->helpMenu();
    QVERIFY(menu);
    QPointer<QAction> action = entries(menu).value(0);
    QVERIFY(action);

    m_panel->plugin().ui()->OnDestroy();

    QVERIFY(menu.isNull());
    QVERIFY(action.isNull());
    // OnDestroy() may delete the menu but must leave the panel's widgets in the host's window.
    QVERIFY(m_panel->window()->findChild<QWidget*>(HelpWidgetName));
}

void tst_HelpPopMenu::menuDeletedWithItsWidgetTree_data()
{
    QTest::addColumn<bool>("shown");

    // In the first row the panel sits in the host's window and goes with it. In the second it has
    // not been placed, so window() of the help widget gives the panel's own top-level widget, and
    // deleting that must take the menu along.
    QTest::newRow("host window deleted after ShowWindow") << true;
    QTest::newRow("panel window deleted before ShowWindow") << false;
}

void tst_HelpPopMenu::menuDeletedWithItsWidgetTree()
{
    QFETCH(bool, shown);

    QVERIFY(initPlugin());
    if (shown)
        showPanel();
    QPointer<QMenu> menu = m_panel->helpMenu();
    QVERIFY(menu);

    // The host may tear down its window before it destroys the plugin.
    if (shown)
        m_panel->deleteWindow();
    else
        delete m_panel->find<QWidget>(HelpWidgetName)->window();
    // The menu has to belong to the widget tree for this: nothing has told the plugin to clean up
    // yet.
    QVERIFY(menu.isNull());

    m_traces->clear();
    // The menu is already gone, so OnDestroy() must cope without it and write no help menu line.
    m_panel->plugin().ui()->OnDestroy();
    QVERIFY(normalized(m_traces->lines(), true).isEmpty());
}

QTEST_MAIN(tst_HelpPopMenu)
#include "tst_HelpPopMenu.moc"
