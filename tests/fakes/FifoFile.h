#pragma once

#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

// A FIFO in place of a file, for the readers that must refuse one. Should a reader open it and
// block anyway, a writer opens and closes it after a few seconds, so that the reader sees an
// empty file and the test fails instead of hanging.
class FifoFile {
public:
    // Creates the FIFO at path, and the folders to it.
    explicit FifoFile(const QString& path);
    ~FifoFile();
    FifoFile(const FifoFile&) = delete;
    FifoFile& operator=(const FifoFile&) = delete;

    QString path() const { return m_path; }
    // Whether a blocked reader had to be let go.
    bool releasedReader() const;

private:
    void releaseBlockedReaders();

    QString m_path;
    mutable std::mutex m_mutex;
    std::condition_variable m_finished;
    bool m_done = false;
    bool m_released = false;
    std::thread m_releaser;
};
