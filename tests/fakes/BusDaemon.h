#pragma once

#include <QProcess>
#include <QString>

// A private dbus-daemon with a system bus's type and a policy that lets everyone own and call
// everything, listening in folder. It dies with the test process, also when that crashes.
class BusDaemon {
public:
    explicit BusDaemon(const QString& folder);
    ~BusDaemon();
    BusDaemon(const BusDaemon&) = delete;
    BusDaemon& operator=(const BusDaemon&) = delete;

    // Empty when the daemon runs, else what went wrong.
    QString error() const { return m_error; }
    QString address() const { return m_address; }
    // A paused daemon takes new connections but answers nothing on them.
    void pause();
    void resume();

private:
    QString m_error;
    QString m_address;
    QProcess m_process;
};
