/*
 * Triggers entries of the panel's help menu and checks what comes out: the addresses asked for,
 * the calls that reach the host and the lines traced. A fresh trace capture and panel are made
 * before each test and dropped after it, so a test starts with empty logs. The usual path is to
 * write a customization document into the panel's library folder, find the entry by its translated
 * text, trigger it and compare the three logs. UPDATE_LIBRARY_PRESENT decides at compile time what
 * the update entries must do.
 */
#include <QAction>
#include <QLibrary>
#include <QMenu>
#include <QRegularExpression>
#include <QWidget>
#include <QtTest>

#include <memory>

#include <plugin/PluginInterfaces.h>

#include "PanelFixture.h"
#include "TraceCapture.h"
#include "UpdateLibraryCounters.h"

// Built twice: with the counting update library on the library path (UPDATE_LIBRARY_PRESENT 1)
// and without any (0).
#ifndef UPDATE_LIBRARY_PRESENT
#error "UPDATE_LIBRARY_PRESENT must be 0 or 1"
#endif

namespace {

const QString Language = QStringLiteral("en");

// The rows below name these ids. An id missing here would give no menu entry, and action() would
// then return null.
const QByteArray MenuDescription = "<menus>\n"
                                   "  <menu name=\"listview\">\n"
                                   "    <action id=\"IDS_MENU_HELPTOPICS\"/>\n"
                                   "    <separator/>\n"
                                   "    <action id=\"IDS_MENU_3GHOMESITE\"/>\n"
                                   "    <action id=\"IDS_MENU_ONLINESALESOFFICE\"/>\n"
                                   "    <separator/>\n"
                                   "    <action id=\"IDS_TREE_CHECKNOW\"/>\n"
                                   "    <action id=\"IDS_MENU_ONLINEUPDATE\"/>\n"
                                   "    <action id=\"IDS_TREE_SETTINGS\"/>\n"
                                   "  </menu>\n"
                                   "</menus>\n";

// Both values go into the attributes as they are, so the caller must escape them for XML:
// "a=1&amp;b=2" in the argument is read back as "a=1&b=2".
QByteArray customization(const QByteArray& website, const QByteArray& webOnline)
{
    return "<qeltdoc>\n"
           "  <customize_Info>\n"
           "    <item name=\"ID_3GWEBSITE\" value=\""
        + website
        + "\"/>\n"
          "    <item name=\"ID_WEBONLINE\" value=\""
        + webOnline
        + "\"/>\n"
          "  </customize_Info>\n"
          "</qeltdoc>\n";
}

// Written in the form normalized() produces, with the placeholder in place of the digits, so that
// it can be compared directly.
const QString UpdateTrace
    = QStringLiteral("<time>: ..\\..\\src\\ZelnorMainPanelPlugin\\HelpPopMenu: "
                     "CheckOnlineUpdate: online calling CheckOnlineNewVersion");
const QString ReadErrorTrace
    = QStringLiteral("<build time>: ..\\..\\src\\ZelnorMainPanelPlugin\\StandardConfigParse: "
                     "readXmlFile: Read Error: ");

// "<time>" for a current time stamp, "<build time>" for the reader's fixed one.
QStringList normalized(const QList<TraceCapture::Line>& lines)
{
    // The two patterns exclude each other. In "12:34:56:789: " the seconds are followed by ":7",
    // not by ": ", so buildTime cannot match it, and once replaced the text no longer starts with
    // a digit.
    static const QRegularExpression timeStamp(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d:\\d\\d\\d: "));
    static const QRegularExpression buildTime(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d: "));
    QStringList result;
    for (const TraceCapture::Line& line : lines) {
        QString text = line.text;
        text.replace(timeStamp, QStringLiteral("<time>: "));
        text.replace(buildTime, QStringLiteral("<build time>: "));
        // The prefix makes a line of another message type differ from the expected text, so a
        // trace sent as a warning fails the comparison.
        result.append(line.type == QtDebugMsg ? text : QStringLiteral("not debug: ") + text);
    }
    return result;
}

} // namespace

class tst_HelpMenuActions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void webPages_data();
    void webPages();
    void changedFileSeenAtNextPress();
    void getHelp();
    void updateEntries_data();
    void updateEntries();

private:
    QAction* action(const QString& id) const;
    void writeCustomization(const QByteArray& content);

    // Declared before m_panel and therefore destroyed after it, the same order that cleanup()
    // follows by hand.
    std::unique_ptr<TraceCapture> m_traces;
    std::unique_ptr<PanelFixture> m_panel;
};

void tst_HelpMenuActions::initTestCase()
{
    // Without this the two builds of this test would prove nothing about the library.
    QLibrary library(QStringLiteral("LiveUpdateInterface"));
#if UPDATE_LIBRARY_PRESENT
    // The QLibrary destructor does not unload, so the library stays in the process after this
    // function returns.
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    QVERIFY2(
        UpdateLibraryCounters::reset(), "the library on the path is not the counting stand-in");
#else
    QVERIFY2(!library.load(), "an update library is on the library path");
#endif
}

// The capture starts before the panel is built. The result of reset() is ignored because
// initTestCase() has checked it in the build where a library must be there.
void tst_HelpMenuActions::init()
{
    m_traces = std::make_unique<TraceCapture>();
    UpdateLibraryCounters::reset();
    PanelOptions options;
    options.menuDescription = MenuDescription;
    options.language = Language;
    options.size = QSize(400, 600);
    m_panel = std::make_unique<PanelFixture>(options);
    QVERIFY2(m_panel->show(), qPrintable(m_panel->problem()));
    // Drops what was traced while the panel was built and shown, so the tests compare just the
    // lines their own presses cause.
    m_traces->clear();
}

void tst_HelpMenuActions::cleanup()
{
    m_panel.reset();
    m_traces.reset();
}

// Entries are matched by the text a user sees, translated from the id. The first match wins, and
// null means that no entry has this text, so callers verify the pointer before they trigger it.
QAction* tst_HelpMenuActions::action(const QString& id) const
{
    const QString text = TestTranslator::text(Language, QStringLiteral("LanguageChangePlugin"), id);
    const QList<QAction*> actions = m_panel->helpActions();
    for (QAction* candidate : actions) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

// By the time a test calls this, init() has already shown the panel. The tests therefore rely on
// the file being read at the press and not at start-up.
void tst_HelpMenuActions::writeCustomization(const QByteArray& content)
{
    m_panel->libraryDir().writeFile(PanelFixture::CustomizationPath, content);
}

void tst_HelpMenuActions::webPages_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QByteArray>("file"); // null: no customization file
    QTest::addColumn<QString>("url");
    QTest::addColumn<QStringList>("traces");

    const QByteArray both = customization(
        "https://www.example.com/3g", "https://shop.example.net/offers?a=1&amp;b=2");
    // The id stands once directly under the root and once under conditions, but not in
    // customize_Info, so neither address may be used.
    const QByteArray misplaced
        = "<qeltdoc>\n"
          "  <item name=\"ID_3GWEBSITE\" value=\"https://www.example.com/\"/>\n"
          "  <customize_item><conditions>\n"
          "    <item name=\"ID_3GWEBSITE\" value=\"https://c.example.com/\"/>\n"
          "  </conditions></customize_item>\n"
          "</qeltdoc>\n";
    // The address precedes the stray end tag and is still used, although the error is traced. In
    // brokenBefore the error comes first and the address is lost.
    const QByteArray brokenAfter
        = "<qeltdoc><customize_Info>"
          "<item name=\"ID_3GWEBSITE\" value=\"https://www.example.com/\"/>"
          "</customize_Info></broken></qeltdoc>";
    const QByteArray brokenBefore
        = "<qeltdoc></broken><customize_Info>"
          "<item name=\"ID_3GWEBSITE\" value=\"https://www.example.com/\"/>"
          "</customize_Info></qeltdoc>";

    QTest::newRow("3G home page") << QStringLiteral("IDS_MENU_3GHOMESITE") << both
                                  << QStringLiteral("https://www.example.com/3g") << QStringList();
    QTest::newRow("online sales office")
        << QStringLiteral("IDS_MENU_ONLINESALESOFFICE") << both
        << QStringLiteral("https://shop.example.net/offers?a=1&b=2") << QStringList();
    QTest::newRow("address handed on unchanged")
        << QStringLiteral("IDS_MENU_3GHOMESITE") << customization(" www.example.com ", "")
        << QStringLiteral(" www.example.com ") << QStringList();
    // A null array keeps webPages() from writing a file. The null url still means one request with
    // an empty address, not no request.
    QTest::newRow("no file, 3G home page")
        << QStringLiteral("IDS_MENU_3GHOMESITE") << QByteArray() << QString() << QStringList();
    QTest::newRow("no file, online sales office") << QStringLiteral("IDS_MENU_ONLINESALESOFFICE")
                                                  << QByteArray() << QString() << QStringList();
    QTest::newRow("empty value") << QStringLiteral("IDS_MENU_ONLINESALESOFFICE")
                                 << customization("https://www.example.com/3g", "") << QString()
                                 << QStringList();
    QTest::newRow("id outside customize_Info")
        << QStringLiteral("IDS_MENU_3GHOMESITE") << misplaced << QString() << QStringList();
    QTest::newRow("malformed after the address")
        << QStringLiteral("IDS_MENU_3GHOMESITE") << brokenAfter
        << QStringLiteral("https://www.example.com/") << QStringList { ReadErrorTrace };
    QTest::newRow("malformed before the address")
        << QStringLiteral("IDS_MENU_3GHOMESITE") << brokenBefore << QString()
        << QStringList { ReadErrorTrace };
}

void tst_HelpMenuActions::webPages()
{
    QFETCH(QString, id);
    QFETCH(QByteArray, file);
    QFETCH(QString, url);
    QFETCH(QStringList, traces);

    if (!file.isNull())
        writeCustomization(file);
    QAction* entry = action(id);
    QVERIFY(entry);

    entry->trigger();

    // Exactly one address per press, even when it is empty; an entry that did nothing would leave
    // the list empty and fail here.
    QCOMPARE(m_panel->urls().urls(), QStringList { url });
    QCOMPARE(normalized(m_traces->lines()), traces);
    QCOMPARE(m_panel->host().log().calls(), QStringList());
}

// Three presses of the same entry see the first file, the changed file and then no file, which
// shows that no address is kept from an earlier press.
void tst_HelpMenuActions::changedFileSeenAtNextPress()
{
    QAction* entry = action(QStringLiteral("IDS_MENU_ONLINESALESOFFICE"));
    QVERIFY(entry);

    writeCustomization(customization("", "https://first.example.net/"));
    entry->trigger();
    writeCustomization(customization("", "https://second.example.net/"));
    entry->trigger();
    QVERIFY(QFile::remove(
        m_panel->libraryDir().path() + QLatin1Char('/') + PanelFixture::CustomizationPath));
    entry->trigger();

    QCOMPARE(m_panel->urls().urls(),
        (QStringList { "https://first.example.net/", "https://second.example.net/", QString() }));
    QCOMPARE(normalized(m_traces->lines()), QStringList());
}

void tst_HelpMenuActions::getHelp()
{
    // Valid addresses are in place, so an entry wrongly wired to a web page would show up in the
    // list of urls.
    writeCustomization(customization("https://www.example.com/3g", "https://shop.example.net/"));
    QAction* entry = action(QStringLiteral("IDS_MENU_HELPTOPICS"));
    QVERIFY(entry);

    entry->trigger();
    entry->trigger();

    QCOMPARE(m_panel->host().log().calls(),
        (QStringList { "MainMenu.ShowHelp()", "MainMenu.ShowHelp()" }));
    QCOMPARE(m_panel->urls().urls(), QStringList());
    QCOMPARE(normalized(m_traces->lines()), QStringList());
}

void tst_HelpMenuActions::updateEntries_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("checksPerPress");
    QTest::addColumn<int>("settingsPerPress");
    QTest::addColumn<QStringList>("tracesPerPress");

    // Turns into the expected count per press: 1 with the library and 0 without it, where the
    // entries must do nothing and trace nothing.
    const bool present = UPDATE_LIBRARY_PRESENT;
    const QStringList checkTrace = present ? QStringList { UpdateTrace } : QStringList();
    QTest::newRow("check now") << QStringLiteral("IDS_TREE_CHECKNOW") << int(present) << 0
                               << checkTrace;
    QTest::newRow("online update")
        << QStringLiteral("IDS_MENU_ONLINEUPDATE") << int(present) << 0 << checkTrace;
    QTest::newRow("update settings")
        << QStringLiteral("IDS_TREE_SETTINGS") << 0 << int(present) << QStringList();
}

void tst_HelpMenuActions::updateEntries()
{
    QFETCH(QString, id);
    QFETCH(int, checksPerPress);
    QFETCH(int, settingsPerPress);
    QFETCH(QStringList, tracesPerPress);

    QAction* entry = action(id);
    QVERIFY(entry);
    // Without a library both counters are expected to give -1, which tells "not there" from "there
    // but not called".
    const int noLibrary = UPDATE_LIBRARY_PRESENT ? 0 : -1;
    QCOMPARE(UpdateLibraryCounters::checkNewVersionCalls(), noLibrary);
    QCOMPARE(UpdateLibraryCounters::showSysSettingDlgCalls(), noLibrary);

    // Counts and traces add up over the presses. With the library, "check now" must stand at 2
    // checks, 0 settings calls and 2 trace lines after the second press.
    const int presses = 3;
    QStringList traces;
    for (int press = 1; press <= presses; ++press) {
        entry->trigger();
        traces += tracesPerPress;
        QCOMPARE(normalized(m_traces->lines()), traces);
        // Without the library the counters would give -1 while the product is 0, so the comparison
        // has to be skipped.
        if (UPDATE_LIBRARY_PRESENT) {
            QCOMPARE(UpdateLibraryCounters::checkNewVersionCalls(), press * checksPerPress);
            QCOMPARE(UpdateLibraryCounters::showSysSettingDlgCalls(), press * settingsPerPress);
        }
    }
    QCOMPARE(m_panel->urls().urls(), QStringList());
    QCOMPARE(m_panel->host().log().calls(), QStringList());
}

QTEST_MAIN(tst_HelpMenuActions)
#include "tst_HelpMenuActions.moc"
