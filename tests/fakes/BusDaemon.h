#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A private dbus-daemon with a system bus's type and a policy that lets everyone own and call
// everything, in a temporary folder of its own. It becomes the test process's system bus
// (DBUS_SYSTEM_BUS_ADDRESS, which QtDBus reads once per process: construct it before anything
// touches the system bus). It dies with the test process, also when that crashes.
class BusDaemon {
public:
    BusDaemon();
    ~BusDaemon();
    BusDaemon(const BusDaemon&) = delete;
    BusDaemon& operator=(const BusDaemon&) = delete;

    // Empty when the daemon runs, else what went wrong.
    QString error() const { return m_error; }
    QString address() const { return m_address; }
    // A file in the daemon's folder, for the logs and files of the services on it.
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    // A paused daemon takes new connections but answers nothing on them.
    void pause();
    void resume();

private:
    QTemporaryDir m_dir;
    QString m_error;
    QString m_address;
    QProcess m_process;
};
