#pragma once

#include <QDBusConnection>
#include <QObject>

#include <memory>

class QThread;

// Connects to the system bus away from the caller's thread. Qt's connection blocks until the
// bus daemon has authenticated and welcomed it, which a stalled daemon never does: the window
// must come up and work meanwhile.
class SystemBusConnector : public QObject {
    Q_OBJECT

public:
    explicit SystemBusConnector(QObject* parent = nullptr);
    ~SystemBusConnector() override;

    void start();

    // Whether a connection is still being made anywhere in the process, whose end must then not
    // wait for Qt's bus manager: that waits for the daemon as long as it hangs, and then takes
    // the connection apart under the thread that asked for it.
    static bool isConnecting();

signals:
    // Once, with the system bus, or with a connection that is not connected when there is none.
    void finished(const QDBusConnection& bus);

private:
    std::unique_ptr<QThread> m_thread;
};
