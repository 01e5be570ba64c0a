#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

class Database;

// When each sent message left, kept in the host's database because the modem's service keeps
// no time for the messages it sends: without it a message sent in an earlier run would show no
// date and sort below every other. A message is known by a digest of its id on the modem, its
// recipient and its text, so that nothing of it is stored in the clear and the same text sent
// twice keeps two times.
class MessageSentTimes {
public:
    // database must outlive this.
    explicit MessageSentTimes(Database& database);

    static QString key(const QString& id, const QString& number, const QString& text);

    // Invalid when none is kept under key.
    QDateTime time(const QString& key) const;
    // Keeps the first time given for key. False when the database cannot take it; the time is
    // known all the same for this run.
    bool add(const QString& key, const QDateTime& sentAt);

private:
    void load() const;

    Database& m_database;
    mutable QHash<QString, qint64> m_times;
    mutable bool m_loaded = false;
};
