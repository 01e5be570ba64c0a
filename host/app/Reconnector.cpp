/*
 * Connects at the program's start and makes a lost link again after growing waits, as far as the
 * settings allow. The dialup service's signals drive it: onLinkLost() schedules the first attempt,
 * the clock calls attempt(), and a Disconnected state while m_connecting is set means that the
 * attempt failed, which schedules the next. barrier() is asked before each wait and each attempt,
 * and a reason from it ends the series. stop() ends a series in every case: on success, on giving
 * up, and when the user takes over.
 */
#include "Reconnector.h"

#include "DialupService.h"

#include <QSettings>
#include <QTimer>

namespace {

const char* const ConnectAtStartKey = "connection/connectAtStart";
const char* const ReconnectKey = "connection/reconnect";

class TimerClock : public Reconnector::Clock {
public:
    TimerClock() { m_timer.setSingleShot(true); }

    void start(int milliseconds, std::function<void()> due) override
    {
        // Drops the callback of the former start; otherwise they would pile up and one timeout
        // would run them all.
        m_timer.disconnect();
        QObject::connect(&m_timer, &QTimer::timeout, std::move(due));
        m_timer.start(milliseconds);
    }
    void stop() override { m_timer.stop(); }

private:
    QTimer m_timer;
};

} // namespace

Reconnector::Reconnector(DialupService* dialup, QObject* parent)
    : QObject(parent)
    , m_dialup(dialup)
    , m_clock(std::make_unique<TimerClock>())
{
    connect(dialup, &DialupService::linkLost, this, &Reconnector::onLinkLost);
    connect(dialup, &DialupService::stateChanged, this, &Reconnector::onStateChanged);
    connect(dialup, &DialupService::disconnectRequested, this, &Reconnector::stop);
    // A refusal is remembered until the link is next Connected, and until then barrier() holds
    // back automatic connecting.
    connect(dialup, &DialupService::problem, this, [this](ModemBackend::Problem kind) {
        if (kind == ModemBackend::Problem::RegistrationDenied)
            m_refused = true;
    });
}

Reconnector::~Reconnector() = default;

Reconnector::Settings Reconnector::loadSettings()
{
    const QSettings file;
    Settings settings;
    settings.connectAtStart = file.value(QLatin1String(ConnectAtStartKey), false).toBool();
    settings.reconnect = file.value(QLatin1String(ReconnectKey), false).toBool();
    return settings;
}

bool Reconnector::saveSettings(const Settings& settings)
{
    QSettings file;
    file.setValue(QLatin1String(ConnectAtStartKey), settings.connectAtStart);
    file.setValue(QLatin1String(ReconnectKey), settings.reconnect);
    // Written out now, so that status() tells whether saving worked.
    file.sync();
    return file.status() == QSettings::NoError;
}

void Reconnector::setSettings(const Settings& settings)
{
    m_settings = settings;
    if (!m_settings.reconnect)
        stop();
}

void Reconnector::setClock(std::unique_ptr<Clock> clock)
{
    // A wait still running on the old clock is given up, not carried over to the new one.
    m_clock->stop();
    m_clock = std::move(clock);
}

QVector<int> Reconnector::delays()
{
    return { 5000, 15000, 60000 };
}

void Reconnector::start()
{
    // The exchange comes first, so that the first call counts even when the settings or the state
    // forbid connecting; later calls do nothing.
    if (std::exchange(m_started, true) || !m_settings.connectAtStart || !m_dialup
        || m_dialup->state() != DialupService::State::Disconnected)
        return;
    const QString reason = barrier();
    if (!reason.isEmpty()) {
        emit said(tr("Not connecting at the start: %1").arg(reason));
        return;
    }
    // Set before the call: a Connecting state that finds the mark missing is taken for the user's
    // own and stops the series.
    m_connecting = true;
    m_dialup->ConnectOrDisconnect();
}

void Reconnector::onLinkLost()
{
    if (!m_settings.reconnect)
        return;
    // Begins again at the first wait. It also clears m_connecting, so that a Disconnected state
    // following the same loss does not schedule a second time.
    stop();
    const QString reason = barrier();
    if (!reason.isEmpty()) {
        emit said(tr("The connection was lost and is not made again: %1").arg(reason));
        return;
    }
    scheduleNext();
}

void Reconnector::onStateChanged(ModemBackend::State state)
{
    switch (state) {
    case ModemBackend::State::Connected:
        m_refused = false;
        // The count is above 0 only after a scheduled attempt, so a connection made by hand is not
        // announced.
        if (m_attempt > 0)
            emit said(tr("The connection is back."));
        stop();
        break;
    case ModemBackend::State::Connecting:
        // Connecting by hand while an attempt is due: the user has taken over.
        if (!m_connecting)
            stop();
        break;
    case ModemBackend::State::Disconnected:
        // Without the mark this is a plain disconnect or a loss, which onLinkLost() handles. A
        // failed connect at the start has the mark, and goes on here with the first wait.
        if (!std::exchange(m_connecting, false) || !m_settings.reconnect)
            break;
        if (const QString reason = barrier(); !reason.isEmpty()) {
            emit said(tr("The connection is not made again: %1").arg(reason));
            stop();
            break;
        }
        scheduleNext();
        break;
    case ModemBackend::State::Disconnecting:
        break;
    }
}

void Reconnector::scheduleNext()
{
    const QVector<int> waits = delays();
    // Counts 0, 1 and 2 take the waits of 5, 15 and 60 seconds; the fourth call finds 3 and gives
    // up.
    if (m_attempt >= waits.size()) {
        emit said(tr("The connection could not be made again after %n attempts; it stays down.",
            nullptr, int(waits.size())));
        stop();
        return;
    }
    const int wait = waits.at(m_attempt++);
    emit said(tr("The connection is down; connecting again in %n seconds.", nullptr, wait / 1000));
    m_clock->start(wait, [this] { attempt(); });
}

void Reconnector::attempt()
{
    // The link may have changed during the wait; unless it is still down, the series is over.
    if (!m_dialup || m_dialup->state() != DialupService::State::Disconnected) {
        stop();
        return;
    }
    const QString reason = barrier();
    if (!reason.isEmpty()) {
        emit said(tr("The connection is not made again: %1").arg(reason));
        stop();
        return;
    }
    m_connecting = true;
    m_dialup->ConnectOrDisconnect();
}

void Reconnector::stop()
{
    // m_refused is left alone: a refusal outlasts the series it ended.
    m_clock->stop();
    m_attempt = 0;
    m_connecting = false;
}

// Gives the first reason that applies, ready for the user, or an empty string when nothing stands
// in the way. The check set from outside comes last and may be absent.
QString Reconnector::barrier() const
{
    if (m_dialup && m_dialup->backend()->pendingUnlock() != ModemBackend::Unlock::None)
        return tr("the SIM card is locked; enter its PIN to connect.");
    if (m_refused)
        return tr("the network refused the modem, as where roaming is not allowed.");
    return m_barrier ? m_barrier() : QString();
}
