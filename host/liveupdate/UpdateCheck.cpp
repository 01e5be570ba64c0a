#include "UpdateCheck.h"

#include "VersionFile.h"

#include <plugin/Core.h>

QString UpdateCheck::defaultVersionFilePath()
{
    return CommonUtils::GetPluginLibraryPath() + QLatin1String("/liveupdate/latest-version");
}

UpdateCheck UpdateCheck::run(const QString& runningVersion, const QString& versionFilePath)
{
    UpdateCheck result;
    const QVersionNumber running = QVersionNumber::fromString(runningVersion);
    const VersionFile file = VersionFile::read(versionFilePath);
    if (!file.isValid()) {
        result.m_message = tr("Could not check for a newer version.\n%1").arg(file.errorString());
        return result;
    }
    result.m_latestVersion = file.version();

    if (running.isNull()) {
        result.m_message = tr("Could not check for a newer version: the running version \"%1\" "
                              "is not a version number.")
                               .arg(runningVersion);
    } else if (running.normalized() < result.m_latestVersion.normalized()) {
        result.m_outcome = Outcome::NewerAvailable;
        result.m_message = tr("A newer version is available: %1.\nYou are running version %2.")
                               .arg(result.m_latestVersion.toString(), running.toString());
    } else {
        // A build newer than the latest release is up to date as well.
        result.m_outcome = Outcome::UpToDate;
        result.m_message
            = tr("You are running version %1. It is up to date.").arg(running.toString());
    }
    return result;
}
