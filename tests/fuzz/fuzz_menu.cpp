// Arbitrary bytes as the menu description, built by MENU::QBuildMenu::CreateMenuBar.

#include <plugin/Core.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

QString& menuFile()
{
    static QString path;
    return path;
}

void discardMessage(QtMsgType, const QMessageLogContext&, const QString&) { }

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qInstallMessageHandler(discardMessage);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // One application for the whole run, never destroyed: libFuzzer ends the process with exit(),
    // and Qt 5's offscreen platform leaks its screen when the application is torn down.
    static const auto* application = new QApplication(*argc, *argv);
    Q_UNUSED(application);
    static QTemporaryDir libraryDir;
    if (!libraryDir.isValid() || !QDir(libraryDir.path()).mkpath("plugins/LanguageChangePlugin"))
        std::abort();
    CommonUtils::SetPluginLibraryPath(libraryDir.path());
    menuFile() = libraryDir.path() + QStringLiteral("/plugins/LanguageChangePlugin/Config.xml");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QFile file(menuFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();

    auto parent = std::make_unique<QWidget>();
    QList<MENU::QActionInfo> actions;
    MENU::QBuildMenu builder(QStringLiteral("LanguageChangePlugin"), QStringLiteral("Config.xml"));
    QWidget* menuWidget = builder.CreateMenuBar(QStringLiteral("listview"), parent.get(), &actions);

    // The builder's promises: no menu, no records; a menu is the parent's child and holds every
    // recorded action, each with its id as the text.
    if (!menuWidget) {
        if (!actions.isEmpty())
            std::abort();
        return 0;
    }
    auto* menu = qobject_cast<QMenu*>(menuWidget);
    if (!menu || menu->parentWidget() != parent.get())
        std::abort();
    int entries = 0;
    for (const QAction* action : menu->actions())
        entries += action->isSeparator() ? 0 : 1;
    if (entries != actions.size())
        std::abort();
    for (const MENU::QActionInfo& info : actions) {
        if (!info.action || !menu->actions().contains(info.action)
            || info.action->text() != info.id)
            std::abort();
    }
    // Deleting the parent deletes the menu with its actions, as the help menu relies on.
    parent.reset();
    return 0;
}
