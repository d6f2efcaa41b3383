#pragma once

#include "Clock.h"
#include "HttpRequest.h"
#include "OpenAIProblem.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <optional>
#include <variant>

class NetworkThread;
class QNetworkAccessManager;
class QNetworkReply;
struct TargetLanguage;

template <class T> using OpenAIResult = std::variant<T, OpenAIProblem>;

// One HTTP request in flight. It belongs to the context it was started for: destroying it (or the
// context), or calling `cancel`, aborts the request, and its callback never runs.
class OpenAIRequest : public QObject {
    Q_OBJECT

public:
    OpenAIRequest(QObject* context, QNetworkReply* reply, std::function<void(OpenAIResult<QByteArray>)> done);
    ~OpenAIRequest() override;

    void cancel();

private:
    friend class OpenAIClient;
    void finished();
    void tooLarge();
    void fail(OpenAIProblem problem);
    void deliver(OpenAIResult<QByteArray> result);

    QPointer<QNetworkReply> reply;
    std::function<void(OpenAIResult<QByteArray>)> done;
    std::unique_ptr<Clock::Wait> timeout;
    QString key;
};

// The operations that talk to OpenAI over HTTP, on the main thread's network access manager. Every
// callback runs on the main thread, at most once, and not after its context is gone.
class OpenAIClient : public QObject {
    Q_OBJECT

public:
    OpenAIClient(QNetworkAccessManager& http, NetworkThread& realtime, QUrl apiBase, Clock& clock,
                 QObject* parent = nullptr);

    // Transcriptions, translations and error bodies are far smaller; a larger answer is a `network`
    // problem as soon as it is known to be larger.
    static constexpr qint64 maxAnswerBytes = 4 * 1024 * 1024;

    // Sends HTTP requests through the proxy the desktop or the environment names (https_proxy,
    // http_proxy, no_proxy), for every network access manager of the process.
    static void useSystemProxy();

    const QUrl& apiBase() const { return base; }

    // Performs the request under its time-out: the body of a 2xx answer, or the problem (`network`
    // for a transport failure, "timeout" or an answer over `maxAnswerBytes`, `fromStatus` with
    // OpenAI's error code and message for any other status; a redirect is not followed). A header that
    // does not fit (a key with a control character) gives `badKey` without sending anything.
    OpenAIRequest* send(const HttpRequest& request, QObject* context,
                        std::function<void(OpenAIResult<QByteArray>)> done);
    // The text of a whole WAV recording; `language` is the spoken-language setting. A 2xx answer
    // without text gives the empty string.
    OpenAIRequest* transcribe(const QByteArray& wav, const QString& key, const QString& language,
                              QObject* context, std::function<void(OpenAIResult<QString>)> done);
    OpenAIRequest* translate(const QString& text, const TargetLanguage& to, const QString& key,
                             QObject* context, std::function<void(OpenAIResult<QString>)> done);
    // No problem means the key works: the model list answers, and then a realtime session opens and
    // confirms its configuration. A key refused by the model list never opens a realtime connection.
    void testKey(const QString& key, QObject* context,
                 std::function<void(std::optional<OpenAIProblem>)> done);

private:
    QNetworkAccessManager& http;
    NetworkThread& realtime;
    QUrl base;
    Clock& clock;
};
