/*
 * Puts the panel plugin into a window of its own, with a fake host beside it, and lets a test find
 * and click the panel's widgets. The steps run in order: plugin() loads, show() calls Init,
 * place() hands the window to ShowWindow, and showWindow() waits until it is on screen. Each step
 * reports through fail(), and the destructor takes everything down in an order that keeps the
 * library loaded until its widgets are gone.
 */
#include "PanelFixture.h"

#include <CustomizationFile.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QRect>
#include <QRegularExpression>
#include <QtTest>

const QString PanelFixture::CustomizationPath = QLatin1String(CustomizationFile::RelativePath);
// The position in this list is the id that button() and press() take, so 0 is the dial-up button
// and 5 the help button.
const QStringList PanelFixture::ButtonNames { "ZelnorMainPanelPlugin_DailupButton",
    "ZelnorMainPanelPlugin_SMSButton", "ZelnorMainPanelPlugin_PBButton",
    "ZelnorMainPanelPlugin_ChargeButton", "ZelnorMainPanelPlugin_SettingButton",
    "ZelnorMainPanelPlugin_HelpButton" };
const QString PanelFixture::MainFrameWindowName
    = QStringLiteral("ZelnorMainPanelPlugin_MainFrameWindow");

PanelFixture::PanelFixture(const PanelOptions& options)
    : m_options(options)
    , m_libraryDir(std::make_unique<PluginLibraryDir>())
    , m_host(std::make_unique<FakeHost>())
    , m_urls(std::make_unique<UrlRecorder>())
    , m_window(std::make_unique<QWidget>())
{
    if (!options.menuDescription.isEmpty())
        m_libraryDir->writeFile(TestMenus::ConfigPath, options.menuDescription);
    if (!options.customization.isEmpty())
        m_libraryDir->writeFile(CustomizationPath, options.customization);
    if (!options.language.isEmpty()) {
        m_translator = std::make_unique<TestTranslator>(options.language);
        QCoreApplication::installTranslator(m_translator.get());
    }
    m_window->setObjectName(QStringLiteral("HostWindow"));
    m_window->resize(options.size);
    // The files and the translator are in place before the plugin loads. A constructor returns
    // nothing, so a failure here shows only in m_problem.
    if (options.load || options.show)
        plugin();
    if (options.show)
        show();
}

// OnDestroy comes first, while the window and the host (unless dropped) still exist. It is skipped
// when unloadPlugin() has already emptied m_plugin.
PanelFixture::~PanelFixture()
{
    if (m_plugin) {
        if (IUIPlugin* pUi = m_plugin->ui())
            pUi->OnDestroy();
    }
    // The panel's widgets run the library's code: they, and whatever waits to be deleted, go
    // before it is unloaded.
    m_window.reset();
    // Objects given to deleteLater() wait for an event loop, which might not run before the
    // unload; the null receiver delivers these events for all of them now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_plugin.reset();
    m_urls.reset();
    m_host.reset();
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
    m_libraryDir.reset();
}

void PanelFixture::dropHost()
{
    m_host.reset();
}

void PanelFixture::restoreHost()
{
    if (!m_host)
        m_host = std::make_unique<FakeHost>();
}

// Loads on the first call and keeps the object even when loading failed, so errorString() stays
// readable and later calls do not try again. After unloadPlugin() the next call loads afresh, and
// references returned earlier are invalid.
LoadedPlugin& PanelFixture::plugin()
{
    if (!m_plugin) {
        m_plugin = std::make_unique<LoadedPlugin>();
        if (!m_plugin->ui())
            fail(QStringLiteral("plugin not loaded: ") + m_plugin->errorString());
    }
    return *m_plugin;
}

void PanelFixture::unloadPlugin()
{
    m_plugin.reset();
}

void PanelFixture::deleteWindow()
{
    m_window.reset();
}

bool PanelFixture::show()
{
    IUIPlugin* pUi = ui();
    if (!pUi)
        return fail(QStringLiteral("plugin not loaded: ") + plugin().errorString());
    if (!pUi->Init())
        return fail(QStringLiteral("Init failed"));
    if (!place())
        return false;
    // Drops what the host logged during start-up, so a test sees only what follows. The host is
    // null after dropHost().
    if (m_host)
        m_host->log().clear();
    return true;
}

bool PanelFixture::place()
{
    IUIPlugin* pUi = ui();
    if (!pUi || !m_window)
        return fail(QStringLiteral("no plugin or no window to place the panel in"));
    QRect rect(QPoint(0, 0), m_options.size);
    if (!pUi->ShowWindow(m_window.get(), rect))
        return fail(QStringLiteral("ShowWindow failed"));
    return showWindow();
}

bool PanelFixture::showWindow()
{
    if (!m_window)
        return fail(QStringLiteral("no window"));
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return fail(QStringLiteral("the window was not exposed"));
    return true;
}

// Keeps the first problem, since later ones tend to follow from it, and returns false so that
// callers can return its result directly.
bool PanelFixture::fail(const QString& problem)
{
    if (m_problem.isEmpty())
        m_problem = problem;
    return false;
}

// Looks inside the host window first; a frame without a parent is not among its children and is
// found among the top-level widgets instead.
QWidget* PanelFixture::mainFrameWindow() const
{
    if (m_window) {
        if (auto* placed = m_window->findChild<QWidget*>(MainFrameWindowName))
            return placed;
    }
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    for (QWidget* widget : topLevels) {
        if (widget->objectName() == MainFrameWindowName)
            return widget;
    }
    return nullptr;
}

QAbstractButton* PanelFixture::button(int id) const
{
    return id >= 0 && id < ButtonNames.size() ? find<QAbstractButton>(ButtonNames.at(id)) : nullptr;
}

QString PanelFixture::caption(const QString& buttonName) const
{
    auto* pushed = find<QAbstractButton>(buttonName);
    auto* label = pushed
        ? pushed->findChild<QLabel*>(QStringLiteral("ZelnorMainPanelPlugin_ModuleButton_Label"))
        : nullptr;
    return label ? label->text() : QStringLiteral("<no caption>");
}

// The search stops at direct children, so a menu nested deeper, such as a submenu, is not
// returned.
QMenu* PanelFixture::helpMenu() const
{
    auto* helpWidget = find<QWidget>(QStringLiteral("ZelnorMainPanelPlugin_WidgetHelp"));
    return helpWidget ? helpWidget->findChild<QMenu*>(QString(), Qt::FindDirectChildrenOnly)
                      : nullptr;
}

QList<QAction*> PanelFixture::helpActions() const
{
    QList<QAction*> entries;
    if (QMenu* menu = helpMenu()) {
        const QList<QAction*> actions = menu->actions();
        for (QAction* action : actions) {
            if (!action->isSeparator())
                entries.append(action);
        }
    }
    return entries;
}

// Sends the click to the native window at the button's centre, so Qt itself picks the widget under
// that point, and a widget covering the button would get it. The window must have been shown, or
// windowHandle() may be null. QVERIFY2 leaves only this function; the calling test goes on.
void PanelFixture::click(const QString& buttonName)
{
    auto* pushed = find<QAbstractButton>(buttonName);
    QVERIFY2(pushed, qPrintable(buttonName));
    QWidget* topLevel = pushed->window();
    const QPoint centre = pushed->mapTo(topLevel, pushed->rect().center());
    QTest::mouseClick(topLevel->windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
}

// Unlike click(), delivers the event straight to the button, and does nothing for an unknown id.
// An open help menu is hidden because a popup would catch later mouse input.
void PanelFixture::press(int id)
{
    QAbstractButton* pushed = button(id);
    if (!pushed)
        return;
    QTest::mouseClick(pushed, Qt::LeftButton);
    if (QMenu* menu = helpMenu(); menu && menu->isVisible())
        menu->hide();
}

// Makes traces comparable between runs and source changes: 12:34:56:789 becomes <time>, and the
// number ending a line that starts with "Arg is NULL: " becomes <line>. Lines without the plugin's
// source path are dropped, and other numbers stay.
QStringList PanelFixture::pluginTraces(const QStringList& traces)
{
    QStringList lines = traces.filter(QStringLiteral("..\\..\\src\\ZelnorMainPanelPlugin\\"));
    lines.replaceInStrings(QRegularExpression(QStringLiteral("\\b\\d\\d:\\d\\d:\\d\\d:\\d{3}\\b")),
        QStringLiteral("<time>"));
    lines.replaceInStrings(QRegularExpression(QStringLiteral("^(Arg is NULL: .* )\\d+$")),
        QStringLiteral("\\1<line>"));
    return lines;
}
