#include "SystemBusConnector.h"

#include <QThread>

#include <atomic>

namespace {

// Threads started and not yet ended, their last copy of the connection released.
std::atomic<int> connecting { 0 };

} // namespace

SystemBusConnector::SystemBusConnector(QObject* parent)
    : QObject(parent)
{
}

SystemBusConnector::~SystemBusConnector()
{
    // A thread still waiting for the daemon is left to end on its own: waiting for it here
    // would hang the host's exit as long as the daemon hangs.
    if (!m_thread || m_thread->isFinished())
        return;
    QThread* thread = m_thread.release();
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // It may have ended meanwhile; a deleteLater already posted goes with it.
    if (thread->isFinished())
        delete thread;
}

void SystemBusConnector::start()
{
    if (m_thread)
        return;
    auto bus = std::make_shared<QDBusConnection>(QString());
    m_thread.reset(QThread::create([bus] { *bus = QDBusConnection::systemBus(); }));
    m_thread->setObjectName(QStringLiteral("dialharbor system bus"));
    connect(m_thread.get(), &QThread::finished, this, [this, bus] { emit finished(*bus); });
    // In the thread itself, once its function, and with it its copy of the connection, is gone
    // and the result is on its way.
    ++connecting;
    connect(
        m_thread.get(), &QThread::finished, m_thread.get(), [] { --connecting; },
        Qt::DirectConnection);
    m_thread->start();
}

bool SystemBusConnector::isConnecting()
{
    return connecting > 0;
}
