#include "OpenAIClient.h"

#include "KeyRedaction.h"
#include "OpenAI.h"
#include "RealtimeTranscriber.h"
#include "Translation.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUuid>

namespace {

OpenAIProblem networkProblem(const QString& detail) {
    return OpenAIProblem{ProblemKind::network, std::nullopt, std::nullopt, detail};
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
    reply->setParent(this);
    QObject::connect(reply, &QNetworkReply::finished, this, &OpenAIRequest::finished);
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
    fail(OpenAIProblem::fromStatus(status, answer.code, answer.message));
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

OpenAIRequest* OpenAIClient::send(const HttpRequest& request, QObject* context,
                                  std::function<void(OpenAIResult<QByteArray>)> done) {
    QNetworkRequest message(request.url);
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
