#pragma once

#include <QCoreApplication>
#include <QString>

// Where an export may go: a regular file, which it replaces whole, or a name not taken yet.
class ExportTarget {
    Q_DECLARE_TR_FUNCTIONS(ExportTarget)

public:
    // Empty when fileName can take an export, else why not, for the user.
    static QString problem(const QString& fileName);
    // For the user: fileName names a folder, a device or a pipe, which no file is read from or
    // written to.
    static QString notAFile(const QString& fileName);
};
