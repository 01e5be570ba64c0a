// dialharbor-manual FILE: writes the host's manual page in roff, with its options taken from the
// table that --help is made from, so that the two cannot drift apart. Run by the build.

#include "process/HostOptions.h"

#include <Settings.h>

#include <QCommandLineOption>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <cstdio>

namespace {

// Prose as roff prints it: backslashes escaped, no line taken for a request, and the <name>
// placeholders of the option table in italics.
QString prose(const QString& text)
{
    QString result = text;
    // Backslashes go first; later, this would also escape those that the next steps insert.
    result.replace(QLatin1Char('\\'), QLatin1String("\\e"));
    // roff reads a dot or an apostrophe at the start of a line as a request. The \& before it
    // prints nothing but makes it plain text.
    if (result.startsWith(QLatin1Char('.')) || result.startsWith(QLatin1Char('\'')))
        result.prepend(QLatin1String("\\&"));
    static const QRegularExpression placeholder(QStringLiteral("<([^<>]+)>"));
    // \1 is the captured name, so "file" in angle brackets becomes \fIfile\fR; \f has no digit
    // after it and is kept as it is.
    result.replace(placeholder, QStringLiteral("\\fI\\1\\fR"));
    return result;
}

// An option's names in bold, with minus signs that copy as such, and its value in italics.
QString optionLine(const QCommandLineOption& option)
{
    QStringList names;
    for (const QString& name : option.names()) {
        // A one-letter name takes one dash and a longer one two, so help-all becomes
        // \fB\-\-help\-all\fR.
        const QString dashes = name.size() == 1 ? QStringLiteral("\\-") : QStringLiteral("\\-\\-");
        names.append(QLatin1String("\\fB") + dashes
            + QString(name).replace(QLatin1Char('-'), QLatin1String("\\-"))
            + QLatin1String("\\fR"));
    }
    QString line = names.join(QLatin1String(", "));
    if (!option.valueName().isEmpty())
        line += QLatin1String(" \\fI") + option.valueName() + QLatin1String("\\fR");
    return line;
}

// Builds the page from top to bottom in one string. The option list, the description, the version
// and the settings name come from the program's own definitions; the other sections are written
// out here and have to follow changes in behaviour by hand.
QString page()
{
    // The NAME line wants a phrase rather than a sentence: "Opens a window." becomes "opens a
    // window".
    QString description = HostOptions::description();
    if (description.endsWith(QLatin1Char('.')))
        description.chop(1);
    // Asked after the chop, which leaves nothing of a lone dot; at(0) needs a character.
    if (!description.isEmpty())
        description[0] = description.at(0).toLower();

    QString text = QStringLiteral(".TH DIALHARBOR 1 \"\" \"DialHarbor %1\" \"User Commands\"\n")
                       .arg(QStringLiteral(DIALHARBOR_VERSION));
    text += QLatin1String(".SH NAME\ndialharbor \\- ") + prose(description) + QLatin1Char('\n');
    text += QLatin1String(".SH SYNOPSIS\n.B dialharbor\n[\\fIoptions\\fR]\n");
    // .BR sets its arguments in bold and roman by turns without a space between them, so the
    // bracket and comma after \-\-minimized follow it directly in roman.
    text += QLatin1String(
        ".SH DESCRIPTION\n"
        ".B dialharbor\n"
        "opens the window of the DialHarbor connection manager. Its home panel shows the\n"
        "operator's logo and the modules for the connection, text messages, the phonebook,\n"
        "the account's charge and the settings, in English, German or French.\n"
        ".PP\n"
        "Where the desktop has a tray, the program has an entry there: its icon and tool tip\n"
        "show the connection, a click shows or hides the window, and its menu connects,\n"
        "disconnects or gives up a connection being made, opens the messages and quits.\n"
        "Closing the window then leaves the program running in the tray; without a tray,\n"
        "closing the window ends it.\n"
        ".PP\n"
        "Through the desktop's notification service it tells of a new message (with an\n"
        "action that opens it), the data allowance at 80 % and 100 %, a connection lost and\n"
        "a SIM card that waits for its PIN, unless the window shows them in front of the user.\n"
        ".PP\n"
        "The settings page's General tab holds starting with the desktop session (an\n"
        "autostart entry that starts it with\n"
        ".BR \\-\\-minimized ),\n"
        "connecting when the program starts, and connecting again when the link drops:\n"
        "after 5, 15 and 60 seconds, then no more, and never while the SIM card is locked,\n"
        "the allowance is used up or the network refused the modem.\n"
        ".PP\n"
        "With\n"
        ".B \\-\\-screenshot\n"
        "it needs no display: it renders the window into a file and exits.\n");

    text += QLatin1String(".SH OPTIONS\n");
    for (const QCommandLineOption& option : HostOptions::commandLineOptions()) {
        // .TP takes the next line as the tag and sets what follows indented below it, so the
        // option line and its description must be on separate lines.
        text += QLatin1String(".TP\n") + optionLine(option) + QLatin1Char('\n')
            + prose(option.description());
        if (!option.defaultValues().isEmpty()) {
            // The description has no newline after it yet, so this sentence goes on in the same
            // paragraph, hence the leading space.
            text += QLatin1String(" The default is ")
                + prose(option.defaultValues().join(QLatin1String(", "))) + QLatin1Char('.');
        }
        // Ends the entry with or without a default; the next .TP has to start a line of its own to
        // count as a request.
        text += QLatin1Char('\n');
    }
    text += QLatin1String(".PP\n"
                          "Qt's own options, such as\n"
                          ".B \\-platform\n"
                          "and\n"
                          ".BR \\-style ,\n"
                          "are accepted as well;\n"
                          ".B \\-\\-help\\-all\n"
                          "lists them.\n");

    text += QLatin1String(
        ".SH EXIT STATUS\n"
        ".TP\n.B 0\nThe window was closed, or the help, the version or the screenshot was "
        "written.\n"
        ".TP\n.B 1\nThe host could not start: no display, no panel, or the screenshot could not\n"
        "be written.\n"
        ".TP\n.B 2\nThe command line holds an unknown option, a bad value or a stray argument.\n");
    text += QLatin1String(
        ".SH ENVIRONMENT\n"
        ".TP\n.BR DISPLAY \", \" WAYLAND_DISPLAY\n"
        "The display to open the window on; without either, only a screenshot can be taken.\n"
        ".TP\n.B QT_QPA_PLATFORM\n"
        "Qt's platform plugin, chosen by Qt from the display when it is not set.\n");
    // Both %1 take the same name, once for the directory and once for the file.
    text += QLatin1String(".SH FILES\n.TP\n.I ~/.config/%1/%1.conf\n")
                .arg(QLatin1String(Settings::Name));
    // The macros have to be string literals, as the compiler joins them with the text around them.
    text += QLatin1String(
        "The chosen language, the update, allowance and reconnecting settings.\n"
        ".TP\n.I ~/.config/autostart/" DIALHARBOR_APP_ID ".desktop\n"
        "Written while the program is to start with the desktop session.\n"
        ".TP\n.IR prefix /" DIALHARBOR_PLUGIN_LIBRARY_DIR "/plugins/\n"
        "The panel plugin, its customization file and the help menu's description, below\n"
        "the prefix the host is installed in, such as\n"
        ".IR /usr .\n");
    text += QLatin1String(".SH SEE ALSO\n.BR customization\\-check (1)\n");
    return text;
}

} // namespace

int main(int argc, char* argv[])
{
    // Exit code 2 marks a wrong call and 1 a file that could not be written; the build can stop on
    // either.
    if (argc != 2) {
        std::fputs("usage: dialharbor-manual FILE\n", stderr);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    // The page is made only after the file was opened. write() may just fill a buffer, so an error
    // such as a full disk can show up only in flush().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(page().toUtf8()) < 0
        || !file.flush()) {
        std::fprintf(
            stderr, "dialharbor-manual: %s: %s\n", argv[1], qUtf8Printable(file.errorString()));
        return 1;
    }
    return 0;
}
