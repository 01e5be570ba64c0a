#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

class Database;

// What the modem does not keep about its messages, kept in the host's database so that it
// lasts from one run to the next: when the user read each received message (without it every
// message would be new again at each start), and when each sent one left (without it a message
// sent in an earlier run would show no date and sort below every other). A message is known by
// a digest, so that nothing of it is stored in the clear.
class MessageTimes {
public:
    enum class Kind { Read, Sent };

    // database must outlive this.
    MessageTimes(Database& database, Kind kind);

    // A received message by its sender, time and text.
    static QString readKey(const QString& number, const QDateTime& timestamp, const QString& text);
    // A sent message by its id on the modem, recipient and text: the same text sent twice keeps
    // two times.
    static QString sentKey(const QString& id, const QString& number, const QString& text);

    bool contains(const QString& key) const;
    // Invalid when none is kept under key.
    QDateTime time(const QString& key) const;
    // Keeps the first time given for key. False when the database cannot take it; the time is
    // known all the same for this run.
    bool add(const QString& key, const QDateTime& time);

private:
    void load() const;

    Database& m_database;
    const Kind m_kind;
    mutable QHash<QString, qint64> m_times;
    mutable bool m_loaded = false;
};
