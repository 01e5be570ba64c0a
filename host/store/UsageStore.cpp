/*
 * Keeps the rows of data used and the warnings already given in the host's database, and reads
 * them back as lists, sums and CSV. Changes go through Database::transact(), while reads run
 * directly on a connection. A row starts with add(), and the id it returns is what update() needs
 * to write the later figures. Days are stored as ISO text, which SQL can compare and group as
 * dates. A list or sum whose query fails comes back empty or as zeros, the same as when nothing
 * was used.
 */
#include "UsageStore.h"

#include "Database.h"

#include <QIODevice>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <QTimeZone>

#include <limits>

const char* const UsageStore::Simulated = "simulated";
const char* const UsageStore::System = "system";

namespace {

// Year, month and day in this order, with leading zeros, sort as text the way the dates do:
// 2024-09-30 comes before 2024-10-01. The range conditions in totals() and perDay() depend on it.
QString dayText(const QDate& day)
{
    return day.toString(Qt::ISODate);
}

// Whether a spreadsheet could read text as a formula: it starts with a tab or carriage return,
// or its first character after any spaces is a formula sign, in ASCII or full width.
bool looksLikeFormula(const QString& text)
{
    // Tab and carriage return also count as spaces for isSpace(), so the loop would skip them;
    // they have to be tested first.
    if (text.startsWith(QLatin1Char('\t')) || text.startsWith(QLatin1Char('\r')))
        return true;
    for (const QChar c : text) {
        if (c.isSpace())
            continue;
        // The first character that is not a space decides: "  =1" is a formula, "A=1" is not.
        return QStringLiteral("=+-@\uFF1D\uFF0B\uFF0D\uFF20").contains(c);
    }
    return false;
}

// A text field of CSV, quoted when it has to be; a formula is defused by a leading quote, so that
// a spreadsheet shows an operator's name instead of running it.
QString csvField(const QString& text)
{
    QString field = text;
    // The leading quote goes in before the CSV quoting, so that it ends up inside the quoted
    // field.
    if (looksLikeFormula(field))
        field.prepend(QLatin1Char('\''));
    if (field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"'))
        || field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'))) {
        // Inner quotes are doubled before the outer ones are added, or the outer ones would be
        // doubled too: a,"b" becomes "a,""b""".
        field.replace(QLatin1Char('"'), QLatin1String("\"\""));
        field = QLatin1Char('"') + field + QLatin1Char('"');
    }
    return field;
}

} // namespace

UsageStore::UsageStore(Database& database)
    : m_database(database)
{
}

// The id in record is not used: SQLite assigns one, which goes back to the caller.
qint64 UsageStore::add(const Record& record)
{
    // Stays 0 when the insert fails. SQLite numbers the rows of a new table from 1, so 0 can stand
    // for no row.
    qint64 id = 0;
    m_database.transact([&] {
        QSqlQuery query(m_database.connection());
        if (!m_database.exec(query,
                QStringLiteral("INSERT INTO usage_sessions (day, started, ended, received, sent,"
                               " operator, backend, closed) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                { dayText(record.day), record.started.toMSecsSinceEpoch(),
                    record.ended.toMSecsSinceEpoch(), record.received, record.sent,
                    // Bound as it is, a null text would be NULL.
                    record.operatorName.isNull() ? QStringLiteral("") : record.operatorName,
                    record.backend, record.closed ? 1 : 0 }))
            return false;
        id = query.lastInsertId().toLongLong();
        return true;
    });
    return id;
}

// The byte counts replace the stored ones and are not added to them, so pass the row's whole
// figures each time. The day, start, operator and backend stay as add() wrote them.
bool UsageStore::update(
    qint64 id, const QDateTime& ended, qint64 received, qint64 sent, bool closed)
{
    return m_database.transact([&] {
        QSqlQuery query(m_database.connection());
        return m_database.exec(query,
            QStringLiteral("UPDATE usage_sessions SET ended = ?, received = ?, sent = ?,"
                           " closed = ? WHERE id = ?"),
            { ended.toMSecsSinceEpoch(), received, sent, closed ? 1 : 0, id });
    });
}

// Marks the open rows of both backends, including one that is being recorded at the moment, so it
// belongs before recording starts.
bool UsageStore::closeLeftOpen()
{
    return m_database.transact([&] {
        QSqlQuery query(m_database.connection());
        return m_database.exec(
            query, QStringLiteral("UPDATE usage_sessions SET closed = 1 WHERE closed = 0"));
    });
}

// An empty backend lists the rows of all backends. Rows with the same start are ordered by id,
// which keeps the order stable.
QVector<UsageStore::Record> UsageStore::records(const QString& backend) const
{
    QVector<Record> list;
    QSqlQuery query(m_database.connection());
    const QString all
        = QStringLiteral("SELECT id, day, started, ended, received, sent, operator, backend, closed"
                         " FROM usage_sessions");
    const bool ok = backend.isEmpty()
        ? m_database.exec(query, all + QStringLiteral(" ORDER BY started, id"))
        : m_database.exec(
            query, all + QStringLiteral(" WHERE backend = ? ORDER BY started, id"), { backend });
    while (ok && query.next()) {
        Record record;
        record.id = query.value(0).toLongLong();
        record.day = QDate::fromString(query.value(1).toString(), Qt::ISODate);
        record.started = QDateTime::fromMSecsSinceEpoch(query.value(2).toLongLong());
        record.ended = QDateTime::fromMSecsSinceEpoch(query.value(3).toLongLong());
        record.received = query.value(4).toLongLong();
        record.sent = query.value(5).toLongLong();
        record.operatorName = query.value(6).toString();
        record.backend = query.value(7).toString();
        record.closed = query.value(8).toInt() != 0;
        list.append(record);
    }
    return list;
}

// TOTAL gives 0.0 when no row matches, where SUM would give NULL. Its result is floating point,
// hence the conversion back to whole bytes; sums are exact up to 2^53 bytes.
UsageStore::Totals UsageStore::totals(
    const QString& backend, const QDate& from, const QDate& to) const
{
    Totals totals;
    QSqlQuery query(m_database.connection());
    if (m_database.exec(query,
            QStringLiteral("SELECT TOTAL(received), TOTAL(sent) FROM usage_sessions"
                           " WHERE backend = ? AND day >= ? AND day <= ?"),
            { backend, dayText(from), dayText(to) })
        && query.next()) {
        totals.received = qint64(query.value(0).toDouble());
        totals.sent = qint64(query.value(1).toDouble());
    }
    return totals;
}

QVector<UsageStore::Totals> UsageStore::perDay(
    const QString& backend, const QDate& from, const QDate& to) const
{
    // Both ends count: from the 1st to the 3rd is daysTo 2, plus 1, so three entries. A range that
    // ends before it starts gives an empty list instead of a negative size.
    QVector<Totals> days(qMax<qint64>(0, from.daysTo(to) + 1));
    QSqlQuery query(m_database.connection());
    // Only days that have rows come back from the query; the others keep the zeros their entries
    // were created with, as do all of them when the query fails.
    if (!m_database.exec(query,
            QStringLiteral("SELECT day, SUM(received), SUM(sent) FROM usage_sessions"
                           " WHERE backend = ? AND day >= ? AND day <= ? GROUP BY day"),
            { backend, dayText(from), dayText(to) }))
        return days;
    while (query.next()) {
        // The entry's place is its distance from the first day: with from on the 1st, the 3rd goes
        // to index 2.
        const qint64 index = from.daysTo(QDate::fromString(query.value(0).toString(), Qt::ISODate));
        if (index < 0 || index >= days.size())
            continue;
        days[int(index)].received = query.value(1).toLongLong();
        days[int(index)].sent = query.value(2).toLongLong();
    }
    return days;
}

// The table's primary key is backend, period start and level together, so a repeated warning is
// ignored and affects no row. A new period has another start and can warn again. False also covers
// a failed insert.
bool UsageStore::noteWarning(const QString& backend, const QDate& periodStart, int level)
{
    bool added = false;
    m_database.transact([&] {
        QSqlQuery query(m_database.connection());
        if (!m_database.exec(query,
                QStringLiteral("INSERT OR IGNORE INTO usage_warnings (backend, period_start, level)"
                               " VALUES (?, ?, ?)"),
                { backend, dayText(periodStart), level }))
            return false;
        added = query.numRowsAffected() > 0;
        return true;
    });
    return added;
}

// Uses the store's own connection, so it has to run in the thread that opened the database.
bool UsageStore::exportCsv(QIODevice* device) const
{
    return exportCsv(m_database.connection(), device);
}

QString UsageStore::fileName() const
{
    return m_database.fileName();
}

// Being static, it touches nothing of a store and can run in another thread with that thread's
// connection. The device must already be open for writing; closing or committing it is left to the
// caller. When it fails, part of the text may already have been written.
bool UsageStore::exportCsv(const QSqlDatabase& connection, QIODevice* device, QString* error)
{
    // The zone is looked up once: a local time per row asks the C library, which looks at the
    // system's zone file again each time when TZ is not set.
    const QTimeZone zone = QTimeZone::systemTimeZone();
    // The rows come in the order of time, and the offset stays from one transition to the next.
    int offset = 0;
    // A start after the end makes the range empty, so the first time always looks up its offset.
    qint64 from = 1;
    qint64 until = 0;
    const auto timeText = [&](qint64 msecs) {
        const QDateTime utc = QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
        // Without a usable zone each time is converted by itself. Giving the result a fixed offset
        // makes the ISO text show that offset, which plain local time leaves out.
        if (!zone.isValid()) {
            const QDateTime local = utc.toLocalTime();
            return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate);
        }
        // The range includes from but not until, because the new offset already holds at the
        // moment of a transition. A time outside it, on either side, causes a fresh lookup.
        if (msecs < from || msecs >= until) {
            offset = zone.offsetFromUtc(utc);
            // previousTransition() looks strictly before its argument; the extra millisecond lets
            // a transition at exactly this time count as the start of the range.
            const QTimeZone::OffsetData previous = zone.previousTransition(utc.addMSecs(1));
            const QTimeZone::OffsetData next = zone.nextTransition(utc);
            // With no transition on one side, the range is open there and the offset is kept for
            // all times on that side.
            from = previous.atUtc.isValid() ? previous.atUtc.toMSecsSinceEpoch()
                                            : std::numeric_limits<qint64>::min();
            until = next.atUtc.isValid() ? next.atUtc.toMSecsSinceEpoch()
                                         : std::numeric_limits<qint64>::max();
        }
        return utc.toOffsetFromUtc(offset).toString(Qt::ISODate);
    };
    QSqlQuery query(connection);
    // Lets QtSql drop each row once it is read, so memory does not grow with the length of the
    // history.
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT day, started, ended, received, sent, operator, backend"
                                   " FROM usage_sessions ORDER BY started, id"))) {
        if (error)
            *error = query.lastError().text();
        return false;
    }
    QTextStream out(device);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Qt 5 would otherwise write in the system locale's encoding; Qt 6 uses UTF-8 by default.
    out.setCodec("UTF-8");
#endif
    out << "day,started,ended,received,sent,operator,backend\r\n";
    while (query.next()) {
        // Only operator and backend go through csvField(): the other columns are dates, times and
        // numbers, which hold no comma or quote.
        out << query.value(0).toString() << ',' << timeText(query.value(1).toLongLong()) << ','
            << timeText(query.value(2).toLongLong()) << ',' << query.value(3).toLongLong() << ','
            << query.value(4).toLongLong() << ',' << csvField(query.value(5).toString()) << ','
            << csvField(query.value(6).toString()) << "\r\n";
    }
    // The stream buffers its output, so a failed write may only show in status() after the flush.
    out.flush();
    if (out.status() == QTextStream::Ok)
        return true;
    if (error)
        *error = device->errorString();
    return false;
}
