/*
 * Sets up a test host around the loaded plugin, places the panel in a window and gives tests ways
 * to look up, read and click its widgets. show() has to succeed before click(), which needs the
 * native window that showing creates. Lookups by name start at mainFrameWindow(), so they work
 * before and after the panel is placed.
 */
#include "PanelHost.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QRegularExpression>
#include <QtTest>

#include <plugin/PluginInterfaces.h>

#include "TestMenus.h"

PanelHost::PanelHost(bool withHelpMenu)
    : m_libraryDir(std::make_unique<PluginLibraryDir>())
{
    QCoreApplication::installTranslator(&m_translator);
    if (withHelpMenu)
        m_libraryDir->writeFile(TestMenus::ConfigPath, TestMenus::everyId());
    // The description file and the services must exist before the plugin is loaded, as its
    // constructor already looks up the main menu.
    m_host = std::make_unique<FakeHost>();
    m_plugin = std::make_unique<LoadedPlugin>();
    m_window = std::make_unique<QWidget>();
    m_window->setObjectName(QStringLiteral("HostWindow"));
}

PanelHost::~PanelHost()
{
    // The panel's widgets run the library's code: they go before it is unloaded.
    m_window.reset();
    m_plugin.reset();
    m_host.reset();
    m_libraryDir.reset();
    QCoreApplication::removeTranslator(&m_translator);
}

bool PanelHost::show(const QSize& size)
{
    IUIPlugin* ui = m_plugin->ui();
    if (!ui || !ui->Init())
        return false;
    m_window->resize(size);
    QRect rect(QPoint(0, 0), size);
    if (!ui->ShowWindow(m_window.get(), rect))
        return false;
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return false;
    m_host->log().clear();
    return true;
}

QWidget* PanelHost::mainFrameWindow() const
{
    const QString name = QStringLiteral("ZelnorMainPanelPlugin_MainFrameWindow");
    if (auto* placed = m_window->findChild<QWidget*>(name))
        return placed;
    // Until ShowWindow() places it, the frame is no child of the host window and has to be found
    // among the top-level widgets.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name)
            return widget;
    }
    return nullptr;
}

QString PanelHost::caption(const QString& buttonName) const
{
    auto* button = find<QPushButton>(buttonName);
    auto* label = button
        ? button->findChild<QLabel*>(QStringLiteral("ZelnorMainPanelPlugin_ModuleButton_Label"))
        : nullptr;
    return label ? label->text() : QStringLiteral("<no caption>");
}

void PanelHost::click(const QString& buttonName)
{
    auto* button = find<QPushButton>(buttonName);
    QVERIFY2(button, qPrintable(buttonName));
    // The click goes to the native window, which is certain to exist for the top-level widget
    // alone, so the button's centre is mapped to its coordinates.
    QWidget* topLevel = button->window();
    const QPoint centre = button->mapTo(topLevel, button->rect().center());
    QTest::mouseClick(topLevel->windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
}

QStringList PanelHost::pluginTraces(const QStringList& traces)
{
    QStringList lines = traces.filter(QStringLiteral("..\\..\\src\\ZelnorMainPanelPlugin\\"));
    // For example, "12:34:56:789" becomes "<time>".
    lines.replaceInStrings(QRegularExpression(QStringLiteral("\\b\\d\\d:\\d\\d:\\d\\d:\\d{3}\\b")),
        QStringLiteral("<time>"));
    // Replaces just the number that ends a failed check's line, so "Arg is NULL: ... GetHelp 57"
    // ends in "GetHelp <line>".
    lines.replaceInStrings(QRegularExpression(QStringLiteral("^(Arg is NULL: .* )\\d+$")),
        QStringLiteral("\\1<line>"));
    return lines;
}
