#pragma once

#include <UsageStore.h>

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class ActiveModem;

// Writes the traffic of every connection into the usage store: a row when the link comes up,
// brought up to date every few seconds while it stays up (so that a crash costs at most those
// seconds) and closed when it goes down. A connection over midnight gets a row per local day,
// the bytes between two writes shared out by time; when the clock is moved back (or jumps ahead
// by days), the row so far is closed and a new one begins, so that no row ends before it starts
// and no byte is lost or counted twice.
class UsageRecorder : public QObject {
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;
    // How often the row of a link that is up is written unless set otherwise, in milliseconds.
    static constexpr int DefaultInterval = 5000;

    // Follows dialup's link when given one; without it, only the calls below record.
    UsageRecorder(UsageStore& store, ActiveModem* dialup, QObject* parent = nullptr);
    ~UsageRecorder() override;

    void setClock(Clock clock) { m_clock = std::move(clock); }
    // How often the row of a link that is up is written, in milliseconds.
    void setInterval(int milliseconds) { m_timer.setInterval(milliseconds); }

    // The link came up at now, and the counters since then stand at received and sent.
    void begin(const QDateTime& now, const QString& operatorName, const QString& backend);
    void record(const QDateTime& now, qint64 received, qint64 sent);
    void end(const QDateTime& now, qint64 received, qint64 sent);
    bool isRecording() const { return m_recording; }
    // The backend name of the connection being recorded, or of the last one.
    QString backend() const { return m_backend; }

signals:
    // A row was written.
    void recorded();

private:
    void followState();
    void writeNow();
    void startRow(const QDateTime& start, qint64 received, qint64 sent);
    void writeRow(const QDateTime& ended, qint64 received, qint64 sent, bool closed);

    UsageStore& m_store;
    QPointer<ActiveModem> m_dialup;
    Clock m_clock;
    QTimer m_timer;

    bool m_recording = false;
    // The row being written; 0 when it could not be added.
    qint64 m_id = 0;
    QDate m_day;
    QString m_operator;
    QString m_backend;
    // The counters where the current row began, and at the last write.
    qint64 m_baseReceived = 0;
    qint64 m_baseSent = 0;
    QDateTime m_last;
    qint64 m_lastReceived = 0;
    qint64 m_lastSent = 0;
    // The link's counters as last reported.
    qint64 m_seenReceived = 0;
    qint64 m_seenSent = 0;
};
