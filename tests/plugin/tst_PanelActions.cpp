/*
 * Drives the loaded main panel plugin the way its host would and compares three results: the calls
 * logged by the fake host, the plugin's traces and the state of its widgets. QtTest runs init and
 * cleanup around every test and data row, so a withdrawn service or a deleted window does not
 * carry over. A typical test shows the panel, starts a TraceCapture, presses a button or calls an
 * interface, and then reads the log and the capture. The order matters: services are withdrawn
 * before show, and the capture starts after it so that building the panel adds no lines.
 */
#include <QLayout>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <functional>
#include <memory>

#include <plugin/PluginInterfaces.h>

#include "PanelFixture.h"
#include "TraceCapture.h"

namespace {

// The doubled backslashes are C++ escapes; the string holds single ones. It is compared character
// for character as the start of the plugin's traces.
const QString Source = QStringLiteral("..\\..\\src\\ZelnorMainPanelPlugin\\ZelnorMainPanelPlugin");

// Builds the object name by which the fixture finds a widget: SMSButton gives
// ZelnorMainPanelPlugin_SMSButton. The role must be Latin-1.
QString button(const char* role)
{
    return QStringLiteral("ZelnorMainPanelPlugin_") + QLatin1String(role);
}

// The time and the line number stand in the text as fixed marks, not as values. It therefore
// matches traces returned by PanelFixture::pluginTraces, against which it is compared here, and
// not a raw line with a real clock time.
QString argIsNull(const char* operation)
{
    return QStringLiteral("Arg is NULL: <time>: ") + Source + QStringLiteral(": ")
        + QLatin1String(operation) + QStringLiteral(" <line>");
}

// Carries the time mark but no line mark, unlike argIsNull. Notify is expected to write this line
// for known and unknown codes alike.
QString notifyCalled()
{
    return QStringLiteral("<time>: ") + Source + QStringLiteral(": Notify: called");
}

// Gives the module name that SwitchToModule is expected to receive, taken from the same
// translation table as the panel's captions. The language is fixed to English, so a test that
// switches the language first could not use it for its expectation.
QString moduleName(const char* context)
{
    return TestTranslator::text(
        QStringLiteral("en"), QLatin1String(context), QStringLiteral("IDS_PLUGIN_NAME"));
}

// The spelling DailupButton belongs to the widget's object name, so correcting it here alone would
// make the lookup fail. These six roles are crossed with the three required services in
// clickWhileServiceMissing_data.
const char* const Buttons[]
    = { "DailupButton", "SMSButton", "PBButton", "ChargeButton", "SettingButton", "HelpButton" };

// What the host deletes of a shown panel before it calls the plugin again.
enum class Deleted { Page, PopUp };
using Call = std::function<QVariant(PanelFixture&)>;

} // namespace

// QFETCH and addColumn need both types known to the meta-type system. The macro specializes a Qt
// template, so it has to stand at global scope, outside the unnamed namespace that holds the
// types.
Q_DECLARE_METATYPE(Deleted)
Q_DECLARE_METATYPE(Call)

class tst_PanelActions : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void click_data();
    void click();
    void clickWhileServiceMissing_data();
    void clickWhileServiceMissing();
    void idsOutsideTheTableAreSilent_data();
    void idsOutsideTheTableAreSilent();
    void connectWithoutDialup();
    void servicesKeptAcrossPresses();

    void notifyAnswersZero_data();
    void notifyAnswersZero();
    void connectionStatusWithoutDialup();

    void helpMenuBesideTheButton();
    void helpMenuStaysOnTheScreen_data();
    void helpMenuStaysOnTheScreen();
    void helpWithoutMenuWidget();
    void helpAfterOnDestroy();
    void languageChangeAfterOnDestroy();

    void callsOnceTheHostDeletedThePage_data();
    void callsOnceTheHostDeletedThePage();
    void initOnABuiltPanelBuildsNothing();
    void initBuildsANewPanelOnceTheHostDeletedIt();

private:
    // Owned by the running test: init creates it and cleanup destroys it. helpWithoutMenuWidget
    // swaps it for one with other options.
    std::unique_ptr<PanelFixture> m_panel;
};

// A failed check here makes QtTest skip the test function, so the tests can use plugin().ui()
// without checking it again.
void tst_PanelActions::init()
{
    m_panel = std::make_unique<PanelFixture>();
    QVERIFY2(m_panel->plugin().ui(), qPrintable(m_panel->plugin().errorString()));
}

// Runs even when a check returned early from the test, so the plugin and its window are gone
// before the next fixture is built.
void tst_PanelActions::cleanup()
{
    m_panel.reset();
}

// The calls column is the complete log in its order, not a selection. The phonebook row, for
// instance, wants the module switch first, then the main panel hidden, then the status bar shown,
// while SMS switches the module and leaves the other two alone.
void tst_PanelActions::click_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("menuShown");

    const QString shown = QStringLiteral("MainFrame.SetMainPanelShown(false)");
    const QString statusBar = QStringLiteral("StatusBar.SetStatusBarShown(true)");
    const QString switchTo = QStringLiteral("MainToolbar.SwitchToModule(%1)");

    QTest::newRow("connect") << button("DailupButton")
                             << QStringList { QStringLiteral("Dialup.ConnectOrDisconnect()") }
                             << false;
    QTest::newRow("SMS") << button("SMSButton")
                         << QStringList { switchTo.arg(moduleName("SMSUIPlugin")) } << false;
    QTest::newRow("phonebook") << button("PBButton")
                               << QStringList { switchTo.arg(moduleName("AddrBookUIPlugin")), shown,
                                      statusBar }
                               << false;
    QTest::newRow("charge") << button("ChargeButton")
                            << QStringList { switchTo.arg(moduleName("WebKitPlugin")), shown,
                                   statusBar }
                            << false;
    QTest::newRow("settings") << button("SettingButton")
                              << QStringList { switchTo.arg(moduleName("SettingUIPlugin")), shown,
                                     statusBar }
                              << false;
    // Help stays inside the panel: no host call is expected, and the visible menu is the sole
    // result.
    QTest::newRow("help") << button("HelpButton") << QStringList() << true;
}

// The menu is checked to be hidden before the press, so that finding it visible afterwards is due
// to the press. The exact comparison of calls also relies on the log holding nothing from show.
void tst_PanelActions::click()
{
    QFETCH(QString, button);
    QFETCH(QStringList, calls);
    QFETCH(bool, menuShown);

    QVERIFY(m_panel->show());
    QMenu* menu = m_panel->helpMenu();
    QVERIFY(menu);
    QVERIFY(!menu->isVisible());

    TraceCapture capture;
    m_panel->click(button);
    QCOMPARE(m_panel->host().log().calls(), calls);
    QCOMPARE(menu->isVisible(), menuShown);
    QCOMPARE(PanelFixture::pluginTraces(capture.texts()), QStringList());
}

// Three services times six buttons give 18 rows. A button is refused even when it has no use for
// the missing service: "no status bar, DailupButton" must not reach the dialup object either.
void tst_PanelActions::clickWhileServiceMissing_data()
{
    QTest::addColumn<QString>("clsid");
    QTest::addColumn<QString>("button");

    const QList<QPair<const char*, QString>> services {
        { "no toolbar", FakeHost::MainToolbarClsid },
        { "no main frame", FakeHost::MainFrameClsid },
        { "no status bar", FakeHost::StatusBarClsid },
    };
    for (const auto& service : services) {
        for (const char* role : Buttons) {
            // addRow formats its name like printf, which yields row names such as "no toolbar,
            // SMSButton".
            QTest::addRow("%s, %s", service.first, role) << service.second << button(role);
        }
    }
}

void tst_PanelActions::clickWhileServiceMissing()
{
    QFETCH(QString, clsid);
    QFETCH(QString, button);

    // Missing from the start, so that ShowWindow could not find it either.
    m_panel->host().withdraw(clsid);
    QVERIFY(m_panel->show());
    QMenu* menu = m_panel->helpMenu();
    QVERIFY(menu);

    TraceCapture capture;
    m_panel->click(button);
    // The refusal comes before any effect: no host call, no menu, and a single trace from the slot
    // that handles the press. A partial result, such as a module switch without the status bar,
    // would show up here.
    QVERIFY(m_panel->host().log().calls().isEmpty());
    QVERIFY(!menu->isVisible());
    QCOMPARE(PanelFixture::pluginTraces(capture.texts()),
        QStringList { argIsNull("onModuleButtonClicked") });
}

// With six buttons the valid ids are 0 to 5, so 6 is the first one past the end and -1 the first
// one before the start.
void tst_PanelActions::idsOutsideTheTableAreSilent_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("6") << 6;
    QTest::newRow("-1") << -1;
    QTest::newRow("large") << 4097;
}

void tst_PanelActions::idsOutsideTheTableAreSilent()
{
    QFETCH(int, id);
    QVERIFY(m_panel->show());
    TraceCapture capture;
    // Calls the slot by name through the meta-object, because no button sends these ids. The
    // object lives in the test's thread, so the slot has finished when invokeMethod returns. The
    // returned true merely says that the slot was found; its effects are checked below.
    QVERIFY(QMetaObject::invokeMethod(
        m_panel->plugin().instance(), "onModuleButtonClicked", Q_ARG(int, id)));
    QVERIFY(m_panel->host().log().calls().isEmpty());
    QCOMPARE(PanelFixture::pluginTraces(capture.texts()), QStringList());
    QVERIFY(!m_panel->helpMenu()->isVisible());
}

// Dialup is not one of the three services checked for every button. The press therefore gets past
// onModuleButtonClicked, and the trace comes from connectButtonClicked instead.
void tst_PanelActions::connectWithoutDialup()
{
    m_panel->host().withdraw(FakeHost::DialupClsid);
    QVERIFY(m_panel->show());
    // Kept to show that a failed press leaves the button's text as it was.
    const QString before = m_panel->caption(button("DailupButton"));

    TraceCapture capture;
    m_panel->click(button("DailupButton"));
    QCOMPARE(PanelFixture::pluginTraces(capture.texts()),
        QStringList { argIsNull("connectButtonClicked") });
    QVERIFY(m_panel->host().log().calls().isEmpty());
    QCOMPARE(m_panel->caption(button("DailupButton")), before);

    // Looked up again at the next press.
    m_panel->host().container().add(FakeHost::DialupClsid, 16401, &m_panel->host().dialup());
    // Drops the trace of the failed press, so the empty list expected at the end speaks for the
    // second press alone.
    capture.clear();
    m_panel->click(button("DailupButton"));
    QCOMPARE(m_panel->host().log().calls(),
        QStringList { QStringLiteral("Dialup.ConnectOrDisconnect()") });
    QCOMPARE(PanelFixture::pluginTraces(capture.texts()), QStringList());
}

// A service is looked up once and the pointer is then reused. The counts include lookups made
// while the panel was being shown, so a second lookup from a press would raise them to 2.
void tst_PanelActions::servicesKeptAcrossPresses()
{
    QVERIFY(m_panel->show());
    // SMS comes twice so that the toolbar is used again after other buttons. The dialup object
    // gets its second use from the Notify call below.
    for (const char* role : { "SMSButton", "PBButton", "DailupButton", "SMSButton" })
        m_panel->click(button(role));
    m_panel->plugin().notify()->Notify(1536, 0, 0);
    const FakePluginContainer& container = m_panel->host().container();
    QCOMPARE(container.lookups(FakeHost::MainToolbarClsid), 1);
    QCOMPARE(container.lookups(FakeHost::MainFrameClsid), 1);
    QCOMPARE(container.lookups(FakeHost::StatusBarClsid), 1);
    QCOMPARE(container.lookups(FakeHost::DialupClsid), 1);
    // The sum is 1 for SMS, 3 for the phonebook, 1 for connect, 1 for the second SMS and 1 for the
    // IsConnected query made by Notify: 7.
    QCOMPARE(m_panel->host().log().calls().size(), 7);
}

// 1025 and 1537 are direct neighbours of the two handled codes and show that these are matched
// exactly, not as the start of a range. The u suffix is needed because a row's value must have the
// column's type, uint.
void tst_PanelActions::notifyAnswersZero_data()
{
    QTest::addColumn<uint>("code");
    QTest::addColumn<QStringList>("traces");
    QTest::addColumn<QStringList>("calls");

    // The trailing space is part of the traced text, and this line has no time mark. Both must
    // stay for the comparison to hold.
    const QString helpMenuLanguage
        = QStringLiteral("..\\..\\src\\ZelnorMainPanelPlugin\\HelpPopMenu: SetLanguage: Enter ");
    QTest::newRow("0") << 0u << QStringList { notifyCalled() } << QStringList();
    QTest::newRow("language") << 1024u << QStringList { notifyCalled(), helpMenuLanguage }
                              << QStringList();
    QTest::newRow("connection") << 1536u << QStringList { notifyCalled() }
                                << QStringList { QStringLiteral("Dialup.IsConnected()") };
    QTest::newRow("1025") << 1025u << QStringList { notifyCalled() } << QStringList();
    QTest::newRow("1537") << 1537u << QStringList { notifyCalled() } << QStringList();
    QTest::newRow("max") << 0xffffffffu << QStringList { notifyCalled() } << QStringList();
}

void tst_PanelActions::notifyAnswersZero()
{
    QFETCH(uint, code);
    QFETCH(QStringList, traces);
    QFETCH(QStringList, calls);

    QVERIFY(m_panel->show());
    TraceCapture capture;
    // The two handled codes are passed as the other arguments. If the plugin looked at the wrong
    // argument, the row for code 0 would show a language change or a dialup query.
    QCOMPARE(m_panel->plugin().notify()->Notify(code, 1024, 1536), 0);
    QCOMPARE(PanelFixture::pluginTraces(capture.texts()), traces);
    QCOMPARE(m_panel->host().log().calls(), calls);
}

// The dialup object is set to connected although the container no longer offers it. An unchanged
// caption then means that its state was not read, not merely that there was no connection to
// report.
void tst_PanelActions::connectionStatusWithoutDialup()
{
    m_panel->host().withdraw(FakeHost::DialupClsid);
    QVERIFY(m_panel->show());
    m_panel->host().dialup().setConnected(true);
    const QString before = m_panel->caption(button("DailupButton"));

    TraceCapture capture;
    QCOMPARE(m_panel->plugin().notify()->Notify(1536, 0, 0), 0);
    QCOMPARE(PanelFixture::pluginTraces(capture.texts()),
        QStringList({ notifyCalled(), argIsNull("getConnectStatus") }));
    QCOMPARE(m_panel->caption(button("DailupButton")), before);
}

// Pins the menu's exact position relative to the help button. The button is put at known
// coordinates first, so the expected numbers do not depend on fonts or on the layout.
void tst_PanelActions::helpMenuBesideTheButton()
{
    QVERIFY(m_panel->show());
    auto* container = m_panel->find<QWidget>(button("WidgetHelp"));
    auto* help = m_panel->find<QPushButton>(button("HelpButton"));
    QMenu* menu = m_panel->helpMenu();
    QVERIFY(container && help && menu);

    // Help button at (300, 4) in a container that lies at (-150, 80) on the screen, where the
    // menu fits below it. The window system may add a frame or settle the window's place later, so
    // move until it stays there.
    QWidget& window = *m_panel->window();
    // Measures first, then moves, and returns the result of the measurement. A call that had to
    // move the window therefore returns false, and success needs a later call that finds it in
    // place. QTRY_VERIFY repeats the call and runs the event loop in between.
    const auto containerPlaced = [&] {
        const QPoint offset = QPoint(-150, 80) - container->mapToGlobal(QPoint(0, 0));
        if (!offset.isNull())
            window.move(window.pos() + offset);
        return offset.isNull();
    };
    QTRY_VERIFY(containerPlaced());
    // The entry's layout would put the button back at its own place.
    container->layout()->setEnabled(false);
    // The coordinates are relative to the button's parent, so the place on the screen is (-150 +
    // 300, 80 + 4) = (150, 84).
    help->move(300, 4);
    // Qt places pop-ups without a frame, but the offscreen platform would add one.
    menu->setWindowFlags(menu->windowFlags() | Qt::FramelessWindowHint);

    QTest::mouseClick(help, Qt::LeftButton);
    // Checks the starting point before the menu, so that a shifted button is not mistaken for a
    // misplaced menu.
    QCOMPARE(container->mapToGlobal(help->pos()), QPoint(150, 84));
    QVERIFY(menu->isVisible());
    QVERIFY(help->screen()->availableGeometry().contains(menu->geometry()));
    // The menu's corner lies 5 to the right of and 40 below the button's corner: 150 + 5 = 155 and
    // 84 + 40 = 124.
    QCOMPARE(menu->pos(), QPoint(155, 124));
    QVERIFY(m_panel->host().log().calls().isEmpty());
}

void tst_PanelActions::helpMenuStaysOnTheScreen_data()
{
    // Where the help button's top-left corner goes, as a share of the screen's available width
    // and height, and what the menu must then do.
    QTest::addColumn<QPointF>("place");
    // True where the menu must open at the offset (5, 40) from the button's corner. The next two
    // columns tell which correction is expected otherwise; both are false where the menu is merely
    // pushed back in from the left or the top.
    QTest::addColumn<bool>("documented");
    QTest::addColumn<bool>("above");
    QTest::addColumn<bool>("atRightEdge");
    QTest::newRow("top left") << QPointF(0.1, 0.2) << true << false << false;
    // On a screen 600 high the button would start at 582 and the menu at 622, below the bottom
    // edge, so it has to open above the button.
    QTest::newRow("bottom edge") << QPointF(0.1, 0.97) << false << true << false;
    QTest::newRow("right edge") << QPointF(0.97, 0.2) << false << false << true;
    QTest::newRow("bottom right corner") << QPointF(0.97, 0.97) << false << true << true;
    // On a screen 800 wide the button would start at -160 and the menu at -155, so the menu has to
    // move right.
    QTest::newRow("past the left edge") << QPointF(-0.2, 0.2) << false << false << false;
    // On a screen 600 high the menu would start at -120 + 40 = -80. Moving it down onto the screen
    // puts it below the button's top, hence false for above.
    QTest::newRow("past the top edge") << QPointF(0.1, -0.2) << false << false << false;
}

// Where the documented place would cut the menu off, it is moved or opened above the button, so
// that every entry is on the screen.
void tst_PanelActions::helpMenuStaysOnTheScreen()
{
    QFETCH(QPointF, place);
    QFETCH(bool, documented);
    QFETCH(bool, above);
    QFETCH(bool, atRightEdge);
    QVERIFY(m_panel->show());
    auto* help = m_panel->find<QPushButton>(button("HelpButton"));
    QMenu* menu = m_panel->helpMenu();
    QVERIFY(help && menu);
    // Set while the menu is still closed, because changing the window flags hides a widget.
    // Without a frame its geometry is also the full area it covers.
    menu->setWindowFlags(menu->windowFlags() | Qt::FramelessWindowHint);
    const QRect screen = help->screen()->availableGeometry();
    // The available area need not start at (0, 0), so its corner is added. Whole pixels are
    // required because buttonPlaced waits for an exact match.
    const QPoint target(screen.left() + qRound(place.x() * screen.width()),
        screen.top() + qRound(place.y() * screen.height()));
    QWidget& window = *m_panel->window();
    const auto buttonPlaced = [&] {
        const QPoint offset = target - help->mapToGlobal(QPoint(0, 0));
        if (!offset.isNull())
            window.move(window.pos() + offset);
        return offset.isNull();
    };
    QTRY_VERIFY(buttonPlaced());

    m_panel->click(button("HelpButton"));
    QTRY_VERIFY(menu->isVisible());
    const QRect shown = menu->geometry();
    QVERIFY2(screen.contains(shown),
        qPrintable(QStringLiteral("%1,%2 %3x%4")
                       .arg(shown.x())
                       .arg(shown.y())
                       .arg(shown.width())
                       .arg(shown.height())));
    // These are comparisons of two truth values, so a row with false fails as well if the menu
    // does sit at the documented place.
    QCOMPARE(shown.topLeft() == target + QPoint(5, 40), documented);
    // bottom is the last row inside the rectangle, so the strict comparison means that the menu
    // ends above the button's first row.
    QCOMPARE(shown.bottom() < target.y(), above);
    // Both values name the last column inside their rectangle, so they are equal when the menu
    // touches the edge without crossing it.
    QCOMPARE(shown.right() == screen.right(), atRightEdge);
    menu->hide();
}

void tst_PanelActions::helpWithoutMenuWidget()
{
    // Without this reset the assignment below would build the second fixture while the first still
    // had its plugin and window.
    m_panel.reset();
    PanelOptions noMenu;
    noMenu.menuDescription.clear();
    m_panel = std::make_unique<PanelFixture>(noMenu);
    QVERIFY(m_panel->show());
    // An empty menu description leaves the panel without a pop-up; show succeeds all the same.
    QVERIFY(!m_panel->helpMenu());

    TraceCapture capture;
    m_panel->click(button("HelpButton"));
    QCOMPARE(PanelFixture::pluginTraces(capture.texts()),
        QStringList { argIsNull("onModuleButtonClicked") });
    QVERIFY(m_panel->host().log().calls().isEmpty());
}

// The guard is read directly after OnDestroy with no event loop in between, so the menu must be
// deleted at once rather than through deleteLater. The buttons outlive it, and a press on help
// then has to end in a trace.
void tst_PanelActions::helpAfterOnDestroy()
{
    QVERIFY(m_panel->show());
    QPointer<QMenu> menu = m_panel->helpMenu();
    QVERIFY(menu);
    m_panel->plugin().ui()->OnDestroy();
    QVERIFY(menu.isNull());

    TraceCapture capture;
    m_panel->click(button("HelpButton"));
    QCOMPARE(PanelFixture::pluginTraces(capture.texts()),
        QStringList { argIsNull("onModuleButtonClicked") });
    QVERIFY(m_panel->host().log().calls().isEmpty());

    // The other buttons still work.
    m_panel->click(button("SMSButton"));
    QCOMPARE(m_panel->host().log().calls(),
        QStringList {
            QStringLiteral("MainToolbar.SwitchToModule(%1)").arg(moduleName("SMSUIPlugin")) });
}

// The missing menu must not stop the language change halfway: one trace reports it, and the
// buttons still get their German text.
void tst_PanelActions::languageChangeAfterOnDestroy()
{
    QVERIFY(m_panel->show());
    m_panel->plugin().ui()->OnDestroy();
    m_panel->translator().setLanguage(QStringLiteral("de"));

    TraceCapture capture;
    QCOMPARE(m_panel->plugin().notify()->Notify(1024, 0, 0), 0);
    QCOMPARE(PanelFixture::pluginTraces(capture.texts()),
        QStringList({ notifyCalled(), argIsNull("setLanguage") }));
    // The panel itself still follows the language.
    QCOMPARE(m_panel->caption(button("HelpButton")),
        TestTranslator::text(QStringLiteral("de"), QStringLiteral("ZelnorMainPanelPlugin"),
            QStringLiteral("IDS_MODULE_NAME_HELP")));
}

// Pairs what the host deletes with one call made afterwards. Results are wrapped in a QVariant so
// that all rows share one column; calls without a result return an invalid one.
void tst_PanelActions::callsOnceTheHostDeletedThePage_data()
{
    QTest::addColumn<Deleted>("deleted");
    QTest::addColumn<Call>("call");
    QTest::addColumn<QVariant>("result");
    QTest::addColumn<QStringList>("traces");
    QTest::addColumn<QStringList>("calls");

    // HelpPopMenu traces under its own source name. The rows tell two states apart by it: with the
    // page gone the plugin reports a null argument in setLanguage, while with just the pop-up gone
    // HelpPopMenu still gets the call.
    const QString helpMenuSource
        = QStringLiteral("..\\..\\src\\ZelnorMainPanelPlugin\\HelpPopMenu");
    // ShowWindow tells the host about the main panel and the status bar before it matters whether
    // a panel exists, so these calls are expected although nothing can be placed.
    const QStringList shown { QStringLiteral("MainFrame.SetMainPanelShown(true)"),
        QStringLiteral("StatusBar.SetStatusBarShown(false)") };
    const QStringList none;

    QTest::newRow("Notify(1024)") << Deleted::Page << Call([](PanelFixture& panel) {
        return QVariant(panel.notify()->Notify(1024, 0, 0));
    }) << QVariant(0) << QStringList { notifyCalled(), argIsNull("setLanguage") }
                                  << none;
    QTest::newRow("Notify(1536)") << Deleted::Page << Call([](PanelFixture& panel) {
        return QVariant(panel.notify()->Notify(1536, 0, 0));
    }) << QVariant(0) << QStringList { notifyCalled() }
                                  << QStringList { QStringLiteral("Dialup.IsConnected()") };
    QTest::newRow("SetBackGroundStatus") << Deleted::Page << Call([](PanelFixture& panel) {
        panel.plugin().panel()->SetBackGroundStatus(1);
        return QVariant();
    }) << QVariant() << none << none;
    QTest::newRow("FitSize") << Deleted::Page << Call([](PanelFixture& panel) {
        QRect rect(0, 0, 320, 240);
        panel.ui()->FitSize(rect);
        return QVariant();
    }) << QVariant() << none << none;
    QTest::newRow("ShowWindow") << Deleted::Page << Call([](PanelFixture& panel) {
        QWidget other;
        QRect rect(0, 0, 320, 240);
        const bool placed = panel.ui()->ShowWindow(&other, rect);
        // Combines the answer with its effect: the value is true if ShowWindow reports success and
        // something was put into the new parent. The row expects false.
        return QVariant(placed && !other.children().isEmpty());
    }) << QVariant(false) << none
                                << shown;
    QTest::newRow("Hide") << Deleted::Page << Call([](PanelFixture& panel) {
        panel.ui()->Hide();
        return QVariant();
    }) << QVariant() << none
                          << none;
    QTest::newRow("OnDestroy") << Deleted::Page << Call([](PanelFixture& panel) {
        panel.ui()->OnDestroy();
        return QVariant();
    }) << QVariant() << QStringList { Source + QStringLiteral(": OnDestroy called") }
                               << none;

    // The pop-up alone: its entries go with it, the buttons stay.
    QTest::newRow("Notify(1024), pop-up deleted")
        << Deleted::PopUp
        << Call([](PanelFixture& panel) { return QVariant(panel.notify()->Notify(1024, 0, 0)); })
        << QVariant(0)
        << QStringList { notifyCalled(), helpMenuSource + QStringLiteral(": SetLanguage: Enter ") }
        << none;
    QTest::newRow("help pressed, pop-up deleted")
        << Deleted::PopUp << Call([](PanelFixture& panel) {
               panel.click(button("HelpButton"));
               return QVariant();
           })
        << QVariant() << QStringList { argIsNull("onModuleButtonClicked") } << none;
}

// The host may delete the panel before it destroys the plugin; the plugin lives on and answers
// every call without touching what went.
void tst_PanelActions::callsOnceTheHostDeletedThePage()
{
    QFETCH(Deleted, deleted);
    QFETCH(Call, call);
    QFETCH(QVariant, result);
    QFETCH(QStringList, traces);
    QFETCH(QStringList, calls);

    QVERIFY(m_panel->show());
    QPointer<QMenu> menu = m_panel->helpMenu();
    QVERIFY(menu);
    if (deleted == Deleted::Page) {
        // The guards are taken before the deletion and read after it. They prove that the object
        // really went, which the rest of the test depends on.
        QPointer<QWidget> page = m_panel->mainFrameWindow();
        m_panel->deleteWindow();
        QVERIFY(page.isNull());
    } else {
        delete menu.data();
    }
    QVERIFY(menu.isNull());

    TraceCapture capture;
    // The call has to run before the traces and the log are read, as both fill up while it runs.
    QCOMPARE(call(*m_panel), result);
    QCOMPARE(PanelFixture::pluginTraces(capture.texts()), traces);
    QCOMPARE(m_panel->host().log().calls(), calls);
}

// Init succeeds on a built panel and leaves it alone. Comparing addresses shows that page and menu
// are the same objects, not equal replacements.
void tst_PanelActions::initOnABuiltPanelBuildsNothing()
{
    QVERIFY(m_panel->show());
    QWidget* page = m_panel->mainFrameWindow();
    QVERIFY(page);
    QMenu* menu = m_panel->helpMenu();
    QVERIFY(menu);

    QVERIFY(m_panel->ui()->Init());
    QCOMPARE(m_panel->mainFrameWindow(), page);
    QCOMPARE(m_panel->helpMenu(), menu);
    QCOMPARE(page->findChildren<QPushButton*>().size(), 6);
    // One button group: a press reaches the host once.
    m_panel->click(button("SMSButton"));
    // Connecting the buttons a second time would log the module switch twice and give 2 here.
    QCOMPARE(m_panel->host().log().calls().size(), 1);

    // After OnDestroy too: the panel stays, without its pop-up.
    m_panel->ui()->OnDestroy();
    QVERIFY(m_panel->ui()->Init());
    QCOMPARE(m_panel->mainFrameWindow(), page);
    // Init does not bring back a menu that OnDestroy removed, as long as the page itself exists.
    QVERIFY(!m_panel->helpMenu());
}

// Deleting the page resets the plugin to the state before Init, unlike OnDestroy, after which Init
// builds nothing.
void tst_PanelActions::initBuildsANewPanelOnceTheHostDeletedIt()
{
    QVERIFY(m_panel->show());
    QVERIFY(m_panel->helpMenu());
    // Counted now because the menu goes with the window; the new menu must have as many entries.
    const int entries = m_panel->helpMenu()->actions().size();
    m_panel->deleteWindow();
    QVERIFY(!m_panel->mainFrameWindow());

    // A second host window, since the fixture's own one was deleted. As a local object it takes
    // the new page with it before cleanup unloads the plugin.
    QWidget other;
    other.resize(640, 480);
    QRect rect(0, 0, 640, 480);
    QVERIFY(m_panel->ui()->Init());
    QVERIFY(m_panel->ui()->ShowWindow(&other, rect));
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    auto* page = other.findChild<QWidget*>(PanelFixture::MainFrameWindowName);
    QVERIFY(page);
    auto* menu = page->findChild<QMenu*>();
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), entries);

    // Calling ShowWindow directly has logged its own host calls. Without clearing them the exact
    // comparison below would fail.
    m_panel->host().log().clear();
    auto* sms = page->findChild<QPushButton*>(button("SMSButton"));
    QVERIFY(sms);
    QTest::mouseClick(sms, Qt::LeftButton);
    QCOMPARE(m_panel->host().log().calls(),
        QStringList {
            QStringLiteral("MainToolbar.SwitchToModule(%1)").arg(moduleName("SMSUIPlugin")) });
}

// Supplies a main that creates the QApplication needed for widgets. The moc output is included
// because the class with Q_OBJECT is defined in a source file.
QTEST_MAIN(tst_PanelActions)
#include "tst_PanelActions.moc"
