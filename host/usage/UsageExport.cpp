/*
 * Exports the usage rows to a CSV file in a thread of its own, one export at a time, and reports
 * the outcome through finished().
 */
#include "UsageExport.h"

#include <OwnConnection.h>
#include <UsageStore.h>

#include <QSaveFile>
#include <QThread>

#include <utility>

UsageExport::UsageExport(QObject* parent)
    : QObject(parent)
{
}

UsageExport::~UsageExport()
{
    // The thread writes to m_error, so this object must outlive it.
    if (m_thread)
        m_thread->wait();
}

bool UsageExport::start(const QString& databaseFile, const QString& fileName)
{
    if (m_thread)
        return false;
    m_fileName = fileName;
    m_error.clear();
    m_thread.reset(QThread::create([this, databaseFile, fileName] {
        const OwnConnection own(databaseFile);
        if (!own.isOpen()) {
            m_error = own.errorString();
            return;
        }
        // QSaveFile replaces the target only on commit(), so a failed export leaves an existing
        // file as it was.
        QSaveFile file(fileName);
        QString error;
        if (!file.open(QIODevice::WriteOnly)
            || !UsageStore::exportCsv(own.connection(), &file, &error) || !file.commit())
            m_error = error.isEmpty() ? file.errorString() : error;
    }));
    connect(m_thread.get(), &QThread::finished, this, [this] {
        // Told from the thread as its last act; done only once it has returned.
        m_thread->wait();
        m_thread.reset();
        emit finished(m_fileName, std::exchange(m_error, QString()));
    });
    m_thread->start(QThread::LowPriority);
    return true;
}
