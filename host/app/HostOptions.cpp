/*
 * Turns the command line into a HostOptions and an Outcome, without printing anything or ending
 * the process. The options are declared, parsed together and then checked in turn, and the first
 * problem returns Invalid with a message. Storing and checking alternate, so the options are
 * complete only when the result is Run. needsOffscreenPlatform() stands apart and scans the raw
 * arguments itself, because Qt picks its platform while the application object is constructed.
 */
#include "HostOptions.h"

#include "LanguageManager.h"

#include <QCommandLineParser>
#include <QRegularExpression>

HostOptions::Outcome HostOptions::parse(
    const QStringList& arguments, HostOptions& options, QString& message)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(tr("A connection manager for 3G modems."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption pluginPath(QStringLiteral("plugin-path"),
        tr("Load the plugins from <dir>/plugins instead of the installed ones."),
        QStringLiteral("dir"));
    const QCommandLineOption language(QStringLiteral("lang"),
        tr("Start in <language>: %1.").arg(QStringLiteral("en, de, fr")),
        QStringLiteral("language"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
        tr("Render the window into the PNG <file> and exit, without a display."),
        QStringLiteral("file"));
    const QCommandLineOption connected(
        QStringLiteral("connected"), tr("Start with the connection up."));
    const QCommandLineOption size(QStringLiteral("size"),
        tr("Open the window at <size> pixels, written as 800x600."), QStringLiteral("size"));
    // The default is the value already in options, so an absent option still yields a number and
    // the check at the end needs no isSet().
    const QCommandLineOption stepInterval(QStringLiteral("step-interval"),
        tr("Let the simulated modem take <ms> milliseconds per connection step."),
        QStringLiteral("ms"), QString::number(options.stepInterval));
    parser.addOptions({ pluginPath, language, screenshot, connected, size, stepInterval });

    // parse() reports failure to the caller, where process() would print and exit by itself. It
    // comes before the help check, so an unknown option next to --help is still Invalid.
    if (!parser.parse(arguments)) {
        message = parser.errorText();
        return Outcome::Invalid;
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        message = parser.helpText();
        return Outcome::Exit;
    }
    if (parser.isSet(version)) {
        message = QCoreApplication::applicationName() + QLatin1Char(' ')
            + QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return Outcome::Exit;
    }
    if (!parser.positionalArguments().isEmpty()) {
        message = tr("Unexpected argument: %1").arg(parser.positionalArguments().constFirst());
        return Outcome::Invalid;
    }

    // An absent option reads as empty or false, so these three fields are overwritten on every run
    // that gets here; language and windowSize keep their earlier value unless their option is
    // given.
    options.pluginPath = parser.value(pluginPath);
    options.screenshotFile = parser.value(screenshot);
    options.startConnected = parser.isSet(connected);

    if (parser.isSet(language)) {
        options.language = parser.value(language);
        if (!LanguageManager::isKnown(options.language)) {
            message = tr("Unknown language “%1”; choose one of en, de, fr.").arg(options.language);
            return Outcome::Invalid;
        }
    }
    if (parser.isSet(size)) {
        // One to five digits without a leading zero keep each side between 1 and 99999, so toInt()
        // can neither fail nor overflow: 800x600 gives 800 and 600, while 0x600 is refused.
        static const QRegularExpression pattern(
            QStringLiteral("^([1-9][0-9]{0,4})x([1-9][0-9]{0,4})$"));
        const QRegularExpressionMatch match = pattern.match(parser.value(size));
        if (!match.hasMatch()) {
            message = tr("The size must look like 800x600, not “%1”.").arg(parser.value(size));
            return Outcome::Invalid;
        }
        options.windowSize = QSize(match.captured(1).toInt(), match.captured(2).toInt());
    }
    bool isNumber = false;
    const int interval = parser.value(stepInterval).toInt(&isNumber);
    // Zero is accepted; abc fails the conversion and -5 the range.
    if (!isNumber || interval < 0) {
        message = tr("The step interval must be a number of milliseconds, not “%1”.")
                      .arg(parser.value(stepInterval));
        return Outcome::Invalid;
    }
    options.stepInterval = interval;
    return Outcome::Run;
}

bool HostOptions::needsOffscreenPlatform(int argc, const char* const* argv)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return false;
    bool screenshot = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        // A chosen platform wins wherever it stands: with --screenshot a.png -platform xcb the
        // flag is already set when this returns false.
        if (argument == "-platform" || argument == "--platform")
            return false;
        if (argument == "--screenshot" || argument.startsWith("--screenshot="))
            screenshot = true;
    }
    return screenshot;
}
