#include "RegularFile.h"

#include <QByteArray>

#include <cerrno>
#include <limits>

#include <fcntl.h>
#include <unistd.h>

namespace RegularFile {

int open(const QByteArray& name, struct stat* status, QString* errorString)
{
    auto fail = [errorString](const QString& reason) {
        if (errorString)
            *errorString = reason;
        return -1;
    };
    if (name.isEmpty())
        return fail(QStringLiteral("no file name"));
    // Without O_NONBLOCK, opening a FIFO waits for a writer, possibly for ever. Asking the open
    // descriptor what it is leaves no moment in which the name could be swapped for another.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return fail(qt_error_string(errno));
    if (::fstat(fd, status) != 0 || !S_ISREG(status->st_mode)) {
        ::close(fd);
        return fail(QStringLiteral("not a regular file"));
    }
    return fd;
}

bool canReplace(const QByteArray& name)
{
    struct stat status { };
    if (::stat(name.constData(), &status) != 0)
        return errno == ENOENT;
    return S_ISREG(status.st_mode);
}

QByteArray readAll(int fd, qint64 sizeHint)
{
    // One byte more than the size, so that a file read whole ends in a short read and needs no
    // second call to see its end.
    const qint64 maximum = std::numeric_limits<int>::max() - 1;
    QByteArray content;
    content.resize(int(qBound<qint64>(0, sizeHint, maximum - 1) + 1));
    int size = 0;
    for (;;) {
        const ssize_t wanted = content.size() - size;
        const ssize_t got = ::read(fd, content.data() + size, size_t(wanted));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        size += int(got);
        // A regular file reads short only at its end.
        if (got < wanted)
            break;
        if (content.size() >= maximum)
            break;
        content.resize(int(qMin<qint64>(qint64(content.size()) * 2, maximum)));
    }
    content.resize(size);
    return content;
}

} // namespace RegularFile
