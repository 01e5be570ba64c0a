/*
 * Reads the version file, compares its version with the running one and words the answer. The
 * result starts as CannotCheck with a matching summary, so a path that finds nothing to compare
 * only has to fill in the details. The file is judged first, then the running version.
 */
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
    result.m_summary = tr("Could not check for a newer version.");
    const QVersionNumber running = QVersionNumber::fromString(runningVersion);
    const VersionFile file = VersionFile::read(versionFilePath);
    if (!file.isValid()) {
        result.m_details = file.errorString();
        return result;
    }
    result.m_latestVersion = file.version();

    // A null version sorts below any real one, so without this test an unreadable running version
    // would be told to update.
    if (running.isNull()) {
        result.m_details
            = tr("The running version \"%1\" is not a version number.").arg(runningVersion);
    } else if (running.normalized() < result.m_latestVersion.normalized()) {
        result.m_outcome = Outcome::NewerAvailable;
        result.m_summary
            = tr("A newer version is available: %1.").arg(result.m_latestVersion.toString());
        result.m_details = tr("You are running version %1.").arg(running.toString());
    } else {
        // A build newer than the latest release is up to date as well.
        result.m_outcome = Outcome::UpToDate;
        // Running 1.2 against 1.2.0 in the file lands here: both normalize to 1.2, so neither is
        // less.
        result.m_summary = tr("Your version is up to date.");
        result.m_details = tr("You are running version %1; the latest release is %2.")
                               .arg(running.toString(), result.m_latestVersion.toString());
    }
    return result;
}
