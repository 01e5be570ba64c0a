/*
 * Decides whether an export may be written under a chosen name, and words the refusal for the user
 * when it may not.
 */
#include "ExportTarget.h"

#include <RegularFile.h>

#include <QDir>
#include <QFile>

QString ExportTarget::problem(const QString& fileName)
{
    return RegularFile::canReplace(QFile::encodeName(fileName)) ? QString() : notAFile(fileName);
}

QString ExportTarget::notAFile(const QString& fileName)
{
    return tr("%1 is a folder, a device or a pipe, not a file. Choose a file name.")
        .arg(QDir::toNativeSeparators(fileName));
}
