#pragma once

#include <ModemBackend.h>

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class ActiveModem;

// Connects by itself when the user asked for it: once when the program starts, and again when
// the link drops, after 5 s, 15 s and 60 s, then it stops and says so. Never while the SIM is
// locked, the allowance is used up or the network refused the modem; the user's Disconnect or
// Cancel ends the attempts.
class Reconnector : public QObject {
    Q_OBJECT

public:
    struct Settings {
        bool connectAtStart = false;
        bool reconnect = false;
    };

    // The clock the back-off waits on: start() asks for due after milliseconds, stop() calls
    // it off. A QTimer unless a test gives its own.
    class Clock {
    public:
        virtual ~Clock() = default;
        virtual void start(int milliseconds, std::function<void()> due) = 0;
        virtual void stop() = 0;
    };
    // Why no connection may be made by itself now, for the user; empty when one may.
    using Barrier = std::function<QString()>;

    explicit Reconnector(ActiveModem* dialup, QObject* parent = nullptr);
    ~Reconnector() override;

    // The user's settings file.
    static Settings loadSettings();
    static bool saveSettings(const Settings& settings);

    Settings settings() const { return m_settings; }
    void setSettings(const Settings& settings);
    void setClock(std::unique_ptr<Clock> clock);
    // Adds to what the SIM and the network already bar, such as the allowance.
    void setBarrier(Barrier barrier) { m_barrier = std::move(barrier); }

    // The program has its modem: connects when the settings ask for it, once.
    void start();
    // Whether attempts are under way or due.
    bool isRetrying() const { return m_attempt > 0; }
    // The waits between the attempts, in milliseconds.
    static QVector<int> delays();

signals:
    // What it does or why it stops, for the user, in the current language.
    void said(const QString& text);

private:
    void onLinkLost();
    void onStateChanged(ModemBackend::State state);
    void scheduleNext();
    void attempt();
    void stop();
    QString barrier() const;

    QPointer<ActiveModem> m_dialup;
    Settings m_settings;
    std::unique_ptr<Clock> m_clock;
    Barrier m_barrier;
    bool m_started = false;
    // The attempt under way or due, counted from 1; 0 when none.
    int m_attempt = 0;
    bool m_connecting = false;
    // The network refused the modem since the link was last up.
    bool m_refused = false;
};
