/*
 * Listens on the loopback and answers each complete request with the stored status, body and
 * framing, which answer and redirect replace. The reply is built when the request arrives, so a
 * change made between requests applies to the next one.
 */
#include "LoopbackHttpServer.h"

#include <QHostAddress>
#include <QTcpSocket>

LoopbackHttpServer::LoopbackHttpServer()
{
    // Port 0 lets the system pick a free one, which url reads back.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackHttpServer::serve);
}

QUrl LoopbackHttpServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
}

void LoopbackHttpServer::answer(int status, const QByteArray& body, Framing framing)
{
    m_status = status;
    m_body = body;
    m_framing = framing;
    m_location.clear();
}

void LoopbackHttpServer::redirect(const QByteArray& location)
{
    // Comes first, because answer clears the location.
    answer(302, QByteArray());
    m_location = location;
}

void LoopbackHttpServer::serve()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Peeking leaves a partial request buffered until the blank line that ends its headers has
        // come.
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            // The request is read whole before the answer; its body, if any, is not looked at.
            if (!socket->peek(socket->bytesAvailable()).contains("\r\n\r\n"))
                return;
            socket->readAll();
            ++m_requests;
            if (m_framing == Framing::Silent)
                return;
            QByteArray head = "HTTP/1.1 " + QByteArray::number(m_status) + " Status\r\n"
                + "Content-Type: application/xml\r\n";
            if (!m_location.isEmpty())
                head += "Location: " + m_location + "\r\n";
            if (m_framing == Framing::Announced)
                head += "Content-Length: " + QByteArray::number(m_body.size()) + "\r\n";
            head += "Connection: close\r\n\r\n";
            socket->write(head + m_body);
            // Closes only after the pending bytes are written; without a length this marks the
            // body's end.
            socket->disconnectFromHost();
        });
    }
}
