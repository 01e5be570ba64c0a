#pragma once

#include <QLockFile>
#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

class QSocketNotifier;

// One running host per user session. The first start holds a lock file and listens on a local
// socket beside it, both in the user's runtime directory; a later start hands its command line
// to that one and ends. A lock left by a crashed host is stale and taken over; for the moments in
// which the holder does not listen yet, or has just died, a later start keeps trying. The socket
// is a plain Unix domain socket, so that a start does not load a network module for it.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Role { First, HandedOver, Failed };

    // directory: where the lock and the socket live; empty for the user's runtime directory.
    explicit SingleInstance(const QString& directory = QString(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // First: this process is the running host and hears later starts through wished().
    // HandedOver: the running host has the arguments. Failed: errorString() says why.
    Role claim(const QStringList& arguments);
    QString errorString() const { return m_error; }

signals:
    // The command line of a later start, its program name first.
    void wished(const QStringList& arguments);

private:
    struct Caller;

    bool listen();
    void acceptCallers();
    void readWish(Caller* caller);
    void hangUp(Caller* caller);
    // 0 when the running host has the arguments, else the errno value of what failed.
    int handOver(const QStringList& arguments);

    // Looked up once: without a runtime directory every look-up warns.
    QString m_directory;
    QString m_socketName;
    QString m_lockName;
    QLockFile m_lock;
    int m_listener = -1;
    std::unique_ptr<QSocketNotifier> m_listening;
    std::vector<std::unique_ptr<Caller>> m_callers;
    QString m_error;
};
