#include "UsageRecorder.h"

#include <ActiveModem.h>

UsageRecorder::UsageRecorder(UsageStore& store, ActiveModem* dialup, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_dialup(dialup)
    , m_clock([] { return QDateTime::currentDateTime(); })
{
    m_timer.setInterval(DefaultInterval);
    connect(&m_timer, &QTimer::timeout, this, &UsageRecorder::writeNow);
    if (!m_dialup)
        return;
    connect(m_dialup, &ActiveModem::stateChanged, this, &UsageRecorder::followState);
    connect(m_dialup, &ActiveModem::backendChanged, this, &UsageRecorder::followState);
    // The counters of a link that is down read 0: keep the last ones seen while it was up.
    connect(m_dialup, &ActiveModem::trafficChanged, this, [this] {
        if (m_recording && m_dialup->state() != ActiveModem::State::Disconnected) {
            m_seenReceived = m_dialup->bytesReceived();
            m_seenSent = m_dialup->bytesSent();
        }
    });
    followState();
}

UsageRecorder::~UsageRecorder()
{
    if (m_recording)
        end(m_clock(), m_seenReceived, m_seenSent);
}

void UsageRecorder::begin(const QDateTime& now, const QString& operatorName, const QString& backend)
{
    if (m_recording)
        end(now, m_seenReceived, m_seenSent);
    m_operator = operatorName;
    m_backend = backend;
    m_seenReceived = 0;
    m_seenSent = 0;
    m_recording = true;
    startRow(now, 0, 0);
    if (m_dialup)
        m_timer.start();
}

void UsageRecorder::record(const QDateTime& now, qint64 received, qint64 sent)
{
    if (!m_recording)
        return;
    // A counter that went back started again from zero: count on from where it stood.
    if (received < m_lastReceived) {
        m_baseReceived -= m_lastReceived;
        m_lastReceived = 0;
    }
    if (sent < m_lastSent) {
        m_baseSent -= m_lastSent;
        m_lastSent = 0;
    }
    // The clock was moved back, or forward by more than a day: what was written stands, the
    // rest goes to a new row that starts now.
    if (now < m_last || m_last.daysTo(now) > 1) {
        writeRow(m_last, m_lastReceived, m_lastSent, true);
        startRow(now, m_lastReceived, m_lastSent);
    }
    // Midnight passed since the last write: the bytes between are shared out by time.
    const QDateTime midnight(m_day.addDays(1), QTime(0, 0));
    if (now >= midnight) {
        const qint64 span = m_last.msecsTo(now);
        const double share = span > 0 ? double(m_last.msecsTo(midnight)) / double(span) : 1.0;
        const qint64 receivedThen
            = m_lastReceived + qint64(double(received - m_lastReceived) * share);
        const qint64 sentThen = m_lastSent + qint64(double(sent - m_lastSent) * share);
        writeRow(midnight, receivedThen, sentThen, true);
        startRow(midnight, receivedThen, sentThen);
    }
    writeRow(now, received, sent, false);
}

void UsageRecorder::end(const QDateTime& now, qint64 received, qint64 sent)
{
    if (!m_recording)
        return;
    m_timer.stop();
    record(now, received, sent);
    writeRow(m_last, m_lastReceived, m_lastSent, true);
    m_recording = false;
    m_id = 0;
}

void UsageRecorder::followState()
{
    const bool up = m_dialup->state() == ActiveModem::State::Connected
        || m_dialup->state() == ActiveModem::State::Disconnecting;
    const QString backend
        = QLatin1String(m_dialup->usesSimulation() ? UsageStore::Simulated : UsageStore::System);
    if (m_recording && (!up || backend != m_backend))
        end(m_clock(), m_seenReceived, m_seenSent);
    if (up && !m_recording)
        begin(m_clock(), m_dialup->backend()->displayName(), backend);
}

void UsageRecorder::writeNow()
{
    record(m_clock(), m_seenReceived, m_seenSent);
}

void UsageRecorder::startRow(const QDateTime& start, qint64 received, qint64 sent)
{
    m_day = start.date();
    m_baseReceived = received;
    m_baseSent = sent;
    m_last = start;
    m_lastReceived = received;
    m_lastSent = sent;
    UsageStore::Record row;
    row.day = m_day;
    row.started = start;
    row.ended = start;
    row.operatorName = m_operator;
    row.backend = m_backend;
    // 0 when the file cannot be written: the connection goes on unrecorded.
    m_id = m_store.add(row);
}

void UsageRecorder::writeRow(const QDateTime& ended, qint64 received, qint64 sent, bool closed)
{
    m_last = ended;
    m_lastReceived = received;
    m_lastSent = sent;
    if (m_id > 0)
        m_store.update(m_id, ended, received - m_baseReceived, sent - m_baseSent, closed);
    emit recorded();
}
