#include "Database.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlQuery>
#include <QStandardPaths>

#include <algorithm>
#include <iterator>

const char* const Database::DefaultConnectionName = "dialharbor";

namespace {

// SQLite's primary result codes, as QSqlError::nativeErrorCode() gives them.
enum SqliteCode {
    Busy = 5,
    Locked = 6,
    ReadOnly = 8,
    Corrupt = 11,
    Full = 13,
    CantOpen = 14,
    NotADatabase = 26,
};

// The files SQLite keeps beside the database while a change is under way.
const char* const companionSuffixes[] = { "-journal", "-wal", "-shm" };

// The schema of db, one line per object and per column, sorted: what two files must share to
// be the same program's at the same version. SQLite's own objects are left out.
QStringList schemaOf(const QSqlDatabase& db)
{
    QStringList lines;
    QSqlQuery objects(db);
    if (!objects.exec(QStringLiteral("SELECT type, name, tbl_name FROM sqlite_master"
                                     " WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'")))
        return { objects.lastError().text() };
    QSqlQuery columns(db);
    columns.prepare(
        QStringLiteral("SELECT name, type, \"notnull\", pk, dflt_value FROM pragma_table_info(?)"));
    while (objects.next()) {
        const QString type = objects.value(0).toString();
        const QString name = objects.value(1).toString();
        lines.append(type == QLatin1String("table")
                ? QStringLiteral("table %1").arg(name)
                : QStringLiteral("%1 %2 on %3").arg(type, name, objects.value(2).toString()));
        if (type != QLatin1String("table"))
            continue;
        columns.addBindValue(name);
        if (!columns.exec())
            return { columns.lastError().text() };
        while (columns.next())
            lines.append(
                QStringLiteral("column %1.%2 %3%4%5%6")
                    .arg(name, columns.value(0).toString(), columns.value(1).toString(),
                        columns.value(2).toBool() ? QStringLiteral(" not null") : QString(),
                        columns.value(3).toInt() > 0 ? QStringLiteral(" key") : QString(),
                        columns.value(4).isNull()
                            ? QString()
                            : QStringLiteral(" default ") + columns.value(4).toString()));
    }
    lines.sort();
    return lines;
}

// The objects that lines of schemaOf() name, each once, in their order; a table's columns and
// indexes go without saying when the table is there.
QStringList namesIn(const QStringList& lines)
{
    QSet<QString> tables;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("table ")))
            tables.insert(line.section(QLatin1Char(' '), 1, 1));
    }
    QStringList names;
    for (const QString& line : lines) {
        const QString type = line.section(QLatin1Char(' '), 0, 0);
        const QString name = line.section(QLatin1Char(' '), 1, 1);
        const QString table = type == QLatin1String("column")
            ? name.section(QLatin1Char('.'), 0, 0)
            : line.section(QLatin1String(" on "), 1);
        if (type != QLatin1String("table") && tables.contains(table))
            continue;
        names.append(name);
    }
    names.removeDuplicates();
    return names;
}

// The first few of names, for a message.
QString shortList(const QStringList& names)
{
    constexpr int Shown = 3;
    QString text = names.mid(0, Shown).join(QLatin1String(", "));
    if (names.size() > Shown)
        text += QStringLiteral(", …");
    return text;
}

// The schema that the first version steps build, in a database in memory.
QStringList expectedSchema(const QVector<Schema::Step>& steps, int version)
{
    const QString name = QStringLiteral("dialharbor-expected-schema");
    QStringList lines;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QStringLiteral(":memory:"));
        if (db.open()) {
            QSqlQuery query(db);
            for (int i = 0; i < version; ++i) {
                for (const QString& statement : steps.at(i).statements)
                    query.exec(statement);
            }
            lines = schemaOf(db);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return lines;
}

} // namespace

Database::Database(const QString& connectionName)
    : m_connectionName(connectionName)
{
}

Database::~Database()
{
    close();
}

QString Database::defaultFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/dialharbor.sqlite");
}

bool Database::open(const QString& fileName)
{
    return open(fileName, Schema::steps());
}

bool Database::open(const QString& fileName, const QVector<Schema::Step>& steps)
{
    close();
    m_fileName = fileName;
    m_steps = steps;
    m_problem = Problem::None;
    m_error.clear();

    const QFileInfo info(fileName);
    if (!QDir().mkpath(info.absolutePath()))
        return report(Problem::CannotOpen, tr("its folder cannot be created"));

    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        db.setDatabaseName(fileName);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyTimeout));
        if (!db.open()) {
            const QSqlError error = db.lastError();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_connectionName);
            return report(error);
        }
    }
    m_open = true;
    if (!checkIntegrity() || !checkSchema(steps) || !migrate(steps)) {
        close();
        return false;
    }
    useWriteAheadLog();
    return true;
}

void Database::useWriteAheadLog()
{
    // The usage recorder commits every few seconds while connected. With a write-ahead log a
    // commit is written without a sync, and only a checkpoint (every thousand pages) syncs;
    // what is committed survives the process killed, and at most the last commits a power
    // cut. A file that cannot take the log (read only) keeps its journal.
    QSqlQuery query(connection());
    if (query.exec(QStringLiteral("PRAGMA journal_mode = WAL")))
        query.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
}

bool Database::checkIntegrity()
{
    QSqlQuery query(connection());
    // Reading the header and every page's structure finds a file that is not a database or is
    // damaged before anything relies on it.
    if (!query.exec(QStringLiteral("PRAGMA quick_check")))
        return fail(query);
    QStringList findings;
    while (query.next())
        findings.append(query.value(0).toString());
    // Ends the read before the same query object is used for another statement.
    query.finish();
    // An intact file gives the single row "ok"; otherwise the rows describe the damage and go into
    // the message.
    if (findings != QStringList { QStringLiteral("ok") })
        return report(Problem::Corrupt, findings.join(QLatin1String("; ")));
    // SQLite keeps this setting per connection and ignores a change to it inside a transaction, so
    // it has to come before migrate().
    return exec(query, QStringLiteral("PRAGMA foreign_keys = ON"));
}

bool Database::checkSchema(const QVector<Schema::Step>& steps)
{
    // Before any step runs on it: a file that is not ours is left as it is, its triggers
    // unfired. Versions this program cannot read are migrate()'s to report.
    const int version = schemaVersion();
    if (version < 0 || version > steps.size())
        return true;
    const QStringList expected = expectedSchema(steps, version);
    const QStringList actual = schemaOf(connection());
    if (actual == expected)
        return true;
    // Both are sorted: one pass each finds what is missing and what is not ours.
    QStringList missing;
    QStringList extra;
    std::set_difference(expected.cbegin(), expected.cend(), actual.cbegin(), actual.cend(),
        std::back_inserter(missing));
    std::set_difference(actual.cbegin(), actual.cend(), expected.cbegin(), expected.cend(),
        std::back_inserter(extra));
    missing = namesIn(missing);
    extra = namesIn(extra);
    QStringList changed;
    for (const QString& name : qAsConst(missing)) {
        if (extra.contains(name))
            changed.append(name);
    }
    for (const QString& name : qAsConst(changed)) {
        missing.removeOne(name);
        extra.removeOne(name);
    }
    QStringList details;
    if (!missing.isEmpty())
        details.append(tr("missing: %1").arg(shortList(missing)));
    if (!changed.isEmpty())
        details.append(tr("changed: %1").arg(shortList(changed)));
    if (!extra.isEmpty())
        details.append(tr("not ours: %1").arg(shortList(extra)));
    return report(Problem::Foreign, details.join(QLatin1String("; ")));
}

void Database::close()
{
    if (!m_open)
        return;
    m_open = false;
    m_inTransaction = false;
    {
        // The false asks for the registered connection without opening it. The block ends the
        // handle's life before the removal below.
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool Database::canStartNew() const
{
    return m_problem == Problem::ReadOnly || m_problem == Problem::Corrupt
        || m_problem == Problem::TooNew || m_problem == Problem::Foreign;
}

QSqlDatabase Database::connection() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

// A new file has version 0, so -1 can stand for a version that could not be read.
int Database::schemaVersion() const
{
    if (!m_open)
        return -1;
    QSqlQuery query(connection());
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return -1;
    return query.value(0).toInt();
}

bool Database::transact(const std::function<bool()>& change)
{
    if (!m_open)
        return report(Problem::Failed, tr("it is not open"));
    // Inside another change: part of its transaction.
    if (m_inTransaction)
        return change();

    // Starts without an old error, so that a change that gives up for its own reasons leaves
    // Problem::None.
    m_problem = Problem::None;
    m_error.clear();
    QSqlQuery query(connection());
    // IMMEDIATE takes the write lock at once, so that a lock held elsewhere shows up here and
    // not halfway through the change.
    if (!exec(query, QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    m_inTransaction = true;
    bool done = change();
    m_inTransaction = false;
    // A failed COMMIT takes the same way out as a failed change and is rolled back.
    if (done && exec(query, QStringLiteral("COMMIT")))
        return true;
    // Keeps the reason of the failure rather than that of the rollback.
    const Problem problem = m_problem;
    const QString error = m_error;
    query.exec(QStringLiteral("ROLLBACK"));
    m_problem = problem;
    m_error = error;
    return false;
}

bool Database::fail(const QSqlQuery& query)
{
    report(query.lastError());
    return false;
}

// Values are bound to the question marks from left to right. The query belongs to the caller, who
// can then read rows, the affected count or the new id from it.
bool Database::exec(QSqlQuery& query, const QString& statement, const QVariantList& values)
{
    if (!query.prepare(statement))
        return fail(query);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        return fail(query);
    return true;
}

bool Database::keepAsideAndStartNew(QString* keptAs)
{
    // The connection has to let go of the file before it is renamed, as Windows refuses to rename
    // one that is open.
    close();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = m_fileName + QStringLiteral(".damaged-") + stamp;
    // A second file put aside within the same second gets -2 at the end, the next one -3.
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = m_fileName + QStringLiteral(".damaged-") + stamp + QLatin1Char('-')
            + QString::number(n);
    if (QFileInfo::exists(m_fileName) && !QFile::rename(m_fileName, aside))
        return report(Problem::CannotOpen,
            tr("it cannot be renamed to %1").arg(QDir::toNativeSeparators(aside)));
    // A journal left beside the old file belongs to it, not to the new one.
    for (const char* suffix : companionSuffixes) {
        // SQLite looks for these files under the database's name plus the suffix, so they are
        // given the new name with the same suffix and still belong to the old file.
        const QString companion = m_fileName + QLatin1String(suffix);
        if (QFileInfo::exists(companion))
            QFile::rename(companion, aside + QLatin1String(suffix));
    }
    if (keptAs)
        *keptAs = aside;
    return open(m_fileName, m_steps);
}

bool Database::migrate(const QVector<Schema::Step>& steps)
{
    return transact([&] {
        // Read under the write lock, so another instance cannot migrate the file between this
        // check and the steps.
        const int version = schemaVersion();
        if (version < 0)
            return report(Problem::Failed, tr("its schema version cannot be read"));
        if (version > steps.size())
            return report(Problem::TooNew,
                tr("it was changed by a newer version of this program (schema %1, this one "
                   "knows %2)")
                    .arg(version)
                    .arg(steps.size()));
        QSqlQuery query(connection());
        // The version is the number of steps already run: with version 2 and five steps, those at
        // index 2, 3 and 4 run and 5 is written. Steps may therefore only be added at the end, as
        // moving or removing one would shift the count for existing files.
        for (int i = version; i < steps.size(); ++i) {
            for (const QString& statement : steps.at(i).statements) {
                if (!exec(query, statement))
                    return false;
            }
        }
        // Written even when unchanged: a file that cannot be written shows up now rather than
        // at the user's first change. PRAGMA takes no bound values; the number is ours.
        return exec(query, QStringLiteral("PRAGMA user_version = %1").arg(steps.size()));
    });
}

bool Database::report(const QSqlError& error)
{
    bool isNumber = false;
    // Extended codes hold the primary one in their low byte: 261, a form of busy, becomes 5. Text
    // that is not a number clears isNumber and is reported as a general failure.
    const int code = error.nativeErrorCode().toInt(&isNumber) & 0xff;
    const QString detail = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    if (!isNumber)
        return report(Problem::Failed, detail);
    switch (code) {
    case Busy:
    case Locked:
        return report(Problem::Locked, detail);
    case ReadOnly:
        return report(Problem::ReadOnly, detail);
    case Corrupt:
    case NotADatabase:
        return report(Problem::Corrupt, detail);
    case CantOpen:
        return report(Problem::CannotOpen, detail);
    case Full:
    default:
        return report(Problem::Failed, detail);
    }
}

bool Database::report(Problem problem, const QString& detail)
{
    m_problem = problem;
    const QString file = QDir::toNativeSeparators(m_fileName);
    switch (problem) {
    case Problem::None:
        m_error.clear();
        break;
    case Problem::Locked:
        m_error = tr("The database %1 is in use by another program. Close that program or wait "
                     "a moment, then try again.")
                      .arg(file);
        break;
    case Problem::ReadOnly:
        m_error = tr("The database %1 cannot be written (%2). Check the permissions of the file "
                     "and its folder, or keep it aside and start a new one.")
                      .arg(file, detail);
        break;
    case Problem::Corrupt:
        m_error = tr("The database %1 is damaged or is not a database (%2). You can keep it "
                     "aside and start a new, empty one.")
                      .arg(file, detail);
        break;
    case Problem::TooNew:
        m_error = tr("The database %1 cannot be used: %2. Use the newer version, or keep the "
                     "file aside and start a new one.")
                      .arg(file, detail);
        break;
    case Problem::Foreign:
        m_error = tr("The database %1 was not made by this program, or another program changed "
                     "it (%2). You can keep it aside and start a new, empty one.")
                      .arg(file, detail);
        break;
    case Problem::CannotOpen:
        m_error = tr("The database %1 cannot be opened: %2.").arg(file, detail);
        break;
    case Problem::Failed:
        m_error = tr("The database %1 reported an error: %2.").arg(file, detail);
        break;
    }
    return problem == Problem::None;
}
