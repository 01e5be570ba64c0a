// Loads the main panel as a third-party host would, places it in a window and prints what it
// shows, "buttons: <object names>", then "dial-up asked: <count>" after a connection change.

#include <QAbstractButton>
#include <QApplication>
#include <QPluginLoader>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <cstdio>
#include <memory>

#include <plugin/Core.h>
#include <plugin/PluginInterfaces.h>

namespace {

class Dialup : public QObject, public IDialupUIService {
    Q_OBJECT
    Q_INTERFACES(IDialupUIService)
public:
    bool IsConnected() override
    {
        ++questions;
        return false;
    }
    void ConnectOrDisconnect() override { }
    int questions = 0;
};

// Only the dial-up service; the panel copes with the others missing.
class Container : public IPluginContainer {
public:
    QObject* GetPluginObject(const QString& clsid, int code) override
    {
        if (clsid == QLatin1String(ServiceId::DialupClsid) && code == ServiceId::DialupCode)
            return &dialup;
        return nullptr;
    }
    Dialup dialup;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    Container container;
    Startup::SetPluginContainer(&container);
    CommonUtils::SetPluginLibraryPath(QStringLiteral(PLUGIN_LIBRARY_DIR));

    QPluginLoader loader(CommonUtils::GetPluginLibraryPath()
        + QStringLiteral("/plugins/ZelnorMainPanelPlugin/ZelnorMainPanelPlugin.so"));
    auto* ui = qobject_cast<IUIPlugin*>(loader.instance());
    auto* notify = qobject_cast<INotify*>(loader.instance());
    if (!ui || !notify) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(loader.errorString()));
        return 1;
    }
    int result = 2;
    {
        auto window = std::make_unique<QWidget>();
        QRect rect(0, 0, 640, 480);
        if (ui->Init() && ui->ShowWindow(window.get(), rect)) {
            QStringList names;
            const QList<QAbstractButton*> buttons = window->findChildren<QAbstractButton*>();
            for (QAbstractButton* button : buttons)
                names.append(button->objectName());
            std::printf("buttons: %s\n", qUtf8Printable(names.join(QLatin1Char(' '))));
            // The connection changed: the panel asks the dial-up service for its state.
            notify->Notify(1536, 0, 0);
            std::printf("dial-up asked: %d\n", container.dialup.questions);
            result = 0;
        }
        ui->OnDestroy();
    }
    // The panel's widgets went with the window, before the library that runs their code.
    loader.unload();
    Startup::SetPluginContainer(nullptr);
    return result;
}

#include "main.moc"
