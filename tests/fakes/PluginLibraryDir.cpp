/*
 * Points the core library's plugin path at a temporary folder while the object lives, and puts
 * files into that folder on request. The constructor keeps the path it replaces and the destructor
 * sets it again, so objects that overlap must end in reverse order. A file system step that fails
 * ends the process through qFatal().
 */
#include "PluginLibraryDir.h"

#include "TestMenus.h"

#include <CustomizationFile.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <plugin/Core.h>

PluginLibraryDir::PluginLibraryDir()
{
    if (!m_dir.isValid())
        qFatal("PluginLibraryDir: no temporary folder: %s", qUtf8Printable(m_dir.errorString()));

    // The core tells the path, not whether it was set, so compare it with the default.
    const QString previous = CommonUtils::GetPluginLibraryPath();
    CommonUtils::SetPluginLibraryPath(QString());
    if (previous != CommonUtils::GetPluginLibraryPath())
        m_previousPath = previous;
    // From here on an empty m_previousPath means the default, and the destructor's call with it
    // brings the default back.
    CommonUtils::SetPluginLibraryPath(m_dir.path());
}

PluginLibraryDir::~PluginLibraryDir()
{
    CommonUtils::SetPluginLibraryPath(m_previousPath);
}

QString PluginLibraryDir::path() const
{
    return m_dir.path();
}

QString PluginLibraryDir::writeFile(const QString& relativePath, const QByteArray& content)
{
    const QString filePath = m_dir.filePath(relativePath);
    if (!QDir().mkpath(QFileInfo(filePath).absolutePath()))
        qFatal("PluginLibraryDir: cannot create the folder of %s", qUtf8Printable(filePath));
    QFile file(filePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(content) != content.size())
        qFatal("PluginLibraryDir: cannot write %s: %s", qUtf8Printable(filePath),
            qUtf8Printable(file.errorString()));
    return filePath;
}

void PluginLibraryDir::holdBuiltPanel()
{
    const QString built = QStringLiteral(PLUGIN_FILE);
    const QString folder = m_dir.filePath(QLatin1String(CustomizationFile::Folder));
    // QFile::link() does not replace an existing file, so a second call on the same object ends in
    // qFatal().
    if (!QDir().mkpath(folder)
        || !QFile::link(built, folder + QLatin1Char('/') + QFileInfo(built).fileName()))
        qFatal("PluginLibraryDir: cannot put the built plugin into %s", qUtf8Printable(folder));
    writeFile(TestMenus::ConfigPath, TestMenus::shipped());
}
