#pragma once

#include <QByteArray>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

// An HTTP/1.1 server on the loopback at a free port, in this process, that gives every request
// the one answer set last.
class LoopbackHttpServer : public QObject {
    Q_OBJECT

public:
    enum class Framing {
        Announced, // with Content-Length
        Unannounced, // the length told by closing the connection
        Silent, // reads the request and never answers
    };

    LoopbackHttpServer();

    bool isListening() const { return m_server.isListening(); }
    QUrl url(const QString& path = QStringLiteral("/releases.xml")) const;
    void answer(int status, const QByteArray& body, Framing framing = Framing::Announced);
    // A 302 to location, for every request.
    void redirect(const QByteArray& location);
    int requests() const { return m_requests; }

private:
    void serve();

    QTcpServer m_server;
    int m_status = 200;
    QByteArray m_body;
    Framing m_framing = Framing::Announced;
    QByteArray m_location;
    int m_requests = 0;
};
