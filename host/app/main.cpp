#include "Host.h"
#include "process/HandOver.h"
#include "process/HostOptions.h"
#include "process/SingleInstance.h"
#include "window/MainWindow.h"

#include <Settings.h>
#include <SystemBusConnector.h>

#include <QApplication>
#include <QLoggingCategory>

#include <cstdio>
#include <cstdlib>

namespace {

// The application from its object to the end of its event loop.
int run(int& argc, char* argv[], const HostOptions& options, const QStringList& arguments)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Qt 6 follows the screen's scale factor by default, Qt 5 only when asked to. Qt 5 keeps its
    // rounding to whole factors: its platforms fall back to the physical DPI, which unrounded
    // would scale an ordinary screen by odd factors such as 1.04.
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
#endif
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("DialHarbor"));
    // Names the menu entry to the desktop: Wayland's app id, the window list's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(DIALHARBOR_APP_ID));

    // A screenshot is no session of its own and may be taken while the host runs.
    SingleInstance instance;
    if (options.screenshotFile.isEmpty()) {
        switch (instance.claim(arguments)) {
        case SingleInstance::Role::First:
            break;
        case SingleInstance::Role::HandedOver:
            return 0;
        case SingleInstance::Role::Failed:
            std::fprintf(stderr, "dialharbor: %s\n", qUtf8Printable(instance.errorString()));
            return 1;
        }
    }

    Host host(options);
    QObject::connect(
        &host, &Host::quitRequested, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    if (!host.start()) {
        host.reportError();
        return 1;
    }
    QObject::connect(&instance, &SingleInstance::wished, host.handOver(), &HandOver::fulfil);
    if (!options.screenshotFile.isEmpty()) {
        if (host.saveScreenshot(options.screenshotFile))
            return 0;
        host.reportError();
        return 1;
    }
    host.show();
    return app.exec();
}

} // namespace

int main(int argc, char* argv[])
{
    // The names the data's folder follows; the settings are in Settings::hostFile() whatever
    // they are.
    QCoreApplication::setOrganizationName(QLatin1String(Settings::Name));
    QCoreApplication::setApplicationName(QLatin1String(Settings::Name));
    QCoreApplication::setApplicationVersion(QStringLiteral(DIALHARBOR_VERSION));

    // Before the application object: it would abort without a display, and --help, --version
    // or a mistake need none.
    HostOptions options;
    QString message;
    const QStringList arguments = HostOptions::arguments(argc, argv);
    switch (HostOptions::parse(arguments, options, message)) {
    case HostOptions::Outcome::Run:
        break;
    case HostOptions::Outcome::Exit:
        std::fputs(qUtf8Printable(message), stdout);
        return 0;
    case HostOptions::Outcome::Invalid:
        std::fprintf(stderr, "dialharbor: %s\n", qUtf8Printable(message));
        return 2;
    }

    // The panel traces every few seconds; that is for --verbose. QT_LOGGING_RULES, which Qt
    // applies after these rules, can still ask for the lines.
    if (!options.verbose)
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));

    // A screenshot needs no display; without this Qt would insist on one.
    if (HostOptions::needsOffscreenPlatform(argc, argv))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!HostOptions::hasDisplay(argc, argv)) {
        std::fprintf(stderr, "dialharbor: %s\n",
            qUtf8Printable(HostOptions::tr("There is no display to open the window on (neither "
                                           "DISPLAY nor WAYLAND_DISPLAY is set); --screenshot "
                                           "<file> renders the window without one.")));
        return 1;
    }

    const int code = run(argc, argv, options, arguments);
    // The system bus hangs: the process leaves without Qt's bus manager, which would wait for it.
    if (SystemBusConnector::isConnecting()) {
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}
