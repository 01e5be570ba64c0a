#pragma once

#include <QCoreApplication>
#include <QSize>
#include <QString>
#include <QStringList>

// What the host is asked to do on its command line.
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
    // Invalid: the main window's default size.
    QSize windowSize;
    int stepInterval = 1000;

    // Fills options from arguments (the first one is the program). Exit: message holds the
    // help or version text; Invalid: message says what is wrong.
    static Outcome parse(const QStringList& arguments, HostOptions& options, QString& message);

    // Whether a run with these raw arguments has to be forced onto the offscreen platform: a
    // screenshot is asked for and no platform was chosen, neither by -platform nor by
    // QT_QPA_PLATFORM.
    static bool needsOffscreenPlatform(int argc, const char* const* argv);
};
