#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QVersionNumber>

// The file that names the latest published version, one "key=value" per line:
//
//   # comment
//   version=1.2.0
//
// Unknown keys are ignored so that later releases may add some. Anything else is an error.
class VersionFile {
    Q_DECLARE_TR_FUNCTIONS(VersionFile)

public:
    // Larger files are refused rather than read into memory.
    static constexpr qint64 MaximumSize = 64 * 1024;

    static VersionFile read(const QString& path);
    static VersionFile parse(const QByteArray& content, const QString& path);

    bool isValid() const { return m_errorString.isEmpty(); }
    // As written; compare normalized ones, for "1.2" and "1.2.0" are the same version.
    QVersionNumber version() const { return m_version; }
    // A sentence for the user naming the file and, for a bad line, the line number.
    QString errorString() const { return m_errorString; }

private:
    VersionFile() = default;
    static VersionFile failed(const QString& errorString);

    QVersionNumber m_version;
    QString m_errorString;
};
