#pragma once

#include <QSqlDatabase>
#include <QString>

// A read-only connection to the host's SQLite file for a thread that is not the window's: a
// connection is used only by the thread that opened it, and the file's write-ahead log lets it
// read while the window's connection writes. Opened and closed with the object, in one thread.
class OwnConnection {
public:
    explicit OwnConnection(const QString& fileName);
    ~OwnConnection();
    OwnConnection(const OwnConnection&) = delete;
    OwnConnection& operator=(const OwnConnection&) = delete;

    bool isOpen() const { return m_connection.isOpen(); }
    const QSqlDatabase& connection() const { return m_connection; }
    // Why it did not open, in SQLite's words.
    QString errorString() const;

private:
    QString m_name;
    QSqlDatabase m_connection;
};
