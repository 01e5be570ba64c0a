#include <plugin/Core.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace {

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
        qWarning("CommonUtils::OpenUrl: no browser took \"%s\"", qUtf8Printable(address));
        const std::function<void(const QString&)> handler = unopenedHandler();
        if (handler)
            handler(address);
        return;
    }
    qWarning("CommonUtils::OpenUrl: refused address \"%s\"", qUtf8Printable(address));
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
    urlOpener() = opener ? std::move(opener) : openWebAddress;
}

void SetUnopenedUrlHandler(std::function<void(const QString&)> handler)
{
    unopenedHandler() = std::move(handler);
}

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

} // namespace CommonUtils
