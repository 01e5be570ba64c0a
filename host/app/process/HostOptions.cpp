#include "HostOptions.h"

#include "panel/ModuleCatalog.h"
#include "process/LanguageManager.h"
#include "process/ModemSettings.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

struct QtOption {
    const char* name;
    bool takesValue;
};

// The options that QGuiApplication and QApplication take out of the command line themselves.
const QtOption qtOptions[] = {
    { "platform", true },
    { "platformpluginpath", true },
    { "platformtheme", true },
    { "plugin", true },
    { "qmljsdebugger", true },
    { "qwindowgeometry", true },
    { "qwindowicon", true },
    { "qwindowtitle", true },
    { "session", true },
    { "display", true },
    { "name", true },
    { "title", true },
    { "style", true },
    { "stylesheet", true },
    { "reverse", false },
    { "widgetcount", false },
    { "nograb", false },
    { "dograb", false },
    { "sync", false },
};

const QtOption* findQtOption(const QString& argument)
{
    if (!argument.startsWith(QLatin1Char('-')))
        return nullptr;
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    name = name.section(QLatin1Char('='), 0, 0);
    for (const QtOption& option : qtOptions) {
        if (name == QLatin1String(option.name))
            return &option;
    }
    return nullptr;
}

// The arguments without Qt's own options and their values.
QStringList withoutQtOptions(const QStringList& arguments)
{
    QStringList kept;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--")) {
            kept += arguments.mid(i);
            break;
        }
        const QtOption* option = i > 0 ? findQtOption(argument) : nullptr;
        if (!option) {
            kept.append(argument);
            continue;
        }
        if (option->takesValue && !argument.contains(QLatin1Char('=')))
            ++i;
    }
    return kept;
}

QString optionNames(const QCommandLineOption& option)
{
    QStringList names;
    for (const QString& name : option.names())
        names.append((name.size() == 1 ? QLatin1String("-") : QLatin1String("--")) + name);
    QString text = names.join(QLatin1String(", "));
    if (!option.valueName().isEmpty())
        text += QLatin1String(" <") + option.valueName() + QLatin1Char('>');
    return text;
}

QStringList moduleNames()
{
    QStringList names;
    for (const ModuleCatalog::Module module : ModuleCatalog::modules())
        names.append(ModuleCatalog::objectName(module));
    return names;
}

const char* const HelpOption = "help";
const char* const HelpAllOption = "help-all";
const char* const VersionOption = "version";

} // namespace

QList<QCommandLineOption> HostOptions::commandLineOptions()
{
    const HostOptions defaults;
    return {
        QCommandLineOption(
            { QStringLiteral("h"), QLatin1String(HelpOption) }, tr("Show this help and exit.")),
        QCommandLineOption(QLatin1String(HelpAllOption),
            tr("Show this help with the options of Qt that the host accepts, and exit.")),
        QCommandLineOption({ QStringLiteral("v"), QLatin1String(VersionOption) },
            tr("Show the version and exit.")),
        QCommandLineOption(QStringLiteral("plugin-path"),
            tr("Load the plugins from <dir>/plugins instead of the installed ones."),
            QStringLiteral("dir")),
        QCommandLineOption(QStringLiteral("lang"),
            tr("Start in <language>: %1.").arg(QStringLiteral("en, de, fr")),
            QStringLiteral("language")),
        QCommandLineOption(QStringLiteral("screenshot"),
            tr("Render the window into the PNG <file> and exit, without a display."),
            QStringLiteral("file")),
        QCommandLineOption(QStringLiteral("connected"), tr("Start with the connection up.")),
        QCommandLineOption(QStringLiteral("verbose"),
            tr("Also write the main panel's trace lines to the standard error output, where "
               "warnings and errors always go.")),
        QCommandLineOption(QStringLiteral("minimized"),
            tr("Start in the tray with the window hidden, as when starting with the session; "
               "minimized where the desktop has no tray.")),
        QCommandLineOption(QStringLiteral("size"),
            tr("Open the window at <size> pixels, written as 800x600."), QStringLiteral("size")),
        QCommandLineOption(QStringLiteral("step-interval"),
            tr("Let the demo modem take <ms> milliseconds per connection step."),
            QStringLiteral("ms"), QString::number(defaults.stepInterval)),
        QCommandLineOption(QStringLiteral("modem"),
            tr("Use the <backend> modem: auto (the system's modem when there is one, else the "
               "simulation), simulated or system; remembered."),
            QStringLiteral("backend")),
        QCommandLineOption(QStringLiteral("page"),
            tr("Start on the page of the <module>: %1.")
                .arg(moduleNames().join(QLatin1String(", "))),
            QStringLiteral("module")),
        QCommandLineOption(QStringLiteral("apn"),
            tr("Use the access point <name> when a connection profile has to be created; "
               "remembered."),
            QStringLiteral("name")),
    };
}

QString HostOptions::description()
{
    return tr("A connection manager for 3G modems.");
}

HostOptions::Outcome HostOptions::parse(
    const QStringList& arguments, HostOptions& options, QString& message)
{
    QCommandLineParser parser;
    parser.addOptions(commandLineOptions());

    if (!parser.parse(withoutQtOptions(arguments))) {
        message = parser.errorText();
        return Outcome::Invalid;
    }
    const QString program
        = arguments.isEmpty() ? QString() : QFileInfo(arguments.constFirst()).fileName();
    if (parser.isSet(QLatin1String(HelpOption)) || parser.isSet(QLatin1String(HelpAllOption))) {
        message = helpText(program, parser.isSet(QLatin1String(HelpAllOption)));
        return Outcome::Exit;
    }
    if (parser.isSet(QLatin1String(VersionOption))) {
        message = QCoreApplication::applicationName() + QLatin1Char(' ')
            + QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return Outcome::Exit;
    }
    if (!parser.positionalArguments().isEmpty()) {
        message = tr("Unexpected argument: %1").arg(parser.positionalArguments().constFirst());
        return Outcome::Invalid;
    }

    options.pluginPath = parser.value(QStringLiteral("plugin-path"));
    options.startConnected = parser.isSet(QStringLiteral("connected"));
    options.verbose = parser.isSet(QStringLiteral("verbose"));
    options.minimized = parser.isSet(QStringLiteral("minimized"));

    if (parser.isSet(QStringLiteral("screenshot"))) {
        options.screenshotFile = parser.value(QStringLiteral("screenshot"));
        // Empty, it would open the window instead of writing a picture.
        if (options.screenshotFile.isEmpty()) {
            message = tr("The screenshot needs the name of a file to write.");
            return Outcome::Invalid;
        }
    }
    if (parser.isSet(QStringLiteral("lang"))) {
        options.language = parser.value(QStringLiteral("lang"));
        if (!LanguageManager::isKnown(options.language)) {
            message = tr("Unknown language “%1”; choose one of en, de, fr.").arg(options.language);
            return Outcome::Invalid;
        }
    }
    if (parser.isSet(QStringLiteral("size"))) {
        static const QRegularExpression pattern(
            QStringLiteral("^([1-9][0-9]{0,4})x([1-9][0-9]{0,4})$"));
        const QString size = parser.value(QStringLiteral("size"));
        const QRegularExpressionMatch match = pattern.match(size);
        if (!match.hasMatch()) {
            message = tr("The size must look like 800x600, not “%1”.").arg(size);
            return Outcome::Invalid;
        }
        options.windowSize = QSize(match.captured(1).toInt(), match.captured(2).toInt());
    }
    if (parser.isSet(QStringLiteral("modem"))) {
        options.modem = parser.value(QStringLiteral("modem"));
        ModemSettings::Choice choice;
        if (!ModemSettings::fromName(options.modem, choice)) {
            message = tr("Unknown modem “%1”; choose one of auto, simulated, system.")
                          .arg(options.modem);
            return Outcome::Invalid;
        }
    }
    if (parser.isSet(QStringLiteral("page"))) {
        options.page = parser.value(QStringLiteral("page"));
        if (!moduleNames().contains(options.page)) {
            message = tr("Unknown page “%1”; choose one of %2.")
                          .arg(options.page, moduleNames().join(QLatin1String(", ")));
            return Outcome::Invalid;
        }
    }
    if (parser.isSet(QStringLiteral("apn"))) {
        options.apn = parser.value(QStringLiteral("apn"));
        const QString problem = ModemSettings::checkApn(options.apn);
        if (!problem.isEmpty()) {
            message = problem;
            return Outcome::Invalid;
        }
    }
    bool isNumber = false;
    const QString step = parser.value(QStringLiteral("step-interval"));
    const int interval = step.toInt(&isNumber);
    if (!isNumber || interval < 0) {
        message = tr("The step interval must be a number of milliseconds, not “%1”.").arg(step);
        return Outcome::Invalid;
    }
    options.stepInterval = interval;
    return Outcome::Run;
}

QStringList HostOptions::arguments(int argc, const char* const* argv)
{
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list.append(QString::fromLocal8Bit(argv[i]));
    return list;
}

bool HostOptions::needsOffscreenPlatform(int argc, const char* const* argv)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return false;
    bool screenshot = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "-platform" || argument == "--platform")
            return false;
        if (argument == "--screenshot" || argument.startsWith("--screenshot="))
            screenshot = true;
    }
    return screenshot;
}

bool HostOptions::hasDisplay(int argc, const char* const* argv)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "-platform" || argument == "--platform" || argument == "-display"
            || argument == "--display")
            return true;
    }
    return false;
}

QString HostOptions::helpText(const QString& program, bool withQtOptions)
{
    QList<QPair<QString, QString>> rows;
    for (const QCommandLineOption& option : commandLineOptions())
        rows.append({ optionNames(option), option.description() });
    if (withQtOptions) {
        for (const QtOption& option : qtOptions) {
            rows.append({ QLatin1Char('-') + QLatin1String(option.name)
                    + (option.takesValue ? QStringLiteral(" <value>") : QString()),
                tr("Qt's own option, see the Qt documentation.") });
        }
    }
    int width = 0;
    for (const auto& row : rows)
        width = std::max(width, int(row.first.size()));

    QString text = tr("Usage: %1 [options]").arg(program) + QLatin1Char('\n') + description()
        + QLatin1String("\n\n") + tr("Options:") + QLatin1Char('\n');
    for (const auto& row : rows) {
        text += QLatin1String("  ") + row.first.leftJustified(width + 2) + row.second
            + QLatin1Char('\n');
    }
    return text;
}
