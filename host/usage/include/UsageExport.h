#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QThread;

// The CSV export of every usage record, written on a thread of its own with a connection of its
// own to the records, so that the window stays responsive over a long history. The file is
// written beside the target and renamed over it: a failure leaves no half a file.
class UsageExport : public QObject {
    Q_OBJECT

public:
    explicit UsageExport(QObject* parent = nullptr);
    // Waits for an export in progress.
    ~UsageExport() override;

    // Starts writing the records of databaseFile to fileName; false while one is running.
    bool start(const QString& databaseFile, const QString& fileName);
    bool isRunning() const { return bool(m_thread); }

signals:
    // error is empty when every record was written, else why not, for the user.
    void finished(const QString& fileName, const QString& error);

private:
    std::unique_ptr<QThread> m_thread;
    QString m_fileName;
    // Written by the thread, read once it has finished.
    QString m_error;
};
