/*
 * Reads the version file and yields either a version or an error sentence for the user. read
 * checks the path, opens the file and limits its size, then hands the bytes to parse, which goes
 * line by line and stops at the first bad one. Failures are built by failed, so an invalid result
 * carries no version.
 */
#include "VersionFile.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>

#include <plugin/Core.h>

namespace {

// Only digits separated by dots: QVersionNumber alone would accept "1.2beta" as 1.2.
QVersionNumber strictVersion(const QString& text)
{
    // Nine digits at most keep each segment within an int: 999999999 fits, while ten digits could
    // overflow.
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{1,9}(\\.[0-9]{1,9})*$"));
    if (!pattern.match(text).hasMatch())
        return QVersionNumber();
    return QVersionNumber::fromString(text);
}

} // namespace

VersionFile VersionFile::read(const QString& path)
{
    const QString shownPath = QFileInfo(path).absoluteFilePath();
    if (!QFileInfo::exists(path))
        return failed(tr("The version file %1 does not exist.").arg(shownPath));

    if (!QFileInfo(path).isFile())
        return failed(tr("The version file %1 is not a regular file.").arg(shownPath));
    QFile file(path);
    QString error;
    if (!CommonUtils::OpenRegularFile(file, &error))
        return failed(tr("The version file %1 cannot be read: %2").arg(shownPath, error));
    // The one byte beyond the limit tells a file of exactly 65536 bytes, which is accepted, from a
    // larger one without reading the rest.
    const QByteArray content = file.read(MaximumSize + 1);
    if (content.size() > MaximumSize)
        return failed(tr("The version file %1 is too large.").arg(shownPath));
    return parse(content, shownPath);
}

VersionFile VersionFile::parse(const QByteArray& content, const QString& path)
{
    VersionFile result;
    const QList<QByteArray> lines = content.split('\n');
    for (int index = 0; index < lines.size(); ++index) {
        const QString line = QString::fromUtf8(lines.at(index)).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;

        const int equals = line.indexOf(QLatin1Char('='));
        // Covers both a missing '=' (-1) and an empty key (0).
        if (equals <= 0)
            return failed(
                tr("The version file %1 is garbled at line %2.").arg(path).arg(index + 1));
        const QString key = line.left(equals).trimmed();
        if (key != QLatin1String("version"))
            continue;

        const QVersionNumber version = strictVersion(line.mid(equals + 1).trimmed());
        // A second version line is an error even if it repeats the first, so the order of lines
        // cannot decide the answer.
        if (version.isNull() || !result.m_version.isNull())
            return failed(
                tr("The version file %1 is garbled at line %2.").arg(path).arg(index + 1));
        result.m_version = version;
    }
    if (result.m_version.isNull())
        return failed(tr("The version file %1 names no version.").arg(path));
    return result;
}

VersionFile VersionFile::failed(const QString& errorString)
{
    VersionFile result;
    result.m_errorString = errorString;
    return result;
}
