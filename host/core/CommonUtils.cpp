/*
 * Opens web addresses, locates the plugin library and opens regular files for reading. An address
 * given to OpenUrl() goes to a replaceable opener; the default one checks it, passes it to the
 * desktop and, if that fails, to an optional handler. The opener, the handler and the library path
 * override are process-wide state, each held in a function-local static and changed through its
 * setter.
 */
#include <plugin/Core.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "RegularFile.h"

namespace {

// A static inside a function is constructed at the first call, so it is ready even for code that
// runs during static initialisation. The two other accessors rely on the same.
QString& pluginLibraryPathOverride()
{
    static QString path;
    return path;
}

std::function<void(const QString&)>& unopenedHandler()
{
    static std::function<void(const QString&)> handler;
    return handler;
}

// A refused address as one bounded log line: quoted, with quotes, backslashes and every control
// or format character escaped, and cut after MaximumLoggedLength characters.
QString quotedForLog(const QString& text)
{
    const int MaximumLoggedLength = 200;
    QString quoted = QStringLiteral("\"");
    int end = qMin(text.size(), MaximumLoggedLength);
    // Never half of a surrogate pair.
    if (end < text.size() && end > 0 && text.at(end - 1).isHighSurrogate())
        --end;
    for (int i = 0; i < end; ++i) {
        const QChar c = text.at(i);
        // These cases continue with the next character, so the switch on the category below does
        // not append them a second time.
        switch (c.unicode()) {
        case '"':
        case '\\':
            quoted += QLatin1Char('\\');
            quoted += c;
            continue;
        case '\n':
            quoted += QLatin1String("\\n");
            continue;
        case '\r':
            quoted += QLatin1String("\\r");
            continue;
        case '\t':
            quoted += QLatin1String("\\t");
            continue;
        default:
            break;
        }
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            quoted += QStringLiteral("\\u{%1}").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            break;
        default:
            quoted += c;
        }
    }
    quoted += QLatin1Char('"');
    if (end < text.size())
        quoted += QLatin1String("...");
    return quoted;
}

// Only web pages leave the application: a file, mail or custom-scheme address coming from a
// customization file could start any program.
void openWebAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (url.isValid() && !url.isRelative()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !url.host().isEmpty()) {
        if (QDesktopServices::openUrl(url))
            return;
        qWarning("CommonUtils::OpenUrl: no browser took %s", qUtf8Printable(quotedForLog(address)));
        // Only an address that passed the check gets here; a refused one is merely logged. The
        // copy lets the handler replace itself while it runs.
        const std::function<void(const QString&)> handler = unopenedHandler();
        if (handler)
            handler(address);
        return;
    }
    qWarning("CommonUtils::OpenUrl: refused address %s", qUtf8Printable(quotedForLog(address)));
}

std::function<void(const QString&)>& urlOpener()
{
    static std::function<void(const QString&)> opener = openWebAddress;
    return opener;
}

} // namespace

namespace CommonUtils {

void OpenUrl(const QString& url)
{
    // A copy, so that an opener may replace itself while it runs.
    const std::function<void(const QString&)> opener = urlOpener();
    opener(url);
}

void SetUrlOpener(std::function<void(const QString&)> opener)
{
    // An empty opener restores the default, so OpenUrl() never calls an empty function, which
    // would throw.
    urlOpener() = opener ? std::move(opener) : openWebAddress;
}

void SetUnopenedUrlHandler(std::function<void(const QString&)> handler)
{
    unopenedHandler() = std::move(handler);
}

// A non-empty override wins; otherwise the path is built relative to the executable's directory,
// not the working directory. Setting an empty override returns to that.
QString GetPluginLibraryPath()
{
    const QString& path = pluginLibraryPathOverride();
    if (!path.isEmpty())
        return QDir::cleanPath(path);
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/')
        + QLatin1String(DIALHARBOR_BIN_TO_PLUGIN_LIBRARY));
}

void SetPluginLibraryPath(const QString& path)
{
    pluginLibraryPathOverride() = path;
}

// Opens the file under the name already set in it. On success the QFile owns the descriptor and
// closes it; on failure none is left open.
bool OpenRegularFile(QFile& file, QString* errorString)
{
    // QFile refuses to open while it is open already.
    if (file.isOpen())
        file.close();
    struct stat status;
    const int fd = RegularFile::open(QFile::encodeName(file.fileName()), &status, errorString);
    if (fd < 0)
        return false;
    // A regular file never blocks; its reads may then be ordinary ones.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (errorString)
            *errorString = file.errorString();
        return false;
    }
    return true;
}

} // namespace CommonUtils
