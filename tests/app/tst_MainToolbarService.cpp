/*
 * Runs the toolbar service on a real main window with a page stack and a tool bar, while a test
 * translator makes the titles predictable. The service is asked for a module by its title: it
 * finds the text among the titles of the current language, shows that page, checks its entry and
 * reports it as shown, or else leaves the stack alone and reports the text as unknown. init()
 * builds all of it anew for each data row, and cleanup() takes the service down before the window.
 */
#include "services/MainToolbarService.h"
#include "window/ModulePage.h"

#include "TestTranslator.h"

#include <QAction>
#include <QMainWindow>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <memory>

using Module = ModuleCatalog::Module;
Q_DECLARE_METATYPE(ModuleCatalog::Module)

// The main toolbar's entries and pages, found by the titles the panel passes in the current
// language. The test translator makes every title "<language>:<plugin>:IDS_PLUGIN_NAME".
class tst_MainToolbarService : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void switchesToTheModuleOfTheTitle_data();
    void switchesToTheModuleOfTheTitle();
    void unknownTitleIsReported_data();
    void unknownTitleIsReported();
    void titlesFollowTheLanguage();
    void titleWithAmpersandKeepsIt();
    void clickOnAnEntryShowsItsPage();

private:
    static QString title(const QString& language, Module module);

    std::unique_ptr<TestTranslator> m_translator;
    std::unique_ptr<QMainWindow> m_window;
    // This and the next two belong to the window through Qt's parents and are deleted with it; the
    // pointers are valid only between init() and cleanup().
    QStackedWidget* m_stack = nullptr;
    QWidget* m_firstPage = nullptr;
    QToolBar* m_toolBar = nullptr;
    std::unique_ptr<MainToolbarService> m_service;
};

void tst_MainToolbarService::initTestCase()
{
    // QSignalSpy can record an argument only if its type is registered, and moduleShown carries a
    // Module.
    qRegisterMetaType<ModuleCatalog::Module>();
}

void tst_MainToolbarService::init()
{
    m_translator = std::make_unique<TestTranslator>(QStringLiteral("en"));
    QCoreApplication::installTranslator(m_translator.get());
    m_window = std::make_unique<QMainWindow>();
    m_stack = new QStackedWidget(m_window.get());
    // A page that belongs to no module, shown at first, so a test can tell that an unknown title
    // has not switched anything.
    m_firstPage = new QWidget(m_stack);
    m_stack->addWidget(m_firstPage);
    m_window->setCentralWidget(m_stack);
    m_toolBar = m_window->addToolBar(QStringLiteral("main"));
    m_service = std::make_unique<MainToolbarService>(m_toolBar, m_stack);
}

void tst_MainToolbarService::cleanup()
{
    // The service goes first because it was given the window's tool bar and stack, the translator
    // last because the others were built under it.
    m_service.reset();
    m_window.reset();
    m_translator.reset();
}

QString tst_MainToolbarService::title(const QString& language, Module module)
{
    return TestTranslator::text(language, QLatin1String(ModuleCatalog::pluginName(module)),
        QStringLiteral("IDS_PLUGIN_NAME"));
}

void tst_MainToolbarService::switchesToTheModuleOfTheTitle_data()
{
    QTest::addColumn<Module>("module");
    QTest::addColumn<QString>("pluginName");
    // The plugin names are written out and not taken from ModuleCatalog::pluginName(), so a wrong
    // name in the catalog shows up here.
    QTest::newRow("SMS") << Module::Sms << "SMSUIPlugin";
    QTest::newRow("phonebook") << Module::Phonebook << "AddrBookUIPlugin";
    QTest::newRow("charge") << Module::Charge << "WebKitPlugin";
    QTest::newRow("settings") << Module::Settings << "SettingUIPlugin";
}

void tst_MainToolbarService::switchesToTheModuleOfTheTitle()
{
    QFETCH(Module, module);
    QFETCH(QString, pluginName);
    QSignalSpy shown(m_service.get(), &MainToolbarService::moduleShown);
    QSignalSpy unknown(m_service.get(), &MainToolbarService::unknownModule);

    const QString text = TestTranslator::text(QStringLiteral("en"), pluginName, "IDS_PLUGIN_NAME");
    m_service->SwitchToModule(text);

    ModulePage* page = m_service->page(module);
    QVERIFY(page);
    QCOMPARE(m_stack->currentWidget(), page);
    QCOMPARE(page->title(), text);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.at(0).at(0).value<Module>(), module);
    QCOMPARE(unknown.count(), 0);
    // Exactly one entry may be checked: the module's own is, and each other one is not.
    for (const Module other : ModuleCatalog::modules())
        QCOMPARE(m_service->action(other)->isChecked(), other == module);
}

void tst_MainToolbarService::unknownTitleIsReported_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("empty") << QString();
    QTest::newRow("the bare key") << "IDS_PLUGIN_NAME";
    // These rows come close to a real title. The comparison has to cover the whole text, its case
    // and its last blank, and only the language in use counts, here English.
    QTest::newRow("another language") << title(QStringLiteral("de"), Module::Sms);
    QTest::newRow("other case") << title(QStringLiteral("en"), Module::Sms).toUpper();
    QTest::newRow("trailing blank") << title(QStringLiteral("en"), Module::Charge) + ' ';
    QTest::newRow("the help caption")
        << TestTranslator::text("en", "ZelnorMainPanelPlugin", "IDS_MODULE_NAME_HELP");
}

void tst_MainToolbarService::unknownTitleIsReported()
{
    QFETCH(QString, title);
    QSignalSpy shown(m_service.get(), &MainToolbarService::moduleShown);
    QSignalSpy unknown(m_service.get(), &MainToolbarService::unknownModule);

    m_service->SwitchToModule(title);

    QCOMPARE(unknown.count(), 1);
    QCOMPARE(unknown.at(0).at(0).toString(), title);
    QCOMPARE(shown.count(), 0);
    QCOMPARE(m_stack->currentWidget(), m_firstPage);
}

void tst_MainToolbarService::titlesFollowTheLanguage()
{
    // Only the translator changes here; the service is not told until retranslate(). French titles
    // must be found meanwhile, and the English one for Settings must already be unknown.
    m_translator->setLanguage(QStringLiteral("fr"));
    QSignalSpy unknown(m_service.get(), &MainToolbarService::unknownModule);

    // The panel relabels before the toolbar is told; the lookup must not depend on the order.
    m_service->SwitchToModule(title(QStringLiteral("fr"), Module::Phonebook));
    QCOMPARE(m_stack->currentWidget(), m_service->page(Module::Phonebook));
    m_service->SwitchToModule(title(QStringLiteral("en"), Module::Settings));
    QCOMPARE(unknown.count(), 1);
    QCOMPARE(m_stack->currentWidget(), m_service->page(Module::Phonebook));

    m_service->retranslate();
    for (const Module module : ModuleCatalog::modules()) {
        QCOMPARE(m_service->action(module)->text(), title(QStringLiteral("fr"), module));
        QCOMPARE(m_service->page(module)->title(), title(QStringLiteral("fr"), module));
    }
}

void tst_MainToolbarService::titleWithAmpersandKeepsIt()
{
    // The language is part of each test title, so this puts an ampersand into it:
    // "R&D:SMSUIPlugin:IDS_PLUGIN_NAME".
    m_translator->setLanguage(QStringLiteral("R&D"));
    m_service->retranslate();
    const QString text = title(QStringLiteral("R&D"), Module::Sms);

    // What the tool button shows is the title itself, not a mnemonic.
    QCOMPARE(m_service->action(Module::Sms)->iconText(), text);
    m_service->SwitchToModule(text);
    QCOMPARE(m_stack->currentWidget(), m_service->page(Module::Sms));
}

void tst_MainToolbarService::clickOnAnEntryShowsItsPage()
{
    // The click goes to the middle of the button, so the window has to be shown and laid out
    // first.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QWidget* button = m_toolBar->widgetForAction(m_service->action(Module::Charge));
    QVERIFY(button);

    QTest::mouseClick(button, Qt::LeftButton);

    QCOMPARE(m_stack->currentWidget(), m_service->page(Module::Charge));
    QVERIFY(m_service->action(Module::Charge)->isChecked());
    QVERIFY(!m_service->action(Module::Sms)->isChecked());
}

QTEST_MAIN(tst_MainToolbarService)
#include "tst_MainToolbarService.moc"
