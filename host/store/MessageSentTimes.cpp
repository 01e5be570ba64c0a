/*
 * Keeps a send time per message digest in the table message_sent_times, with a copy in memory that
 * answers lookups. The first time() or add() that finds the database open fills the copy; add()
 * then writes to both.
 */
#include "MessageSentTimes.h"

#include "Database.h"

#include <QCryptographicHash>
#include <QSqlQuery>

MessageSentTimes::MessageSentTimes(Database& database)
    : m_database(database)
{
}

QString MessageSentTimes::key(const QString& id, const QString& number, const QString& text)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& part : { id, number, text }) {
        hash.addData(part.toUtf8());
        // Ends each part, so that 1 and 23 do not hash like 12 and 3. Stored keys depend on these
        // bytes, the last newline included.
        hash.addData("\n", 1);
    }
    return QString::fromLatin1(hash.result().toHex());
}

QDateTime MessageSentTimes::time(const QString& key) const
{
    load();
    const auto found = m_times.constFind(key);
    return found == m_times.cend() ? QDateTime() : QDateTime::fromSecsSinceEpoch(*found);
}

bool MessageSentTimes::add(const QString& key, const QDateTime& sentAt)
{
    load();
    if (m_times.contains(key) || !sentAt.isValid())
        return true;
    m_times.insert(key, sentAt.toSecsSinceEpoch());
    return m_database.transact([&] {
        QSqlQuery query(m_database.connection());
        return m_database.exec(query,
            QStringLiteral("INSERT OR IGNORE INTO message_sent_times (key, sent_at) VALUES (?, ?)"),
            { key, sentAt.toSecsSinceEpoch() });
    });
}

void MessageSentTimes::load() const
{
    // A closed database leaves m_loaded false, so that a later call tries again.
    if (m_loaded || !m_database.isOpen())
        return;
    m_loaded = true;
    QSqlQuery query(m_database.connection());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT key, sent_at FROM message_sent_times")))
        return;
    // A stored time replaces one that add() took while the database was closed.
    while (query.next())
        m_times.insert(query.value(0).toString(), query.value(1).toLongLong());
}
