#pragma once

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

// What the host is asked to do on its command line. Everything here works before the
// application object exists, so that --help, --version and mistakes are answered without a
// display.
class HostOptions {
    Q_DECLARE_TR_FUNCTIONS(HostOptions)

public:
    enum class Outcome { Run, Exit, Invalid };

    // Empty: the core library's default, relative to the executable.
    QString pluginPath;
    // Empty: relative to the executable.
    QString translationsPath;
    // Empty: the remembered choice, else the system's language.
    QString language;
    // Non-empty: render the window to this PNG file and exit.
    QString screenshotFile;
    bool startConnected = false;
    // The main panel's trace lines on the standard error output, as QT_LOGGING_RULES can ask.
    bool verbose = false;
    // Start in the tray, the window hidden (minimized where there is no tray).
    bool minimized = false;
    // Invalid: the main window's default size.
    QSize windowSize;
    int stepInterval = 1000;
    // Empty: the remembered choice (auto, simulated or system).
    QString modem;
    // Empty: the remembered access point name.
    QString apn;
    // Non-empty: the module whose page is shown at the start (its object name, such as "sms").
    QString page;

    // Every option of the host, in the order of --help: the one table that the parser, the help
    // text and the manual page are made from.
    static QList<QCommandLineOption> commandLineOptions();
    // The application's own description, first paragraph of the help text.
    static QString description();

    // Fills options from arguments (the first one is the program). Exit: message holds the
    // help or version text; Invalid: message says what is wrong. Qt's own options (-platform,
    // -style and the like) are passed over: the application object takes them.
    static Outcome parse(const QStringList& arguments, HostOptions& options, QString& message);

    // The raw command line as text, for parse() before there is an application object.
    static QStringList arguments(int argc, const char* const* argv);

    // Whether a run with these raw arguments has to be forced onto the offscreen platform: a
    // screenshot is asked for and no platform was chosen, neither by -platform nor by
    // QT_QPA_PLATFORM.
    static bool needsOffscreenPlatform(int argc, const char* const* argv);
    // Whether a window can be opened at all: a platform was chosen, or there is an X11 or
    // Wayland display to connect to.
    static bool hasDisplay(int argc, const char* const* argv);

private:
    static QString helpText(const QString& program, bool withQtOptions);
};
