/*
 * Checks what the plugin library offers its host apart from the button actions: the exported entry
 * points, metadata, interface casts, fixed answers, tracing, and the placing and ownership of the
 * panel window. Each test starts from a bare PanelFixture with the plugin loaded and no panel
 * built. Tests that need the panel call Init themselves or go through showPanel. The tracing tests
 * swap in their own Qt message handler, which records into the global g_handled, and put the old
 * one back before they check anything.
 */
#include <QJsonObject>
#include <QLabel>
#include <QLibrary>
#include <QLoggingCategory>
#include <QMenu>
#include <QPluginLoader>
#include <QPointer>
#include <QRect>
#include <QRegularExpression>
#include <QWidget>
#include <QtTest>

#include <functional>
#include <limits>
#include <memory>
#include <utility>

#include <plugin/Core.h>
#include <plugin/PluginInterfaces.h>

#include "PanelFixture.h"
#include "TraceCapture.h"

namespace {

const QString Source = QStringLiteral("..\\..\\src\\ZelnorMainPanelPlugin\\ZelnorMainPanelPlugin");

// Entry traces have neither a time nor a line number, so raw captured texts can be compared with
// them directly. GetVersion gives the source path followed by ": GetVersion called".
QString entryTrace(const char* operation)
{
    return Source + QStringLiteral(": ") + QLatin1String(operation) + QStringLiteral(" called");
}

// Names the base subobject whose address qt_metacast must return; None stands for a null result.
// With several bases these addresses can differ within one object.
enum class Part { None, Object, UIPlugin, Notify, Panel };

using Operation = std::function<QVariant(LoadedPlugin&)>;

} // namespace

// Lets both types be used as test data columns. The macro has to stand at global scope.
Q_DECLARE_METATYPE(Part)
Q_DECLARE_METATYPE(Operation)

class tst_PluginShell : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void instanceIsSingleAndRenewedAfterDeletion();
    void metacastAnswers_data();
    void metacastAnswers();
    void slotIsInTheMetaObject();
    void verificationData();
    void metaData();

    void fixedAnswers_data();
    void fixedAnswers();
    void getClsidIsNullString();
    void queryInterface();
    void onDestroyTwice();
    void tracesReachTheHandlerAsQDebugWould();
    void noTraceWhileDebugOutputIsOff();
    void handlerTracingItselfKeepsItsLine();

    void servicesRetriedWhileMissingThenKept();
    void showWindowBeforeInit();
    void showWindowAndFitSizePlaceTheWindow();
    void rectanglesAtTheEndsOfInt_data();
    void rectanglesAtTheEndsOfInt();
    void backgroundStatus_data();
    void backgroundStatus();
    void backgroundStatusBeforeInit();
    void logoHiddenUntilAsked();

    void unshownPanelIsDeletedWithThePlugin();
    void shownPanelStaysWithTheHost();
    void hostDeletesThePanelFirst();

private:
    QLabel* logo() const;
    // Init and ShowWindow into the host window at its full size.
    void showPanel();

    // Rebuilt for each test and data row. Tests may delete its window or unload its plugin early,
    // and the fixture has to survive both until cleanup.
    std::unique_ptr<PanelFixture> m_panel;
};

void tst_PluginShell::init()
{
    // The bare plugin: no help menu description and no translator.
    PanelOptions options;
    options.menuDescription.clear();
    options.language.clear();
    // Gives the host window a known size, larger than the rectangles used in most placement tests.
    options.size = QSize(400, 300);
    m_panel = std::make_unique<PanelFixture>(options);
    QVERIFY2(m_panel->problem().isEmpty(), qPrintable(m_panel->problem()));
}

void tst_PluginShell::cleanup()
{
    m_panel.reset();
}

// Searches by object name on each call and keeps no pointer. The result is null while no such
// label exists.
QLabel* tst_PluginShell::logo() const
{
    return m_panel->find<QLabel>(QStringLiteral("ZelnorMainPanelPlugin_LabelZelnorLogo"));
}

// A failed check returns from this helper alone. The failure is recorded, but the calling test
// goes on with its next statement.
void tst_PluginShell::showPanel()
{
    QVERIFY2(m_panel->show(), qPrintable(m_panel->problem()));
}

// The plugin hands out one shared object and must notice when somebody deletes it. Otherwise the
// next request would return a dangling pointer instead of a new object.
void tst_PluginShell::instanceIsSingleAndRenewedAfterDeletion()
{
    using InstanceFunction = QObject* (*)();
    // Opens the file that the fixture has already loaded, so both share one copy of the library
    // and its static data. That is why the addresses can be compared with the loader's instance.
    QLibrary library(QString::fromUtf8(PLUGIN_FILE));
    auto instance = reinterpret_cast<InstanceFunction>(library.resolve("qt_plugin_instance"));
    QVERIFY2(instance, qPrintable(library.errorString()));

    QObject* first = instance();
    QVERIFY(first);
    QCOMPARE(instance(), first);
    QCOMPARE(m_panel->plugin().instance(), first);

    QPointer<QObject> guard(first);
    TraceCapture capture;
    delete first;
    QVERIFY(guard.isNull());
    // The whole list is compared: destruction writes its own entry line and nothing else.
    QCOMPARE(capture.texts(), QStringList { entryTrace("~ZelnorMainPanelPlugin") });

    capture.clear();
    QObject* renewed = instance();
    QVERIFY(renewed);
    QVERIFY(qobject_cast<IUIPlugin*>(renewed));
    // The constructor may write further lines, so the check is limited to its entry line coming
    // first and occurring once.
    QVERIFY(!capture.texts().isEmpty());
    QCOMPARE(capture.texts().first(), entryTrace("ZelnorMainPanelPlugin"));
    QCOMPARE(capture.texts().count(entryTrace("ZelnorMainPanelPlugin")), 1);

    capture.clear();
    QCOMPARE(instance(), renewed);
    // The loader now hands out the new object too, and so deletes it when it unloads.
    QCOMPARE(m_panel->plugin().instance(), renewed);
    // Asking again for an existing object must not construct anything, which would show as a
    // trace.
    QVERIFY(capture.texts().isEmpty());
    // Gives back just this handle. The library stays loaded as long as the fixture's loader uses
    // it.
    library.unload();
}

// Lists names and interface ids that the cast must know, followed by near misses. Matching is by
// the whole string and by case: neither "iuiplugin" nor the cut-off id ending in IUI may find
// anything.
void tst_PluginShell::metacastAnswers_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<Part>("part");

    QTest::newRow("null") << QByteArray() << Part::None;
    QTest::newRow("class name") << QByteArray("ZelnorMainPanelPlugin") << Part::Object;
    QTest::newRow("IUIPlugin") << QByteArray("IUIPlugin") << Part::UIPlugin;
    QTest::newRow("IUIPlugin id") << QByteArray("com.orvane.dialharbor.plugin.IUIPlugin")
                                  << Part::UIPlugin;
    // IBasePlugin is reachable by its id but not by its bare name, as a later row shows. It shares
    // the address of the IUIPlugin part.
    QTest::newRow("IBasePlugin id")
        << QByteArray("com.orvane.dialharbor.plugin.IBasePlugin") << Part::UIPlugin;
    QTest::newRow("INotify") << QByteArray("INotify") << Part::Notify;
    QTest::newRow("INotify id") << QByteArray("com.orvane.dialharbor.plugin.INotify")
                                << Part::Notify;
    QTest::newRow("IZelnorMainPanelPlugin") << QByteArray("IZelnorMainPanelPlugin") << Part::Panel;
    QTest::newRow("IZelnorMainPanelPlugin id")
        << QByteArray("com.orvane.dialharbor.plugin.IZelnorMainPanelPlugin") << Part::Panel;
    QTest::newRow("QObject") << QByteArray("QObject") << Part::Object;
    QTest::newRow("bare IBasePlugin") << QByteArray("IBasePlugin") << Part::None;
    QTest::newRow("IBaseInterface") << QByteArray("IBaseInterface") << Part::None;
    QTest::newRow("IDestroyEvent") << QByteArray("IDestroyEvent") << Part::None;
    QTest::newRow("IBaseInterface id")
        << QByteArray("com.orvane.dialharbor.plugin.IBaseInterface") << Part::None;
    QTest::newRow("IDestroyEvent id")
        << QByteArray("com.orvane.dialharbor.plugin.IDestroyEvent") << Part::None;
    QTest::newRow("other case") << QByteArray("iuiplugin") << Part::None;
    QTest::newRow("id prefix") << QByteArray("com.orvane.dialharbor.plugin.IUI") << Part::None;
    QTest::newRow("service id") << QByteArray("com.orvane.dialharbor.plugin.IMainToolbar")
                                << Part::None;
    QTest::newRow("QWidget") << QByteArray("QWidget") << Part::None;
    // Differs from the null row: QByteArray("") is empty but not null, so the plugin gets a
    // pointer to an empty string here and a null pointer there.
    QTest::newRow("empty") << QByteArray("") << Part::None;
}

void tst_PluginShell::metacastAnswers()
{
    QFETCH(QByteArray, name);
    QFETCH(Part, part);

    QObject* object = m_panel->plugin().instance();
    // The language's own cross-cast gives the true address of each part.
    void* expected = nullptr;
    switch (part) {
    case Part::None:
        break;
    case Part::Object:
        expected = object;
        break;
    case Part::UIPlugin:
        // Works without the meta-object, so it is independent of the function under test.
        expected = dynamic_cast<IUIPlugin*>(object);
        // The IBasePlugin part is the IUIPlugin part.
        QCOMPARE(static_cast<void*>(dynamic_cast<IBasePlugin*>(object)), expected);
        break;
    case Part::Notify:
        expected = dynamic_cast<INotify*>(object);
        break;
    case Part::Panel:
        expected = dynamic_cast<IZelnorMainPanelPlugin*>(object);
        break;
    }
    // constData of a null QByteArray points to an empty string rather than being null. The null
    // case therefore has to be passed explicitly.
    QCOMPARE(object->qt_metacast(name.isNull() ? nullptr : name.constData()), expected);
}

// The counts leave out inherited members by subtracting the offset. Exactly one method, the slot,
// and no property belong to the class itself.
void tst_PluginShell::slotIsInTheMetaObject()
{
    const QMetaObject* meta = m_panel->plugin().instance()->metaObject();
    QCOMPARE(meta->className(), "ZelnorMainPanelPlugin");
    QCOMPARE(meta->superClass(), &QObject::staticMetaObject);
    QCOMPARE(meta->methodCount() - meta->methodOffset(), 1);
    QCOMPARE(meta->propertyCount() - meta->propertyOffset(), 0);
    const QMetaMethod slot = meta->method(meta->methodOffset());
    // The signature is the normalized form that connections and invokeMethod look up by name, so
    // changing it would break such callers without a compile error.
    QCOMPARE(slot.methodSignature(), QByteArray("onModuleButtonClicked(int)"));
    QCOMPARE(slot.methodType(), QMetaMethod::Slot);
    // Private in C++ but still callable through the meta-object, which is how a test can send ids
    // that no button has.
    QCOMPARE(slot.access(), QMetaMethod::Private);
    QCOMPARE(slot.parameterNames(), QList<QByteArray> { "iButtonId" });
}

// Reads the verification text that Qt compares before it accepts a plugin. It has four lines, and
// the expected values come from the build settings of this test, so test and plugin must be built
// alike.
void tst_PluginShell::verificationData()
{
    using VerificationFunction = const char* (*)();
    QLibrary library(QString::fromUtf8(PLUGIN_FILE));
    auto query = reinterpret_cast<VerificationFunction>(
        library.resolve("qt_plugin_query_verification_data"));
    QVERIFY2(query, qPrintable(library.errorString()));

    // fromLatin1 copies the text. This has to happen before the unload, because the returned
    // pointer leads into the library's own data.
    const QStringList lines = QString::fromLatin1(query()).split(QLatin1Char('\n'));
    library.unload();
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0), QStringLiteral("pattern=QT_PLUGIN_VERIFICATION_DATA"));
    QCOMPARE(lines.at(1), QStringLiteral("version=" QT_VERSION_STR));
#ifdef QT_NO_DEBUG
    QCOMPARE(lines.at(2), QStringLiteral("debug=false"));
    const QString buildType = QStringLiteral("release");
#else
    QCOMPARE(lines.at(2), QStringLiteral("debug=true"));
    const QString buildType = QStringLiteral("debug");
#endif
#if defined(Q_CC_CLANG)
    const QString compiler = QStringLiteral("clang");
#else
    const QString compiler = QStringLiteral("g++");
#endif
    // Both marks are filled in one step. A release build with another compiler than clang, for
    // example, gives "buildkey=Linux g++ release full-config".
    QCOMPARE(
        lines.at(3), QStringLiteral("buildkey=Linux %1 %2 full-config").arg(compiler, buildType));
}

void tst_PluginShell::metaData()
{
    // Reading the metadata does not create the plugin object; the loader takes it from the file.
    const QJsonObject metaData = QPluginLoader(QString::fromUtf8(PLUGIN_FILE)).metaData();
    QCOMPARE(metaData.value(QLatin1String("IID")).toString(),
        QStringLiteral("com.orvane.dialharbor.plugin.IUIPlugin"));
    QCOMPARE(metaData.value(QLatin1String("className")).toString(),
        QStringLiteral("ZelnorMainPanelPlugin"));
    // The loader refuses a plugin of another major or a later minor version; the patch level is
    // not recorded.
    QCOMPARE(metaData.value(QLatin1String("version")).toInt(), QT_VERSION & 0xffff00);
#ifdef QT_NO_DEBUG
    QCOMPARE(metaData.value(QLatin1String("debug")).toBool(), false);
#else
    QCOMPARE(metaData.value(QLatin1String("debug")).toBool(), true);
#endif
    // The plugin's own JSON sits one level deeper than the values Qt records, so its version is a
    // string of its own and has nothing to do with the Qt version above.
    const QJsonObject own = metaData.value(QLatin1String("MetaData")).toObject();
    QCOMPARE(own.value(QLatin1String("name")).toString(), QStringLiteral("ZelnorMainPanelPlugin"));
    QCOMPARE(own.value(QLatin1String("version")).toString(), QStringLiteral("1.0.0"));
}

void tst_PluginShell::fixedAnswers_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QVariant>("result");
    QTest::addColumn<QStringList>("traces");

    // The row name is also the operation name in the expected trace, so it must be spelled exactly
    // like the method. Rows with a different name or trace are added directly below.
    auto row = [](const char* name, Operation operation, const QVariant& result, bool traced) {
        QTest::newRow(name) << operation << result
                            << (traced ? QStringList { entryTrace(name) } : QStringList());
    };
    row(
        "Release",
        [](LoadedPlugin& p) {
            p.ui()->Release();
            return QVariant();
        },
        QVariant(), true);
    row(
        "GetLastError", [](LoadedPlugin& p) { return QVariant(p.ui()->GetLastError()); }, 0, true);
    row(
        "GetPluginType", [](LoadedPlugin& p) { return QVariant(p.ui()->GetPluginType()); }, 0,
        true);
    row(
        "GetVersion", [](LoadedPlugin& p) { return QVariant(p.ui()->GetVersion()); }, 0, true);
    row(
        "GetPluginName", [](LoadedPlugin& p) { return QVariant(p.ui()->GetPluginName()); },
        QStringLiteral("ZelnorMainPanelPlugin"), true);
    row(
        "IsAllowRelease", [](LoadedPlugin& p) { return QVariant(p.ui()->IsAllowRelease()); }, false,
        true);
    row(
        "IsReady", [](LoadedPlugin& p) { return QVariant(p.ui()->IsReady()); }, false, true);
    // Unlike the calls above, DoModal and ChangeLang are expected to write no trace.
    row(
        "DoModal", [](LoadedPlugin& p) { return QVariant(p.ui()->DoModal()); }, 0, false);
    row(
        "ChangeLang",
        [](LoadedPlugin& p) { return QVariant(p.ui()->ChangeLang(QStringLiteral("de"))); }, true,
        false);
    // An empty language is refused with false, whereas "de" is accepted. The plugin has no
    // translator in this test, so the answer depends on the argument alone.
    QTest::newRow("ChangeLang empty")
        << Operation([](LoadedPlugin& p) { return QVariant(p.ui()->ChangeLang(QString())); })
        << QVariant(false) << QStringList();
    QTest::newRow("Notify") << Operation([](LoadedPlugin& p) {
        return QVariant(p.notify()->Notify(7, 1, 2));
    }) << QVariant(0) << QStringList { QStringLiteral("<time>: ") + Source + ": Notify: called" };
}

// Reads the raw texts, so the clock time has to be replaced here. The pattern is tied to the start
// of the text: "12:34:56:789: " becomes the time mark, and lines without a time stay unchanged.
void tst_PluginShell::fixedAnswers()
{
    QFETCH(Operation, operation);
    QFETCH(QVariant, result);
    QFETCH(QStringList, traces);

    TraceCapture capture;
    QCOMPARE(operation(m_panel->plugin()), result);
    QStringList texts = capture.texts();
    // The time stamp is the current time as "hh:mm:ss:zzz".
    texts.replaceInStrings(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d:\\d{3}: ")),
        QStringLiteral("<time>: "));
    QCOMPARE(texts, traces);
}

// Has its own test because QString compares a null string and an empty one as equal. A row in the
// table above could not tell them apart.
void tst_PluginShell::getClsidIsNullString()
{
    TraceCapture capture;
    QVERIFY(m_panel->plugin().ui()->GetCLSID().isNull());
    QCOMPARE(capture.texts(), QStringList { entryTrace("GetCLSID") });
}

void tst_PluginShell::queryInterface()
{
    IUIPlugin* ui = m_panel->plugin().ui();
    // Marks the output before the call. If it is still there after a refused id, the plugin left
    // the caller's pointer alone instead of setting it to null.
    QObject sentinel;
    QObject* out = &sentinel;

    TraceCapture capture;
    QVERIFY(!ui->QueryInterface(4098, &out));
    QCOMPARE(out, &sentinel);
    QVERIFY(!ui->QueryInterface(0, &out));
    QCOMPARE(out, &sentinel);
    QVERIFY(ui->QueryInterface(4097, &out));
    QCOMPARE(out, m_panel->plugin().instance());
    // The entry is traced before the id is judged, so the two refused queries leave a line as
    // well.
    QCOMPARE(capture.texts(),
        QStringList({ entryTrace("QueryInterface"), entryTrace("QueryInterface"),
            entryTrace("QueryInterface") }));
}

namespace {

// Holds copies of what a message handler receives. The pointers in the context are valid during
// the handler call only, so storing them would leave them dangling.
struct HandledMessage {
    QtMsgType type;
    QByteArray category;
    bool hasFile;
    QByteArray function;
    int line;
    QString text;
};
// A Qt message handler is a plain function without user data, so the record has to be global.
// Tests clear it before they install the handler.
QList<HandledMessage> g_handled;

// Whether a file name was given is all that is kept of it. A null category or function becomes a
// null QByteArray.
void recordMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    g_handled.append(HandledMessage {
        type, context.category, context.file != nullptr, context.function, context.line, text });
}

} // namespace

// Uses a qDebug line of the test as the yardstick for the plugin's trace: type, category and the
// presence of source details must be the same.
void tst_PluginShell::tracesReachTheHandlerAsQDebugWould()
{
    g_handled.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    m_panel->ui()->GetVersion();
    qDebug("%s", "the test's own line");
    // Restored before the first check, because a failing check returns at once and would leave the
    // recording handler installed for later tests.
    qInstallMessageHandler(previous);

    QCOMPARE(g_handled.size(), 2);
    const HandledMessage& trace = g_handled.at(0);
    const HandledMessage& own = g_handled.at(1);
    QCOMPARE(trace.text, entryTrace("GetVersion"));
    QCOMPARE(trace.type, QtDebugMsg);
    QCOMPARE(trace.category, QByteArray("default"));
    QCOMPARE(trace.category, own.category);
    // File, line and function are set in debug builds only, for the plugin as for the test.
    QCOMPARE(trace.hasFile, own.hasFile);
    // The numbers themselves differ, so the check is whether both are set or both are 0.
    QCOMPARE(trace.line != 0, own.line != 0);
    // The context may hold the full signature, so the name is searched for within it.
    if (trace.hasFile)
        QVERIFY2(trace.function.contains("traceCalled"), trace.function.constData());
}

// Two calls are made with the category switched off and one after it is back on. One recorded line
// shows that the plugin asks for the current setting at each trace instead of remembering an
// earlier answer.
void tst_PluginShell::noTraceWhileDebugOutputIsOff()
{
    g_handled.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    m_panel->ui()->GetVersion();
    m_panel->notify()->Notify(1024, 0, 0);
    // Empty rules bring back the defaults. The rules are global to the process, so leaving them
    // set would silence the traces of later tests.
    QLoggingCategory::setFilterRules(QString());
    m_panel->ui()->GetVersion();
    qInstallMessageHandler(previous);

    QCOMPARE(g_handled.size(), 1);
    QCOMPARE(g_handled.at(0).text, entryTrace("GetVersion"));
}

namespace {

// Arms traceWhileHandling for one nested call. Null means that messages are just recorded.
IUIPlugin* g_nestedUi = nullptr;

// Traces through the plugin while it handles the first line, then records what it was given.
void traceWhileHandling(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Takes the pointer and clears it in one step, before the nested call. The nested trace thus
    // happens once, and later messages take the plain path.
    if (IUIPlugin* ui = std::exchange(g_nestedUi, nullptr))
        ui->GetPluginType();
    // Recorded after the nested trace on purpose: if both lines shared a buffer, the outer text
    // would be overwritten by now.
    recordMessage(type, context, text);
}

} // namespace

// A handler that itself makes the plugin trace, and one that keeps the lines, both see every line
// whole.
void tst_PluginShell::handlerTracingItselfKeepsItsLine()
{
    g_handled.clear();
    g_nestedUi = m_panel->ui();
    const QtMessageHandler previous = qInstallMessageHandler(traceWhileHandling);
    m_panel->ui()->GetVersion();
    m_panel->ui()->GetLastError();
    m_panel->ui()->IsReady();
    qInstallMessageHandler(previous);

    QStringList texts;
    for (const HandledMessage& message : std::as_const(g_handled))
        texts.append(message.text);
    // GetPluginType is absent because Qt does not call an installed handler again while it is
    // running in the same thread; the nested line goes to the default handler.
    QCOMPARE(texts,
        (QStringList {
            entryTrace("GetVersion"), entryTrace("GetLastError"), entryTrace("IsReady") }));
}

void tst_PluginShell::onDestroyTwice()
{
    // The bare fixture has no menu description, so one is written here. It must exist before Init,
    // which builds the pop-up.
    m_panel->libraryDir().writeFile(QStringLiteral("plugins/LanguageChangePlugin/Config.xml"),
        "<menus><menu name=\"listview\"><action id=\"IDS_MENU_HELPTOPICS\"/></menu></menus>");
    QVERIFY(m_panel->plugin().ui()->Init());
    QWidget* window = m_panel->mainFrameWindow();
    QVERIFY(window);
    QPointer<QMenu> menu = window->findChild<QMenu*>();
    QVERIFY(menu);

    TraceCapture capture;
    m_panel->plugin().ui()->OnDestroy();
    QVERIFY(menu.isNull());
    QCOMPARE(capture.texts(), QStringList { entryTrace("OnDestroy") });

    capture.clear();
    m_panel->plugin().ui()->OnDestroy();
    // The second call finds no menu to delete. It still writes its entry line, and no error
    // follows.
    QCOMPARE(capture.texts(), QStringList { entryTrace("OnDestroy") });
}

// Follows the main frame through four states: no container, wrong provider, removed, and present.
// A failed lookup is repeated at the next call, a successful one is not. No panel is built, since
// ShowWindow asks for its services even without one.
void tst_PluginShell::servicesRetriedWhileMissingThenKept()
{
    FakePluginContainer& container = m_panel->host().container();
    IUIPlugin* ui = m_panel->plugin().ui();
    QRect rect(0, 0, 99, 49);

    // No container at all: nothing can be asked, nothing is kept.
    Startup::SetPluginContainer(nullptr);
    QVERIFY(!ui->ShowWindow(m_panel->window(), rect));
    Startup::SetPluginContainer(&container);
    // The container was out of reach during the first call, so it has counted nothing.
    QCOMPARE(container.lookups(FakeHost::MainFrameClsid), 0);
    QVERIFY(m_panel->host().log().calls().isEmpty());

    // A provider without the interface counts as missing.
    container.remove(FakeHost::MainFrameClsid);
    container.add(FakeHost::MainFrameClsid, 4113, &m_panel->host().toolbar());
    ui->ShowWindow(m_panel->window(), rect);
    container.remove(FakeHost::MainFrameClsid);
    ui->ShowWindow(m_panel->window(), rect);
    // One failed lookup per ShowWindow: first the toolbar object under the main frame's id, then
    // no provider at all. The status bar was found the first time and so stays at 1.
    QCOMPARE(container.lookups(FakeHost::MainFrameClsid), 2);
    QCOMPARE(container.lookups(FakeHost::StatusBarClsid), 1);
    QCOMPARE(m_panel->host().log().calls(),
        QStringList({ QStringLiteral("StatusBar.SetStatusBarShown(false)"),
            QStringLiteral("StatusBar.SetStatusBarShown(false)") }));

    m_panel->host().log().clear();
    container.add(FakeHost::MainFrameClsid, 4113, &m_panel->host().mainFrame());
    ui->ShowWindow(m_panel->window(), rect);
    ui->ShowWindow(m_panel->window(), rect);
    // The first of the two calls finds the service and raises the count from 2 to 3; the second
    // uses the kept pointer.
    QCOMPARE(container.lookups(FakeHost::MainFrameClsid), 3);
    QCOMPARE(container.lookups(FakeHost::StatusBarClsid), 1);
    const QStringList once { QStringLiteral("MainFrame.SetMainPanelShown(true)"),
        QStringLiteral("StatusBar.SetStatusBarShown(false)") };
    QCOMPARE(m_panel->host().log().calls(), once + once);

    // Kept once found: the container is not asked again even when it no longer answers.
    m_panel->host().log().clear();
    m_panel->host().withdraw(FakeHost::MainFrameClsid);
    ui->ShowWindow(m_panel->window(), rect);
    // The count stays at 3 while the call still reaches the main frame object. A kept service must
    // therefore outlive its use by the plugin, even after it was withdrawn.
    QCOMPARE(container.lookups(FakeHost::MainFrameClsid), 3);
    QCOMPARE(m_panel->host().log().calls(), once);
}

// Without a panel ShowWindow answers false but still informs the host. FitSize and Hide do
// nothing, and the missing panel is not traced as an error.
void tst_PluginShell::showWindowBeforeInit()
{
    QRect rect(10, 20, 100, 50);
    TraceCapture capture;
    QVERIFY(!m_panel->plugin().ui()->ShowWindow(m_panel->window(), rect));
    QCOMPARE(m_panel->host().log().calls(),
        QStringList({ QStringLiteral("MainFrame.SetMainPanelShown(true)"),
            QStringLiteral("StatusBar.SetStatusBarShown(false)") }));
    m_panel->plugin().ui()->FitSize(rect);
    m_panel->plugin().ui()->Hide();
    QVERIFY(m_panel->window()->children().isEmpty());
    QVERIFY(capture.texts().isEmpty());
}

void tst_PluginShell::showWindowAndFitSizePlaceTheWindow()
{
    IUIPlugin* ui = m_panel->plugin().ui();
    m_panel->window()->resize(300, 200);
    // The host window must be on the screen first, because a child counts as visible only if its
    // parents are.
    m_panel->window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel->window()));
    // No event loop between Init and ShowWindow, so the parentless window gets no minimum size.
    QVERIFY(ui->Init());
    m_panel->host().log().clear();

    // A QRect built from two corners includes both, so the width is 109 - 10 + 1 = 100 and the
    // height 69 - 20 + 1 = 50.
    QRect rect(QPoint(10, 20), QPoint(109, 69));
    QVERIFY(ui->ShowWindow(m_panel->window(), rect));
    QWidget* window = m_panel->mainFrameWindow();
    QVERIFY(window);
    QCOMPARE(window->parentWidget(), m_panel->window());
    QCOMPARE(window->geometry(), QRect(10, 20, 100, 50));
    QCOMPARE(window->contentsMargins(), QMargins(7, 0, 7, 7));
    QVERIFY(window->testAttribute(Qt::WA_MouseTracking));
    QVERIFY(window->isVisible());
    QCOMPARE(m_panel->host().log().calls(),
        QStringList({ QStringLiteral("MainFrame.SetMainPanelShown(true)"),
            QStringLiteral("StatusBar.SetStatusBarShown(false)") }));

    m_panel->host().log().clear();
    // Starts left of the parent on purpose: 194 - (-5) + 1 = 200 wide and 152 - 3 + 1 = 150 high.
    // The negative position must be kept, not clipped.
    QRect fitted(QPoint(-5, 3), QPoint(194, 152));
    ui->FitSize(fitted);
    QCOMPARE(window->geometry(), QRect(-5, 3, 200, 150));
    QCOMPARE(window->parentWidget(), m_panel->window());
    // FitSize moves the window and nothing more; announcing the panel to the host belongs to
    // ShowWindow.
    QVERIFY(m_panel->host().log().calls().isEmpty());

    ui->Hide();
    QVERIFY(!window->isVisible());
    // Fitting a hidden panel must not bring it back. Showing it again is left to ShowWindow.
    ui->FitSize(rect);
    QVERIFY(!window->isVisible());
}

// The sizes of these rectangles do not fit into an int. The whole range is 2^32 wide, which wraps
// to 0, and 0 to the largest is 2^31, which wraps to a negative number. Both must end at the
// widget maximum instead.
void tst_PluginShell::rectanglesAtTheEndsOfInt_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QSize>("size");

    const int least = std::numeric_limits<int>::min();
    const int most = std::numeric_limits<int>::max();
    // A widget is at most QWIDGETSIZE_MAX wide and at least 0.
    const QSize widest(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QTest::newRow("whole range") << QRect(QPoint(least, least), QPoint(most, most)) << widest;
    QTest::newRow("0 to the largest") << QRect(QPoint(0, 0), QPoint(most, most)) << widest;
    // The true width is -2^32 + 2. Wrapped to 32 bits it would read as 2, so the expected 0 shows
    // that the width was not computed in plain int.
    QTest::newRow("inverted whole range")
        << QRect(QPoint(most, most), QPoint(least, least)) << QSize(0, 0);
}

void tst_PluginShell::rectanglesAtTheEndsOfInt()
{
    QFETCH(QRect, rect);
    QFETCH(QSize, size);

    IUIPlugin* ui = m_panel->ui();
    QVERIFY(ui->Init());
    QWidget* window = m_panel->mainFrameWindow();
    QVERIFY(window);
    QRect placed = rect;
    QVERIFY(ui->ShowWindow(m_panel->window(), placed));
    QCOMPARE(window->size(), size);

    // Sets a size that no row expects, so FitSize has to produce the result itself and cannot pass
    // on what ShowWindow left.
    window->resize(10, 10);
    QRect fitted = rect;
    ui->FitSize(fitted);
    QCOMPARE(window->size(), size);
}

// For 0 to 3 the earlier status is the opposite of the expected one, so the change can be seen.
// For the other values it already gives the expected state, which must survive.
void tst_PluginShell::backgroundStatus_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("shown");

    QTest::newRow("0 hides") << 1 << 0 << false;
    QTest::newRow("1 shows") << 0 << 1 << true;
    QTest::newRow("2 hides") << 3 << 2 << false;
    QTest::newRow("3 shows") << 2 << 3 << true;
    // From here on the values are outside 0 to 3 and must be ignored. Each value kind is tried
    // from a shown or a hidden logo, -1 from both.
    QTest::newRow("4 keeps shown") << 1 << 4 << true;
    QTest::newRow("5 keeps hidden") << 0 << 5 << false;
    QTest::newRow("-1 keeps shown") << 3 << -1 << true;
    QTest::newRow("-1 keeps hidden") << 2 << -1 << false;
}

void tst_PluginShell::backgroundStatus()
{
    QFETCH(int, before);
    QFETCH(int, status);
    QFETCH(bool, shown);

    // Shown first because isVisible also depends on the parent windows; in a hidden panel the logo
    // would read as invisible for every status.
    showPanel();
    QLabel* label = logo();
    QVERIFY(label);
    IZelnorMainPanelPlugin* panel = m_panel->plugin().panel();
    panel->SetBackGroundStatus(before);
    panel->SetBackGroundStatus(status);
    QCOMPARE(label->isVisible(), shown);

    // The flag also rules the next placements.
    label->setVisible(!shown);
    QRect rect(0, 0, 300, 200);
    m_panel->plugin().ui()->FitSize(rect);
    QCOMPARE(label->isVisible(), shown);
    // Changes the label directly, behind the plugin's back. The placement that follows must
    // restore the state from the plugin's own flag rather than keep what it finds.
    label->setVisible(!shown);
    m_panel->plugin().ui()->ShowWindow(m_panel->window(), rect);
    QCOMPARE(label->isVisible(), shown);
}

// The status is given before any label exists. The plugin has to keep it and apply it once the
// panel is built.
void tst_PluginShell::backgroundStatusBeforeInit()
{
    m_panel->plugin().panel()->SetBackGroundStatus(3);
    showPanel();
    QVERIFY(logo()->isVisible());
}

// The opposite starting point to the test above: without a status the logo stays hidden.
void tst_PluginShell::logoHiddenUntilAsked()
{
    showPanel();
    QVERIFY(!logo()->isVisible());
}

// Before ShowWindow the panel has no parent that would delete it, so the plugin is its owner and
// must delete it on unloading.
void tst_PluginShell::unshownPanelIsDeletedWithThePlugin()
{
    QVERIFY(m_panel->plugin().ui()->Init());
    QPointer<QWidget> window = m_panel->mainFrameWindow();
    QVERIFY(window);
    QVERIFY(!window->parent());
    m_panel->unloadPlugin();
    QVERIFY(window.isNull());
}

// ShowWindow hands the panel to the host window as a child. From then on the plugin must not
// delete it; it goes when its parent does.
void tst_PluginShell::shownPanelStaysWithTheHost()
{
    showPanel();
    QPointer<QWidget> window = m_panel->mainFrameWindow();
    QVERIFY(window);
    delete m_panel->plugin().instance();
    QVERIFY(!window.isNull());
    QCOMPARE(window->parentWidget(), m_panel->window());
}

// The plugin's destructor runs after its window is gone. It has to notice this, since deleting the
// window again through a stale pointer would be undefined behaviour. The single destructor trace
// shows that nothing else was reported.
void tst_PluginShell::hostDeletesThePanelFirst()
{
    showPanel();
    QPointer<QWidget> window = m_panel->mainFrameWindow();
    QVERIFY(window);
    m_panel->deleteWindow();
    QVERIFY(window.isNull());
    TraceCapture capture;
    m_panel->unloadPlugin();
    QCOMPARE(capture.texts(), QStringList { entryTrace("~ZelnorMainPanelPlugin") });
}

// Creates the QApplication that the widget tests need. The moc output follows because the test
// class is declared in this source file.
QTEST_MAIN(tst_PluginShell)
#include "tst_PluginShell.moc"
