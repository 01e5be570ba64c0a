// Arbitrary bytes as the customization file, read by StandardConfigParse and looked up.

#include <CustomizationFile.h>
#include <StandardConfigParse.h>
#include <plugin/Core.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

const QString RelativePath = QLatin1String(CustomizationFile::Path);

QString& customizationFile()
{
    static QString path;
    return path;
}

// The reader's error lines would drown libFuzzer's own output.
void discardMessage(QtMsgType, const QMessageLogContext&, const QString&) { }

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler(discardMessage);
    static QTemporaryDir libraryDir;
    if (!libraryDir.isValid() || !QDir(libraryDir.path()).mkpath(CustomizationFile::Folder))
        std::abort();
    CommonUtils::SetPluginLibraryPath(libraryDir.path());
    customizationFile() = libraryDir.path() + RelativePath;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QFile file(customizationFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();

    const StandardConfigParse parser(RelativePath);
    const QString webSite = parser.getInfoValue(QStringLiteral("ID_3GWEBSITE"));
    const QString webOnline = parser.getInfoValue(QStringLiteral("ID_WEBONLINE"));
    // Values found are looked up again as ids, so that every table is reached with odd keys.
    const QString condition = parser.getConditionValue(webSite);
    const QString result = parser.getResultValue(webOnline);
    parser.getInfoValue(condition + result);

    // A second reader of the same bytes must find the same: the reader keeps no state between
    // objects.
    const StandardConfigParse again(RelativePath);
    if (again.getInfoValue(QStringLiteral("ID_3GWEBSITE")) != webSite
        || again.getInfoValue(QStringLiteral("ID_WEBONLINE")) != webOnline
        || again.getConditionValue(webSite) != condition
        || again.getResultValue(webOnline) != result)
        std::abort();
    return 0;
}
