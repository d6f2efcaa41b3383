#pragma once

#include "Clock.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QNetworkAccessManager;
class QNetworkReply;

// One request to the maker's website. Nothing of the user's travels with it: no cookies are sent or
// kept and no cache is read. A redirect is not followed (it is handed over as the answer it is).
// Destroying the request, or its context, aborts it and its callback never runs.
class WebsiteRequest : public QObject {
    Q_OBJECT

public:
    struct Answer {
        int status = 0;
        QByteArray body;
    };

    struct Options {
        QByteArray method = "GET";
        QList<std::pair<QByteArray, QByteArray>> headers;
        QByteArray body;
        // The request fails when this long passes without a byte going either way.
        std::chrono::milliseconds idleTimeout{20000};
        // A longer answer, announced or arriving, ends the request as a failure.
        qint64 maxAnswerBytes = 1024 * 1024;
        // Bytes of the answer so far and its announced length (-1 while unknown).
        std::function<void(qint64 received, qint64 total)> progress;
    };

    // `done` gets the HTTP answer, or nothing when none came (no connection, time-out, too long,
    // not HTTP). It runs once, on the main thread, never from inside `send`.
    static WebsiteRequest* send(QNetworkAccessManager& http, Clock& clock, const QUrl& url, Options options,
                                QObject* context, std::function<void(std::optional<Answer>)> done);

    // Stops the request; its callback never runs.
    void cancel();

    ~WebsiteRequest() override;

private:
    WebsiteRequest(QObject* context, QNetworkReply* reply, Clock& clock, Options options,
                   std::function<void(std::optional<Answer>)> done);
    // `received` bytes of `total` (-1: not announced) have come so far.
    void arrived(qint64 received, qint64 total);
    void restartTimeout();
    void finished();
    void deliver(std::optional<Answer> answer);

    QPointer<QNetworkReply> m_reply;
    Clock& m_clock;
    Options m_options;
    std::function<void(std::optional<Answer>)> m_done;
    std::unique_ptr<Clock::Wait> m_timeout;
};
