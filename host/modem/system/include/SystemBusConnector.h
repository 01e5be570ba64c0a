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

signals:
    // Once, with the system bus, or with a connection that is not connected when there is none.
    void finished(const QDBusConnection& bus);

private:
    std::unique_ptr<QThread> m_thread;
};
