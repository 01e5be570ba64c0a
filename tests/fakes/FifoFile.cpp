#include "FifoFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Far longer than any reader needs to look at a file and refuse it.
const std::chrono::seconds ReleaseAfter(3);

} // namespace

FifoFile::FifoFile(const QString& path)
    : m_path(path)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath())
        || ::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        qFatal("FifoFile: cannot create %s", qUtf8Printable(path));
    m_releaser = std::thread([this] { releaseBlockedReaders(); });
}

FifoFile::~FifoFile()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_done = true;
    }
    m_finished.notify_all();
    m_releaser.join();
}

bool FifoFile::releasedReader() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_released;
}

void FifoFile::releaseBlockedReaders()
{
    const QByteArray name = QFile::encodeName(m_path);
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_finished.wait_for(lock, ReleaseAfter, [this] { return m_done; }))
        return;
    // A writer that opens without blocking succeeds only while a reader has the FIFO open; its
    // close then gives that reader the end of the file.
    while (!m_done) {
        const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            m_released = true;
        }
        m_finished.wait_for(lock, std::chrono::milliseconds(100), [this] { return m_done; });
    }
}
