#include "WebsiteRequest.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <cstring>

namespace {

// A request body that can be read once only. Qt 6.4 sends a request again, up to twice, when the
// connection closes before an answer; a body it cannot rewind keeps a POST, which the website may
// already have acted on, from going out more than once.
class OneShotBody final : public QIODevice {
public:
    explicit OneShotBody(QByteArray bytes) : m_bytes(std::move(bytes)) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    // Asked before a resend; saying no quietly ends the request as failed.
    bool seek(qint64) override { return false; }
    qint64 bytesAvailable() const override { return m_bytes.size() - m_read + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 count = std::min(maxSize, m_bytes.size() - m_read);
        std::memcpy(data, m_bytes.constData() + m_read, size_t(count));
        m_read += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_read = 0;
};

} // namespace

WebsiteRequest* WebsiteRequest::send(QNetworkAccessManager& http, Clock& clock, const QUrl& url,
                                     Options options, QObject* context,
                                     std::function<void(std::optional<Answer>)> done) {
    QNetworkRequest message(url);
    message.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    message.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    message.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    message.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    message.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    message.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    for (const auto& [name, value] : options.headers)
        message.setRawHeader(name, value);
    // The time-out is the clock's, so that it can be tested; Qt's own stays off.
    message.setTransferTimeout(0);
    QNetworkReply* reply = nullptr;
    if (options.body.isEmpty() && options.method == "GET") {
        reply = http.get(message);
    } else {
        message.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        message.setHeader(QNetworkRequest::ContentLengthHeader, options.body.size());
        auto* body = new OneShotBody(options.body);
        reply = http.sendCustomRequest(message, options.method, body);
        body->setParent(reply);
    }
    return new WebsiteRequest(context, reply, clock, std::move(options), std::move(done));
}

WebsiteRequest::WebsiteRequest(QObject* context, QNetworkReply* reply, Clock& clock, Options options,
                               std::function<void(std::optional<Answer>)> done)
    : QObject(context), m_reply(reply), m_clock(clock), m_options(std::move(options)),
      m_done(std::move(done)) {
    reply->setParent(this);
    connect(reply, &QNetworkReply::finished, this, &WebsiteRequest::finished);
    // The answer is held in memory until it is complete; a server that sends without end must not
    // take all of it.
    connect(reply, &QNetworkReply::downloadProgress, this, &WebsiteRequest::arrived);
    // Qt leaves out the progress of what arrives in its first moments and then reports only now and
    // then; the bytes waiting to be read tell how much has come, so that an answer that stalls after a
    // quick start shows how far it got.
    connect(reply, &QNetworkReply::readyRead, this, [this] {
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        arrived(m_reply->bytesAvailable(), length.isValid() ? length.toLongLong() : -1);
    });
    connect(reply, &QNetworkReply::uploadProgress, this, [this] { restartTimeout(); });
    restartTimeout();
}

WebsiteRequest::~WebsiteRequest() {
    m_done = nullptr;
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

void WebsiteRequest::cancel() {
    m_done = nullptr;
    m_timeout.reset();
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
    deleteLater();
}

void WebsiteRequest::arrived(qint64 received, qint64 total) {
    restartTimeout();
    if (received > m_options.maxAnswerBytes || total > m_options.maxAnswerBytes) return deliver(std::nullopt);
    if (m_options.progress) m_options.progress(received, total);
}

void WebsiteRequest::restartTimeout() {
    m_timeout = m_clock.wait(m_options.idleTimeout, this, [this] { deliver(std::nullopt); });
}

void WebsiteRequest::finished() {
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Errors below 200 are the transport's (connection, TLS, proxy); the others come with an answer.
    const QNetworkReply::NetworkError error = m_reply->error();
    if (!status.isValid() || (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied))
        return deliver(std::nullopt);
    const QByteArray body = m_reply->readAll();
    if (body.size() > m_options.maxAnswerBytes) return deliver(std::nullopt);
    deliver(Answer{status.toInt(), body});
}

void WebsiteRequest::deliver(std::optional<Answer> answer) {
    m_timeout.reset();
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
    deleteLater();
    if (auto callback = std::move(m_done)) {
        m_done = nullptr;
        callback(std::move(answer));
    }
}
