#pragma once

#include <QString>

#include <sys/stat.h>

class QByteArray;

namespace RegularFile {

// A read-only descriptor of the file called name, or -1 when it cannot be opened or is not a
// regular file, with errorString, if given, saying why. status receives what the open descriptor
// is, so that no other name can be swapped in between. The descriptor is non-blocking, which
// changes nothing for a regular file.
int open(const QByteArray& name, struct stat* status, QString* errorString);

// What is left to read from fd, a regular file of about sizeHint bytes.
QByteArray readAll(int fd, qint64 sizeHint);

} // namespace RegularFile
