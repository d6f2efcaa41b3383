#pragma once

#include "Clock.h"
#include "OpenAIProblem.h"
#include "RealtimeEvent.h"

#include <QByteArrayView>
#include <QNetworkProxy>
#include <QObject>
#include <QUrl>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

class NetworkThread;

// One WebSocket connection to OpenAI's realtime transcription, for one dictation. I/O runs on the
// network thread; every callback runs on the main thread and never after `close()` or destruction.
class RealtimeTranscriber : public QObject {
    Q_OBJECT

public:
    using Done = std::function<void(std::optional<OpenAIProblem>)>;

    static constexpr std::chrono::seconds checkTimeout{10};
    static constexpr const char* model = "gpt-live-transcribe";

    // What one connection may cost at most. A peer that misbehaves ends the connection with a
    // `network` problem; the final pass has the whole recording, so nothing is lost by it.
    struct Limits {
        // The largest message accepted from the service; its largest real event is one transcript.
        std::size_t maxIncoming = 1024 * 1024;
        // A write that makes no progress for this long means the service stopped reading.
        std::chrono::milliseconds writeTimeout{10000};
        // After `close`, the socket goes within this bound, whether or not the queued messages and
        // the closing handshake got through.
        std::chrono::milliseconds closeTimeout{5000};
        // Bytes of messages queued and not yet written.
        std::size_t maxBacklog = 32 * 1024 * 1024;
        // OpenAI refuses messages over 15 MB: an append of more PCM than this is sent as several
        // appends of `appendPiece` bytes; smaller appends stay one message.
        qsizetype maxAppend = 10 * 1024 * 1024;
        qsizetype appendPiece = 2 * 1024 * 1024;
    };

    RealtimeTranscriber(NetworkThread& network, QUrl apiBase, Clock& clock, QObject* parent = nullptr);
    RealtimeTranscriber(NetworkThread& network, QUrl apiBase, Clock& clock, Limits limits,
                        QObject* parent = nullptr);
    // Closes the connection with code 1000.
    ~RealtimeTranscriber() override;

    // Every parsed server event, in arrival order.
    std::function<void(const RealtimeEvent&)> onEvent;
    // Once, when the connection ended by itself: no problem for a close by the server.
    std::function<void(const std::optional<OpenAIProblem>&)> onEnd;

    // Opens the connection and sends the session configuration. `done` runs once: without a problem
    // when the socket is open and configured; with `network` "timeout" when it did not open within 12
    // seconds, `fromStatus` of a refused upgrade, `network` with the transport's description, or
    // `badKey` at once for a key that cannot be put in a header. A failed connect is followed by
    // `onEnd` with the same problem. The system's proxy for the address is used (HTTP CONNECT).
    void connect(const QString& key, Done done);
    // Queue a message and return; messages reach the socket in call order. Nothing happens before
    // `connect` or after `close`; send failures show up as the end of the connection.
    void append(QByteArrayView pcm);
    void commit();
    // Ends the connection with close code 1000 after the queued messages, or abandons it while it
    // is still opening. No callback runs afterwards.
    void close();

    // The realtime half of the key test: the key must open a connection and the service must confirm
    // the configuration within 10 seconds. No problem means the key works. `done` runs on the main
    // thread unless `context` is destroyed first.
    static void check(NetworkThread& network, const QUrl& apiBase, Clock& clock, const QString& key,
                      QObject* context, Done done);

    struct Connection;
    struct Mailbox;

private:
    void send(QByteArray message);
    void opened();
    void ended(std::optional<OpenAIProblem> problem);
    void received(RealtimeEvent event);

    NetworkThread& network;
    QUrl apiBase;
    Clock& clock;
    std::shared_ptr<Connection> connection;
    std::shared_ptr<Mailbox> mailbox;
    std::unique_ptr<Clock::Wait> openWait;
    Done pendingConnect;
    QString key;
    bool hasEnded = false;
    bool closed = false;
    Limits m_limits;
};
