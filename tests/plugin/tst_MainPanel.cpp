/*
 * Checks the panel plugin's main window from outside: its object tree, layouts, geometry, button
 * captions and their response to language and dial-up notifications. Qt Test builds a new
 * PanelFixture in init() before each test function or data row and drops it in cleanup(), so no
 * row sees widgets or host state left by another. Tests of structure call the plugin's Init()
 * directly, while tests that need a host window or real geometry go through show(). Widgets are
 * then looked up by object name, made of a shared prefix and a role. The _data functions turn the
 * expected tree and layouts into rows for the test of the same name.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpacerItem>
#include <QtTest>

#include <memory>

#include <plugin/PluginInterfaces.h>

#include "PanelFixture.h"
#include "TraceCapture.h"

namespace {

const QString Prefix = QStringLiteral("ZelnorMainPanelPlugin_");
// The six buttons' caption labels share this one name, so a lookup has to start from the button; a
// search from the root would match any of them.
const QString LabelName = QStringLiteral("ZelnorMainPanelPlugin_ModuleButton_Label");

// The module entries top to bottom, as their object names spell them.
const QStringList Modules { QStringLiteral("Dailup"), QStringLiteral("SMS"), QStringLiteral("PB"),
    QStringLiteral("Charge"), QStringLiteral("Setting"), QStringLiteral("Help") };

// Shortens "ZelnorMainPanelPlugin_WidgetSMS" to "WidgetSMS" for readable expectations. A name
// without the prefix comes back unchanged, so a misnamed widget still shows up as a mismatch in
// the comparison.
QString unprefixed(const QString& name)
{
    return name.startsWith(Prefix) ? name.mid(Prefix.size()) : name;
}

// One item of a box layout as "name", "spacer WxH", with "/0x.." for an alignment and "*n" for a
// stretch factor.
QStringList describeItems(QBoxLayout* layout)
{
    // Items are listed in layout order, so comparing the list checks order as well as content. A
    // right-aligned, vertically centred logo gives "LabelZelnorLogo/0x82" (0x80 | 0x02), and a
    // caption label with stretch 2 gives "ModuleButton_Label*2". A nested layout would come out as
    // "other".
    QStringList items;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        QString text;
        if (QWidget* widget = item->widget())
            text = unprefixed(widget->objectName());
        else if (QSpacerItem* spacer = item->spacerItem())
            text = QStringLiteral("spacer %1x%2")
                       .arg(spacer->sizeHint().width())
                       .arg(spacer->sizeHint().height());
        else
            text = QStringLiteral("other");
        // The suffixes appear just for non-zero values, so a plain name in an expected list also
        // asserts that the item has no alignment and no stretch.
        if (item->alignment())
            text += QStringLiteral("/0x") + QString::number(int(item->alignment()), 16);
        if (layout->stretch(i))
            text += QStringLiteral("*") + QString::number(layout->stretch(i));
        items.append(text);
    }
    return items;
}

// Ties a button, named without the prefix, to the translation context and key its caption is
// looked up with. Several buttons share the key IDS_PLUGIN_NAME, so the context is what tells
// their texts apart.
struct Caption {
    QString button;
    QString context;
    QString key;
};

// Captions expected before any dial-up notification has arrived; the first entry therefore has the
// CONNECT wording, which connectCaption() later switches.
const QList<Caption> InitialCaptions {
    { QStringLiteral("DailupButton"), QStringLiteral("ZelnorMainPanelPlugin"),
        QStringLiteral("IDS_MODULE_NAME_CONNECT") },
    { QStringLiteral("SMSButton"), QStringLiteral("SMSUIPlugin"),
        QStringLiteral("IDS_PLUGIN_NAME") },
    { QStringLiteral("PBButton"), QStringLiteral("AddrBookUIPlugin"),
        QStringLiteral("IDS_PLUGIN_NAME") },
    { QStringLiteral("ChargeButton"), QStringLiteral("WebKitPlugin"),
        QStringLiteral("IDS_PLUGIN_NAME") },
    { QStringLiteral("SettingButton"), QStringLiteral("SettingUIPlugin"),
        QStringLiteral("IDS_PLUGIN_NAME") },
    { QStringLiteral("HelpButton"), QStringLiteral("ZelnorMainPanelPlugin"),
        QStringLiteral("IDS_MODULE_NAME_HELP") },
};

} // namespace

// Qt Test finds the private slots through the meta-object: init() and cleanup() wrap each run, and
// a slot ending in _data feeds the slot with the same stem. Renaming one of such a pair without
// the other breaks the link.
class tst_MainPanel : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void objectsAfterInit_data();
    void objectsAfterInit();
    void namesAreUniqueButTheCaptionLabels();
    void placedIntoTheHostWindow();
    void layoutSettings_data();
    void layoutSettings();
    void moduleButtons();
    void geometry();

    void captionsFollowTheLanguage();
    void connectCaption_data();
    void connectCaption();

private:
    QString name(const QString& role) const { return Prefix + role; }

    // Holds the fixture for the current run; empty before init() and after cleanup().
    std::unique_ptr<PanelFixture> m_panel;
};

void tst_MainPanel::init()
{
    m_panel = std::make_unique<PanelFixture>();
    // A failure here makes Qt Test skip the test function, which is why the tests can call through
    // ui() without checking it again.
    QVERIFY2(m_panel->plugin().ui(), qPrintable(m_panel->plugin().errorString()));
}

void tst_MainPanel::cleanup()
{
    m_panel.reset();
}

void tst_MainPanel::objectsAfterInit_data()
{
    // A string literal streamed into a row is stored as QString, so className values need the
    // explicit QByteArray to match their column's type. The stream order must follow the column
    // order.
    QTest::addColumn<QString>("role");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QString>("parentRole");

    // An empty parentRole stands for "has no parent", which objectsAfterInit() checks separately.
    QTest::newRow("MainFrameWindow") << "MainFrameWindow" << QByteArray("QWidget") << QString();
    QTest::newRow("WidgetLeftFrame")
        << "WidgetLeftFrame" << QByteArray("QWidget") << "MainFrameWindow";
    QTest::newRow("WidgetRightFrame")
        << "WidgetRightFrame" << QByteArray("QWidget") << "MainFrameWindow";
    QTest::newRow("LayoutMainFrame")
        << "LayoutMainFrame" << QByteArray("QHBoxLayout") << "MainFrameWindow";
    QTest::newRow("LayoutLeftFrame")
        << "LayoutLeftFrame" << QByteArray("QHBoxLayout") << "WidgetLeftFrame";
    QTest::newRow("LayoutRightFrame")
        << "LayoutRightFrame" << QByteArray("QVBoxLayout") << "WidgetRightFrame";
    QTest::newRow("LabelZelnorLogo")
        << "LabelZelnorLogo" << QByteArray("QLabel") << "WidgetLeftFrame";
    // The loops add 24 rows for the six modules: entry, button space, button and layout for each.
    // With the seven fixed rows and the button group that makes 32 objects.
    for (const QString& module : Modules) {
        const QString entry = QStringLiteral("Widget") + module;
        QTest::newRow(qPrintable(entry)) << entry << QByteArray("QWidget") << "WidgetRightFrame";
    }
    for (const QString& module : Modules) {
        const QString space = QStringLiteral("Widget") + module + QStringLiteral("ButtonSpace");
        QTest::newRow(qPrintable(space))
            << space << QByteArray("QWidget") << QStringLiteral("Widget") + module;
    }
    // No meta-object of their own: to Qt they are push buttons.
    for (const QString& module : Modules) {
        const QString button = module + QStringLiteral("Button");
        QTest::newRow(qPrintable(button))
            << button << QByteArray("QPushButton") << QStringLiteral("Widget") + module;
    }
    QTest::newRow("ButtonGroup") << "ButtonGroup" << QByteArray("QButtonGroup") << QString();
    for (const QString& module : Modules) {
        const QString layout = QStringLiteral("Layout") + module + QStringLiteral("Widget");
        QTest::newRow(qPrintable(layout))
            << layout << QByteArray("QHBoxLayout") << QStringLiteral("Widget") + module;
    }
}

void tst_MainPanel::objectsAfterInit()
{
    QFETCH(QString, role);
    QFETCH(QByteArray, className);
    QFETCH(QString, parentRole);

    // Init() alone leaves the main frame without a parent; after show() it has the host window as
    // parent, so the root's row would fail there.
    QVERIFY(m_panel->plugin().ui()->Init());
    QWidget* root = m_panel->mainFrameWindow();
    QVERIFY(root);

    QObject* object = nullptr;
    if (role == QLatin1String("MainFrameWindow")) {
        object = root;
    } else if (role == QLatin1String("ButtonGroup")) {
        // The group has no parent, so a search of the widget tree can't reach it. Any member
        // button leads to it through group().
        auto* button = m_panel->find<QAbstractButton>(name(QStringLiteral("DailupButton")));
        QVERIFY(button);
        object = button->group();
    } else {
        // The count comes first because findChild() returns a single match and would hide a second
        // object with the same name.
        QCOMPARE(root->findChildren<QObject*>(name(role)).size(), 1);
        object = root->findChild<QObject*>(name(role));
    }
    QVERIFY(object);
    QCOMPARE(object->objectName(), name(role));
    QCOMPARE(object->metaObject()->className(), className.constData());
    if (parentRole.isEmpty()) {
        QVERIFY(!object->parent());
    } else {
        QVERIFY(object->parent());
        QCOMPARE(object->parent()->objectName(), name(parentRole));
    }
    // A layout's parent is the widget it is installed on.
    if (auto* layout = qobject_cast<QLayout*>(object))
        QCOMPARE(qobject_cast<QWidget*>(layout->parent())->layout(), layout);
}

void tst_MainPanel::namesAreUniqueButTheCaptionLabels()
{
    TraceCapture capture;
    QVERIFY(m_panel->plugin().ui()->Init());
    QWidget* root = m_panel->mainFrameWindow();
    QVERIFY(root);

    // findChildren() searches below the root without including it, so the root's own name is put
    // in by hand.
    QStringList names { root->objectName() };
    for (QObject* child : root->findChildren<QObject*>()) {
        if (child->objectName().startsWith(Prefix))
            names.append(child->objectName());
    }
    QCOMPARE(names.count(LabelName), 6);
    // The labels are the one permitted repetition and have to go before the duplicate check. What
    // remains is 1 root, 2 frames, 3 frame layouts, 1 logo and 6 × 4 module objects, 31 in total.
    names.removeAll(LabelName);
    // The button group is the 32nd object; it is outside the tree.
    QCOMPARE(names.size(), 31);
    // removeDuplicates() returns how many entries it dropped, so 0 means the names are unique.
    QCOMPARE(names.removeDuplicates(), 0);
    for (auto* button : root->findChildren<QPushButton*>()) {
        const QList<QLabel*> labels = button->findChildren<QLabel*>();
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first()->objectName(), LabelName);
    }
    // Naming and laying out found every object: neither wrote a trace.
    for (const QString& line : capture.texts())
        QVERIFY2(!line.startsWith(QLatin1String("Arg is NULL")), qPrintable(line));
}

void tst_MainPanel::placedIntoTheHostWindow()
{
    QVERIFY(m_panel->show());
    QWidget* root = m_panel->mainFrameWindow();
    QVERIFY(root);
    QCOMPARE(root->parentWidget(), m_panel->window());
    QVERIFY(root->isVisible());
    auto* button = m_panel->find<QAbstractButton>(name(QStringLiteral("HelpButton")));
    QVERIFY(button->group());
    QVERIFY(!button->group()->parent());
    QCOMPARE(button->group()->buttons().size(), 6);
    // Group ids run from 0 to 5 in the order of Modules: id 0 must be DailupButton and id 5
    // HelpButton. Reordering the list changes what this loop expects.
    for (int id = 0; id < Modules.size(); ++id) {
        QAbstractButton* member = button->group()->button(id);
        QVERIFY(member);
        QCOMPARE(member->objectName(), name(Modules.at(id) + QStringLiteral("Button")));
    }
}

void tst_MainPanel::layoutSettings_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("main frame") << "LayoutMainFrame" << 0 << 0
                                << QStringList { "WidgetLeftFrame", "WidgetRightFrame" };
    // Two different alignments are at work here: the column holds the one set on the layout
    // itself, while "/0x82" in the item text belongs to the logo inside it.
    QTest::newRow("left frame") << "LayoutLeftFrame" << 0 << int(Qt::AlignRight)
                                << QStringList { "LabelZelnorLogo/0x82" };
    // The 25-pixel spacer is an item of its own and has to come first, ahead of the six entries.
    QStringList column { "spacer 0x25" };
    for (const QString& module : Modules)
        column.append(QStringLiteral("Widget") + module);
    QTest::newRow("right frame") << "LayoutRightFrame" << 13
                                 << int(Qt::AlignLeft | Qt::AlignVCenter) << column;
    for (const QString& module : Modules) {
        QTest::newRow(qPrintable(module))
            << QStringLiteral("Layout") + module + QStringLiteral("Widget") << 0
            << int(Qt::AlignLeft)
            << QStringList { QStringLiteral("Widget") + module + QStringLiteral("ButtonSpace"),
                   module + QStringLiteral("Button") };
    }
}

void tst_MainPanel::layoutSettings()
{
    QFETCH(QString, role);
    QFETCH(int, spacing);
    QFETCH(int, alignment);
    QFETCH(QStringList, items);

    QVERIFY(m_panel->plugin().ui()->Init());
    auto* layout = m_panel->find<QBoxLayout>(name(role));
    QVERIFY(layout);
    // The items are compared first, so a wrong child is reported by name before any spacing or
    // alignment mismatch.
    QCOMPARE(describeItems(layout), items);
    QCOMPARE(layout->spacing(), spacing);
    QCOMPARE(layout->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(int(layout->alignment()), alignment);
}

void tst_MainPanel::moduleButtons()
{
    QVERIFY(m_panel->show());
    for (const QString& module : Modules) {
        auto* button = m_panel->find<QPushButton>(name(module + QStringLiteral("Button")));
        QVERIFY(button);
        QCOMPARE(button->metaObject(), &QPushButton::staticMetaObject);
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        // The button's own text stays empty because the caption is drawn by the child label; text
        // set on the button as well would be painted in addition to it.
        QVERIFY(button->text().isEmpty());
        QVERIFY(!button->isCheckable());

        auto* layout = qobject_cast<QBoxLayout*>(button->layout());
        QVERIFY(layout);
        QCOMPARE(describeItems(layout), QStringList({ "spacer 35x10", "ModuleButton_Label*2" }));
        QCOMPARE(layout->spacing(), 0);
        QCOMPARE(layout->contentsMargins(), QMargins(0, 0, 0, 0));
        auto* label = button->findChild<QLabel*>(LabelName);
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        QCOMPARE(label->contentsMargins(), QMargins(0, 0, 0, 0));
        // The pointer over the caption is over the button, for hover as for presses.
        QCOMPARE(QApplication::widgetAt(label->mapToGlobal(label->rect().center())), button);
    }

    // A click leaves the keyboard focus where it was.
    auto* before = QApplication::focusWidget();
    // Focus is compared by pointer before and after, so the check holds whichever widget had it,
    // including none.
    m_panel->click(name(QStringLiteral("SMSButton")));
    QCOMPARE(QApplication::focusWidget(), before);
}

void tst_MainPanel::geometry()
{
    QVERIFY(m_panel->show());
    // Layout changes are posted as events. Delivering them now makes the positions read below
    // final instead of those from before the last layout pass.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    QList<QWidget*> entries;
    for (const QString& module : Modules) {
        auto* entry = m_panel->find<QWidget>(name(QStringLiteral("Widget") + module));
        auto* space = m_panel->find<QWidget>(
            name(QStringLiteral("Widget") + module + QStringLiteral("ButtonSpace")));
        auto* button = m_panel->find<QPushButton>(name(module + QStringLiteral("Button")));
        QVERIFY(entry && space && button);
        entries.append(entry);

        // Left-aligned in its entry: the spacer widget, then the button right after it.
        QCOMPARE(space->x(), 0);
        // QRect::right() is x + width - 1, so the next free pixel is one further. The same applies
        // to bottom() in the vertical check below.
        QCOMPARE(button->x(), space->geometry().right() + 1);

        // The caption label fills the button right of the 35-pixel strip.
        auto* label = button->findChild<QLabel*>(LabelName);
        QVERIFY(button->width() > 35);
        QCOMPARE(label->geometry(), QRect(35, 0, button->width() - 35, button->height()));
    }

    // The column is centred in the right frame: 25 pixels, then the entries 13 pixels apart.
    auto* column = m_panel->find<QWidget>(name(QStringLiteral("WidgetRightFrame")));
    // Six entries have five gaps, giving 25 + 65 = 90 pixels plus the entry heights. QBoxLayout
    // puts no spacing next to a spacer item, so no 13 is added between the spacer and the first
    // entry.
    int columnHeight = 25 + 13 * (entries.size() - 1);
    for (QWidget* entry : entries)
        columnHeight += entry->height();
    // For example, with entries 40 high in a frame of 400, the column is 330 high and starts at
    // 35; the first entry is then at 60 and the second at 60 + 40 + 13 = 113.
    const int columnTop = (column->height() - columnHeight) / 2;
    QVERIFY(columnTop > 0);
    QCOMPARE(entries.first()->y(), columnTop + 25);
    for (int i = 1; i < entries.size(); ++i)
        QCOMPARE(entries.at(i)->y(), entries.at(i - 1)->geometry().bottom() + 1 + 13);
    for (QWidget* entry : entries)
        QCOMPARE(entry->x(), 0);
}

void tst_MainPanel::captionsFollowTheLanguage()
{
    QVERIFY(m_panel->show());
    for (const Caption& caption : InitialCaptions) {
        QCOMPARE(m_panel->caption(name(caption.button)),
            TestTranslator::text(QStringLiteral("en"), caption.context, caption.key));
    }

    // The language reaches the panel only through the notification.
    m_panel->translator().setLanguage(QStringLiteral("de"));
    // ChangeLang() must succeed yet leave the caption in English, even though the translator
    // already answers in German.
    QVERIFY(m_panel->plugin().ui()->ChangeLang(QStringLiteral("de")));
    QCOMPARE(m_panel->caption(name(QStringLiteral("SMSButton"))),
        TestTranslator::text(QStringLiteral("en"), QStringLiteral("SMSUIPlugin"),
            QStringLiteral("IDS_PLUGIN_NAME")));

    // The second round repeats the notification with nothing changed, to show that it can arrive
    // twice and still give the same captions.
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(m_panel->plugin().notify()->Notify(1024, 0, 0), 0);
        for (const Caption& caption : InitialCaptions) {
            QCOMPARE(m_panel->caption(name(caption.button)),
                TestTranslator::text(QStringLiteral("de"), caption.context, caption.key));
        }
    }

    // The help menu's actions follow as well.
    auto* menu = m_panel->find<QMenu>(QString());
    QVERIFY(menu);
    const QList<QAction*> actions = menu->actions();
    QVERIFY(!actions.isEmpty());
    for (QAction* action : actions) {
        if (!action->isSeparator())
            QVERIFY2(action->text().startsWith(QLatin1String("de:LanguageChangePlugin:IDS_")),
                qPrintable(action->text()));
    }
    // Switching languages must not reach into the host: its call log is still empty at the end.
    QVERIFY(m_panel->host().log().calls().isEmpty());
}

void tst_MainPanel::connectCaption_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("otherKey");

    // The caption names what a click would do, not the current state: while connected the button
    // reads DISCONNECT. otherKey is the wording expected after the state flips.
    QTest::newRow("connected") << true << "IDS_MODULE_NAME_DISCONNECT"
                               << "IDS_MODULE_NAME_CONNECT";
    QTest::newRow("disconnected") << false << "IDS_MODULE_NAME_CONNECT"
                                  << "IDS_MODULE_NAME_DISCONNECT";
}

void tst_MainPanel::connectCaption()
{
    QFETCH(bool, connected);
    QFETCH(QString, key);
    QFETCH(QString, otherKey);

    const QString context = QStringLiteral("ZelnorMainPanelPlugin");
    const QString button = name(QStringLiteral("DailupButton"));
    INotify* notify = m_panel->plugin().notify();
    FakeHost& host = m_panel->host();
    QVERIFY(m_panel->show());

    // Changing the fake state does nothing to the panel by itself; the 1536 notification makes it
    // ask the host and update the caption.
    host.dialup().setConnected(connected);
    QCOMPARE(notify->Notify(1536, 0, 0), 0);
    QCOMPARE(m_panel->caption(button), TestTranslator::text(QStringLiteral("en"), context, key));
    // Comparing the whole log pins down a single IsConnected() query, with no other host call
    // beside it.
    QCOMPARE(host.log().calls(), QStringList { QStringLiteral("Dialup.IsConnected()") });

    // A language change keeps the state's wording without asking for the state.
    host.log().clear();
    // Clearing the log first lets the check below see just the calls made by the language change.
    // The panel has to remember the last state it was told: in the "connected" row the German text
    // must still be DISCONNECT.
    m_panel->translator().setLanguage(QStringLiteral("de"));
    QCOMPARE(notify->Notify(1024, 0, 0), 0);
    QCOMPARE(m_panel->caption(button), TestTranslator::text(QStringLiteral("de"), context, key));
    QVERIFY(host.log().calls().isEmpty());

    // Flipping the state while German is active, then returning to English, shows that state and
    // language update independently: the "connected" row ends on the English CONNECT text.
    host.dialup().setConnected(!connected);
    notify->Notify(1536, 0, 0);
    QCOMPARE(
        m_panel->caption(button), TestTranslator::text(QStringLiteral("de"), context, otherKey));
    m_panel->translator().setLanguage(QStringLiteral("en"));
    notify->Notify(1024, 0, 0);
    QCOMPARE(
        m_panel->caption(button), TestTranslator::text(QStringLiteral("en"), context, otherKey));
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included here,
// after the class definition, for the meta-object code to be compiled.
QTEST_MAIN(tst_MainPanel)
#include "tst_MainPanel.moc"
