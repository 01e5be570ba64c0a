/*
 * Remembers read messages in a set that mirrors the message_reads table: the first lookup or add
 * fills it, after which lookups stay in memory and only new keys reach the database. Callers pass
 * the digest from key(), not the message itself.
 */
#include "MessageReads.h"

#include "Database.h"

#include <QCryptographicHash>
#include <QSqlQuery>

MessageReads::MessageReads(Database& database)
    : m_database(database)
{
}

QString MessageReads::key(const QString& number, const QDateTime& timestamp, const QString& text)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(number.toUtf8());
    // The newline keeps the field borders in the digest: without it number 1 at second 23 and
    // number 12 at second 3 would hash alike.
    hash.addData("\n", 1);
    hash.addData(QByteArray::number(timestamp.isValid() ? timestamp.toSecsSinceEpoch() : 0));
    hash.addData("\n", 1);
    hash.addData(text.toUtf8());
    return QString::fromLatin1(hash.result().toHex());
}

bool MessageReads::contains(const QString& key) const
{
    load();
    return m_keys.contains(key);
}

bool MessageReads::add(const QString& key)
{
    load();
    if (m_keys.contains(key))
        return true;
    m_keys.insert(key);
    return m_database.transact([&] {
        QSqlQuery query(m_database.connection());
        return m_database.exec(query,
            QStringLiteral("INSERT OR IGNORE INTO message_reads (key, read_at) VALUES (?, ?)"),
            { key, QDateTime::currentSecsSinceEpoch() });
    });
}

void MessageReads::load() const
{
    // A closed database leaves m_loaded false, so a later call tries again.
    if (m_loaded || !m_database.isOpen())
        return;
    m_loaded = true;
    QSqlQuery query(m_database.connection());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT key FROM message_reads")))
        return;
    while (query.next())
        m_keys.insert(query.value(0).toString());
}
