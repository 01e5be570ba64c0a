#include "SystemBusConnector.h"

#include <QThread>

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
    m_thread->start();
}
