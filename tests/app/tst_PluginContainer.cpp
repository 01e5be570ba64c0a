/*
 * Registers five services in a PluginContainer and checks what its lookup returns for exact,
 * mismatched, deleted, replaced and removed entries. Every test gets a new window, services and
 * container from init, and cleanup takes them down in the reverse order. The tests may therefore
 * delete or replace providers freely without affecting one another.
 */
#include "panel/PluginContainer.h"
#include "services/DialupService.h"
#include "services/MainFrameService.h"
#include "services/MainMenuService.h"
#include "services/MainToolbarService.h"
#include "services/StatusBarService.h"

#include <QMainWindow>
#include <QStatusBar>
#include <QtTest>

#include <memory>

// The host's container with its five real services, looked up as the panel does: by class id
// and code, then qt_metacast with the service's interface identifier.
class tst_PluginContainer : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void findsEachService_data();
    void findsEachService();
    void answersOnlyTheExactPair_data();
    void answersOnlyTheExactPair();
    void forgetsADeletedProvider();
    void laterProviderReplacesEarlier();
    void removedProviderIsGone();

private:
    std::unique_ptr<QMainWindow> m_window;
    // Belongs to m_window, which takes it as its central widget. The toolbar and main frame
    // services are handed this pointer, so the window must outlive them.
    QStackedWidget* m_stack = nullptr;
    std::unique_ptr<DialupService> m_dialup;
    std::unique_ptr<MainToolbarService> m_toolbar;
    std::unique_ptr<MainMenuService> m_mainMenu;
    std::unique_ptr<StatusBarService> m_statusBar;
    std::unique_ptr<MainFrameService> m_mainFrame;
    std::unique_ptr<PluginContainer> m_container;
};

void tst_PluginContainer::init()
{
    // The window and its stack come first because four of the services are constructed from the
    // window or its parts. Only DialupService needs none of them.
    m_window = std::make_unique<QMainWindow>();
    m_stack = new QStackedWidget(m_window.get());
    auto* panelPage = new QWidget(m_stack);
    m_stack->addWidget(panelPage);
    m_window->setCentralWidget(m_stack);
    m_dialup = std::make_unique<DialupService>();
    m_toolbar = std::make_unique<MainToolbarService>(m_window->addToolBar(QString()), m_stack);
    m_mainMenu = std::make_unique<MainMenuService>(m_window.get());
    m_statusBar = std::make_unique<StatusBarService>(m_window->statusBar());
    m_mainFrame = std::make_unique<MainFrameService>(m_stack, panelPage);

    m_container = std::make_unique<PluginContainer>();
    m_container->add(MainToolbarService::Clsid, MainToolbarService::Code, m_toolbar.get());
    m_container->add(MainMenuService::Clsid, MainMenuService::Code, m_mainMenu.get());
    m_container->add(StatusBarService::Clsid, StatusBarService::Code, m_statusBar.get());
    m_container->add(MainFrameService::Clsid, MainFrameService::Code, m_mainFrame.get());
    m_container->add(DialupService::Clsid, DialupService::Code, m_dialup.get());
}

void tst_PluginContainer::cleanup()
{
    // The container goes before the providers it points to, and the window goes last because it
    // owns the stack, toolbar and status bar given to the services.
    m_container.reset();
    m_mainFrame.reset();
    m_statusBar.reset();
    m_mainMenu.reset();
    m_toolbar.reset();
    m_dialup.reset();
    m_window.reset();
}

void tst_PluginContainer::findsEachService_data()
{
    QTest::addColumn<QString>("clsid");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("identifier");
    // Ids, codes and identifiers are written out here instead of taken from the service classes,
    // so changing a constant there makes its row fail.
    QTest::newRow("main toolbar") << "D2AB6727-AF80-4ef7-B37E-F217803B85A4" << 4098
                                  << QByteArray("com.orvane.dialharbor.plugin.IMainToolbar");
    QTest::newRow("main menu") << "FCDC307E-06DC-4dfa-AC83-834D0E306D48" << 4099
                               << QByteArray("com.orvane.dialharbor.plugin.IMainMenuUI");
    QTest::newRow("status bar") << "881EA87E-882C-4f22-961C-466E0686F707" << 4100
                                << QByteArray("com.orvane.dialharbor.plugin.IStatusBarUI");
    QTest::newRow("main frame") << "D754AE84-535F-4c18-85F8-F154CFE34DDF" << 4113
                                << QByteArray("com.orvane.dialharbor.plugin.IMainFrameUIService");
    QTest::newRow("dial-up") << "92804312-432E-401F-96BB-1C20D852815D" << 16401
                             << QByteArray("com.orvane.dialharbor.plugin.IDialupUIService");
}

void tst_PluginContainer::findsEachService()
{
    QFETCH(QString, clsid);
    QFETCH(int, code);
    QFETCH(QByteArray, identifier);

    QObject* provider = m_container->GetPluginObject(clsid, code);
    QVERIFY(provider);
    // qt_metacast compares the string with the class names and the declared interface identifiers,
    // and returns null when none matches. A non-null result is the object's address as that
    // interface.
    void* service = provider->qt_metacast(identifier.constData());
    QVERIFY(service);

    // The identifier leads to the interface of the provider that serves it, and to no other.
    const QList<QObject*> providers = { m_toolbar.get(), m_mainMenu.get(), m_statusBar.get(),
        m_mainFrame.get(), m_dialup.get() };
    // Counts how many of the five services answer to the identifier. The provider found above
    // already does, so a count of 1 leaves none of the others.
    int serving = 0;
    for (QObject* other : providers)
        serving += other->qt_metacast(identifier.constData()) ? 1 : 0;
    QCOMPARE(serving, 1);
}

void tst_PluginContainer::answersOnlyTheExactPair_data()
{
    QTest::addColumn<QString>("clsid");
    QTest::addColumn<int>("code");
    // In the first two rows both halves are registered, but with different partners, so matching
    // the id or the code alone would wrongly find a provider.
    QTest::newRow("dial-up id, toolbar code") << DialupService::Clsid << 4098;
    QTest::newRow("toolbar id, dial-up code") << MainToolbarService::Clsid << 16401;
    // The id contains capital letters, so lower case makes a different string and shows that the
    // comparison is case-sensitive.
    QTest::newRow("id in lower case")
        << QString::fromLatin1(DialupService::Clsid).toLower() << 16401;
    QTest::newRow("id in braces") << QStringLiteral("{%1}").arg(DialupService::Clsid) << 16401;
    QTest::newRow("empty id") << QString() << 16401;
    QTest::newRow("unknown id") << "00000000-0000-0000-0000-000000000000" << 4097;
}

void tst_PluginContainer::answersOnlyTheExactPair()
{
    QFETCH(QString, clsid);
    QFETCH(int, code);
    QCOMPARE(m_container->GetPluginObject(clsid, code), nullptr);
}

void tst_PluginContainer::forgetsADeletedProvider()
{
    // There is no call to remove: destroying the service must be enough for its entry to answer
    // null, while the other entries stay. The later reset in cleanup then finds an empty pointer
    // and does nothing.
    m_dialup.reset();
    QCOMPARE(m_container->GetPluginObject(DialupService::Clsid, DialupService::Code), nullptr);
    QVERIFY(m_container->GetPluginObject(MainMenuService::Clsid, MainMenuService::Code));
}

void tst_PluginContainer::laterProviderReplacesEarlier()
{
    // This one is destroyed when the test returns, before cleanup resets the container, so the
    // container briefly outlives a provider registered in it.
    DialupService second;
    m_container->add(DialupService::Clsid, DialupService::Code, &second);
    QCOMPARE(m_container->GetPluginObject(DialupService::Clsid, DialupService::Code), &second);
}

void tst_PluginContainer::removedProviderIsGone()
{
    // Removal concerns this one pair; the main frame, registered after it, must still be found.
    m_container->remove(StatusBarService::Clsid, StatusBarService::Code);
    QCOMPARE(
        m_container->GetPluginObject(StatusBarService::Clsid, StatusBarService::Code), nullptr);
    QCOMPARE(m_container->GetPluginObject(MainFrameService::Clsid, MainFrameService::Code),
        m_mainFrame.get());
}

QTEST_MAIN(tst_PluginContainer)
#include "tst_PluginContainer.moc"
