#pragma once

#include <plugin/Core.h>

#include <QString>

#include <sys/stat.h>

class QByteArray;

namespace RegularFile {

// A read-only descriptor of the file called name, or -1 when it cannot be opened or is not a
// regular file, with errorString, if given, saying why. status receives what the open descriptor
// is, so that no other name can be swapped in between. The descriptor is non-blocking, which
// changes nothing for a regular file.
DIALHARBOR_CORE_EXPORT int open(const QByteArray& name, struct stat* status, QString* errorString);

// Whether name can be replaced whole by a new file: it names no file yet, or a regular one (after
// symbolic links). A folder, a device, a FIFO or a socket cannot: renaming over it would take its
// place instead of writing to it.
DIALHARBOR_CORE_EXPORT bool canReplace(const QByteArray& name);

// What is left to read from fd, a regular file of about sizeHint bytes.
DIALHARBOR_CORE_EXPORT QByteArray readAll(int fd, qint64 sizeHint);

} // namespace RegularFile
