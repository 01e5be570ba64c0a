/*
 * Decides through a lock file which process is the running host, and uses a local socket to pass a
 * later start's arguments to it. claim() either takes the lock and listens, or connects to the
 * holder through handOver(). The holder reads the arguments in readWish(), answers with one byte
 * and emits wished(). The lock alone settles the role; the socket just carries the message.
 */
#include "SingleInstance.h"

#include <QDataStream>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {

// Long enough for a busy host to answer, short enough not to look hung.
const int AnswerTimeout = 5000;
const char Acknowledged = '\x06';

QString runtimeDirectory(const QString& directory)
{
    if (!directory.isEmpty())
        return directory;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

} // namespace

SingleInstance::SingleInstance(const QString& directory, QObject* parent)
    : QObject(parent)
    , m_socketName(runtimeDirectory(directory) + QStringLiteral("/dialharbor.socket"))
    , m_lockName(runtimeDirectory(directory) + QStringLiteral("/dialharbor.lock"))
    , m_lock(m_lockName)
{
    // Only a lock whose process is gone is stale, however old it is.
    m_lock.setStaleLockTime(0);
}

// Members are destroyed in reverse order of declaration, so the server closes its socket before
// the lock is released to a next start.
SingleInstance::~SingleInstance() = default;

SingleInstance::Role SingleInstance::claim(const QStringList& arguments)
{
    // With a timeout of 0 the attempt does not wait: a lock held by a living process sends this
    // start straight on to the hand-over.
    if (m_lock.tryLock(0)) {
        // A socket file left by a crash would keep listen() from working.
        QLocalServer::removeServer(m_socketName);
        m_server = std::make_unique<QLocalServer>();
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        if (!m_server->listen(m_socketName)) {
            // This one runs all the same; later starts will not find it.
            qWarning("dialharbor: %s: %s", qUtf8Printable(m_socketName),
                qUtf8Printable(m_server->errorString()));
            return Role::First;
        }
        connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* socket = m_server->nextPendingConnection()) {
                connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
                connect(
                    socket, &QLocalSocket::readyRead, this, [this, socket] { readWish(socket); });
            }
        });
        return Role::First;
    }
    // LockFailedError means that another process holds the lock. Other errors, such as a missing
    // permission, say nothing about a running host, so no hand-over is tried.
    if (m_lock.error() != QLockFile::LockFailedError) {
        m_error
            = tr("The lock file %1 cannot be written.").arg(QDir::toNativeSeparators(m_lockName));
        return Role::Failed;
    }
    return handOver(arguments) ? Role::HandedOver : Role::Failed;
}

void SingleInstance::readWish(QLocalSocket* socket)
{
    QDataStream stream(socket);
    // The list may arrive in pieces. If it is incomplete, commitTransaction() puts the bytes back
    // and the next readyRead starts again from the beginning.
    stream.startTransaction();
    QStringList arguments;
    stream >> arguments;
    if (!stream.commitTransaction())
        return;
    // The answer leaves before wished() is emitted, so the waiting process is not held up by
    // whatever the connected slots do.
    socket->write(&Acknowledged, 1);
    socket->flush();
    socket->disconnectFromServer();
    emit wished(arguments);
}

bool SingleInstance::handOver(const QStringList& arguments)
{
    QLocalSocket socket;
    socket.connectToServer(m_socketName);
    if (socket.waitForConnected(AnswerTimeout)) {
        QDataStream stream(&socket);
        stream << arguments;
        // waitForBytesWritten() also returns false when nothing is left to write, so an empty
        // buffer counts as success too.
        if (socket.waitForBytesWritten(AnswerTimeout) || socket.bytesToWrite() == 0) {
            while (socket.bytesAvailable() < 1 && socket.waitForReadyRead(AnswerTimeout)) { }
            char answer = 0;
            if (socket.getChar(&answer) && answer == Acknowledged)
                return true;
        }
    }
    m_error
        = tr("DialHarbor is already running, but does not answer (%1).").arg(socket.errorString());
    return false;
}
