/*
 * Keeps one time per message digest, in message_reads or message_sent_times as m_kind says, with a
 * copy in memory that answers lookups. Callers make a key with readKey() or sentKey() and pass it
 * to contains(), time() or add(), which first call load() to fill the copy once the database is
 * open.
 */
#include "MessageTimes.h"

#include "Database.h"

#include <QCryptographicHash>
#include <QSqlQuery>

#include <initializer_list>

namespace {

QString digest(std::initializer_list<QByteArray> parts)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    bool first = true;
    for (const QByteArray& part : parts) {
        // The newline goes between parts only: a and b hash as a, newline, b. Another layout would
        // leave the keys already stored unmatched.
        if (!first)
            hash.addData("\n", 1);
        first = false;
        hash.addData(part);
    }
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace

MessageTimes::MessageTimes(Database& database, Kind kind)
    : m_database(database)
    , m_kind(kind)
{
}

QString MessageTimes::readKey(
    const QString& number, const QDateTime& timestamp, const QString& text)
{
    // Seconds since the epoch do not vary with the time zone; an invalid timestamp counts as 0.
    // Messages alike in number and text within one second share a key.
    return digest({ number.toUtf8(),
        QByteArray::number(timestamp.isValid() ? timestamp.toSecsSinceEpoch() : 0),
        text.toUtf8() });
}

QString MessageTimes::sentKey(const QString& id, const QString& number, const QString& text)
{
    return digest({ id.toUtf8(), number.toUtf8(), text.toUtf8() });
}

bool MessageTimes::contains(const QString& key) const
{
    load();
    return m_times.contains(key);
}

QDateTime MessageTimes::time(const QString& key) const
{
    load();
    const auto found = m_times.constFind(key);
    return found == m_times.cend() ? QDateTime() : QDateTime::fromSecsSinceEpoch(*found);
}

bool MessageTimes::add(const QString& key, const QDateTime& time)
{
    load();
    // The first time stays: a known key, like an invalid time, is a success with nothing written.
    if (m_times.contains(key) || !time.isValid())
        return true;
    m_times.insert(key, time.toSecsSinceEpoch());
    return m_database.transact([&] {
        QSqlQuery query(m_database.connection());
        return m_database.exec(query,
            m_kind == Kind::Read
                ? QStringLiteral("INSERT OR IGNORE INTO message_reads (key, read_at) VALUES (?, ?)")
                : QStringLiteral(
                    "INSERT OR IGNORE INTO message_sent_times (key, sent_at) VALUES (?, ?)"),
            { key, time.toSecsSinceEpoch() });
    });
}

void MessageTimes::load() const
{
    if (m_loaded || !m_database.isOpen())
        return;
    // Set before the query, so that a failing SELECT is not repeated at every call.
    m_loaded = true;
    QSqlQuery query(m_database.connection());
    query.setForwardOnly(true);
    if (!query.exec(m_kind == Kind::Read
                ? QStringLiteral("SELECT key, read_at FROM message_reads")
                : QStringLiteral("SELECT key, sent_at FROM message_sent_times")))
        return;
    while (query.next())
        m_times.insert(query.value(0).toString(), query.value(1).toLongLong());
}
