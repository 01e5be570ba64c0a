/*
 * Each test builds a fresh main window around a two-page stack, hands parts of it to three
 * services, and compares what the services report with what Qt says is visible. Calls go in
 * through the services, and results are read back from the widgets, the signals or the help
 * window. The fixture's members are rebuilt before each test and torn down after it, so tests can
 * run in any order. The help texts are checked against the translation tables themselves, looked
 * up by language, and not against strings written here.
 */
#include "services/MainFrameService.h"
#include "services/MainMenuService.h"
#include "services/StatusBarService.h"
#include "window/HelpWindow.h"

#include "TestTranslator.h"

#include <QMainWindow>
#include <QSignalSpy>
#include <QStatusBar>
#include <QtTest>

#include <memory>

// The services that show and hide parts of the main window, and the help window behind the
// main menu, on a shown main window.
class tst_HostServices : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mainPanelShownAndHidden_data();
    void mainPanelShownAndHidden();
    void statusBarShownAndHidden();
    void noteShowsTheStatusBar();
    void helpOpensOneWindow();
    void helpNamesTheCaptionsOfTheLanguage();

private:
    std::unique_ptr<TestTranslator> m_translator;
    std::unique_ptr<QMainWindow> m_window;
    // The stack and its two pages are plain pointers because the window owns them through Qt's
    // parent chain. They dangle once m_window is reset, and init() sets all three again for the
    // next test.
    QStackedWidget* m_stack = nullptr;
    QWidget* m_panelPage = nullptr;
    QWidget* m_modulePage = nullptr;
    std::unique_ptr<MainFrameService> m_mainFrame;
    std::unique_ptr<StatusBarService> m_statusBar;
    std::unique_ptr<MainMenuService> m_mainMenu;
};

void tst_HostServices::init()
{
    m_translator = std::make_unique<TestTranslator>(QStringLiteral("en"));
    QCoreApplication::installTranslator(m_translator.get());
    m_window = std::make_unique<QMainWindow>();
    m_stack = new QStackedWidget(m_window.get());
    m_panelPage = new QWidget(m_stack);
    m_modulePage = new QWidget(m_stack);
    m_stack->addWidget(m_panelPage);
    m_stack->addWidget(m_modulePage);
    m_window->setCentralWidget(m_stack);
    m_mainFrame = std::make_unique<MainFrameService>(m_stack, m_panelPage);
    m_statusBar = std::make_unique<StatusBarService>(m_window->statusBar());
    m_mainMenu = std::make_unique<MainMenuService>(m_window.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_HostServices::cleanup()
{
    // The services go before the window whose widgets they were given. The translator goes last,
    // and its destructor takes it out of the application.
    m_mainMenu.reset();
    m_statusBar.reset();
    m_mainFrame.reset();
    m_window.reset();
    m_translator.reset();
}

void tst_HostServices::mainPanelShownAndHidden_data()
{
    QTest::addColumn<bool>("startOnModule");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("panelInView");
    QTest::addColumn<bool>("moduleInView");
    // Hiding the panel while it is in view leaves neither page visible, whereas hiding it behind a
    // module leaves the module where it is.
    QTest::newRow("hide the panel in view") << false << false << false << false;
    QTest::newRow("show the panel in view") << false << true << true << false;
    QTest::newRow("hide it behind a module") << true << false << false << true;
    QTest::newRow("show it over a module") << true << true << true << false;
}

void tst_HostServices::mainPanelShownAndHidden()
{
    QFETCH(bool, startOnModule);
    QFETCH(bool, shown);
    QFETCH(bool, panelInView);
    QFETCH(bool, moduleInView);
    if (startOnModule)
        m_stack->setCurrentWidget(m_modulePage);

    m_mainFrame->SetMainPanelShown(shown);

    QCOMPARE(m_panelPage->isVisible(), panelInView);
    QCOMPARE(m_modulePage->isVisible(), moduleInView);
    QCOMPARE(m_mainFrame->isMainPanelShown(), panelInView);

    // Whatever happened, showing it again brings it back.
    m_mainFrame->SetMainPanelShown(true);
    QVERIFY(m_panelPage->isVisible());
    QVERIFY(!m_modulePage->isVisible());
}

void tst_HostServices::statusBarShownAndHidden()
{
    QSignalSpy changes(m_statusBar.get(), &StatusBarService::statusBarShownChanged);
    m_statusBar->SetStatusBarShown(false);
    QVERIFY(!m_window->statusBar()->isVisible());
    // The bar is already hidden here, so this call must not signal. Three calls therefore give two
    // signals, false and then true.
    m_statusBar->SetStatusBarShown(false);
    m_statusBar->SetStatusBarShown(true);
    QVERIFY(m_window->statusBar()->isVisible());
    QVERIFY(m_statusBar->isStatusBarShown());

    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.at(0).at(0).toBool(), false);
    QCOMPARE(changes.at(1).at(0).toBool(), true);
}

void tst_HostServices::noteShowsTheStatusBar()
{
    m_statusBar->SetStatusBarShown(false);
    m_statusBar->showMessage(QStringLiteral("no module named x"));
    QVERIFY(m_window->statusBar()->isVisible());
    QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("no module named x"));
}

void tst_HostServices::helpOpensOneWindow()
{
    QCOMPARE(m_mainMenu->helpWindow(), nullptr);
    m_mainMenu->ShowHelp();
    // A QPointer turns null when its window is destroyed, which the last check relies on. It also
    // shows that closing the window does not delete it, since the second ShowHelp() must return
    // the same one.
    QPointer<HelpWindow> help = m_mainMenu->helpWindow();
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QCOMPARE(help->parentWidget(), m_window.get());

    help->close();
    m_mainMenu->ShowHelp();
    QCOMPARE(m_mainMenu->helpWindow(), help.data());
    QVERIFY(help->isVisible());

    // It belongs to the main window and goes with it.
    m_window.reset();
    QVERIFY(!help);
}

void tst_HostServices::helpNamesTheCaptionsOfTheLanguage()
{
    m_mainMenu->ShowHelp();
    HelpWindow* help = m_mainMenu->helpWindow();
    QVERIFY(help);
    // Six topics make 0 to 5 the valid indexes, and the checks below use both ends.
    QCOMPARE(help->topicCount(), 6);

    // The expected words come from the table of the language passed in, whatever translator is
    // installed. It leaves the help on topic 5.
    const auto check = [help](const QString& language) {
        const QString connect
            = TestTranslator::text(language, "ZelnorMainPanelPlugin", "IDS_MODULE_NAME_CONNECT");
        const QString disconnect
            = TestTranslator::text(language, "ZelnorMainPanelPlugin", "IDS_MODULE_NAME_DISCONNECT");
        help->showTopic(0);
        QVERIFY2(help->currentText().contains(connect), qPrintable(help->currentText()));
        QVERIFY(help->currentText().contains(disconnect));
        QCOMPARE(help->topicTitle(2),
            TestTranslator::text(language, "AddrBookUIPlugin", "IDS_PLUGIN_NAME"));
        help->showTopic(5);
        for (const char* key : { "IDS_MENU_HELPTOPICS", "IDS_MENU_3GHOMESITE",
                 "IDS_MENU_ONLINESALESOFFICE", "IDS_TREE_CHECKNOW", "IDS_TREE_SETTINGS" }) {
            QVERIFY2(help->currentText().contains(
                         TestTranslator::text(language, "LanguageChangePlugin", key)),
                key);
        }
        QCOMPARE(help->windowTitle(),
            TestTranslator::text(language, "LanguageChangePlugin", "IDS_MENU_HELPTOPICS"));
    };
    check(QStringLiteral("en"));
    // A failed check inside the lambda returns from the lambda alone, so the test has to stop
    // itself here.
    if (QTest::currentTestFailed())
        return;

    // Topic 3 is neither the first nor the one check() left open, so a retranslation that reset or
    // rebuilt the selection would show.
    help->showTopic(3);
    m_translator->setLanguage(QStringLiteral("de"));
    m_mainMenu->retranslate();
    QCOMPARE(help->currentTopic(), 3);
    check(QStringLiteral("de"));
}

QTEST_MAIN(tst_HostServices)
#include "tst_HostServices.moc"
