#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>

class Database;
class QSqlDatabase;
class QIODevice;

// The data used, as the host's database keeps it: one row per connection and local day (a
// connection over midnight is split), with its start and end, the bytes received and sent,
// the operator, and the backend ("simulated" or "system", kept apart in every total). A row is
// written while the link is up and closed when it goes down; one that a crash left open keeps
// what it had at its last write.
class UsageStore {
    Q_DECLARE_TR_FUNCTIONS(UsageStore)

public:
    static const char* const Simulated;
    static const char* const System;

    struct Record {
        qint64 id = 0;
        QDate day;
        QDateTime started;
        QDateTime ended;
        qint64 received = 0;
        qint64 sent = 0;
        QString operatorName;
        QString backend;
        bool closed = false;
    };

    struct Totals {
        qint64 received = 0;
        qint64 sent = 0;
        qint64 total() const { return received + sent; }
    };

    explicit UsageStore(Database& database);

    // Adds the row; its id, or 0 when it could not be written.
    qint64 add(const Record& record);
    bool update(qint64 id, const QDateTime& ended, qint64 received, qint64 sent, bool closed);
    // Closes the rows that a crash left open, as they were last written.
    bool closeLeftOpen();

    QVector<Record> records(const QString& backend = QString()) const;
    // From and to inclusive.
    Totals totals(const QString& backend, const QDate& from, const QDate& to) const;
    // One entry per day from from to to, days without traffic included.
    QVector<Totals> perDay(const QString& backend, const QDate& from, const QDate& to) const;

    // Records a warning of the allowance for the period; false when it was given already.
    bool noteWarning(const QString& backend, const QDate& periodStart, int level);

    // Every row as CSV (a header line, then one line per row, times in ISO 8601 with offset).
    bool exportCsv(QIODevice* device) const;
    // The same from connection, as a thread with a connection of its own does; error, when
    // given, receives why it failed.
    static bool exportCsv(
        const QSqlDatabase& connection, QIODevice* device, QString* error = nullptr);
    // The file the rows are in, for such a connection.
    QString fileName() const;

private:
    Database& m_database;
};
