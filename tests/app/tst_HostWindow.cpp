/*
 * Runs a complete host with a simulated modem against a temporary plugin folder and operates it
 * through shortcuts, actions, mouse events and direct calls. Most tests go through startHost(),
 * which writes a customization file, starts the host and waits until its window is active; tests
 * that need other options or must look before the window is shown build the host themselves.
 * Results are read from widgets, from grabbed pixels and from files on disk. Texts are compared
 * with the shipped tables wherever a test runs in several languages. The settings are cleared
 * before each test and the palette is restored after it.
 */
#include "Host.h"
#include "LanguageSwitch.h"
#include "ModulePages.h"
#include "connection/ConnectionChecks.h"
#include "connection/UnlockDialog.h"
#include "pages/settings/ProfileDialog.h"
#include "pages/settings/SettingsPage.h"
#include "pages/sms/SmsPage.h"
#include "panel/PanelPage.h"
#include "panel/PanelStyle.h"
#include "process/LanguageManager.h"
#include "services/DialupService.h"
#include "services/MainMenuService.h"
#include "services/MainToolbarService.h"
#include "services/StatusBarService.h"
#include "window/ConnectionIndicator.h"
#include "window/HelpMenuActions.h"
#include "window/HelpWindow.h"
#include "window/MainWindow.h"
#include "window/ModulePage.h"
#include "window/TrayIcon.h"

#include "ShippedTables.h"

#include <ConnectionProfile.h>
#include <DataSize.h>

#include "PluginLibraryDir.h"
#include "UrlRecorder.h"

#include <CustomizationFile.h>
#include <Database.h>
#include <Settings.h>
#include <SimulatedBackend.h>

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include <map>
#include <memory>

using State = DialupService::State;

namespace {

// The given bytes go into the XML as they are, so a caller escapes markup itself, as the operator
// row with &lt;h1&gt; does. The two addresses are fixed here, and the help menu tests expect
// exactly these back.
QByteArray customization(const QByteArray& results)
{
    return "<qeltdoc><customize_item><results>" + results
        + "</results></customize_item><customize_Info>"
          "<item name=\"ID_3GWEBSITE\" value=\"https://www.example.com/3g\"/>"
          "<item name=\"ID_WEBONLINE\" value=\"https://shop.example.net/\"/>"
          "</customize_Info></qeltdoc>";
}

// The letter after a single & in text, lower case; null without one.
QChar mnemonic(const QString& text)
{
    // The bound i + 1 keeps the look at the following character inside the text, so a lone & at
    // the end counts as no mnemonic. A doubled && is a literal ampersand and both characters are
    // skipped: in "Save && &Close" the pair at 5 and 6 is passed over and the & at 8 gives c.
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text.at(i + 1).toLower();
    }
    return QChar();
}

// Which texts use each letter.
using Uses = std::map<QChar, QStringList>;

void note(Uses& uses, const QString& text)
{
    const QChar letter = mnemonic(text);
    // Texts without a mnemonic are left out. Filed under the null letter they would all seem to
    // clash with each other.
    if (!letter.isNull())
        uses[letter].append(text);
}

// Gives an empty string when each letter has one text. With "&Connect" and "&Cancel" both filed
// under c it gives "&Connect / &Cancel (taken: c)", which a failing test can print as it is.
QString clashes(const Uses& uses)
{
    QStringList found;
    for (const auto& [letter, texts] : uses) {
        if (texts.size() > 1)
            found.append(texts.join(QLatin1String(" / ")));
    }
    if (found.isEmpty())
        return QString();
    // The letters taken, to choose a free one from.
    QString taken;
    for (const auto& use : uses)
        taken.append(use.first);
    return found.join(QLatin1String("; ")) + QLatin1String(" (taken: ") + taken + QLatin1Char(')');
}

// What Alt+letter reaches in window as it is shown: the menu bar's titles and the visible
// buttons, buddied labels, group boxes and tab bars.
Uses windowUses(QWidget* window)
{
    Uses uses;
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        for (QAction* action : main->menuBar()->actions())
            note(uses, action->text());
    }
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // isVisibleTo() asks whether the widget would show if window did, so pages behind the
        // current one drop out. The second condition drops widgets inside dialogs and menus that
        // are children of window but windows of their own, with their own set of letters.
        if (!widget->isVisibleTo(window) || widget->window() != window)
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            note(uses, button->text());
        else if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy())
            note(uses, label->text());
        else if (auto* box = qobject_cast<QGroupBox*>(widget); box && box->isCheckable())
            note(uses, box->title());
        else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            // Each tab is a separate target for its letter, so all tabs count, not just the
            // current one.
            for (int tab = 0; tab < tabs->count(); ++tab)
                note(uses, tabs->tabText(tab));
        }
    }
    return uses;
}

} // namespace

// The host's own window used from the keyboard, on the offscreen platform: the Connection menu
// and the indicator, the module shortcuts, the help entries in the Help menu, the operator's logo,
// the sizes, the palette and the settings file.
class tst_HostWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void connectsFromTheKeyboard_data();
    void connectsFromTheKeyboard();
    void cancelsAConnectionUnderWay_data();
    void cancelsAConnectionUnderWay();
    void modulesFromTheKeyboard();
    void helpMenuHoldsThePopUpsEntries();
    void noBrowserShowsTheAddress();
    void operatorsLogo_data();
    void operatorsLogo();
    void moduleButtonsShowTheirState_data();
    void moduleButtonsShowTheirState();
    void windowKeepsEveryCaptionWhole();
    void minimizedWindowMeasuresItsCaptionsOnceInSight();
    void toolBarExtensionShowsTheBaseStylesArrows();
    void darkPaletteGivesADarkPanel_data();
    void darkPaletteGivesADarkPanel();
    void unwritableSettingsAreReportedOnce();
    void pagesFollowTheFirstFrame_data();
    void pagesFollowTheFirstFrame();
    void readWelcomeStaysRead();
    void composerSendsWithCtrlReturn();
    void statusMessageGoesWithTheLanguage();
    void pagesFitTheSmallestWindow_data();
    void pagesFitTheSmallestWindow();
    void noMnemonicClashes_data();
    void noMnemonicClashes();
    void roamingIsShownAndAskedAbout();
    void helpKeyOpensThePagesTopic();
    void statusBarFollowsThePage_data();
    void statusBarFollowsThePage();
    void statusBarCountsInThePagesUnits();
    void composerGrowsWithItsText();
    void demoModemSaysSo_data();
    void demoModemSaysSo();

private:
    // One row per language the host offers, in a column "language".
    static void addLanguageRows();
    HostOptions options(const QString& language);
    void startHost(
        const QString& language, const QByteArray& customizationFile = customization(""));
    QString shipped(const QString& language, const char* context, const char* key);
    // Valid between the building of m_host and its reset. Tests that replace the host must fetch
    // the window and its children again.
    MainWindow* window() const { return m_host->window(); }
    QString indicatorText() const;
    void press(const QKeySequence& keys);

    // Declared before m_host, so that even without cleanup() the host would be destroyed first and
    // the folder it works from afterwards.
    std::unique_ptr<PluginLibraryDir> m_libraryDir;
    std::unique_ptr<Host> m_host;
    ShippedTables m_shipped;
};

void tst_HostWindow::initTestCase()
{
    // From here on QStandardPaths answers with test locations. This comes before the first host is
    // started, as several tests delete or replace files.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_HostWindow::init()
{
    // A language or modem choice stored by one test would otherwise still be in the settings file
    // when the next host starts.
    Settings::hostFile().clear();
    m_libraryDir = std::make_unique<PluginLibraryDir>();
    m_libraryDir->holdBuiltPanel();
}

void tst_HostWindow::cleanup()
{
    m_host.reset();
    m_libraryDir.reset();
    // The application's palette outlives the host, so a dark one set by a test would colour the
    // windows of the tests after it.
    QApplication::setPalette(QApplication::style()->standardPalette());
}

HostOptions tst_HostWindow::options(const QString& language)
{
    HostOptions options;
    options.translationsPath = QStringLiteral(TRANSLATIONS_DIR);
    options.pluginPath = m_libraryDir->path();
    options.language = language;
    // Small steps let a connection pass through Connecting and reach Connected well within the
    // time the QTRY checks wait. A test that needs the attempt to last raises the interval on the
    // simulation.
    options.stepInterval = 30;
    // The demo chosen: in Auto it would ask before its first connection.
    options.modem = QStringLiteral("simulated");
    return options;
}

void tst_HostWindow::startHost(const QString& language, const QByteArray& customizationFile)
{
    // The file is in place before the host is built, so the host finds it when it starts.
    m_libraryDir->writeFile(QLatin1String(CustomizationFile::RelativePath), customizationFile);
    m_host = std::make_unique<Host>(options(language));
    QVERIFY2(m_host->start(), qPrintable(m_host->errorString()));
    m_host->show();
    // Shortcuts are matched against the active window, so press() would have no effect before
    // activation has arrived.
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
}

QString tst_HostWindow::shipped(const QString& language, const char* context, const char* key)
{
    return m_shipped.text(language, context, key);
}

QString tst_HostWindow::indicatorText() const
{
    auto* indicator = window()->findChild<QLabel*>(QStringLiteral("connectionIndicator"));
    // A marker in place of an empty string makes a hidden indicator fail any comparison with a
    // real state and name the reason in the output.
    if (!indicator || !indicator->isVisible())
        return QStringLiteral("<hidden>");
    // What it shows: while connecting, a link follows the state.
    return indicator->textFormat() == Qt::RichText
        ? QTextDocumentFragment::fromHtml(indicator->text()).toPlainText()
        : indicator->text();
}

void tst_HostWindow::press(const QKeySequence& keys)
{
    // The keys go to the widget with the focus, as real ones would, and it may use them up before
    // a shortcut sees them. The composer test depends on this; sending to the window would bypass
    // the composer.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window();
    QTest::keySequence(target, keys);
}

void tst_HostWindow::addLanguageRows()
{
    // The language code is both the row's name and its data, so a failure names the language, and
    // a language added to LanguageManager gets its rows without a change here.
    QTest::addColumn<QString>("language");
    for (const LanguageManager::Language& language : LanguageManager::languages())
        QTest::newRow(qPrintable(language.code)) << language.code;
}

void tst_HostWindow::connectsFromTheKeyboard_data()
{
    addLanguageRows();
}

// Ctrl+Return connects and disconnects; on Home, where the status bar is hidden, the indicator
// says what is going on, and the entry cannot be pressed while a step is under way.
void tst_HostWindow::connectsFromTheKeyboard()
{
    QFETCH(QString, language);
    startHost(language);
    QAction* connect = window()->connectAction();
    QCOMPARE(connect->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Return));
    QVERIFY(!window()->statusBar()->isVisible());
    QCOMPARE(indicatorText(), shipped(language, "ConnectionIndicator", "Disconnected"));
    QCOMPARE(connect->text(), shipped(language, "MainWindow", "&Connect"));
    // One word for the state: the status bar says what the toolbar says.
    auto* status = window()->findChild<QLabel*>(QStringLiteral("connectionStatus"));
    QVERIFY2(status->text().endsWith(indicatorText()), qPrintable(status->text()));

    press(connect->shortcut());
    // The state is compared at once, without waiting: the key press itself has to move the host to
    // Connecting, before any step of the simulation has run.
    QCOMPARE(m_host->dialup()->state(), State::Connecting);
    // While connecting the entry gives up the attempt, and the indicator offers the same.
    QCOMPARE(indicatorText(),
        shipped(language, "ConnectionIndicator", "Connecting…") + QStringLiteral("  ")
            + shipped(language, "ConnectionIndicator", "Cancel"));
    QVERIFY(connect->isEnabled());
    QCOMPARE(connect->text(), shipped(language, "MainWindow", "&Cancel connecting"));

    QTRY_COMPARE(m_host->dialup()->state(), State::Connected);
    // The wait above polls at short intervals, so the first second of the connection has not
    // passed yet and the counter still reads zero.
    QCOMPARE(indicatorText(),
        shipped(language, "ConnectionIndicator", "Connected, %1").arg(QStringLiteral("0:00:00")));
    QVERIFY(connect->isEnabled());
    QCOMPARE(connect->text(), shipped(language, "MainWindow", "&Disconnect"));

    press(connect->shortcut());
    QCOMPARE(indicatorText(), shipped(language, "ConnectionIndicator", "Disconnecting…"));
    QTRY_COMPARE(m_host->dialup()->state(), State::Disconnected);
    QCOMPARE(indicatorText(), shipped(language, "ConnectionIndicator", "Disconnected"));
}

void tst_HostWindow::cancelsAConnectionUnderWay_data()
{
    QTest::addColumn<bool>("fromIndicator");
    QTest::newRow("Connection menu") << false;
    QTest::newRow("indicator") << true;
}

// The Connection menu's entry and the indicator's Cancel, reached from the keyboard, give up a
// connection under way; the indicator keeps its width meanwhile.
void tst_HostWindow::cancelsAConnectionUnderWay()
{
    QFETCH(bool, fromIndicator);
    startHost(QStringLiteral("en"));
    // With the interval from options() the connection could be up before the keys below have
    // reached Cancel. This one keeps the attempt in Connecting for as long as the test needs.
    m_host->dialup()->simulation()->setStepInterval(5000);
    auto* indicator = window()->findChild<QLabel*>(QStringLiteral("connectionIndicator"));
    // Measured while the indicator says Disconnected, to compare with the longer text that carries
    // the link. A change of width would shift what stands beside it on the toolbar.
    const int width = indicator->width();

    press(window()->connectAction()->shortcut());
    QCOMPARE(m_host->dialup()->state(), State::Connecting);
    QCOMPARE(indicatorText(), QStringLiteral("Connecting…  Cancel"));
    QCOMPARE(indicator->width(), width);
    if (fromIndicator) {
        // The first focus lands on the label as a whole, Tab moves it on to the link inside the
        // text, and Return follows that link.
        indicator->setFocus(Qt::TabFocusReason);
        QTest::keyClick(indicator, Qt::Key_Tab);
        QTest::keyClick(indicator, Qt::Key_Return);
    } else {
        window()->connectAction()->trigger();
    }
    QCOMPARE(m_host->dialup()->state(), State::Disconnected);
    QCOMPARE(indicatorText(), QStringLiteral("Disconnected"));
    QCOMPARE(window()->connectAction()->text(), QStringLiteral("&Connect"));
    // Nothing comes up later.
    QTest::qWait(100);
    QCOMPARE(m_host->dialup()->state(), State::Disconnected);
}

// Alt+1 to Alt+4 open the modules in the toolbar's order and Alt+Home comes back; the toolbar's
// entries take focus, so Tab reaches them too.
void tst_HostWindow::modulesFromTheKeyboard()
{
    startHost(QStringLiteral("en"));
    QStackedWidget* stack = window()->stack();
    int number = 0;
    for (const ModuleCatalog::Module module : ModuleCatalog::modules()) {
        QAction* action = m_host->mainToolbar()->action(module);
        // The number is raised before it is used, so the first module in the catalogue gets Alt+1.
        // Changing the catalogue's order changes the shortcuts with it.
        QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Alt+%1").arg(++number)));
        // The View menu must hold the very action the toolbar holds, not a copy: two actions with
        // one shortcut would be ambiguous, and Qt would trigger neither.
        QVERIFY(
            window()->findChild<QMenu*>(QStringLiteral("viewMenu"))->actions().contains(action));
        press(action->shortcut());
        QCOMPARE(stack->currentWidget(), m_host->mainToolbar()->page(module));
        QCOMPARE(indicatorText(), QStringLiteral("Disconnected"));
        // A QToolBar gives its buttons no focus by default, so without this policy Tab would pass
        // the toolbar by.
        QCOMPARE(window()->mainToolBar()->widgetForAction(action)->focusPolicy(), Qt::TabFocus);
    }
    press(window()->homeAction()->shortcut());
    QCOMPARE(stack->currentWidget(), window()->panelPage());

    // The focus shows on the entry it is on.
    window()->show();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    press(QKeySequence(Qt::Key_Tab));
    auto* entry = qobject_cast<QToolButton*>(QApplication::focusWidget());
    QVERIFY(entry && entry->parentWidget() == window()->mainToolBar());
    const QImage image = entry->grab().toImage();
    // One pixel in from the left edge, at half height, lies on the focus outline and clear of icon
    // and text.
    QCOMPARE(image.pixel(1, image.height() / 2), entry->palette().color(QPalette::Highlight).rgb());
}

// The Help menu's entries are the pop-up's, in its order and words, in any language.
void tst_HostWindow::helpMenuHoldsThePopUpsEntries()
{
    startHost(QStringLiteral("fr"));
    auto* popUp = window()
                      ->findChild<QWidget*>(QStringLiteral("ZelnorMainPanelPlugin_WidgetHelp"))
                      ->findChild<QMenu*>();
    QVERIFY(popUp);
    // Separators become "---", so the comparison covers where the groups are divided as well as
    // the words.
    auto texts = [](const QList<QAction*>& actions) {
        QStringList list;
        for (QAction* action : actions)
            list.append(action->isSeparator() ? QStringLiteral("---") : action->text());
        return list;
    };
    const QList<QAction*> entries = m_host->helpMenuActions()->actions();
    QCOMPARE(texts(entries), texts(popUp->actions()));
    QVERIFY(entries.size() >= 5);
    const QList<QAction*> helpMenu = window()->helpMenu()->actions();
    // Compared as pointers, so the Help menu must begin with these same actions; it may hold more
    // after them.
    QCOMPARE(helpMenu.mid(0, entries.size()), entries);
    QCOMPARE(m_host->helpMenuActions()->action(QStringLiteral("IDS_MENU_HELPTOPICS"))->shortcut(),
        QKeySequence(QKeySequence::HelpContents));

    m_host->languageSwitch()->choose(QStringLiteral("de"));
    // The list was taken before the switch, so this also shows that the actions were kept and
    // given new texts, not replaced.
    QCOMPARE(texts(entries), texts(popUp->actions()));
    QCOMPARE(entries.constFirst()->text(),
        shipped(QStringLiteral("de"), "LanguageChangePlugin", "IDS_MENU_HELPTOPICS"));

    // The recorder exists before the entries are triggered and keeps the order of the calls. The
    // sales office is triggered first, so the address of ID_WEBONLINE comes first in the list.
    UrlRecorder urls;
    m_host->helpMenuActions()->action(QStringLiteral("IDS_MENU_ONLINESALESOFFICE"))->trigger();
    m_host->helpMenuActions()->action(QStringLiteral("IDS_MENU_3GHOMESITE"))->trigger();
    QCOMPARE(urls.urls(),
        QStringList({ QStringLiteral("https://shop.example.net/"),
            QStringLiteral("https://www.example.com/3g") }));
}

// The offscreen platform has no browser: the address is shown, selectable, instead of lost.
void tst_HostWindow::noBrowserShowsTheAddress()
{
    startHost(QStringLiteral("en"));
    m_host->helpMenuActions()->action(QStringLiteral("IDS_MENU_3GHOMESITE"))->trigger();
    QMessageBox* message = nullptr;
    // QTRY_VERIFY evaluates its expression again on each try, so the search is repeated until the
    // box exists and the pointer then holds it.
    QTRY_VERIFY(
        (message = window()->findChild<QMessageBox*>(QStringLiteral("unopenedUrlMessage"))));
    QTRY_VERIFY(message->isVisible());
    QCOMPARE(message->informativeText(), QStringLiteral("https://www.example.com/3g"));
    QVERIFY(message->textInteractionFlags() & Qt::TextSelectableByMouse);
    // The message must not block the main window, as the user may want to go on working while
    // copying the address.
    QVERIFY(!message->isModal());
    message->close();
}

void tst_HostWindow::operatorsLogo_data()
{
    // The column results holds raw XML for customization(), and ownPicture says whether the logo
    // must show the operator's file instead of the built-in one.
    QTest::addColumn<QByteArray>("results");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ownPicture");

    QTest::newRow("nothing customized") << QByteArray() << "DialHarbor" << false;
    // The name applies although no logo.png is in the folder. The tool tip's item is nested in the
    // logo's here, and it has to be found at that depth too.
    QTest::newRow("operator's name, picture missing")
        << QByteArray("<item name=\"ID_LOGO\" value=\"logo.png\">"
                      "<item name=\"ID_LOGO_TOOLTIP\" value=\"Example Mobile 3G\"/></item>")
        << "Example Mobile 3G" << false;
    QTest::newRow("operator's picture")
        << QByteArray("<item name=\"ID_LOGO\" value=\"operator.png\"/>"
                      "<item name=\"ID_LOGO_TOOLTIP\" value=\"Example Mobile\"/>")
        << "Example Mobile" << true;
    // The test does put a picture at this place, one folder up. The built-in logo therefore shows
    // that the path was refused, not that the file was missing.
    QTest::newRow("picture outside the folder")
        << QByteArray("<item name=\"ID_LOGO\" value=\"../operator.png\"/>") << "DialHarbor"
        << false;
    QTest::newRow("name with markup")
        << QByteArray("<item name=\"ID_LOGO_TOOLTIP\" value=\"&lt;h1&gt;Bank&lt;/h1&gt;\"/>")
        << "<h1>Bank</h1>" << false;
}

void tst_HostWindow::operatorsLogo()
{
    QFETCH(QByteArray, results);
    QFETCH(QString, name);
    QFETCH(bool, ownPicture);
    // A single flat colour can be recognised at any scale, so the size to which the logo is drawn
    // does not matter.
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (const char* file :
        { "plugins/ZelnorMainPanelPlugin/operator.png", "plugins/operator.png" })
        QVERIFY(picture.save(m_libraryDir->path() + QLatin1Char('/') + QLatin1String(file)));

    startHost(QStringLiteral("en"), customization(results));

    auto* logo
        = window()->findChild<QLabel*>(QStringLiteral("ZelnorMainPanelPlugin_LabelZelnorLogo"));
    QVERIFY(logo);
    // A tool tip shows as markup what looks like markup.
    QString tip = logo->toolTip();
    // A name with markup has to appear letter by letter. If the tool tip is rich text it is
    // rendered first, so that an escaped <h1>Bank</h1> comes back as those characters, while an
    // unescaped one would come back as Bank and fail.
    if (Qt::mightBeRichText(tip)) {
        QTextDocument document;
        document.setHtml(tip);
        tip = document.toPlainText();
    }
    QCOMPARE(tip, name);
    QCOMPARE(logo->accessibleName(), name);
    // The picture shows: red where the operator's is, none of it where ours is.
    const QImage shown = logo->grab().toImage();
    // The centre pixel is compared with red and the answer with ownPicture, so one check covers
    // both directions.
    QCOMPARE(shown.pixelColor(shown.rect().center()) == QColor(Qt::red), ownPicture);
}

void tst_HostWindow::moduleButtonsShowTheirState_data()
{
    QTest::addColumn<QString>("state");
    // The roles travel through the table as integers and are turned back into palette roles where
    // the colours are looked up. The test thus follows whatever palette is in force.
    QTest::addColumn<int>("face");
    QTest::addColumn<int>("border");
    QTest::newRow("at rest") << "rest" << int(QPalette::Button) << int(QPalette::Mid);
    QTest::newRow("under the pointer")
        << "hovered" << int(QPalette::Light) << int(QPalette::Highlight);
    QTest::newRow("pressed") << "pressed" << int(QPalette::Midlight) << int(QPalette::Dark);
}

// Each module button is drawn in the palette's colours for its state, with its picture in the
// strip at its leading edge.
void tst_HostWindow::moduleButtonsShowTheirState()
{
    QFETCH(QString, state);
    QFETCH(int, face);
    QFETCH(int, border);
    startHost(QStringLiteral("en"));
    window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    auto* button
        = window()->findChild<QPushButton*>(QStringLiteral("ZelnorMainPanelPlugin_SMSButton"));
    QVERIFY(button);
    const QPalette colours = button->palette();
    const auto differing = [](const QImage& image, const QRect& area, const QColor& colour) {
        int count = 0;
        // The bottom and right of a QRect are its last row and column, not one past them, hence <=
        // in both loops.
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                count += image.pixel(x, y) != colour.rgb();
        }
        return count;
    };

    if (state == QLatin1String("hovered")) {
        QTest::mouseMove(button, button->rect().center());
        // The hover state comes with an event, so the picture is taken after the button knows
        // about the pointer. A press sent by QTest is handled at once and needs no wait.
        QTRY_VERIFY(button->underMouse());
    } else if (state == QLatin1String("pressed")) {
        QTest::mousePress(button, Qt::LeftButton);
        QVERIFY(button->isDown());
    }

    const QImage image = button->grab().toImage();
    const int middle = image.height() / 2;
    const QColor faceColour = colours.color(QPalette::ColorRole(face));
    // The face is sampled six pixels from the right edge, beyond the caption, and the border in
    // the middle of the top row.
    QCOMPARE(image.pixel(image.width() - 6, middle), faceColour.rgb());
    QCOMPARE(image.pixel(image.width() / 2, 0), colours.color(QPalette::ColorRole(border)).rgb());
    // The picture: ink in the strip, and nothing but the face beyond it up to the caption.
    QVERIFY(differing(image, QRect(4, 8, 28, image.height() - 16), faceColour) > 40);
    QCOMPARE(differing(image, QRect(36, 8, 10, image.height() - 16), faceColour), 0);
    if (state == QLatin1String("pressed"))
        QTest::mouseRelease(button, Qt::LeftButton);
}

// Shrunk as far as it goes, in every language and in both states, no caption is cut and the
// indicator stays on the toolbar; in a large window the panel's contents sit in its middle.
// Out of sight the other languages' tables are not read; brought into sight, the window keeps
// every caption whole as one that started in sight.
void tst_HostWindow::minimizedWindowMeasuresItsCaptionsOnceInSight()
{
    startHost(QStringLiteral("en"));
    // The content of the SMS page is built after the first frame, as the measuring of the other
    // languages is. Once it exists, the minimum size read next is the final one.
    QTRY_VERIFY(m_host->mainToolbar()->page(ModuleCatalog::Module::Sms)->content());
    const QSize inSight = window()->panelPage()->minimumSize();
    // The first host is gone before the second is built, so two never run side by side.
    m_host.reset();

    HostOptions minimized = options(QStringLiteral("en"));
    minimized.minimized = true;
    m_host = std::make_unique<Host>(minimized);
    QVERIFY2(m_host->start(), qPrintable(m_host->errorString()));
    m_host->show();
    // Waiting for the same page as above shows that the work after the first frame also runs in a
    // minimized window, and the smaller width below is then no matter of being too early.
    QTRY_VERIFY(m_host->mainToolbar()->page(ModuleCatalog::Module::Sms)->content());
    QVERIFY(window()->isMinimized());
    // English alone needs less room than the widest language.
    QVERIFY(window()->panelPage()->minimumSize().width() < inSight.width());

    // Coming into sight has to make up for the measuring left out before. The result must equal
    // that of the first host exactly.
    TrayIcon::bringToFront(window());
    QTRY_COMPARE(window()->panelPage()->minimumSize(), inSight);
}

// Read only when first drawn, the arrows are the base style's own.
void tst_HostWindow::toolBarExtensionShowsTheBaseStylesArrows()
{
    startHost(QStringLiteral("en"));
    // This is the name Qt itself gives the button that opens the part of a toolbar that does not
    // fit.
    auto* extension = window()->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    QVERIFY(extension);
    auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
    QVERIFY(style);
    // Two sizes are compared, so an icon that was right at one size and merely scaled for the
    // other would be noticed.
    for (const int size : { 16, 32 }) {
        const QImage shown = extension->icon().pixmap(size).toImage();
        QVERIFY(!shown.isNull());
        QCOMPARE(shown,
            style->baseStyle()
                ->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)
                .pixmap(size)
                .toImage());
    }
}

void tst_HostWindow::windowKeepsEveryCaptionWhole()
{
    startHost(QStringLiteral("en"));
    // The other languages are measured once the first frame is out, with the SMS page.
    QTRY_VERIFY(m_host->mainToolbar()->page(ModuleCatalog::Module::Sms)->content());
    const QSize minimum = window()->panelPage()->minimumSize();
    // Guards the comparisons further down: with a minimum near zero they would hold for any
    // window.
    QVERIFY2(minimum.width() > 400 && minimum.height() > 300,
        qPrintable(QStringLiteral("%1x%2").arg(minimum.width()).arg(minimum.height())));
    for (const LanguageManager::Language& language : LanguageManager::languages()) {
        m_host->languageSwitch()->choose(language.code);
        // The disconnected state comes first, because connectNow() changes it for the second pass.
        // The disconnection after the loop brings the next language back to the same start.
        for (const bool connected : { false, true }) {
            if (connected)
                m_host->dialup()->simulation()->connectNow();
            // Far below the minimum, so the window stops at the smallest size its layout allows.
            window()->resize(100, 100);
            // The toolbar may ask for more width than the panel.
            QTRY_VERIFY(window()->panelPage()->width() >= minimum.width()
                && window()->panelPage()->height() == minimum.height());
            QVERIFY2(indicatorText() != QStringLiteral("<hidden>"), qPrintable(language.code));
            for (auto* label : window()->panelPage()->findChildren<QLabel*>(
                     QStringLiteral("ZelnorMainPanelPlugin_ModuleButton_Label"))) {
                // A label narrower than its minimum size hint would cut its text. The message
                // names language and caption, as the loop covers many.
                QVERIFY2(label->width() >= label->minimumSizeHint().width(),
                    qPrintable(language.code + QLatin1Char(' ') + label->text()));
            }
        }
        m_host->dialup()->ConnectOrDisconnect();
        QTRY_COMPARE(m_host->dialup()->state(), State::Disconnected);
    }

    window()->resize(1600, 1200);
    QTRY_VERIFY(window()->panelPage()->width() > 1400);
    const QWidget* page = window()->panelPage();
    // Gives a widget's rectangle in the page's coordinates, whatever containers lie between, so
    // that rectangles of widgets with different parents can be united.
    auto onPage = [page](const QWidget* widget) {
        return QRect(widget->mapTo(page, QPoint(0, 0)), widget->size());
    };
    QRect contents = onPage(
        page->findChild<QWidget*>(QStringLiteral("ZelnorMainPanelPlugin_LabelZelnorLogo")));
    for (auto* button : page->findChildren<QPushButton*>())
        contents |= onPage(button);
    const QPoint offset = contents.center() - page->rect().center();
    // The centre of logo and buttons together may be off by less than a twentieth of the page: on
    // a page 1600 wide, by less than 80 pixels.
    QVERIFY2(qAbs(offset.x()) < page->width() / 20 && qAbs(offset.y()) < page->height() / 20,
        qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
}

void tst_HostWindow::darkPaletteGivesADarkPanel_data()
{
    QTest::addColumn<bool>("whileRunning");
    QTest::newRow("at start") << false;
    QTest::newRow("changed while running") << true;
}

void tst_HostWindow::darkPaletteGivesADarkPanel()
{
    QFETCH(bool, whileRunning);
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(40, 40, 44));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 32));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(55, 55, 60));
    dark.setColor(QPalette::ButtonText, QColor(240, 240, 240));
    dark.setColor(QPalette::Light, QColor(75, 75, 80));
    dark.setColor(QPalette::Midlight, QColor(65, 65, 70));
    dark.setColor(QPalette::Mid, QColor(90, 90, 95));
    dark.setColor(QPalette::Dark, QColor(20, 20, 22));
    // A highlight as dark desktops have it, too dim for an outline on these buttons.
    dark.setColor(QPalette::Highlight, QColor(30, 70, 95));
    // One row starts the host in the standard palette and then changes it, the other sets the
    // palette first. Both must end in the same look, so colours worked out once at start would
    // fail the first.
    if (whileRunning)
        startHost(QStringLiteral("en"));
    QApplication::setPalette(dark);
    if (!whileRunning)
        startHost(QStringLiteral("en"));

    auto* panel
        = window()->findChild<QWidget*>(QStringLiteral("ZelnorMainPanelPlugin_MainFrameWindow"));
    QVERIFY(panel);
    // The mean lightness from 0 to 255 over every seventh pixel in both directions, which is
    // enough for an average. An empty picture counts as 255, the lightest, so that a panel that
    // was not drawn fails instead of passing as dark.
    const auto lightness = [panel] {
        const QImage image = panel->grab().toImage();
        qint64 sum = 0;
        int samples = 0;
        for (int y = 0; y < image.height(); y += 7) {
            for (int x = 0; x < image.width(); x += 7, ++samples)
                sum += image.pixelColor(x, y).lightness();
        }
        return samples ? int(sum / samples) : 255;
    };
    QTRY_VERIFY2(lightness() < 80, qPrintable(QString::number(lightness())));

    auto* button
        = window()->findChild<QPushButton*>(QStringLiteral("ZelnorMainPanelPlugin_SMSButton"));
    auto* caption = button->findChild<QLabel*>();
    const QColor text = caption->palette().color(caption->foregroundRole());
    const QImage face = button->grab().toImage();
    const QColor background = face.pixelColor(face.width() - 6, face.height() / 2);
    // The difference is signed: the text must be lighter than the face by more than 120, and dark
    // text on a light face would fail as well.
    QVERIFY2(text.lightness() - background.lightness() > 120,
        qPrintable(QStringLiteral("%1 on %2").arg(text.name(), background.name())));
    // The button's picture, at its leading edge, stands out by the 3:1 that graphics need.
    qreal strongest = 1;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < qMin(face.width(), 40); ++x)
            strongest = qMax(strongest, PanelStyle::contrast(face.pixelColor(x, y), background));
    }
    QVERIFY2(strongest >= 3, qPrintable(QString::number(strongest)));
    // So does the toolbar's focus outline.
    QWidget* home = window()->mainToolBar()->widgetForAction(window()->homeAction());
    home->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(home->hasFocus());
    const QImage focused = home->grab().toImage();
    const QColor ground = window()->palette().color(QPalette::Button);
    qreal outline = 1;
    // The outline is looked for along the second row of pixels over the whole width, so it does
    // not matter where a corner or a gap falls.
    for (int x = 0; x < focused.width(); ++x)
        outline = qMax(outline, PanelStyle::contrast(focused.pixelColor(x, 1), ground));
    QVERIFY2(outline >= 3, qPrintable(QString::number(outline)));

    // The operator's wordmark, the lower part of the mark, is drawn light on it.
    auto* logo
        = window()->findChild<QLabel*>(QStringLiteral("ZelnorMainPanelPlugin_LabelZelnorLogo"));
    QVERIFY(logo);
    const QImage mark = logo->grab().toImage();
    int lightest = 0;
    // Starts at three fifths of the height, row 30 of a logo 50 high, to leave out the part above
    // the wordmark, which may be light on its own account.
    for (int y = mark.height() * 3 / 5; y < mark.height(); ++y) {
        for (int x = 0; x < mark.width(); ++x)
            lightest = qMax(lightest, mark.pixelColor(x, y).lightness());
    }
    QVERIFY2(lightest > 150, qPrintable(QString::number(lightest)));
}

// A directory where the settings file belongs makes it unwritable, even for root.
void tst_HostWindow::unwritableSettingsAreReportedOnce()
{
    startHost(QStringLiteral("en"));
    const QString file = LanguageManager::settingsFileName();
    // The file has to go first, as mkpath() cannot make a directory where a file of that name
    // stands.
    QFile::remove(file);
    QVERIFY(QDir().mkpath(file));

    m_host->languageSwitch()->choose(QStringLiteral("de"));
    const QString first = window()->statusBar()->currentMessage();
    // Cleared so that the second message can be told from the first: if it is still empty after
    // the next choice, nothing was reported again.
    window()->statusBar()->clearMessage();
    m_host->languageSwitch()->choose(QStringLiteral("fr"));
    const QString second = window()->statusBar()->currentMessage();
    // The directory is removed before the checks. A failing check leaves the test at once, and the
    // directory would then block the settings of the tests that follow.
    QVERIFY(QDir(file).removeRecursively());

    QVERIFY2(first.contains(QDir::toNativeSeparators(file)), qPrintable(first));
    QVERIFY(window()->statusBar()->isVisible());
    QCOMPARE(second, QString());
    // The language changes for this run although it could not be stored.
    QCOMPARE(m_host->languages()->language(), QStringLiteral("fr"));
}

void tst_HostWindow::pagesFollowTheFirstFrame_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QStringList>("built");
    // Says whether the database file must exist at the end, which shows whether the records were
    // opened.
    QTest::addColumn<bool>("records");
    // Of the pages not opened only the SMS page, which keeps the messages' read state.
    QTest::newRow("window") << QString() << false << QStringList { QStringLiteral("sms") } << true;
    QTest::newRow("picture") << QString() << true << QStringList() << false;
    QTest::newRow("picture of a page")
        << QStringLiteral("sms") << true << QStringList { QStringLiteral("sms") } << true;
}

// The first frame waits for nothing it does not show: the records and the SMS page follow once
// it is out, each other page is built when opened, and a picture, which ends the run, never
// builds them.
void tst_HostWindow::pagesFollowTheFirstFrame()
{
    QFETCH(QString, page);
    QFETCH(bool, picture);
    QFETCH(QStringList, built);
    QFETCH(bool, records);
    // Without this a database left by an earlier test would make the last check true in each row.
    QFile::remove(Database::defaultFileName());
    m_libraryDir->writeFile(QLatin1String(CustomizationFile::RelativePath), customization(""));
    HostOptions chosen = options(QStringLiteral("en"));
    chosen.page = page;
    // Built by hand, because startHost() would show the window and so set off the very work whose
    // timing is tested.
    m_host = std::make_unique<Host>(chosen);
    QVERIFY2(m_host->start(), qPrintable(m_host->errorString()));
    // A page not yet built has not even its title.
    const auto pagesBuilt = [this] {
        QStringList names;
        for (const ModuleCatalog::Module module : ModuleCatalog::modules()) {
            if (!m_host->mainToolbar()->page(module)->findChildren<QWidget*>().isEmpty())
                names.append(ModuleCatalog::objectName(module));
        }
        return names;
    };

    if (picture) {
        // The window is not shown on this path. The picture lands in a folder that is deleted at
        // the end of the block.
        QTemporaryDir folder;
        QVERIFY(m_host->saveScreenshot(folder.filePath(QStringLiteral("frame.png"))));
        QCOMPARE(pagesBuilt(), built);
    } else {
        // Nothing is built by start() alone. After show() the list is polled, since the SMS page
        // arrives some time after the first frame.
        QCOMPARE(pagesBuilt(), QStringList());
        m_host->show();
        QTRY_COMPARE(pagesBuilt(), built);
        m_host->mainToolbar()->showModule(ModuleCatalog::Module::Phonebook);
        QVERIFY(pagesBuilt().contains(QStringLiteral("phonebook")));
        QVERIFY(!pagesBuilt().contains(QStringLiteral("settings")));
    }
    QCOMPARE(QFile::exists(Database::defaultFileName()), records);
}

// The simulated modem's welcome, once read, is still read at the next start.
void tst_HostWindow::readWelcomeStaysRead()
{
    QFile::remove(Database::defaultFileName());
    // Taken before the host starts, so the welcome's time cannot be earlier than this second.
    const qint64 firstStart = QDateTime::currentSecsSinceEpoch();
    startHost(QStringLiteral("en"));
    Messaging* messaging = m_host->pages()->sms()->messaging();
    QVERIFY(messaging);
    QCOMPARE(messaging->unreadCount(), 1);
    m_host->mainToolbar()->showModule(ModuleCatalog::Module::Sms);
    auto* list = window()->findChild<QTreeView*>(QStringLiteral("messageList"));
    QVERIFY(list && list->model()->rowCount() == 1);
    // Making the message current is what marks it as read; no click or further call is needed.
    list->setCurrentIndex(list->model()->index(0, 0));
    QTRY_COMPARE(messaging->unreadCount(), 0);

    m_host.reset();
    // Messages are told apart to the second.
    QTRY_VERIFY(QDateTime::currentSecsSinceEpoch() > firstStart);
    startHost(QStringLiteral("en"));
    // The old pointer died with the first host, so it is fetched again from the new one.
    messaging = m_host->pages()->sms()->messaging();
    QVERIFY(messaging);
    QCOMPARE(messaging->unreadCount(), 0);
}

void tst_HostWindow::demoModemSaysSo_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("modem");
    QTest::addColumn<QString>("name");
    // Two rows for each language: in Auto the name adds that no modem was found, while a demo the
    // user has chosen is just called a demo.
    for (const LanguageManager::Language& language : LanguageManager::languages()) {
        QTest::addRow("%s, auto", qPrintable(language.code))
            << language.code << QStringLiteral("auto")
            << QStringLiteral("Demo modem (no modem found)");
        QTest::addRow("%s, chosen", qPrintable(language.code))
            << language.code << QStringLiteral("simulated") << QStringLiteral("Demo modem");
    }
}

// The simulation never passes for a modem: indicator and status bar say it is the demo, and
// in Auto a press on Connect first says that no modem was found and offers the demo, once.
void tst_HostWindow::demoModemSaysSo()
{
    QFETCH(QString, language);
    QFETCH(QString, modem);
    QFETCH(QString, name);
    HostOptions chosen = options(language);
    chosen.modem = modem;
    m_libraryDir->writeFile(QLatin1String(CustomizationFile::RelativePath), customization(""));
    m_host = std::make_unique<Host>(chosen);
    QVERIFY2(m_host->start(), qPrintable(m_host->errorString()));
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(window()));

    const bool asks = modem == QLatin1String("auto");
    // The indicator carries the "Demo" prefix in Auto alone. The state goes in with its own
    // placeholder open: "Connected, %1" becomes "Demo: Connected, %1", and the caller's arg() then
    // fills in the time.
    const auto demo = [&](const char* state) {
        const QString text = shipped(language, "ConnectionIndicator", state);
        return asks ? shipped(language, "ConnectionIndicator", "Demo: %1").arg(text) : text;
    };
    QCOMPARE(indicatorText(), demo("Disconnected"));
    auto* status = window()->findChild<QLabel*>(QStringLiteral("connectionStatus"));
    QVERIFY(status);
    QVERIFY2(status->text().startsWith(shipped(language, "SimulatedBackend", qPrintable(name))),
        qPrintable(status->text()));

    m_host->dialup()->ConnectOrDisconnect();
    // One comparison for both kinds of row: a question in Auto, none where the demo was chosen.
    QCOMPARE(m_host->connectionChecks()->question() != nullptr, asks);
    if (asks) {
        QMessageBox* question = m_host->connectionChecks()->question();
        // Nothing may start while the question is open; the answer below sets the connection off.
        QCOMPARE(m_host->dialup()->state(), State::Disconnected);
        QCOMPARE(question->defaultButton()->text(),
            shipped(language, "ConnectionChecks", "Use the &demo modem"));
        question->defaultButton()->click();
    }
    QTRY_COMPARE(m_host->dialup()->state(), State::Connected);
    QCOMPARE(indicatorText(), demo("Connected, %1").arg(QStringLiteral("0:00:00")));
    m_host->dialup()->ConnectOrDisconnect();
    QTRY_COMPARE(m_host->dialup()->state(), State::Disconnected);

    // Asked once: the user knows by now.
    m_host->dialup()->ConnectOrDisconnect();
    // The second attempt goes straight to Connecting in both kinds of row, so the answer has to be
    // remembered within the run.
    QVERIFY(!m_host->connectionChecks()->question());
    QCOMPARE(m_host->dialup()->state(), State::Connecting);
}

// The status bar counts the traffic as the charge page does, in 1000-based units.
void tst_HostWindow::statusBarCountsInThePagesUnits()
{
    startHost(QStringLiteral("en"));
    m_host->dialup()->simulation()->setTrafficInterval(5);
    m_host->dialup()->simulation()->connectNow();
    // Beyond two million bytes the amount is certain to be written in MB, which the unit check
    // below needs. The short traffic interval gets there quickly.
    QTRY_VERIFY(m_host->dialup()->bytesReceived() > 2 * 1000 * 1000);
    auto* status = window()->findChild<QLabel*>(QStringLiteral("connectionStatus"));
    // Label and counter are read without returning to the event loop, so no further traffic comes
    // between them.
    const QString text = status->text();
    QVERIFY2(text.contains(DataSize::text(m_host->dialup()->bytesReceived())), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String(" MB")) && !text.contains(QLatin1String("iB")),
        qPrintable(text));
}

void tst_HostWindow::statusBarFollowsThePage_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("panel button") << "panel";
    QTest::newRow("toolbar") << "toolbar";
    QTest::newRow("Alt+number") << "keyboard";
    QTest::newRow("--page") << "option";
}

// However a module page is reached, it shows the status bar, and Home hides it.
void tst_HostWindow::statusBarFollowsThePage()
{
    QFETCH(QString, route);
    // The page is part of the options here and must be set before the host is built. This route
    // has no moment on Home, so the check for a hidden bar belongs to the others.
    if (route == QLatin1String("option")) {
        HostOptions chosen = options(QStringLiteral("en"));
        chosen.page = QStringLiteral("phonebook");
        m_libraryDir->writeFile(QLatin1String(CustomizationFile::RelativePath), customization(""));
        m_host = std::make_unique<Host>(chosen);
        QVERIFY2(m_host->start(), qPrintable(m_host->errorString()));
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
    } else {
        startHost(QStringLiteral("en"));
        QVERIFY(!window()->statusBar()->isVisible());
        QAction* phonebook = m_host->mainToolbar()->action(ModuleCatalog::Module::Phonebook);
        if (route == QLatin1String("panel"))
            QTest::mouseClick(
                window()->findChild<QWidget*>(QStringLiteral("ZelnorMainPanelPlugin_PBButton")),
                Qt::LeftButton);
        else if (route == QLatin1String("toolbar"))
            QTest::mouseClick(window()->mainToolBar()->widgetForAction(phonebook), Qt::LeftButton);
        else
            press(phonebook->shortcut());
    }
    QCOMPARE(window()->stack()->currentWidget(),
        m_host->mainToolbar()->page(ModuleCatalog::Module::Phonebook));
    // The status bar is polled in both directions, as it may follow the page change a little
    // later.
    QTRY_VERIFY(window()->statusBar()->isVisible());
    press(window()->homeAction()->shortcut());
    QTRY_VERIFY(!window()->statusBar()->isVisible());
}

// F1 opens the topic of the page in view, the connection's on Home.
void tst_HostWindow::helpKeyOpensThePagesTopic()
{
    startHost(QStringLiteral("en"));
    // Without a help window it returns a marker, so the comparison fails with a readable text and
    // no null pointer is followed.
    const auto topicAfterF1 = [this] {
        press(QKeySequence::HelpContents);
        HelpWindow* help = m_host->mainMenu()->helpWindow();
        return help ? help->topicTitle(help->currentTopic()) : QStringLiteral("<no help>");
    };
    for (const ModuleCatalog::Module module : ModuleCatalog::modules()) {
        m_host->mainToolbar()->showModule(module);
        // The help window opened by the previous round has taken the activation. F1 would go there
        // unless the main window is made active again first.
        window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window()));
        QCOMPARE(topicAfterF1(), m_host->mainToolbar()->page(module)->title());
    }
    m_host->showHome();
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    // Topic 0 is the one for Home, and the help window already exists from the rounds above.
    QCOMPARE(topicAfterF1(), m_host->mainMenu()->helpWindow()->topicTitle(0));
}

// Roaming shows in the status bar, and a connection while roaming asks first.
void tst_HostWindow::roamingIsShownAndAskedAbout()
{
    startHost(QStringLiteral("en"));
    m_host->dialup()->simulation()->setRoaming(true);
    auto* status = window()->findChild<QLabel*>(QStringLiteral("connectionStatus"));
    QVERIFY2(status->text().startsWith(QLatin1String("Demo modem (roaming), signal")),
        qPrintable(status->text()));
    // The demo was chosen in options(), so the question that appears cannot be the one about a
    // missing modem.
    m_host->dialup()->ConnectOrDisconnect();
    QMessageBox* question = m_host->connectionChecks()->question();
    QVERIFY(question);
    QCOMPARE(m_host->dialup()->state(), State::Disconnected);
    // Return presses the default button, so its wording is part of what is checked.
    QCOMPARE(question->defaultButton()->text(), QStringLiteral("Connect &anyway"));
    question->defaultButton()->click();
    QCOMPARE(m_host->dialup()->state(), State::Connecting);
}

void tst_HostWindow::noMnemonicClashes_data()
{
    addLanguageRows();
}

// No two entries one Alt+letter away from each other, in any language: the menu bar with each
// page (and each settings tab), every menu, and the dialogs.
void tst_HostWindow::noMnemonicClashes()
{
    QFETCH(QString, language);
    startHost(language);
    MainWindow* window = this->window();

    // Clashes are gathered over all places and reported together at the end, so one run lists
    // everything to change in a language.
    QStringList found;
    const auto check = [&found](const QString& where, const Uses& uses) {
        const QString clash = clashes(uses);
        if (!clash.isEmpty())
            found.append(where + QLatin1String(": ") + clash);
    };
    check(QStringLiteral("Home"), windowUses(window));
    for (const ModuleCatalog::Module module : ModuleCatalog::modules()) {
        m_host->mainToolbar()->showModule(module);
        // Builds the page now if it has not been opened before. The events are then processed so
        // that its widgets are laid out and shown before they are counted.
        m_host->mainToolbar()->page(module)->ensureContent();
        QCoreApplication::processEvents();
        check(ModuleCatalog::objectName(module), windowUses(window));
    }
    SettingsPage* settings = m_host->pages()->settings();
    m_host->mainToolbar()->showModule(ModuleCatalog::Module::Settings);
    // Each tab shows other widgets, so each is counted separately; two tabs may use the same
    // letter, as they are never in view together.
    for (const SettingsPage::Tab tab : { SettingsPage::Tab::Profiles, SettingsPage::Tab::Network,
             SettingsPage::Tab::SimPin, SettingsPage::Tab::General }) {
        settings->showTab(tab);
        QCoreApplication::processEvents();
        check(QLatin1String(QMetaEnum::fromType<SettingsPage::Tab>().valueToKey(int(tab))),
            windowUses(window));
    }
    // An open menu takes letters for its own entries, so each menu gets a fresh set and is not
    // mixed with the window's. Hidden entries take no letter.
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        Uses uses;
        for (QAction* action : menu->actions()) {
            if (action->isVisible())
                note(uses, action->text());
        }
        // Menus without a title, such as pop-ups, are reported under their object name.
        check(menu->title().isEmpty() ? menu->objectName() : menu->title(), uses);
    }

    ConnectionProfile profile;
    profile.name = QStringLiteral("Work");
    profile.user = QStringLiteral("alice");
    ProfileDialog profileDialog(profile, {}, window);
    // Shown without being run as modal, so the test goes on at once. The dialog is closed by its
    // destructor when the test ends.
    profileDialog.show();
    check(QStringLiteral("ProfileDialog"), windowUses(&profileDialog));
    for (const ModemBackend::Unlock kind :
        { ModemBackend::Unlock::Pin, ModemBackend::Unlock::Puk }) {
        UnlockDialog unlock(kind, 3, false, window);
        unlock.show();
        check(QStringLiteral("UnlockDialog"), windowUses(&unlock));
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void tst_HostWindow::pagesFitTheSmallestWindow_data()
{
    addLanguageRows();
}

// At the smallest window no page needs to scroll sideways, in any language: a page may grow
// taller than the window, but nothing is cut at its right.
void tst_HostWindow::pagesFitTheSmallestWindow()
{
    QFETCH(QString, language);
    startHost(language);
    window()->resize(1, 1);
    // The window stops at its own minimum width, and the pages are opened after it has got there.
    QTRY_COMPARE(window()->width(), window()->minimumWidth());
    for (const ModuleCatalog::Module module : ModuleCatalog::modules()) {
        m_host->mainToolbar()->showModule(module);
        QWidget* page = m_host->mainToolbar()->page(module);
        // Gives the layouts time to settle: a scroll bar can appear for a moment while a page
        // takes its size.
        QTest::qWait(50);
        for (QScrollArea* area : page->findChildren<QScrollArea*>()) {
            // Areas on hidden tabs are passed over. The message gives the room there is and the
            // room needed, with -1 for an area that holds no widget.
            if (area->isVisible())
                QVERIFY2(!area->horizontalScrollBar()->isVisible(),
                    qPrintable(
                        QStringLiteral("%1: %2 wide, needs %3")
                            .arg(ModuleCatalog::objectName(module))
                            .arg(area->viewport()->width())
                            .arg(area->widget() ? area->widget()->minimumSizeHint().width() : -1)));
        }
    }
}

// A message in the status bar is in the language it was given in: a new language ends it.
void tst_HostWindow::statusMessageGoesWithTheLanguage()
{
    startHost(QStringLiteral("en"));
    m_host->statusBar()->showMessage(QStringLiteral("The choice of modem could not be saved."));
    QVERIFY(!window()->statusBar()->currentMessage().isEmpty());
    // The message was given as plain text and cannot be translated afterwards, so an empty status
    // bar is the expected result.
    m_host->languageSwitch()->choose(QStringLiteral("de"));
    QVERIFY(window()->statusBar()->currentMessage().isEmpty());
}

// Inside the composer Ctrl+Return sends, as in mail and chat programs; anywhere else on the page
// it still connects.
void tst_HostWindow::composerSendsWithCtrlReturn()
{
    startHost(QStringLiteral("en"));
    m_host->mainToolbar()->showModule(ModuleCatalog::Module::Sms);
    SmsPage* sms = m_host->pages()->sms();
    sms->compose(QStringLiteral("+4917012345678"));
    auto* text = sms->findChild<QPlainTextEdit*>(QStringLiteral("composeText"));
    // The focus may arrive with a later event, and press() sends the keys to whatever has it.
    QTRY_VERIFY(text->hasFocus());
    QTest::keyClicks(text, QStringLiteral("See you"));
    press(window()->connectAction()->shortcut());
    // Both sides are checked: the shortcut did not connect, and the message is being sent. The
    // text is still unchanged, so Return added no line break and sending has not yet emptied the
    // field.
    QCOMPARE(m_host->dialup()->state(), State::Disconnected);
    auto* status = sms->findChild<QLabel*>(QStringLiteral("sendStatus"));
    QVERIFY2(status->text().startsWith(QLatin1String("Sending")), qPrintable(status->text()));
    QCOMPARE(text->toPlainText(), QStringLiteral("See you"));

    auto* list = sms->findChild<QWidget*>(QStringLiteral("messageList"));
    // With the focus on the message list the same keys are no longer used up by the composer and
    // reach the Connection menu's shortcut.
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    press(window()->connectAction()->shortcut());
    QCOMPARE(m_host->dialup()->state(), State::Connecting);
}

// At the window's default size a long message is seen whole while it is written, not its last
// line alone; a very long one scrolls rather than pushing the rest of the page away.
void tst_HostWindow::composerGrowsWithItsText()
{
    startHost(QStringLiteral("en"));
    m_host->mainToolbar()->showModule(ModuleCatalog::Module::Sms);
    SmsPage* sms = m_host->pages()->sms();
    auto* text = sms->findChild<QPlainTextEdit*>(QStringLiteral("composeText"));
    QTRY_VERIFY(text->isVisible());
    const int empty = text->height();

    QString message;
    // The sentence has 28 characters, so eight rounds give 224, cut back to 221. The later texts
    // are two and six times that, 442 and 1326 characters.
    while (message.size() < 221)
        message += QStringLiteral("Meet at the harbour at six. ");
    message.truncate(221);
    text->setPlainText(message);
    // A scroll bar with a maximum of 0 has nothing to scroll, so the whole text is in view. It is
    // polled because the field takes its new height after the text is set.
    QTRY_COMPARE(text->verticalScrollBar()->maximum(), 0);
    text->setPlainText(message + message);
    QTRY_VERIFY(text->height() > empty);
    QTRY_COMPARE(text->verticalScrollBar()->maximum(), 0);

    text->setPlainText(message.repeated(6));
    QTRY_VERIFY(text->verticalScrollBar()->maximum() > 0);
    // The growth has a limit: below half the window's height, where the field has to start
    // scrolling.
    QVERIFY(text->height() < window()->height() / 2);
}

QTEST_MAIN(tst_HostWindow)
#include "tst_HostWindow.moc"
