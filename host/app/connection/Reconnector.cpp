/*
 * Makes connections without the user, driven by signals of the modem and by a clock. onLinkLost()
 * schedules the first attempt, attempt() dials when the wait is over, and onStateChanged() reads
 * the outcome: Connected ends the series, Disconnected schedules the next wait. m_connecting tells
 * this object's own dialling from the user's, and m_attempt counts the waits used. barrier() is
 * asked before each dialling, and stop() brings clock, count and flag back to rest.
 */
#include "Reconnector.h"

#include <ActiveModem.h>
#include <Settings.h>

#include <QSettings>
#include <QTimer>

namespace {

class TimerClock : public Reconnector::Clock {
public:
    TimerClock() { m_timer.setSingleShot(true); }

    void start(int milliseconds, std::function<void()> due) override
    {
        // Drops the callback of the previous start(); otherwise both would run at the next
        // timeout.
        m_timer.disconnect();
        QObject::connect(&m_timer, &QTimer::timeout, std::move(due));
        m_timer.start(milliseconds);
    }
    void stop() override { m_timer.stop(); }

private:
    QTimer m_timer;
};

} // namespace

Reconnector::Reconnector(ActiveModem* dialup, QObject* parent)
    : QObject(parent)
    , m_dialup(dialup)
    , m_clock(std::make_unique<TimerClock>())
{
    connect(dialup, &ActiveModem::linkLost, this, &Reconnector::onLinkLost);
    connect(dialup, &ActiveModem::stateChanged, this, &Reconnector::onStateChanged);
    // stop() also clears m_connecting, so the Disconnected that follows the user's request is not
    // taken for a failed attempt.
    connect(dialup, &ActiveModem::disconnectRequested, this, &Reconnector::stop);
    connect(dialup, &ActiveModem::problem, this, [this](ModemBackend::Problem kind) {
        if (kind == ModemBackend::Problem::RegistrationDenied)
            m_refused = true;
    });
}

Reconnector::~Reconnector() = default;

Reconnector::Settings Reconnector::loadSettings()
{
    using ::Settings::Key;
    using ::Settings::key;
    // Within this class, Settings names the nested struct, hence the leading colons for the
    // settings file's functions. A missing key reads as false, so nothing connects by itself until
    // the user turns it on.
    const QSettings file = ::Settings::hostFile();
    Settings settings;
    settings.connectAtStart = file.value(key(Key::ConnectAtStart), false).toBool();
    settings.reconnect = file.value(key(Key::Reconnect), false).toBool();
    return settings;
}

bool Reconnector::saveSettings(const Settings& settings)
{
    using ::Settings::Key;
    using ::Settings::key;
    QSettings file = ::Settings::hostFile();
    file.setValue(key(Key::ConnectAtStart), settings.connectAtStart);
    file.setValue(key(Key::Reconnect), settings.reconnect);
    return ::Settings::commit(file);
}

void Reconnector::setSettings(const Settings& settings)
{
    m_settings = settings;
    // Ends a wait at once. An attempt already dialling goes on, but its failure leads to no
    // further one.
    if (!m_settings.reconnect)
        stop();
}

void Reconnector::setClock(std::unique_ptr<Clock> clock)
{
    // A wait due on the old clock is called off and not carried over to the new one.
    m_clock->stop();
    m_clock = std::move(clock);
}

QVector<int> Reconnector::delays()
{
    return { 5000, 15000, 60000 };
}

void Reconnector::start()
{
    // The mark is set whatever the other conditions say, so a second call does nothing even if the
    // first one did not connect.
    if (std::exchange(m_started, true) || !m_settings.connectAtStart || !m_dialup
        || m_dialup->state() != ActiveModem::State::Disconnected)
        return;
    const QString reason = barrier();
    if (!reason.isEmpty()) {
        emit said(tr("Not connecting at the start: %1").arg(reason));
        return;
    }
    // Set before dialling, because the state may change within the call, and Connecting without
    // this flag counts as the user's own. m_attempt stays 0, so success here is not announced as a
    // connection that came back.
    m_connecting = true;
    m_dialup->backend()->connectLink();
}

void Reconnector::onLinkLost()
{
    if (!m_settings.reconnect)
        return;
    // Begins a new series, so that the first wait is again 5 seconds.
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
        // Only a link that came up clears the refusal. Until then barrier() holds back automatic
        // attempts, while the user can still connect by hand.
        m_refused = false;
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
        // The flag is cleared first, whether or not reconnecting is on. If it was not set, this is
        // no failed attempt of ours: a dropped link is left to onLinkLost().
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
    if (m_attempt >= waits.size()) {
        emit said(tr("The connection could not be made again after %n attempts; it stays down.",
            nullptr, int(waits.size())));
        stop();
        return;
    }
    // The count goes up as the wait is taken: 0 gives 5000 ms and becomes 1, then 15000 and 60000
    // follow. After the third failure it is 3, the number of waits, and the check above gives up.
    const int wait = waits.at(m_attempt++);
    emit said(tr("The connection is down; connecting again in %n seconds.", nullptr, wait / 1000));
    m_clock->start(wait, [this] { attempt(); });
}

void Reconnector::attempt()
{
    // The state may have changed during the wait; if the link is no longer down, the series is
    // over.
    if (!m_dialup || m_dialup->state() != ActiveModem::State::Disconnected) {
        stop();
        return;
    }
    // Asked again, since the SIM card or the allowance may have changed while waiting.
    const QString reason = barrier();
    if (!reason.isEmpty()) {
        emit said(tr("The connection is not made again: %1").arg(reason));
        stop();
        return;
    }
    m_connecting = true;
    m_dialup->backend()->connectLink();
}

void Reconnector::stop()
{
    m_clock->stop();
    m_attempt = 0;
    m_connecting = false;
}

// Gives the first reason that applies, or an empty text. The reasons start in lower case because
// callers put them after a colon.
QString Reconnector::barrier() const
{
    if (m_dialup && m_dialup->backend()->pendingUnlock() != ModemBackend::Unlock::None)
        return tr("the SIM card is locked; enter its PIN to connect.");
    if (m_refused)
        return tr("the network refused the modem, as where roaming is not allowed.");
    // Calling an empty std::function would throw, so a barrier that was not set counts as none.
    return m_barrier ? m_barrier() : QString();
}
