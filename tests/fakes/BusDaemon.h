#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// A dbus-daemon of one test's own, with the most permissive policy, listening in a folder of its
// own; it and the python-dbusmock processes started on it end with the test, even when the test
// crashes or is killed for taking too long (left over, they would hold ctest's output pipe open).
class BusDaemon {
public:
    enum class Type { System, Session };

    explicit BusDaemon(Type type);
    ~BusDaemon();
    BusDaemon(const BusDaemon&) = delete;
    BusDaemon& operator=(const BusDaemon&) = delete;

    // Empty when the daemon runs, else what went wrong.
    QString error() const { return m_error; }
    QString address() const { return m_address; }
    // A stopped daemon takes new connections but answers nothing on them.
    void pause();
    void resume();

    // Starts mock as `python3 -m dbusmock arguments`, talking to this bus, or to the bus of type
    // at address.
    void startMock(QProcess& mock, const QStringList& arguments) const;
    static void startMock(
        QProcess& mock, Type type, const QString& address, const QStringList& arguments);

private:
    Type m_type;
    QString m_error;
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
};
