#pragma once

#include <QDateTime>
#include <QSet>
#include <QString>

class Database;

// Which received messages the user has read, kept in the host's database because the modem
// keeps no read flag: without it every message would be new again at each start. A message is
// known by a digest of its sender, time and text, so that nothing of it is stored in the clear.
class MessageReads {
public:
    // database must outlive this.
    explicit MessageReads(Database& database);

    static QString key(const QString& number, const QDateTime& timestamp, const QString& text);

    bool contains(const QString& key) const;
    // False when the database cannot take it; the message is read all the same for this run.
    bool add(const QString& key);

private:
    void load() const;

    Database& m_database;
    mutable QSet<QString> m_keys;
    mutable bool m_loaded = false;
};
