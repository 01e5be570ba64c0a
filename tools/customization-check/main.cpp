// customization-check FILE: reads a customization file with the plugin's reader and prints what
// the plugin would see, one "section<TAB>id<TAB>value" line per entry.
// Exit status: 0 clean, 1 malformed (the reader's error on stderr), 2 missing or unreadable.

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdio>

#include <plugin/Core.h>

#include "StandardConfigParse.h"

namespace {

enum ExitCode { Clean = 0, Malformed = 1, Unreadable = 2 };

QtMessageHandler previousHandler = nullptr;

// The reader's debug trace is for the host's log; the checker states the error itself.
void dropDebugLines(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg && previousHandler)
        previousHandler(type, context, message);
}

// Keeps one entry on one line whatever its value holds.
QString escaped(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            result += QLatin1String("\\\\");
            break;
        case '\t':
            result += QLatin1String("\\t");
            break;
        case '\n':
            result += QLatin1String("\\n");
            break;
        case '\r':
            result += QLatin1String("\\r");
            break;
        default:
            result += c;
        }
    }
    return result;
}

void printTable(const char* section, const QMap<QString, QString>& table)
{
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        const QString line = QLatin1String(section) + QLatin1Char('\t') + escaped(it.key())
            + QLatin1Char('\t') + escaped(it.value()) + QLatin1Char('\n');
        std::fputs(line.toUtf8().constData(), stdout);
    }
}

void complain(const QString& message)
{
    std::fputs(
        ("customization-check: " + message + QLatin1Char('\n')).toUtf8().constData(), stderr);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        complain(QStringLiteral("usage: customization-check FILE"));
        return Unreadable;
    }

    const QString path = arguments.at(1);
    const QFileInfo fileInfo(path);
    if (!fileInfo.exists()) {
        complain(QStringLiteral("%1: no such file").arg(path));
        return Unreadable;
    }
    if (fileInfo.isDir()) {
        complain(QStringLiteral("%1: is a directory").arg(path));
        return Unreadable;
    }
    {
        QFile probe(fileInfo.absoluteFilePath());
        QString error;
        if (!CommonUtils::OpenRegularFile(probe, &error)) {
            complain(QStringLiteral("%1: cannot be read: %2").arg(path, error));
            return Unreadable;
        }
    }

    // The reader looks below the plugin library path, so point that at the file's folder.
    CommonUtils::SetPluginLibraryPath(fileInfo.absolutePath());
    previousHandler = qInstallMessageHandler(dropDebugLines);
    const StandardConfigParse parse(QLatin1Char('/') + fileInfo.fileName());
    qInstallMessageHandler(previousHandler);

    printTable("conditions", parse.conditions());
    printTable("results", parse.results());
    printTable("customize_Info", parse.info());

    if (!parse.errorString().isEmpty()) {
        complain(QStringLiteral("%1:%2:%3: %4")
                     .arg(path)
                     .arg(parse.errorLine())
                     .arg(parse.errorColumn())
                     .arg(parse.errorString()));
        return Malformed;
    }
    return Clean;
}
