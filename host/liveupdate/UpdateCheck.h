#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVersionNumber>

// Compares the running version with the latest one named by the version file, and words the
// result for the user.
class UpdateCheck {
    Q_DECLARE_TR_FUNCTIONS(UpdateCheck)

public:
    enum class Outcome { NewerAvailable, UpToDate, CannotCheck };

    // <plugin library path>/liveupdate/latest-version
    static QString defaultVersionFilePath();
    static UpdateCheck run(const QString& runningVersion, const QString& versionFilePath);

    Outcome outcome() const { return m_outcome; }
    // Null unless the file named a valid version.
    QVersionNumber latestVersion() const { return m_latestVersion; }
    // One line on the outcome, for the user.
    QString summary() const { return m_summary; }
    // The versions compared, or why there was nothing to compare.
    QString details() const { return m_details; }

private:
    UpdateCheck() = default;

    Outcome m_outcome = Outcome::CannotCheck;
    QVersionNumber m_latestVersion;
    QString m_summary;
    QString m_details;
};
