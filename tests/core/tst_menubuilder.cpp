/*
 * Checks what MENU::QBuildMenu::CreateMenuBar makes of an XML menu description: the menu it
 * builds, the records it appends, who owns the result and what it warns about. init() gives a test
 * row a fresh PluginLibraryDir, and the tests put Config.xml below it, so the builder finds the
 * file the row supplied. One table-driven test covers good and faulty documents, and separate
 * tests cover ownership, a missing file and external entities. The last test calls builtIds()
 * before and after changing the file, with a new builder per call, to prove that the change is
 * noticed.
 */
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include <memory>

#include <plugin/Core.h>

#include "FifoFile.h"
#include "PluginLibraryDir.h"
#include "TraceCapture.h"

// An expected menu entry: "-" for a separator, otherwise "<id>|<data>".
using Entries = QStringList;

// QtTest runs init() and cleanup() around each data row, not just around each test function, so a
// row sees no file left behind by the row before it.
class tst_MenuBuilder : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void createMenuBar_data();
    void createMenuBar();
    void missingFile();
    void menuBelongsToParent();
    void menuWithoutParentBelongsToCaller();
    void externalEntityIsNotFetched();
    void changedDescriptionIsReadAgain_data();
    void changedDescriptionIsReadAgain();

private:
    // Dereferences m_libraryDir, so it may be called only between init() and cleanup().
    QString configPath() const;

    // Held by pointer so that cleanup() can destroy it, and with it the library path it set, at a
    // definite moment.
    std::unique_ptr<PluginLibraryDir> m_libraryDir;
};

namespace {

// The toolbar menu comes first so that a reader taking the first menu instead of the named one is
// caught. One action lacks the data attribute and another has an empty one, and the &amp; needs
// decoding.
const char* const helpMenus = R"(<?xml version="1.0" encoding="UTF-8"?>
<menus>
  <menu name="toolbar">
    <action id="IDS_TOOLBAR_ONLY" data="t"/>
  </menu>
  <menu name="listview">
    <action id="IDS_MENU_HELPTOPICS" data="help"/>
    <separator/>
    <action id="IDS_MENU_3GWEBSITE"/>
    <action id="IDS_MENU_WEBONLINE" data=""/>
    <separator/>
    <action id="IDS_MENU_UPDATE" data="update &amp; more"/>
  </menu>
</menus>
)";

// Stands for a FIFO in place of the description in the table below.
const QByteArray FifoDocument = "<a FIFO>";

} // namespace

void tst_MenuBuilder::init()
{
    // The old object must be gone by now: these folders restore the previous library path when
    // destroyed, so they have to be released in the reverse order of their creation.
    m_libraryDir = std::make_unique<PluginLibraryDir>();
    // Same file name, same menu name, another plugin: must never be the one read.
    m_libraryDir->writeFile(QStringLiteral("plugins/OtherPlugin/Config.xml"),
        "<menus><menu name=\"listview\"><action id=\"IDS_WRONG_PLUGIN\"/></menu>"
        "<menu name=\"other\"><action id=\"IDS_WRONG_PLUGIN\"/></menu></menus>");
}

void tst_MenuBuilder::cleanup()
{
    // Destroying the folder here, rather than by the assignment in the next init(), keeps two of
    // them from overlapping. The assignment would construct the new one before it destroyed the
    // old one.
    m_libraryDir.reset();
}

QString tst_MenuBuilder::configPath() const
{
    // Built here by hand instead of being asked of the builder, so that the warnings can be
    // checked against an independent path.
    return m_libraryDir->path() + QStringLiteral("/plugins/LanguageChangePlugin/Config.xml");
}

void tst_MenuBuilder::createMenuBar_data()
{
    // QtTest turns a plain string literal into a QString when it is streamed into a row. The
    // document column is a QByteArray, so its values have to be wrapped explicitly or the row
    // would not match the column type.
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("menuName");
    QTest::addColumn<Entries>("expected");
    // Empty when the menu is built; otherwise what the single warning must match besides the file.
    QTest::addColumn<QString>("warning");

    // Six elements give six entries, four of them actions. Absent data and data="" both leave
    // nothing after the bar, and &amp; arrives as a plain ampersand.
    QTest::newRow("menu with separators and absent data")
        << QByteArray(helpMenus) << "listview"
        << Entries { "IDS_MENU_HELPTOPICS|help", "-", "IDS_MENU_3GWEBSITE|", "IDS_MENU_WEBONLINE|",
               "-", "IDS_MENU_UPDATE|update & more" }
        << QString();
    QTest::newRow("first menu of the file")
        << QByteArray(helpMenus) << "toolbar" << Entries { "IDS_TOOLBAR_ONLY|t" } << QString();
    // The separator at the very start has to be kept, and IDS_A of the other menu must not slip
    // in.
    QTest::newRow("second menu of the file") << QByteArray(
        "<menus><menu name=\"a\"><action id=\"IDS_A\"/></menu>"
        "<menu name=\"b\"><separator/><action id=\"IDS_B\" data=\"x\"/></menu></menus>")
                                             << "b" << Entries { "-", "IDS_B|x" } << QString();
    // A menu without entries is a success: the result is a QMenu with no actions and no warning,
    // unlike a menu that is absent.
    QTest::newRow("empty menu") << QByteArray("<menus><menu name=\"listview\"/></menus>")
                                << "listview" << Entries {} << QString();
    // The first action lies outside a menu and must not be taken. The note inside an action and
    // the icon between two actions must neither end the menu nor add an entry, so exactly two
    // entries remain.
    QTest::newRow("unknown elements are skipped")
        << QByteArray("<menus><toolbar><action id=\"IDS_NOT_A_MENU\"/></toolbar>"
                      "<menu name=\"listview\"><action id=\"IDS_A\"><note>x</note></action>"
                      "<icon file=\"a.png\"/><action id=\"IDS_B\"/></menu></menus>")
        << "listview" << Entries { "IDS_A|", "IDS_B|" } << QString();
    // The file has "listview"; asking for "ListView" has to fail instead of falling back to it.
    QTest::newRow("menu name is case sensitive")
        << QByteArray(helpMenus) << "ListView" << Entries {} << "has no menu \"ListView\"";
    QTest::newRow("missing menu") << QByteArray(helpMenus) << "statusbar" << Entries {}
                                  << "has no menu \"statusbar\"";
    // The name exists in the file init() writes for OtherPlugin, so a builder that searched beyond
    // its own plugin's folder would find a menu here.
    QTest::newRow("menu name in another plugin's file only")
        << QByteArray(helpMenus) << "other" << Entries {} << "has no menu \"other\"";
    QTest::newRow("unclosed element")
        << QByteArray("<menus>\n<menu name=\"listview\">\n<action id=\"IDS_A\">\n</menu></menus>")
        << "listview" << Entries {} << R"(line 4, column \d+: .+)";
    QTest::newRow("fault after the wanted menu")
        << QByteArray("<menus><menu name=\"listview\"><action id=\"IDS_A\"/></menu>\n<menu "
                      "name=\"x\"><action id=IDS_B/></menu></menus>")
        << "listview" << Entries {} << R"(line 2, column \d+: .+)";
    // Here the first root element is sound as a whole, and the fault appears only to a reader that
    // goes on after its end tag.
    QTest::newRow("second root element")
        << QByteArray("<menus><menu name=\"listview\"><action id=\"IDS_A\"/></menu></menus>\n"
                      "<menus/>")
        << "listview" << Entries {} << R"(line 2, column \d+: .+)";
    // This document is well-formed XML; what has to be refused is the name of its root.
    QTest::newRow("other root element")
        << QByteArray("<menubar><menu name=\"listview\"><action id=\"IDS_A\"/></menu></menubar>")
        << "listview" << Entries {} << R"(line 1, column \d+: .+)";
    // An id is required, unlike data. The line in the warning is that of the action, the third.
    QTest::newRow("action without id")
        << QByteArray("<menus>\n<menu name=\"listview\">\n<action data=\"x\"/></menu></menus>")
        << "listview" << Entries {} << R"(line 3, column \d+: .+)";
    // There is no position worth fixing in a file of no bytes, so the pattern accepts whichever
    // line and column is given.
    QTest::newRow("empty file") << QByteArray("") << "listview" << Entries {}
                                << R"(line \d+, column \d+: .+)";
    QTest::newRow("not xml") << QByteArray("listview: IDS_A, IDS_B\n") << "listview" << Entries {}
                             << R"(line 1, column \d+: .+)";
    // This pattern has no line or column, since the file is turned down for its kind before there
    // is a document to parse.
    QTest::newRow("FIFO") << FifoDocument << "listview" << Entries {}
                          << R"(cannot read ".+": not a regular file$)";
}

void tst_MenuBuilder::createMenuBar()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, menuName);
    QFETCH(Entries, expected);
    QFETCH(QString, warning);

    // Declared outside the branch so that the FIFO still exists when CreateMenuBar() looks for the
    // file.
    std::unique_ptr<FifoFile> fifo;
    if (document == FifoDocument)
        fifo = std::make_unique<FifoFile>(configPath());
    else
        m_libraryDir->writeFile(
            QStringLiteral("plugins/LanguageChangePlugin/Config.xml"), document);
    QWidget parent;
    // The list starts with one foreign record. CreateMenuBar() must append behind it on success
    // and leave it alone on failure; a builder that cleared or replaced the list would lose
    // IDS_BEFORE.
    const QList<MENU::QActionInfo> before { MENU::QActionInfo { nullptr, "IDS_BEFORE", "kept" } };
    QList<MENU::QActionInfo> records = before;

    // Capturing starts before the builder is constructed, so a message from its constructor is
    // counted as well.
    TraceCapture trace;
    MENU::QBuildMenu builder(QStringLiteral("LanguageChangePlugin"), QStringLiteral("Config.xml"));
    QWidget* widget = builder.CreateMenuBar(menuName, &parent, &records);

    if (!warning.isEmpty()) {
        QVERIFY(!widget);
        // A failed build must not leave a half-filled menu behind as a child of the parent, where
        // it would live on unnoticed.
        QCOMPARE(parent.findChildren<QMenu*>().size(), 0);
        // The size is compared first because a failed QCOMPARE returns from the test, which keeps
        // first() from being called on an empty list. The same order is used for the trace lines
        // below.
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().id, QStringLiteral("IDS_BEFORE"));
        QCOMPARE(trace.lines().size(), 1);
        QCOMPARE(trace.lines().first().type, QtWarningMsg);
        const QString line = trace.lines().first().text;
        QVERIFY2(line.contains(configPath()), qPrintable(line));
        // The pattern is searched for anywhere in the line, so only the rows that end it with $
        // also fix how the warning ends.
        QVERIFY2(line.contains(QRegularExpression(warning)), qPrintable(line));
        return;
    }

    QVERIFY(trace.lines().isEmpty());
    auto* menu = qobject_cast<QMenu*>(widget);
    QVERIFY(menu);
    QCOMPARE(menu->parentWidget(), &parent);

    // The menu's own action list contains the separators too, so its size must equal that of the
    // expected entries.
    const QList<QAction*> menuActions = menu->actions();
    QCOMPARE(menuActions.size(), expected.size());
    Entries built;
    QList<QAction*> plainActions;
    for (QAction* action : menuActions) {
        if (action->isSeparator()) {
            built.append(QStringLiteral("-"));
            continue;
        }
        plainActions.append(action);
        built.append(action->text());
    }

    // Separators get no record. In the first row six entries contain four plain actions, which
    // together with IDS_BEFORE makes five records.
    QCOMPARE(records.size(), 1 + plainActions.size());
    QCOMPARE(records.first().id, QStringLiteral("IDS_BEFORE"));
    Entries recorded;
    for (int i = 0; i < plainActions.size(); ++i) {
        // Record 0 is IDS_BEFORE, so plain action i belongs to record i + 1.
        const MENU::QActionInfo& record = records.at(i + 1);
        QCOMPARE(record.action, plainActions.at(i));
        QCOMPARE(record.action->text(), record.id);
        // Being a child of the menu is what makes an action die with it; the two ownership tests
        // rely on that.
        QCOMPARE(record.action->parent(), menu);
        recorded.append(record.id + QLatin1Char('|') + record.data);
    }
    // The records are compared with the table after the separators are dropped, because id and
    // data together are found only there; the menu itself shows just the id.
    Entries expectedRecords = expected;
    expectedRecords.removeAll(QStringLiteral("-"));
    QCOMPARE(recorded, expectedRecords);

    // The menu shows the ids in document order, with the separators where they were.
    Entries expectedTexts;
    // The part before the first bar is the id: "IDS_B|x" gives "IDS_B". A "-" has no bar, so it
    // comes through whole and still marks a separator.
    for (const QString& entry : expected)
        expectedTexts.append(entry.section(QLatin1Char('|'), 0, 0));
    QCOMPARE(built, expectedTexts);
}

void tst_MenuBuilder::missingFile()
{
    // Nothing is written for LanguageChangePlugin here, so the only Config.xml present is the one
    // of OtherPlugin from init().
    QWidget parent;
    QList<MENU::QActionInfo> records;
    TraceCapture trace;
    MENU::QBuildMenu builder(QStringLiteral("LanguageChangePlugin"), QStringLiteral("Config.xml"));

    QVERIFY(!builder.CreateMenuBar(QStringLiteral("listview"), &parent, &records));
    QVERIFY(records.isEmpty());
    QVERIFY(parent.findChildren<QMenu*>().isEmpty());
    QCOMPARE(trace.lines().size(), 1);
    QCOMPARE(trace.lines().first().type, QtWarningMsg);
    // The warning has to name the full path that was tried, not just the file name, which both
    // plugins share.
    QVERIFY2(trace.texts().first().contains(configPath()), qPrintable(trace.texts().first()));
}

void tst_MenuBuilder::menuBelongsToParent()
{
    m_libraryDir->writeFile(QStringLiteral("plugins/LanguageChangePlugin/Config.xml"), helpMenus);
    // The parent lives on the heap so that the test can destroy it while the guarded pointers are
    // still in scope.
    auto parent = std::make_unique<QWidget>();
    QList<MENU::QActionInfo> records;
    MENU::QBuildMenu builder(QStringLiteral("LanguageChangePlugin"), QStringLiteral("Config.xml"));
    QPointer<QWidget> menu
        = builder.CreateMenuBar(QStringLiteral("listview"), parent.get(), &records);
    QVERIFY(menu);
    QCOMPARE(records.size(), 4);
    // QPointer turns null when its object is deleted. The guards must be taken before the parent
    // goes, since afterwards there is nothing left to attach them to.
    QList<QPointer<QAction>> actions;
    for (const MENU::QActionInfo& record : records)
        actions.append(record.action);

    // Deleting the parent must take the menu along, and the menu its four actions.
    parent.reset();
    QVERIFY(menu.isNull());
    for (const QPointer<QAction>& action : actions)
        QVERIFY(action.isNull());
}

void tst_MenuBuilder::menuWithoutParentBelongsToCaller()
{
    m_libraryDir->writeFile(QStringLiteral("plugins/LanguageChangePlugin/Config.xml"), helpMenus);
    QList<MENU::QActionInfo> records;
    // Declared outside the block so that it can be examined after the menu is gone.
    QPointer<QAction> action;
    {
        MENU::QBuildMenu builder(
            QStringLiteral("LanguageChangePlugin"), QStringLiteral("Config.xml"));
        // With a null parent nobody else deletes the menu, so the caller has to. Here the
        // unique_ptr does it at the end of the block; the records are not used after that, as
        // their actions no longer exist.
        std::unique_ptr<QWidget> menu(
            builder.CreateMenuBar(QStringLiteral("listview"), nullptr, &records));
        QVERIFY(menu);
        QVERIFY(!menu->parent());
        QCOMPARE(records.size(), 4);
        action = records.first().action;
        QVERIFY(action);
    }
    QVERIFY(action.isNull());
}

void tst_MenuBuilder::externalEntityIsNotFetched()
{
    // The entity's target is a real file holding a valid action, so a reader that followed the
    // reference would produce a visible IDS_SECRET entry instead of just failing to open
    // something.
    const QString secret
        = m_libraryDir->writeFile(QStringLiteral("secret.xml"), "<action id=\"IDS_SECRET\"/>");
    const QByteArray document
        = "<?xml version=\"1.0\"?>\n<!DOCTYPE menus [<!ENTITY secret SYSTEM \""
        + QUrl::fromLocalFile(secret).toEncoded()
        + "\">]>\n<menus><menu name=\"listview\">&secret;<action id=\"IDS_A\"/></menu></menus>";
    m_libraryDir->writeFile(QStringLiteral("plugins/LanguageChangePlugin/Config.xml"), document);
    QWidget parent;
    QList<MENU::QActionInfo> records;
    TraceCapture trace;
    MENU::QBuildMenu builder(QStringLiteral("LanguageChangePlugin"), QStringLiteral("Config.xml"));

    // The result is deliberately left open: refusing the document and building a menu without the
    // entity's content both satisfy the checks below.
    builder.CreateMenuBar(QStringLiteral("listview"), &parent, &records);

    for (const MENU::QActionInfo& record : records)
        QVERIFY(record.id != QLatin1String("IDS_SECRET"));
    // The records alone would miss an action that was built but not recorded, so the parent's
    // descendants are searched as well.
    for (const QAction* action : parent.findChildren<QAction*>())
        QVERIFY(action->text() != QLatin1String("IDS_SECRET"));
}

namespace {

// The ids of the actions CreateMenuBar built, or "no menu" with the warning's first words.
QStringList builtIds(const QString& menuName)
{
    // The parent is local, so the menu is destroyed on return and just the ids, copied as strings,
    // leave the function. The builder is new in each call as well, so nothing it holds itself can
    // carry over to the next one.
    QWidget parent;
    QList<MENU::QActionInfo> records;
    TraceCapture trace;
    MENU::QBuildMenu builder(QStringLiteral("LanguageChangePlugin"), QStringLiteral("Config.xml"));
    if (!builder.CreateMenuBar(menuName, &parent, &records)) {
        // The text after the second double quote is what follows the quoted path. A warning ending
        // in "Config.xml": No such file is thus cut to the 12 characters ": No such fi". Without a
        // warning, value(0) gives an empty string.
        const QString warning = trace.texts().value(0);
        return { QStringLiteral("no menu"), warning.section(QLatin1Char('"'), 2).left(12) };
    }
    QStringList ids;
    for (const MENU::QActionInfo& record : records)
        ids.append(record.id);
    return ids;
}

// The size of the document depends just on the length of the id, so IDS_A and IDS_B give files of
// equal size.
QByteArray menusWith(const QByteArray& id)
{
    return "<menus><menu name=\"listview\"><action id=\"" + id + "\"/></menu></menus>";
}

} // namespace

void tst_MenuBuilder::changedDescriptionIsReadAgain_data()
{
    // The change column is either the new content, "rename:" followed by the content of a
    // replacement file, or "remove:".
    QTest::addColumn<bool>("settled");
    QTest::addColumn<QByteArray>("change");
    QTest::addColumn<QStringList>("expected");

    // Same size as the first document, so that only the content and the times differ.
    QTest::newRow("rewritten at once, same size")
        << false << menusWith("IDS_B") << QStringList { "IDS_B" };
    QTest::newRow("rewritten once its times are old, same size")
        << true << menusWith("IDS_B") << QStringList { "IDS_B" };
    QTest::newRow("grown") << false << menusWith("IDS_LONGER") << QStringList { "IDS_LONGER" };
    // The size stays the same here too, but the path then leads to a different file rather than to
    // the old one with new content.
    QTest::newRow("replaced by another file")
        << false << QByteArray("rename:") + menusWith("IDS_B") << QStringList { "IDS_B" };
    QTest::newRow("broken") << false << QByteArray("<menus><menu name=\"listview\">")
                            << QStringList { "no menu", " line 1, col" };
    QTest::newRow("removed") << false << QByteArray("remove:")
                             << QStringList { "no menu", ": No such fi" };
    QTest::newRow("removed once its times are old")
        << true << QByteArray("remove:") << QStringList { "no menu", ": No such fi" };
    QTest::newRow("menu renamed") << false
                                  << QByteArray("<menus><menu name=\"overview\"><action id=\"x\"/>"
                                                "</menu></menus>")
                                  << QStringList { "no menu", " has no menu" };
}

void tst_MenuBuilder::changedDescriptionIsReadAgain()
{
    QFETCH(bool, settled);
    QFETCH(QByteArray, change);
    QFETCH(QStringList, expected);

    const QString relative = QStringLiteral("plugins/LanguageChangePlugin/Config.xml");
    m_libraryDir->writeFile(relative, menusWith("IDS_A"));
    if (settled) {
        // Past the file times' clock tick, so that the file's identity alone is trusted.
        QTest::qWait(2100);
    }
    // Asking twice lets the second call reuse whatever the first may have kept, so that the change
    // below meets a builder that has already seen the old file.
    QCOMPARE(builtIds(QStringLiteral("listview")), QStringList { "IDS_A" });
    QCOMPARE(builtIds(QStringLiteral("listview")), QStringList { "IDS_A" });

    if (change.startsWith("remove:")) {
        QVERIFY(QFile::remove(configPath()));
    } else if (change.startsWith("rename:")) {
        // The prefix "rename:" is 7 characters long; the rest is the content.
        const QString other = m_libraryDir->writeFile(QStringLiteral("new.xml"), change.mid(7));
        // QFile::rename() does not overwrite an existing file, so the old one has to be removed
        // first.
        QVERIFY(QFile::remove(configPath()));
        QVERIFY(QFile::rename(other, configPath()));
    } else {
        m_libraryDir->writeFile(relative, change);
    }
    QCOMPARE(builtIds(QStringLiteral("listview")), expected);
}

// The tests create widgets, so they need the QApplication that this macro sets up in a build with
// Qt Widgets. The moc file is included because the class with Q_OBJECT is defined in a source
// file.
QTEST_MAIN(tst_MenuBuilder)
#include "tst_menubuilder.moc"
