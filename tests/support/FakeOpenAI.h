#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

// A stand-in for OpenAI on loopback that speaks the real protocols: HTTP for the model list, file
// transcription and responses, and the realtime WebSocket, all on one port. It runs on its own
// thread; tests script it before they connect and read what it received afterwards.
class FakeOpenAI {
public:
    struct Frame {
        QByteArray data;
        bool binary = false;
        friend bool operator==(const Frame&, const Frame&) = default;
    };

    // How one HTTP path is answered. An empty body means the endpoint's own answer.
    struct HttpAnswer {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        std::chrono::milliseconds delay{0};
        // Keeps the request open without ever answering.
        bool never = false;
    };

    struct Realtime {
        // Refuses the upgrade with this HTTP status (when not 0) and body.
        int refuseStatus = 0;
        QByteArray refuseBody;
        // Reads the upgrade request and never answers it.
        bool neverUpgrade = false;
        // Sent once the session configuration arrives; empty: no answer at all.
        QList<Frame> onConfigure = {Frame{sessionUpdated()}};
        // Closes (code 1000) right after the configuration arrived and `onConfigure` was sent.
        bool closeAfterConfigure = false;
        // After the configuration: stops reading, so that the client's writes back up.
        bool stallAfterConfigure = false;
        // After the configuration: reads and discards the bytes that come, answering nothing, not
        // even a close.
        bool ignoreAfterConfigure = false;
        // The frames answering the commit with this index (from 0). When unset, each commit yields
        // committed, one delta per word and completed for item "item_<index>", with the transcript
        // `transcripts[index]` (or the last one).
        std::function<QList<Frame>(int index)> onCommit;
        QStringList transcripts = {QStringLiteral("Hello from the fake.")};
    };

    struct Options {
        // Serves TLS with a fresh self-signed certificate for these names (DNS names or IP addresses).
        bool tls = false;
        QStringList certificateNames = {QStringLiteral("localhost"), QStringLiteral("127.0.0.1")};
        // When set, requests and upgrades with another key are refused with 401 "invalid_api_key".
        std::optional<QString> key;
        // 0 picks a free port.
        std::uint16_t port = 0;
        // The text of every file transcription.
        QString transcription = QStringLiteral("Hello from the fake.");
    };

    struct HttpRecord {
        QByteArray method;
        QByteArray target;
        QByteArray authorization;
        QByteArray contentType;
        QByteArray body;
        // Multipart text fields of a transcription in the order they came, the PCM of its WAV file,
        // and what was wrong with the form (empty when it was well-formed).
        QList<std::pair<QString, QString>> fields;
        QByteArray audio;
        QString formError;
        // The client closed the connection before the answer was written.
        bool abandoned = false;
        bool answered = false;
        // When the whole request had arrived, and when its answer had been written.
        std::chrono::steady_clock::time_point receivedAt{};
        std::chrono::steady_clock::time_point answeredAt{};
    };

    struct SocketRecord {
        QByteArray target;
        QByteArray authorization;
        bool upgraded = false;
        // The connection's life before its first message: when its TCP connection was accepted (before
        // any TLS handshake), when the upgrade request had been read, and when the 101 answer had been
        // written. The first message's arrival is `receivedAt[0]`.
        std::chrono::steady_clock::time_point acceptedAt{};
        std::chrono::steady_clock::time_point requestedAt{};
        std::chrono::steady_clock::time_point upgradedAt{};
        QList<Frame> received;
        // How many WebSocket frames each of `received` came in.
        QList<int> framesPerMessage;
        // When each of `received` arrived.
        QList<std::chrono::steady_clock::time_point> receivedAt;
        // Set when the client ended the connection: the close code it sent, or absent when it went
        // away without a close frame.
        bool ended = false;
        std::optional<int> closeCode;
    };

    static QByteArray sessionUpdated();
    static Frame event(const QByteArray& json) { return Frame{json}; }

    FakeOpenAI();
    explicit FakeOpenAI(Options options);
    ~FakeOpenAI();
    FakeOpenAI(const FakeOpenAI&) = delete;
    FakeOpenAI& operator=(const FakeOpenAI&) = delete;

    std::uint16_t port() const;
    // The API base to point the client at: "http://127.0.0.1:<port>/" (or https).
    QString base() const;
    // The self-signed certificate in PEM, for tests that trust it.
    QByteArray certificatePem() const;
    // TLS handshakes that resumed an earlier session rather than exchanging the certificate again.
    int resumedHandshakes() const;

    void setRealtime(Realtime script);
    // `path` is the request path, for example "/v1/models".
    void setAnswer(const QByteArray& path, HttpAnswer answer);

    // Act on every open WebSocket now.
    void send(const Frame& frame);
    void close(std::uint16_t code = 1000);
    // Ends the TCP connections without a close frame.
    void drop();

    QList<HttpRecord> requests() const;
    QList<SocketRecord> sockets() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl;
};
