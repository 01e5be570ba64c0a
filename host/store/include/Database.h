#pragma once

#include "Schema.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

class QSqlQuery;

// The host's SQLite file, opened through QtSql under one connection name, its schema brought
// to the version this program knows (see Schema.h for how a module adds its tables). Every
// change runs inside transact(), so that a crash leaves the file as it was before the change
// or after it. A file that cannot be used is reported with what went wrong and what the user
// can do about it; it is never deleted or overwritten: keepAsideAndStartNew() renames it.
class Database {
    Q_DECLARE_TR_FUNCTIONS(Database)

public:
    enum class Problem {
        None,
        // Another program holds a lock on the file; trying again later may work.
        Locked,
        // The file or its folder cannot be written.
        ReadOnly,
        // The file is not a database, or a damaged one.
        Corrupt,
        // A newer program has changed the schema beyond what this one knows.
        TooNew,
        // Its schema is not the one its version says: another program's file, or one changed
        // by another program.
        Foreign,
        // The file cannot be created or opened at all.
        CannotOpen,
        Failed,
    };

    static const char* const DefaultConnectionName;

    explicit Database(const QString& connectionName = QLatin1String(DefaultConnectionName));
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // dialharbor.sqlite in the application's data location.
    static QString defaultFileName();

    // Opens fileName (creating it and its folder when missing) and runs the steps it has not
    // run yet. False with problem() and errorString() when the file cannot be used.
    bool open(const QString& fileName = defaultFileName());
    bool open(const QString& fileName, const QVector<Schema::Step>& steps);
    void close();
    bool isOpen() const { return m_open; }

    QString fileName() const { return m_fileName; }
    Problem problem() const { return m_problem; }
    // For the user, in the current language: what is wrong with the file and what may help.
    QString errorString() const { return m_error; }
    // Whether keepAsideAndStartNew() is the way out of problem().
    bool canStartNew() const;

    // How long a change waits for another program's lock before it reports Locked; before open.
    // Short by default: the window waits this long, and trying again is the caller's to offer.
    void setBusyTimeout(int milliseconds) { m_busyTimeout = milliseconds; }

    // The open connection, for the queries of a module's store class.
    QSqlDatabase connection() const;
    int schemaVersion() const;

    // Runs change inside one write transaction and commits it when change returns true;
    // anything else (false, or a failed query reported through fail()) rolls it back.
    bool transact(const std::function<bool()>& change);
    // Records why a query failed, for the transaction in progress or the caller; returns false.
    bool fail(const QSqlQuery& query);
    // Runs statement with bound values in order; false (recorded by fail()) when it fails.
    bool exec(QSqlQuery& query, const QString& statement, const QVariantList& values = {});

    // Renames the file that could not be used to a name beside it that says when it was put
    // aside, then opens a new, empty one in its place. keptAs receives the new name of the old
    // file.
    bool keepAsideAndStartNew(QString* keptAs = nullptr);

private:
    bool checkIntegrity();
    bool checkSchema(const QVector<Schema::Step>& steps);
    void useWriteAheadLog();
    bool migrate(const QVector<Schema::Step>& steps);
    bool report(const QSqlError& error);
    bool report(Problem problem, const QString& detail);

    QString m_connectionName;
    QString m_fileName;
    QVector<Schema::Step> m_steps;
    bool m_open = false;
    bool m_inTransaction = false;
    int m_busyTimeout = 100;
    Problem m_problem = Problem::None;
    QString m_error;
};
