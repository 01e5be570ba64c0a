/*
 * Runs a complete Host with the simulated modem and judges it by what its windows show after mouse
 * clicks: the panel's place, captions, the current page, opened addresses, and the texts after a
 * change of language. A test begins with startHost() and then finds the plugins' widgets by object
 * name below the main window. Expected captions are looked up in the shipped translation tables
 * and expected addresses in the customization file, by the same keys the program uses. Many
 * results are polled for, because pages, menus and connection steps may settle only after the
 * click has returned.
 */
#include "Host.h"
#include "panel/PanelPage.h"
#include "process/LanguageManager.h"
#include "services/DialupService.h"
#include "services/MainFrameService.h"
#include "services/MainMenuService.h"
#include "services/MainToolbarService.h"
#include "window/HelpWindow.h"
#include "window/MainWindow.h"
#include "window/ModulePage.h"

#include "ShippedTables.h"
#include "UrlRecorder.h"

#include <CustomizationFile.h>
#include <Settings.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolBar>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

using Module = ModuleCatalog::Module;
// Lets the enum travel in a QVariant, which the data table's Module column needs.
Q_DECLARE_METATYPE(ModuleCatalog::Module)

// The host as bin/dialharbor runs it, on a real X server, used the way a person does: clicks on
// the panel's buttons, on the help menu's entries and on the toolbar, and the language menu.
class tst_EndToEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void panelFillsItsPage();
    void connectsAndDisconnects_data();
    void connectsAndDisconnects();
    void moduleButtonsSwitchTheView_data();
    void moduleButtonsSwitchTheView();
    void helpMenuOpensTheOperatorsPages_data();
    void helpMenuOpensTheOperatorsPages();
    void helpMenuOpensTheHelpTopics();
    void languageSwitchRecaptionsEverything();

private:
    void startHost(const QString& language);
    QPushButton* button(const char* name) const;
    QString caption(const char* buttonName) const;
    void click(const char* buttonName);
    void chooseFromHelpMenu(const QString& language, const char* key);

    // The texts of the shipped tables, read independently of the host.
    static QString shipped(const QString& language, const char* context, const char* key);
    // A value of the customization file shipped into the plugin's folder.
    static QString customization(const QString& id);

    // Declared before the host and so destroyed after it; cleanup() keeps the same order.
    std::unique_ptr<UrlRecorder> m_urls;
    std::unique_ptr<Host> m_host;
};

void tst_EndToEnd::initTestCase()
{
    // Fails the whole run on another platform, where exposure, menus and real window sizes could
    // behave differently.
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
        "runs under a real X server (xvfb-run), not on the offscreen platform");
    // Turns the writable locations of QStandardPaths to test folders, before a host can ask for
    // one.
    QStandardPaths::setTestModeEnabled(true);
    qRegisterMetaType<ModuleCatalog::Module>();
}

void tst_EndToEnd::init()
{
    // The host remembers its language between starts, so without this a test could begin in the
    // one chosen by an earlier test.
    Settings::hostFile().clear();
    // In place before a host exists, so that an address opened at any time lands here and not in a
    // browser.
    m_urls = std::make_unique<UrlRecorder>();
}

void tst_EndToEnd::cleanup()
{
    m_host.reset();
    m_urls.reset();
}

// An empty language leaves the choice to the host, which then takes the remembered one. Settings
// are not cleared here, so a test can start a second host on what the first one stored.
void tst_EndToEnd::startHost(const QString& language)
{
    HostOptions options;
    options.translationsPath = QStringLiteral(TRANSLATIONS_DIR);
    options.language = language;
    // Short enough for quick tests, long enough for Connecting and Disconnecting to be seen
    // straight after a click.
    options.stepInterval = 30;
    options.modem = QStringLiteral("simulated");
    m_host = std::make_unique<Host>(options);
    QVERIFY2(m_host->start(), qPrintable(m_host->errorString()));
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host->window()));
    QVERIFY(button("ZelnorMainPanelPlugin_DailupButton"));
    // The panel's widgets may appear only after the window is exposed, and click() needs them
    // visible.
    QTRY_VERIFY(button("ZelnorMainPanelPlugin_DailupButton")->isVisible());
}

QPushButton* tst_EndToEnd::button(const char* name) const
{
    // Searches the whole tree below the main window and gives null if there is no such button.
    return m_host->window()->findChild<QPushButton*>(QLatin1String(name));
}

QString tst_EndToEnd::caption(const char* buttonName) const
{
    // The caption is the text of a label inside the button, not the button's own text. If either
    // is missing, a marker with the button's name is returned, so a comparison fails readably
    // instead of using a null pointer.
    QPushButton* moduleButton = button(buttonName);
    auto* label = moduleButton ? moduleButton->findChild<QLabel*>(
                      QStringLiteral("ZelnorMainPanelPlugin_ModuleButton_Label"))
                               : nullptr;
    return label ? label->text() : QStringLiteral("<no caption on %1>").arg(buttonName);
}

void tst_EndToEnd::click(const char* buttonName)
{
    QPushButton* target = button(buttonName);
    // A person cannot click a hidden button, but mouseClick() could still send it events; the name
    // serves as the failure text.
    QVERIFY2(target && target->isVisible(), buttonName);
    QTest::mouseClick(target, Qt::LeftButton);
}

QString tst_EndToEnd::shipped(const QString& language, const char* context, const char* key)
{
    // Built at the first call and kept for the rest of the run, as the shipped tables do not
    // change.
    static ShippedTables tables;
    return tables.text(language, context, key);
}

QString tst_EndToEnd::customization(const QString& id)
{
    // The two parts are joined as they are, so one of them has to bring the separator.
    QFile file(QStringLiteral(PLUGIN_LIBRARY_DIR) + QLatin1String(CustomizationFile::Path));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<no customization file>");
    QXmlStreamReader reader(&file);
    // Counts how many customize_Info elements are open. An item with the right name elsewhere in
    // the file has depth 0 and is passed over; the first match inside wins.
    int infoDepth = 0;
    // atEnd() is also true after a parse error, so a malformed file ends the loop and leads to the
    // marker below.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("customize_Info"))
            ++infoDepth;
        else if (reader.isEndElement() && reader.name() == QLatin1String("customize_Info"))
            --infoDepth;
        else if (infoDepth > 0 && reader.isStartElement() && reader.name() == QLatin1String("item")
            && reader.attributes().value(QLatin1String("name")) == id)
            return reader.attributes().value(QLatin1String("value")).toString();
    }
    // Not an https address, so the caller's check fails and shows which id was not found.
    return QStringLiteral("<no %1>").arg(id);
}

void tst_EndToEnd::chooseFromHelpMenu(const QString& language, const char* key)
{
    click("ZelnorMainPanelPlugin_HelpButton");
    // The menu hangs below this widget, not below the button that opens it.
    auto* helpEntry
        = m_host->window()->findChild<QWidget*>(QStringLiteral("ZelnorMainPanelPlugin_WidgetHelp"));
    QVERIFY(helpEntry);
    QMenu* menu = helpEntry->findChild<QMenu*>();
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(menu));

    // An entry is known by its caption in the running language, so a wrong translation shows up
    // here as an entry not found.
    const QString text = shipped(language, "LanguageChangePlugin", key);
    QAction* entry = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            entry = action;
    }
    QVERIFY2(entry, qPrintable(text));
    // Clicks the middle of the entry, in the menu's own coordinates, so the choice goes through
    // the menu's mouse handling instead of a direct trigger().
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
    QTRY_VERIFY(!menu->isVisible());
}

void tst_EndToEnd::panelFillsItsPage()
{
    startHost(QStringLiteral("en"));
    MainWindow* window = m_host->window();
    auto* panel
        = window->findChild<QWidget*>(QStringLiteral("ZelnorMainPanelPlugin_MainFrameWindow"));
    QVERIFY(panel);
    // The comparison below relies on this: geometry() is given in the parent's coordinates, and
    // those must be the page's.
    QCOMPARE(panel->parentWidget(), window->panelPage());
    // As high as the page, and in its middle when the page is wider than the panel needs.
    const auto centred = [panel, window] {
        // One pixel of tolerance is for widths that leave an odd remainder. A page of 800 has its
        // centre at 399; a panel of 601 leaves 199, so it sits at 99 with centre 399 or at 100
        // with centre 400, and both pass.
        const QRect page = window->panelPage()->rect();
        const QRect placed = panel->geometry();
        return placed.top() == 0 && placed.height() == page.height()
            && placed.width() <= page.width() && qAbs(placed.center().x() - page.center().x()) <= 1;
    };
    QTRY_VERIFY(centred());
    auto* logo
        = window->findChild<QWidget*>(QStringLiteral("ZelnorMainPanelPlugin_LabelZelnorLogo"));
    QVERIFY(logo);
    QVERIFY(logo->isVisible());

    const QSize before = window->panelPage()->size();
    window->resize(window->size() + QSize(180, 120));
    // The page must have its new size first, or the old layout would satisfy the check that
    // follows.
    QTRY_VERIFY(window->panelPage()->size() != before);
    QTRY_VERIFY(centred());
}

void tst_EndToEnd::connectsAndDisconnects_data()
{
    QTest::addColumn<QString>("language");
    // One row for each language the host offers, so a new language is tested without a change
    // here.
    for (const LanguageManager::Language& language : LanguageManager::languages())
        QTest::newRow(qPrintable(language.code)) << language.code;
}

void tst_EndToEnd::connectsAndDisconnects()
{
    QFETCH(QString, language);
    startHost(language);
    const QString connect = shipped(language, "ZelnorMainPanelPlugin", "IDS_MODULE_NAME_CONNECT");
    const QString disconnect
        = shipped(language, "ZelnorMainPanelPlugin", "IDS_MODULE_NAME_DISCONNECT");
    QCOMPARE(caption("ZelnorMainPanelPlugin_DailupButton"), connect);

    click("ZelnorMainPanelPlugin_DailupButton");
    // Read before the 30 ms step can end. The caption changes only with the connection itself, so
    // it is polled for next.
    QCOMPARE(m_host->dialup()->state(), DialupService::State::Connecting);
    QTRY_COMPARE(caption("ZelnorMainPanelPlugin_DailupButton"), disconnect);
    QCOMPARE(m_host->dialup()->state(), DialupService::State::Connected);

    click("ZelnorMainPanelPlugin_DailupButton");
    QCOMPARE(m_host->dialup()->state(), DialupService::State::Disconnecting);
    // The caption returns to the offer to connect only when the link is fully down, not when the
    // tear-down begins.
    QTRY_COMPARE(caption("ZelnorMainPanelPlugin_DailupButton"), connect);
    QCOMPARE(m_host->dialup()->state(), DialupService::State::Disconnected);
}

void tst_EndToEnd::moduleButtonsSwitchTheView_data()
{
    // The button is clicked, the module picks the expected page, and the plugin's name is the
    // context in which that page's title is looked up.
    QTest::addColumn<QByteArray>("buttonName");
    QTest::addColumn<Module>("module");
    QTest::addColumn<QByteArray>("pluginName");
    QTest::addColumn<bool>("statusBarShown");
    // The panel asks for the status bar with every module but SMS; the host keeps one rule
    // for every way to a page, and each module page has it.
    QTest::newRow("SMS") << QByteArray("ZelnorMainPanelPlugin_SMSButton") << Module::Sms
                         << QByteArray("SMSUIPlugin") << true;
    QTest::newRow("phonebook") << QByteArray("ZelnorMainPanelPlugin_PBButton") << Module::Phonebook
                               << QByteArray("AddrBookUIPlugin") << true;
    QTest::newRow("charge") << QByteArray("ZelnorMainPanelPlugin_ChargeButton") << Module::Charge
                            << QByteArray("WebKitPlugin") << true;
    QTest::newRow("settings") << QByteArray("ZelnorMainPanelPlugin_SettingButton")
                              << Module::Settings << QByteArray("SettingUIPlugin") << true;
}

void tst_EndToEnd::moduleButtonsSwitchTheView()
{
    QFETCH(QByteArray, buttonName);
    QFETCH(Module, module);
    QFETCH(QByteArray, pluginName);
    QFETCH(bool, statusBarShown);
    startHost(QStringLiteral("de"));
    MainWindow* window = m_host->window();
    // The panel shows no status bar, so its appearance below is due to the page.
    QVERIFY(!window->statusBar()->isVisible());

    click(buttonName.constData());

    ModulePage* page = m_host->mainToolbar()->page(module);
    QTRY_COMPARE(window->stack()->currentWidget(), page);
    QVERIFY(page->isVisible());
    QCOMPARE(page->title(), shipped("de", pluginName.constData(), "IDS_PLUGIN_NAME"));
    QVERIFY(!window->panelPage()->isVisible());
    QVERIFY(!button(buttonName.constData())->isVisible());
    QTRY_COMPARE(window->statusBar()->isVisible(), statusBarShown);
    // The toolbar must agree with the page although the change came from the panel.
    QVERIFY(m_host->mainToolbar()->action(module)->isChecked());

    // Home on the toolbar brings the panel back as it was first placed.
    QWidget* home = window->mainToolBar()->widgetForAction(window->homeAction());
    QVERIFY(home);
    QTest::mouseClick(home, Qt::LeftButton);
    QCOMPARE(window->stack()->currentWidget(), window->panelPage());
    QTRY_VERIFY(button(buttonName.constData())->isVisible());
    QVERIFY(!window->statusBar()->isVisible());
    // The service that plugins ask must say the same as the window.
    QVERIFY(m_host->mainFrame()->isMainPanelShown());
}

void tst_EndToEnd::helpMenuOpensTheOperatorsPages_data()
{
    // The key finds the menu entry by its caption; the id names the item in the customization file
    // that holds its address.
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("id");
    QTest::newRow("3G home page") << QByteArray("IDS_MENU_3GHOMESITE") << "ID_3GWEBSITE";
    QTest::newRow("online sales office")
        << QByteArray("IDS_MENU_ONLINESALESOFFICE") << "ID_WEBONLINE";
}

void tst_EndToEnd::helpMenuOpensTheOperatorsPages()
{
    QFETCH(QByteArray, key);
    QFETCH(QString, id);
    startHost(QStringLiteral("en"));
    const QString address = customization(id);
    // Catches an unusable expectation early: the markers that customization() returns on failure
    // do not start this way.
    QVERIFY2(address.startsWith(QLatin1String("https://")), qPrintable(address));

    chooseFromHelpMenu(QStringLiteral("en"), key.constData());

    // Compares the whole list, so opening the page twice, or another one besides, fails too.
    QCOMPARE(m_urls->urls(), QStringList { address });
}

void tst_EndToEnd::helpMenuOpensTheHelpTopics()
{
    startHost(QStringLiteral("fr"));
    // The help window is made on first use; until then there is none to find.
    QCOMPARE(m_host->mainMenu()->helpWindow(), nullptr);

    chooseFromHelpMenu(QStringLiteral("fr"), "IDS_MENU_HELPTOPICS");

    HelpWindow* help = m_host->mainMenu()->helpWindow();
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QCOMPARE(help->windowTitle(), shipped("fr", "LanguageChangePlugin", "IDS_MENU_HELPTOPICS"));
    // The help text names the panel's button, so its French caption must occur in it, which shows
    // that the contents are translated as well as the title.
    QVERIFY(help->currentText().contains(
        shipped("fr", "ZelnorMainPanelPlugin", "IDS_MODULE_NAME_CONNECT")));
    // The help topics are shown by the program itself, without a browser.
    QVERIFY(m_urls->urls().isEmpty());
}

void tst_EndToEnd::languageSwitchRecaptionsEverything()
{
    startHost(QStringLiteral("en"));
    click("ZelnorMainPanelPlugin_DailupButton");
    // Connected before the switch, so the button has to be translated in a state other than its
    // first.
    QTRY_COMPARE(caption("ZelnorMainPanelPlugin_DailupButton"),
        shipped("en", "ZelnorMainPanelPlugin", "IDS_MODULE_NAME_DISCONNECT"));
    // Opened before the switch as well, to check that a window already on screen changes its
    // title.
    m_host->mainMenu()->ShowHelp();
    MainWindow* window = m_host->window();

    QAction* german = window->languageAction(QStringLiteral("de"));
    QVERIFY(german);
    german->trigger();

    QCOMPARE(m_host->languages()->language(), QStringLiteral("de"));
    QVERIFY(german->isChecked());
    const struct {
        const char* button;
        const char* context;
        const char* key;
    } captions[] = {
        // The connect button keeps its meaning: connected, so it offers to disconnect.
        { "ZelnorMainPanelPlugin_DailupButton", "ZelnorMainPanelPlugin",
            "IDS_MODULE_NAME_DISCONNECT" },
        { "ZelnorMainPanelPlugin_SMSButton", "SMSUIPlugin", "IDS_PLUGIN_NAME" },
        { "ZelnorMainPanelPlugin_PBButton", "AddrBookUIPlugin", "IDS_PLUGIN_NAME" },
        { "ZelnorMainPanelPlugin_ChargeButton", "WebKitPlugin", "IDS_PLUGIN_NAME" },
        { "ZelnorMainPanelPlugin_SettingButton", "SettingUIPlugin", "IDS_PLUGIN_NAME" },
        { "ZelnorMainPanelPlugin_HelpButton", "ZelnorMainPanelPlugin", "IDS_MODULE_NAME_HELP" },
    };
    for (const auto& expected : captions) {
        QCOMPARE(caption(expected.button), shipped("de", expected.context, expected.key));
        // Also compares with English, as a table that fell back to English would pass the line
        // above. SMS is exempt, because its caption may read the same in both languages.
        QVERIFY(caption(expected.button) != shipped("en", expected.context, expected.key)
            || QByteArray(expected.context) == "SMSUIPlugin");
    }
    for (const Module module : ModuleCatalog::modules()) {
        // The SMS entry may carry its count of unread messages.
        QCOMPARE(m_host->mainToolbar()->action(module)->text().remove(
                     QRegularExpression(QStringLiteral(" \\(\\d+\\)$"))),
            shipped("de", ModuleCatalog::pluginName(module), "IDS_PLUGIN_NAME"));
    }
    // In this context the English source text itself is the key, unlike the plugins' IDS_ names.
    QCOMPARE(window->languageMenu()->title(), shipped("de", "MainWindow", "&Language"));
    QCOMPARE(window->homeAction()->text(), shipped("de", "MainWindow", "Home"));
    QCOMPARE(m_host->mainMenu()->helpWindow()->windowTitle(),
        shipped("de", "LanguageChangePlugin", "IDS_MENU_HELPTOPICS"));

    // The help menu's entries follow, and a module is still found by its new caption.
    auto* helpEntry
        = window->findChild<QWidget*>(QStringLiteral("ZelnorMainPanelPlugin_WidgetHelp"));
    QVERIFY(helpEntry);
    QMenu* menu = helpEntry->findChild<QMenu*>();
    QVERIFY(menu);
    QStringList entries;
    for (QAction* action : menu->actions()) {
        // Separators have no caption to compare.
        if (!action->isSeparator())
            entries << action->text();
    }
    for (const char* key : { "IDS_MENU_HELPTOPICS", "IDS_MENU_3GHOMESITE",
             "IDS_MENU_ONLINESALESOFFICE", "IDS_TREE_CHECKNOW", "IDS_TREE_SETTINGS" })
        QVERIFY2(entries.contains(shipped("de", "LanguageChangePlugin", key)), key);
    // The button is found by object name, which no translation touches; the click shows that it
    // still leads to its module under the German caption.
    click("ZelnorMainPanelPlugin_PBButton");
    QTRY_COMPARE(window->stack()->currentWidget(), m_host->mainToolbar()->page(Module::Phonebook));

    // The choice is remembered: the next start speaks German without being asked.
    m_host.reset();
    // No language is passed and init() does not run in between, so German can come only from what
    // the first host stored.
    startHost(QString());
    QCOMPARE(m_host->languages()->language(), QStringLiteral("de"));
    QCOMPARE(caption("ZelnorMainPanelPlugin_PBButton"),
        shipped("de", "AddrBookUIPlugin", "IDS_PLUGIN_NAME"));
}

// Widgets need a full QApplication, which this macro creates before the first test function.
QTEST_MAIN(tst_EndToEnd)
#include "tst_EndToEnd.moc"
