/*
 * Compares the accessible name of the panel's buttons with the caption label each one shows, after
 * Init and after changes of connection and language. A test changes the state or swaps the tables
 * through useShippedTables(), sends the matching Notify(), and then lets
 * compareNamesWithCaptions() go through the buttons. The help pop-up is checked from the
 * application's accessible root down, since it has to be reachable there and not just have a name.
 */
#include <QAccessible>
#include <QAccessibleInterface>
#include <QMenu>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

#include <plugin/PluginInterfaces.h>

#include "PanelFixture.h"

namespace {

// The first entry must stay the dial-up button: namesAreTheCaptions() reads the connect caption
// through index 0.
const char* const Buttons[]
    = { "ZelnorMainPanelPlugin_DailupButton", "ZelnorMainPanelPlugin_SMSButton",
          "ZelnorMainPanelPlugin_PBButton", "ZelnorMainPanelPlugin_ChargeButton",
          "ZelnorMainPanelPlugin_SettingButton", "ZelnorMainPanelPlugin_HelpButton" };

// Codes passed as the first argument of Notify().
const unsigned int LanguageChanged = 1024;
const unsigned int ConnectionChanged = 1536;

} // namespace

// What a screen reader hears for each module button: its caption, in the language of the
// shipped string tables, whatever changed it.
class tst_AccessibleNames : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void namesAreTheCaptions_data();
    void namesAreTheCaptions();
    void helpPopUpIsNamedAndReachable();

private:
    // Puts the shipped tables of language in front of the test translator.
    void useShippedTables(const QString& language);
    void compareNamesWithCaptions(const QString& when);
    // Walks down from node, as a screen reader does, to the interface of object.
    static QAccessibleInterface* findInTree(QAccessibleInterface* node, QObject* object);

    std::unique_ptr<PanelFixture> m_panel;
    std::unique_ptr<QTranslator> m_tables;
};

void tst_AccessibleNames::init()
{
    m_panel = std::make_unique<PanelFixture>();
}

void tst_AccessibleNames::cleanup()
{
    // The panel goes first: removing a translator sends a language change through the application,
    // and no panel should be left to react to it.
    m_panel.reset();
    if (m_tables)
        QCoreApplication::removeTranslator(m_tables.get());
    m_tables.reset();
}

void tst_AccessibleNames::useShippedTables(const QString& language)
{
    if (m_tables)
        QCoreApplication::removeTranslator(m_tables.get());
    m_tables = std::make_unique<QTranslator>();
    // TRANSLATIONS_DIR has to be a string literal, as it is joined with the rest at compile time;
    // "de" gives dialharbor_de.qm in that folder.
    QVERIFY(m_tables->load(QStringLiteral(TRANSLATIONS_DIR "/dialharbor_%1.qm").arg(language)));
    // Qt asks the translator installed last first, so the shipped tables win, and texts they lack
    // still come from the test translator.
    QVERIFY(QCoreApplication::installTranslator(m_tables.get()));
}

void tst_AccessibleNames::compareNamesWithCaptions(const QString& when)
{
    for (const char* name : Buttons) {
        auto* button = m_panel->find<QPushButton>(QLatin1String(name));
        QVERIFY2(button, name);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        QVERIFY2(accessible, name);
        const QString caption = m_panel->caption(QLatin1String(name));
        QVERIFY2(!caption.isEmpty(), name);
        // A leading "<" marks a placeholder such as "<no caption>", which must not count as a
        // caption.
        QVERIFY2(!caption.startsWith(QLatin1Char('<')), qPrintable(caption));
        QCOMPARE(accessible->role(), QAccessible::Button);
        QVERIFY2(accessible->text(QAccessible::Name) == caption,
            qPrintable(
                QStringLiteral("%1, %2: \"%3\" is not \"%4\"")
                    .arg(when, QLatin1String(name), accessible->text(QAccessible::Name), caption)));
        // Hosts rely on both staying as they are.
        QVERIFY(button->text().isEmpty());
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }
}

// The rows form a ring, en to de to fr to en, so each language is once the first one and once the
// one changed to.
void tst_AccessibleNames::namesAreTheCaptions_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("nextLanguage");
    QTest::newRow("en") << "en"
                        << "de";
    QTest::newRow("de") << "de"
                        << "fr";
    QTest::newRow("fr") << "fr"
                        << "en";
}

void tst_AccessibleNames::namesAreTheCaptions()
{
    QFETCH(QString, language);
    QFETCH(QString, nextLanguage);
    useShippedTables(language);
    QVERIFY(m_panel->show());
    INotify* notify = m_panel->plugin().notify();
    QVERIFY(notify);
    compareNamesWithCaptions(QStringLiteral("after Init"));
    // Kept to show that the connection notice really changes the caption; if nothing changed at
    // all, name and caption would still agree.
    const QString connectCaption = m_panel->caption(QLatin1String(Buttons[0]));

    // The service changes before the notice goes out, because the notice carries no state: its
    // other two arguments are 0.
    m_panel->host().dialup().setConnected(true);
    notify->Notify(ConnectionChanged, 0, 0);
    QVERIFY(m_panel->caption(QLatin1String(Buttons[0])) != connectCaption);
    compareNamesWithCaptions(QStringLiteral("connected"));

    useShippedTables(nextLanguage);
    notify->Notify(LanguageChanged, 0, 0);
    compareNamesWithCaptions(QStringLiteral("in ") + nextLanguage);

    // This caption was last shown in the first language, so going back to it shows whether it is
    // fetched anew in the current one.
    m_panel->host().dialup().setConnected(false);
    notify->Notify(ConnectionChanged, 0, 0);
    compareNamesWithCaptions(QStringLiteral("disconnected in ") + nextLanguage);
}

// While open, the pop-up is found below the help entry, named after the help button in the
// current language, also when the language changes while it is open or while it is closed.
void tst_AccessibleNames::helpPopUpIsNamedAndReachable()
{
    useShippedTables(QStringLiteral("de"));
    QVERIFY(m_panel->show());
    INotify* notify = m_panel->plugin().notify();
    QVERIFY(notify);
    auto* menu = m_panel->find<QMenu>(QString());
    QVERIFY(menu);
    const QString helpButton = QStringLiteral("ZelnorMainPanelPlugin_HelpButton");
    // Walks the tree anew on each call, because the pop-up comes and goes with its visibility.
    // Failures are returned as texts in angle brackets, so that QCOMPARE prints the reason. The
    // child count includes separators, which are actions of the menu too.
    auto popUpName = [&]() -> QString {
        QAccessibleInterface* popUp = findInTree(QAccessible::queryAccessibleInterface(qApp), menu);
        if (!popUp)
            return QStringLiteral("<not in the tree>");
        if (popUp->role() != QAccessible::PopupMenu
            || popUp->childCount() != menu->actions().size())
            return QStringLiteral("<not the pop-up>");
        return popUp->text(QAccessible::Name);
    };

    m_panel->click(helpButton);
    // The click travels through the window system, so the menu may open a little later.
    QTRY_VERIFY(menu->isVisible());
    const QString germanName = m_panel->caption(helpButton);
    QCOMPARE(popUpName(), germanName);

    useShippedTables(QStringLiteral("fr"));
    notify->Notify(LanguageChanged, 0, 0);
    // Without a different caption the next comparison could pass on the old German name.
    QVERIFY(m_panel->caption(helpButton) != germanName);
    QCOMPARE(popUpName(), m_panel->caption(helpButton));

    menu->hide();
    // A closed pop-up must be gone from the tree, not just hidden in it.
    QVERIFY(!findInTree(QAccessible::queryAccessibleInterface(qApp), menu));
    // The language changes while the menu is closed, and the new name must be there at the next
    // opening.
    useShippedTables(QStringLiteral("en"));
    notify->Notify(LanguageChanged, 0, 0);
    m_panel->click(helpButton);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(popUpName(), m_panel->caption(helpButton));
}

QAccessibleInterface* tst_AccessibleNames::findInTree(QAccessibleInterface* node, QObject* object)
{
    if (!node)
        return nullptr;
    if (node->object() == object)
        return node;
    // Searches depth first. child() may return null, which the check at the top of the function
    // turns into "not found here".
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* found = findInTree(node->child(i), object))
            return found;
    }
    return nullptr;
}

QTEST_MAIN(tst_AccessibleNames)
#include "tst_AccessibleNames.moc"
