#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include <memory>
#include <utility>

class QTcpSocket;

// A bare HTTP/1.1 server on loopback for answers the fake OpenAI server does not give: any status
// with any headers (a redirect), a body generated while it is sent (a huge answer), or an answer to
// an absolute-URI request (a forwarding proxy). It runs on the thread that made it and answers every
// request the same way, then closes the connection.
class LocalHttpServer : public QObject {
    Q_OBJECT

public:
    struct Answer {
        int status = 200;
        QList<std::pair<QByteArray, QByteArray>> headers;
        QByteArray body;
        // When not 0, the body is this many bytes made while sending, never held whole; with `chunked`
        // it goes in chunked transfer coding, otherwise with its Content-Length.
        qint64 generatedBytes = 0;
        bool chunked = false;
    };

    explicit LocalHttpServer(Answer answer, QObject* parent = nullptr);
    ~LocalHttpServer() override;

    quint16 port() const { return m_server.serverPort(); }
    // "http://127.0.0.1:<port>/"
    QString base() const;

    // The request line of every request that arrived, such as "GET /v1/models HTTP/1.1".
    const QList<QByteArray>& requestLines() const { return m_requestLines; }
    // Body bytes handed to the connection so far, and whether the client closed it before the whole
    // answer had gone out.
    qint64 bodyBytesSent() const { return m_bodyBytesSent; }
    bool cutOff() const { return m_cutOff; }

private:
    struct Connection;
    void serve(QTcpSocket* socket);
    void feed(QTcpSocket* socket);

    Answer m_answer;
    QTcpServer m_server;
    QList<QByteArray> m_requestLines;
    qint64 m_bodyBytesSent = 0;
    bool m_cutOff = false;
    // Connections whose answer is still being sent.
    QHash<QTcpSocket*, std::shared_ptr<Connection>> m_connections;
};
