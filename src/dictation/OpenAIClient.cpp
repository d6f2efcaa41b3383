#include "OpenAIClient.h"

#include "APIKey.h"
#include "KeyRedaction.h"
#include "OpenAI.h"
#include "RealtimeTranscriber.h"
#include "Translation.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUuid>

#include <algorithm>

namespace {

OpenAIProblem networkProblem(const QString& detail) {
    return OpenAIProblem{ProblemKind::network, std::nullopt, std::nullopt, detail};
}

QString tooLargeDetail() {
    //: Detail of a problem, in brackets
    //% "the answer was too large"
    return qtTrId("Problem_AnswerTooLarge");
}

QString redirectedDetail() {
    //: Detail of a problem, in brackets: the server answered with a redirect, which is not followed
    //% "the server sent the request elsewhere"
    return qtTrId("Problem_Redirected");
}

QString keyOf(const HttpRequest& request) {
    for (const auto& [name, value] : request.headers) {
        if (name.compare("Authorization", Qt::CaseInsensitive) == 0 && value.startsWith("Bearer "))
            return QString::fromUtf8(value.sliced(7));
    }
    return {};
}

template <class T>
std::function<void(OpenAIResult<QByteArray>)> reading(std::function<void(OpenAIResult<T>)> done,
                                                      T (*read)(const QByteArray&)) {
    return [done = std::move(done), read](OpenAIResult<QByteArray> result) {
        if (auto* problem = std::get_if<OpenAIProblem>(&result))
            done(std::move(*problem));
        else
            done(read(std::get<QByteArray>(result)));
    };
}

} // namespace

OpenAIRequest::OpenAIRequest(QObject* context, QNetworkReply* reply,
                             std::function<void(OpenAIResult<QByteArray>)> done)
    : QObject(context), reply(reply), done(std::move(done)) {
    if (!reply) return;
    reply->setParent(this);
    QObject::connect(reply, &QNetworkReply::finished, this, &OpenAIRequest::finished);
    // The body is held in memory until it is complete; a server that sends without end must not
    // take all of it. The declared length and what has arrived are both checked as data comes in.
    QObject::connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (received > OpenAIClient::maxAnswerBytes || total > OpenAIClient::maxAnswerBytes) tooLarge();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, this, [this] {
        if (this->reply && this->reply->bytesAvailable() > OpenAIClient::maxAnswerBytes) tooLarge();
    });
}

OpenAIRequest::~OpenAIRequest() {
    done = nullptr;
    if (reply) {
        reply->disconnect(this);
        reply->abort();
    }
}

void OpenAIRequest::cancel() {
    done = nullptr;
    timeout.reset();
    if (reply) {
        reply->disconnect(this);
        reply->abort();
    }
    deleteLater();
}

void OpenAIRequest::tooLarge() {
    fail(networkProblem(tooLargeDetail()));
}

void OpenAIRequest::finished() {
    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    // Errors below 200 are the transport's (connection, TLS, proxy); the others describe an HTTP
    // answer, which the status tells better.
    if (!statusAttribute.isValid() ||
        (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied))
        return fail(networkProblem(reply->errorString()));
    const int status = statusAttribute.toInt();
    const QByteArray body = reply->readAll();
    if (status >= 200 && status <= 299) return deliver(body);
    const OpenAIProblem::ErrorBody answer = OpenAIProblem::readError(body);
    const bool redirected = status >= 300 && status <= 399;
    fail(OpenAIProblem::fromStatus(status, answer.code, redirected ? redirectedDetail() : answer.message));
}

void OpenAIRequest::fail(OpenAIProblem problem) {
    deliver(withoutKey(std::move(problem), key));
}

void OpenAIRequest::deliver(OpenAIResult<QByteArray> result) {
    timeout.reset();
    if (reply) {
        reply->disconnect(this);
        reply->abort();
    }
    deleteLater();
    if (auto callback = std::move(done)) {
        done = nullptr;
        callback(std::move(result));
    }
}

OpenAIClient::OpenAIClient(QNetworkAccessManager& http, NetworkThread& realtime, QUrl apiBase, Clock& clock,
                           QObject* parent)
    : QObject(parent), http(http), realtime(realtime), base(std::move(apiBase)), clock(clock) {}

void OpenAIClient::useSystemProxy() {
    // Qt then asks libproxy, which reads the environment's variables and the desktop's settings. Qt
    // builds with system proxies on do this by default; saying so does not depend on the build.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
}

OpenAIRequest* OpenAIClient::send(const HttpRequest& request, QObject* context,
                                  std::function<void(OpenAIResult<QByteArray>)> done) {
    // The key is the only outside text in a header. One with a line break or another character no
    // OpenAI key holds is refused before anything is sent, so it can never alter the request.
    const bool headersFit =
        std::all_of(request.headers.begin(), request.headers.end(),
                    [](const auto& header) { return APIKey::fitsHeader(QString::fromUtf8(header.second)); });
    if (!headersFit) {
        auto* refused = new OpenAIRequest(context, nullptr, std::move(done));
        QMetaObject::invokeMethod(
            refused, [refused] { refused->fail(OpenAIProblem{ProblemKind::badKey}); }, Qt::QueuedConnection);
        return refused;
    }

    QNetworkRequest message(request.url);
    // A redirect would carry the key and the recording to wherever the server points; it is a
    // problem instead.
    message.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto& [name, value] : request.headers)
        message.setRawHeader(name, value);
    // The time-out below is the clock's, so that it can be tested; Qt's own stays off.
    message.setTransferTimeout(0);
    QNetworkReply* reply = http.sendCustomRequest(message, request.method, request.body);
    auto* pending = new OpenAIRequest(context, reply, std::move(done));
    pending->key = keyOf(request);
    pending->timeout = clock.wait(request.timeout, pending,
                                  [pending] { pending->fail(networkProblem(QStringLiteral("timeout"))); });
    return pending;
}

OpenAIRequest* OpenAIClient::transcribe(const QByteArray& wav, const QString& key, const QString& language,
                                        QObject* context, std::function<void(OpenAIResult<QString>)> done) {
    const QString boundary = OpenAI::transcriptionBoundary(QUuid::createUuid());
    return send(OpenAI::transcriptionRequest(base, key, wav, language, boundary), context,
                reading<QString>(std::move(done), &OpenAI::readTranscription));
}

OpenAIRequest* OpenAIClient::translate(const QString& text, const TargetLanguage& to, const QString& key,
                                       QObject* context, std::function<void(OpenAIResult<QString>)> done) {
    return send(OpenAI::translationRequest(base, key, text, to), context,
                reading<QString>(std::move(done), &OpenAI::readOutput));
}

void OpenAIClient::testKey(const QString& key, QObject* context,
                           std::function<void(std::optional<OpenAIProblem>)> done) {
    send(OpenAI::modelsRequest(base, key), context,
         [&realtime = realtime, base = base, &clock = clock, key, context,
          done = std::move(done)](OpenAIResult<QByteArray> result) {
             if (auto* problem = std::get_if<OpenAIProblem>(&result)) return done(*problem);
             RealtimeTranscriber::check(realtime, base, clock, key, context, done);
         });
}
