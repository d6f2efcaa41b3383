#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <chrono>
#include <cstdint>
#include <memory>
#include <utility>

// A stand-in for the maker's website on loopback, speaking plain HTTP/1.1: the update manifest, the
// update archive and its signature, the installation report and the review endpoint. It runs on its
// own thread; tests script answers by path and read what arrived afterwards.
class FakeWebsite {
public:
    // How one path is answered.
    struct Answer {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        std::chrono::milliseconds delay{0};
        // Reads the request, then closes the connection without any answer.
        bool drop = false;
        // Sends the body without a Content-Length, ending it by closing the connection.
        bool unsizedBody = false;
        // When not negative: sends the head and this many bytes of the body, waits `pause`, then sends
        // the rest and closes the connection.
        qsizetype pauseAfter = -1;
        std::chrono::milliseconds pause{0};
    };

    struct Record {
        QByteArray method;
        // The request target: path and query.
        QByteArray target;
        // Every header as it came, in order.
        QList<std::pair<QByteArray, QByteArray>> headers;
        QByteArray body;
        // Index of the TCP connection (from 0) it came on.
        int connection = 0;

        QByteArray header(const QByteArray& name) const;
    };

    static constexpr const char* manifestPath = "/updates/voice-linux.json";
    static constexpr const char* installsPath = "/api/v1/installs";
    static constexpr const char* reviewsPath = "/api/v1/reviews";

    // Unscripted, the installation report and reviews answer 201 "{}" and every other path 404.
    explicit FakeWebsite(std::uint16_t port = 0);
    ~FakeWebsite();
    FakeWebsite(const FakeWebsite&) = delete;
    FakeWebsite& operator=(const FakeWebsite&) = delete;

    std::uint16_t port() const;
    // "http://127.0.0.1:<port>", an origin for QUIBLO_WEBSITE_BASE.
    QString base() const;

    // `path` without the query, for example "/api/v1/installs".
    void setAnswer(const QByteArray& path, Answer answer);

    QList<Record> requests() const;
    // Requests that arrived for `path` (without the query).
    QList<Record> requests(const QByteArray& path) const;
    // TCP connections accepted so far, whether or not a request came on them.
    int connections() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl;
};
