#include "LocalHttpServer.h"

#include <QTcpSocket>

#include <memory>

namespace {

// Pieces of a generated body, and how much may wait in the socket's buffer: the server never holds
// more than this of a body, however large.
constexpr qint64 pieceBytes = 64 * 1024;
constexpr qint64 bufferedBytes = 4 * pieceBytes;

// The length of the request's head and body once both have arrived, else 0.
qsizetype completeRequest(const QByteArray& received) {
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0) return 0;
    qint64 bodyLength = 0;
    for (const QByteArray& line : received.first(headEnd).split('\n')) {
        const QByteArray header = line.trimmed();
        if (header.toLower().startsWith("content-length:"))
            bodyLength = header.mid(15).trimmed().toLongLong();
    }
    const qsizetype total = headEnd + 4 + bodyLength;
    return received.size() >= total ? total : 0;
}

} // namespace

struct LocalHttpServer::Connection {
    QByteArray received;
    bool answered = false;
    // Generated body bytes still to send.
    qint64 remaining = 0;
};

LocalHttpServer::~LocalHttpServer() = default;

LocalHttpServer::LocalHttpServer(Answer answer, QObject* parent)
    : QObject(parent), m_answer(std::move(answer)) {
    m_server.listen(QHostAddress::LocalHost);
    QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            auto connection = std::make_shared<Connection>();
            QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket, connection] {
                connection->received += socket->readAll();
                if (connection->answered || !completeRequest(connection->received)) return;
                connection->answered = true;
                m_requestLines << connection->received.first(connection->received.indexOf("\r\n"));
                serve(socket);
                connection->remaining = m_answer.generatedBytes;
                feed(socket);
            });
            QObject::connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { feed(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, this, [this, socket, connection] {
                if (connection->answered && connection->remaining > 0) m_cutOff = true;
                m_connections.remove(socket);
                socket->deleteLater();
            });
            m_connections.insert(socket, connection);
        }
    });
}

QString LocalHttpServer::base() const {
    return QStringLiteral("http://127.0.0.1:%1/").arg(port());
}

void LocalHttpServer::serve(QTcpSocket* socket) {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(m_answer.status) + " Answer\r\n";
    for (const auto& [name, value] : m_answer.headers)
        head += name + ": " + value + "\r\n";
    if (m_answer.generatedBytes == 0)
        head += "Content-Length: " + QByteArray::number(m_answer.body.size()) + "\r\n";
    else if (m_answer.chunked)
        head += "Transfer-Encoding: chunked\r\n";
    else
        head += "Content-Length: " + QByteArray::number(m_answer.generatedBytes) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);
    if (m_answer.generatedBytes == 0) {
        socket->write(m_answer.body);
        m_bodyBytesSent += m_answer.body.size();
    }
}

void LocalHttpServer::feed(QTcpSocket* socket) {
    const auto found = m_connections.constFind(socket);
    if (found == m_connections.constEnd()) return;
    Connection& connection = **found;
    if (!connection.answered) return;
    while (connection.remaining > 0 && socket->bytesToWrite() < bufferedBytes) {
        const qint64 size = std::min(pieceBytes, connection.remaining);
        const QByteArray piece(size, 'x');
        if (m_answer.chunked)
            socket->write(QByteArray::number(size, 16) + "\r\n" + piece + "\r\n");
        else
            socket->write(piece);
        connection.remaining -= size;
        m_bodyBytesSent += size;
    }
    if (connection.remaining > 0) return;
    if (m_answer.chunked && m_answer.generatedBytes > 0) socket->write("0\r\n\r\n");
    m_connections.remove(socket);
    socket->disconnectFromHost();
}
