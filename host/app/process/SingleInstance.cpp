#include "SingleInstance.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Long enough for a busy host to answer, short enough not to look hung.
const int AnswerTimeout = 5000;
const char Acknowledged = '\x06';
// How long a later start keeps trying while the running host is not listening yet (or no
// longer), and how often.
const int HandOverPatience = 3000;
const int HandOverRetryInterval = 50;
// Far more than any command line; a caller sending more is not a later start.
const int MaxWish = 64 * 1024;

QString runtimeDirectory(const QString& directory)
{
    if (!directory.isEmpty())
        return directory;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

// Closes the descriptor it holds when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1)
        : m_descriptor(descriptor)
    {
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }

    int get() const { return m_descriptor; }
    int release() { return std::exchange(m_descriptor, -1); }

private:
    int m_descriptor;
};

bool socketAddress(const QByteArray& path, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return true;
}

enum class Reading { Incomplete, Invalid, Whole };

// The command line as QDataStream writes a QStringList. Read by hand, because QDataStream
// reserves room for as many strings as the first four bytes claim.
Reading readArguments(const QByteArray& bytes, QStringList& arguments)
{
    QDataStream stream(bytes);
    quint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok)
        return Reading::Incomplete;
    // Each string takes four bytes for its length at least.
    if (count > quint32(MaxWish / 4))
        return Reading::Invalid;
    arguments.clear();
    for (quint32 i = 0; i < count; ++i) {
        QString argument;
        stream >> argument;
        if (stream.status() == QDataStream::ReadPastEnd)
            return Reading::Incomplete;
        if (stream.status() != QDataStream::Ok)
            return Reading::Invalid;
        arguments.append(argument);
    }
    return stream.atEnd() ? Reading::Whole : Reading::Invalid;
}

// Sends the wish and waits for the acknowledgement, each within AnswerTimeout; 0, or the errno
// value of what failed.
int sendWish(const QByteArray& path, const QByteArray& wish)
{
    sockaddr_un address;
    if (!socketAddress(path, address))
        return ENAMETOOLONG;
    const Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (socket.get() < 0)
        return errno;
    // On Linux these bound connect() as well as send() and recv().
    const timeval timeout { AnswerTimeout / 1000, 0 };
    ::setsockopt(socket.get(), SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    ::setsockopt(socket.get(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    const auto timedOut = [](int error) {
        return error == EAGAIN || error == EWOULDBLOCK || error == EINPROGRESS ? ETIMEDOUT : error;
    };
    if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return timedOut(errno);
    for (qsizetype sent = 0; sent < wish.size();) {
        const ssize_t written = ::send(
            socket.get(), wish.constData() + sent, size_t(wish.size() - sent), MSG_NOSIGNAL);
        if (written < 0 && errno != EINTR)
            return timedOut(errno);
        sent += std::max<ssize_t>(written, 0);
    }
    char answer = 0;
    ssize_t read = 0;
    do
        read = ::recv(socket.get(), &answer, 1, 0);
    while (read < 0 && errno == EINTR);
    if (read < 0)
        return timedOut(errno);
    return read == 1 && answer == Acknowledged ? 0 : ECONNRESET;
}

} // namespace

// A later start whose wish is still being read. Its notifier and timer hang from one object,
// which goes once the signal that ended the call has returned.
struct SingleInstance::Caller {
    Caller(int descriptor, QObject* owner)
        : socket(descriptor)
        , objects(new QObject(owner))
        , notifier(new QSocketNotifier(descriptor, QSocketNotifier::Read, objects))
        , deadline(new QTimer(objects))
    {
        deadline->setSingleShot(true);
    }
    Caller(const Caller&) = delete;
    Caller& operator=(const Caller&) = delete;
    ~Caller()
    {
        // Before the descriptor closes, so that nothing watches it any more.
        notifier->setEnabled(false);
        deadline->stop();
        objects->deleteLater();
    }

    Descriptor socket;
    QObject* objects;
    QSocketNotifier* notifier;
    QTimer* deadline;
    QByteArray received;
};

SingleInstance::SingleInstance(const QString& directory, QObject* parent)
    : QObject(parent)
    , m_directory(runtimeDirectory(directory))
    , m_socketName(m_directory + QStringLiteral("/dialharbor.socket"))
    , m_lockName(m_directory + QStringLiteral("/dialharbor.lock"))
    , m_lock(m_lockName)
{
    // Only a lock whose process is gone is stale, however old it is.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    m_callers.clear();
    if (m_listener < 0)
        return;
    m_listening.reset();
    ::close(m_listener);
    ::unlink(QFile::encodeName(m_socketName).constData());
}

SingleInstance::Role SingleInstance::claim(const QStringList& arguments)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (m_lock.tryLock(0)) {
            // This one runs all the same when it cannot listen; later starts will not find it.
            if (!listen())
                qWarning(
                    "dialharbor: %s: %s", qUtf8Printable(m_socketName), qUtf8Printable(m_error));
            m_error.clear();
            return Role::First;
        }
        if (m_lock.error() != QLockFile::LockFailedError) {
            m_error = tr("The lock file %1 cannot be written.")
                          .arg(QDir::toNativeSeparators(m_lockName));
            return Role::Failed;
        }
        const int error = handOver(arguments);
        if (error == 0)
            return Role::HandedOver;
        // No socket, one nobody listens on, or a call cut off without an answer: the holder of
        // the lock is about to listen, or is dying and its lock about to be stale. Either is a
        // matter of moments.
        const bool passing
            = error == ENOENT || error == ECONNREFUSED || error == ECONNRESET || error == EPIPE;
        if (!passing || waited.elapsed() >= HandOverPatience) {
            m_error = tr("DialHarbor is already running, but does not answer (%1).")
                          .arg(qt_error_string(error));
            return Role::Failed;
        }
        QThread::msleep(HandOverRetryInterval);
    }
}

bool SingleInstance::listen()
{
    const QByteArray path = QFile::encodeName(m_socketName);
    sockaddr_un address;
    if (!socketAddress(path, address)) {
        m_error = qt_error_string(ENAMETOOLONG);
        return false;
    }
    // The lock is ours, so a socket file there is one that a crashed host left.
    ::unlink(path.constData());
    Descriptor listener(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    // The file for its owner alone; acceptCallers() checks each caller's user as well, since
    // the file is open to others between bind() and chmod().
    if (listener.get() < 0
        || ::bind(listener.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || ::chmod(path.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(listener.get(), 8) != 0) {
        m_error = qt_error_string(errno);
        return false;
    }
    m_listener = listener.release();
    m_listening = std::make_unique<QSocketNotifier>(m_listener, QSocketNotifier::Read);
    connect(m_listening.get(), &QSocketNotifier::activated, this, &SingleInstance::acceptCallers);
    return true;
}

void SingleInstance::acceptCallers()
{
    for (;;) {
        Descriptor accepted(::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
        if (accepted.get() < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;
        }
        ucred peer {};
        socklen_t size = sizeof peer;
        if (::getsockopt(accepted.get(), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0
            || peer.uid != ::geteuid())
            continue;
        auto caller = std::make_unique<Caller>(accepted.release(), this);
        Caller* heard = caller.get();
        connect(
            heard->notifier, &QSocketNotifier::activated, this, [this, heard] { readWish(heard); });
        // A caller that never finishes its wish is not kept waiting for.
        connect(heard->deadline, &QTimer::timeout, this, [this, heard] { hangUp(heard); });
        heard->deadline->start(AnswerTimeout);
        m_callers.push_back(std::move(caller));
    }
}

void SingleInstance::readWish(Caller* caller)
{
    char buffer[4096];
    for (;;) {
        const ssize_t read = ::recv(caller->socket.get(), buffer, sizeof buffer, 0);
        if (read > 0) {
            caller->received.append(buffer, int(read));
            if (caller->received.size() > MaxWish) {
                hangUp(caller);
                return;
            }
            continue;
        }
        if (read < 0 && errno == EINTR)
            continue;
        if (read == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
            hangUp(caller);
            return;
        }
        break;
    }

    QStringList arguments;
    const Reading reading = readArguments(caller->received, arguments);
    if (reading == Reading::Incomplete)
        return;
    const bool understood = reading == Reading::Whole;
    if (understood)
        ::send(caller->socket.get(), &Acknowledged, 1, MSG_NOSIGNAL);
    hangUp(caller);
    if (understood)
        emit wished(arguments);
}

void SingleInstance::hangUp(Caller* caller)
{
    const auto found = std::find_if(m_callers.begin(), m_callers.end(),
        [caller](const std::unique_ptr<Caller>& held) { return held.get() == caller; });
    if (found != m_callers.end())
        m_callers.erase(found);
}

int SingleInstance::handOver(const QStringList& arguments)
{
    QByteArray wish;
    {
        QDataStream stream(&wish, QIODevice::WriteOnly);
        stream << arguments;
    }
    return sendWish(QFile::encodeName(m_socketName), wish);
}
