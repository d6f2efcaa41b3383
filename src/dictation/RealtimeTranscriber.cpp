#include "RealtimeTranscriber.h"

#include "KeyRedaction.h"
#include "NetworkThread.h"
#include "OpenAI.h"
#include "RealtimeMessages.h"

#include <QHostAddress>
#include <QPointer>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <deque>
#include <variant>

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;

// The main-thread end of a connection: the network thread reports through it, and the owner cuts
// it when it closes, so that nothing reaches an owner that is gone.
struct RealtimeTranscriber::Mailbox {
    RealtimeTranscriber* owner = nullptr;

    void opened() {
        if (owner) owner->opened();
    }
    void ended(std::optional<OpenAIProblem> problem) {
        if (owner) owner->ended(std::move(problem));
    }
    void received(const RealtimeEvent& event) {
        if (owner) owner->received(event);
    }
};

// The network-thread end. Only touched on the network thread.
struct RealtimeTranscriber::Connection {
    virtual ~Connection() = default;
    virtual void start() = 0;
    virtual void send(QByteArray message) = 0;
    virtual void close() = 0;
};

namespace {

using Connection = RealtimeTranscriber::Connection;
using Mailbox = RealtimeTranscriber::Mailbox;

struct Endpoint {
    std::string host;
    std::string port;
    // The Host header: the host, with the port when it is not the scheme's default.
    std::string hostHeader;
    std::string target;
    std::string authorization;
    bool tls = true;
};

OpenAIProblem networkProblem(const QString& detail) {
    return OpenAIProblem{ProblemKind::network, std::nullopt, std::nullopt, detail};
}

OpenAIProblem networkProblem(const beast::error_code& error) {
    return networkProblem(QString::fromStdString(error.message()));
}

// The closing handshake has its own bound so that a peer that never answers it cannot keep a
// connection alive. The opening is bounded by the owner's clock, which is shorter.
constexpr std::chrono::seconds closeTimeout{30};

template <class Stream>
class Session final : public Connection, public std::enable_shared_from_this<Session<Stream>> {
public:
    static constexpr bool tls = !std::is_same_v<Stream, beast::tcp_stream>;

    Session(NetworkThread& network, std::shared_ptr<Mailbox> mailbox, Endpoint endpoint,
            std::unique_ptr<ssl::context> tlsContext)
        : network(network), mailbox(std::move(mailbox)), endpoint(std::move(endpoint)),
          tlsContext(std::move(tlsContext)), resolver(network.context()), ws(makeStream()) {}

    void start() override {
        outbox.push_back(RealtimeMessages::sessionUpdate(QString::fromLatin1(RealtimeTranscriber::model)));
        resolver.async_resolve(
            endpoint.host, endpoint.port,
            [self = this->shared_from_this()](beast::error_code error, tcp::resolver::results_type found) {
                if (error) return self->fail(networkProblem(error));
                self->connectTo(found);
            });
    }

    void send(QByteArray message) override {
        if (stopping || broken) return;
        outbox.push_back(std::move(message));
        pump();
    }

    void close() override {
        if (stopping) return;
        stopping = true;
        if (!open) {
            resolver.cancel();
            beast::get_lowest_layer(ws).close();
            return;
        }
        outbox.push_back(CloseRequest{});
        pump();
    }

private:
    struct CloseRequest {};
    using Item = std::variant<QByteArray, CloseRequest>;

    Stream makeStream() {
        if constexpr (tls)
            return Stream(network.context(), *tlsContext);
        else
            return Stream(network.context());
    }

    void connectTo(const tcp::resolver::results_type& found) {
        if (stopping) return;
        beast::get_lowest_layer(ws).async_connect(
            found, [self = this->shared_from_this()](beast::error_code error, const tcp::endpoint&) {
                if (error) return self->fail(networkProblem(error));
                if constexpr (tls)
                    self->secure();
                else
                    self->upgrade();
            });
    }

    void secure() {
        if constexpr (tls) {
            if (stopping) return;
            auto& layer = ws.next_layer();
            beast::error_code error;
            const net::ip::address address = net::ip::make_address(endpoint.host, error);
            // Server name indication is for names only; an address is checked against the
            // certificate's address entries instead.
            if (error && !SSL_set_tlsext_host_name(layer.native_handle(), endpoint.host.c_str()))
                return fail(networkProblem(QStringLiteral("TLS server name could not be set")));
            layer.set_verify_mode(ssl::verify_peer);
            layer.set_verify_callback(ssl::host_name_verification(endpoint.host));
            layer.async_handshake(ssl::stream_base::client,
                                  [self = this->shared_from_this()](beast::error_code error) {
                                      if (error) return self->fail(networkProblem(error));
                                      self->upgrade();
                                  });
        }
    }

    void upgrade() {
        if (stopping) return;
        websocket::stream_base::timeout timeouts{};
        timeouts.handshake_timeout = closeTimeout;
        timeouts.idle_timeout = websocket::stream_base::none();
        timeouts.keep_alive_pings = false;
        ws.set_option(timeouts);
        ws.set_option(websocket::stream_base::decorator(
            [authorization = endpoint.authorization](websocket::request_type& request) {
                request.erase(http::field::user_agent);
                request.set(http::field::authorization, authorization);
            }));
        ws.async_handshake(
            response, endpoint.hostHeader, endpoint.target,
            [self = this->shared_from_this()](beast::error_code error) {
                self->endpoint.authorization.clear();
                if (error) {
                    const int status = int(self->response.result_int());
                    if (error == websocket::error::upgrade_declined && status > 0 && status != 101)
                        return self->fail(OpenAIProblem::fromStatus(status, std::nullopt, std::nullopt));
                    return self->fail(networkProblem(error));
                }
                self->open = true;
                self->pump();
            });
    }

    void pump() {
        if (!open || writing || outbox.empty()) return;
        writing = true;
        Item item = std::move(outbox.front());
        outbox.pop_front();
        if (std::holds_alternative<CloseRequest>(item)) {
            ws.async_close(websocket::close_code::normal,
                           [self = this->shared_from_this()](beast::error_code) { self->writing = false; });
            return;
        }
        auto message = std::make_shared<QByteArray>(std::get<QByteArray>(std::move(item)));
        ws.text(true);
        ws.async_write(net::buffer(message->constData(), size_t(message->size())),
                       [self = this->shared_from_this(), message](beast::error_code error, size_t) {
                           self->written(error);
                       });
    }

    void written(beast::error_code error) {
        writing = false;
        const bool configuration = !configured;
        configured = true;
        if (error) {
            // Later messages have nowhere to go; the read side reports how the connection ended.
            broken = true;
            outbox.clear();
            if (configuration) fail(networkProblem(error));
            return;
        }
        if (configuration) {
            report([](Mailbox& box) { box.opened(); });
            read();
        }
        pump();
    }

    void read() {
        ws.async_read(buffer, [self = this->shared_from_this()](beast::error_code error, size_t) {
            self->arrived(error);
        });
    }

    void arrived(beast::error_code error) {
        if (error) {
            if (error == websocket::error::closed)
                finish(std::nullopt);
            else
                finish(networkProblem(error));
            return;
        }
        // Text frames are valid UTF-8 already; data frames get replacement characters where they are not.
        const auto data = buffer.cdata();
        const QString text = QString::fromUtf8(static_cast<const char*>(data.data()), qsizetype(data.size()));
        buffer.consume(buffer.size());
        if (std::optional<RealtimeEvent> event = RealtimeEvent::parse(text))
            report([event = *event](Mailbox& box) { box.received(event); });
        read();
    }

    void fail(OpenAIProblem problem) {
        finish(std::move(problem));
        beast::error_code ignored;
        beast::get_lowest_layer(ws).socket().close(ignored);
    }

    void finish(std::optional<OpenAIProblem> problem) {
        if (finished) return;
        finished = true;
        report([problem](Mailbox& box) { box.ended(problem); });
    }

    template <class F> void report(F action) {
        if (stopping) return;
        network.toMain([mailbox = mailbox, action = std::move(action)] { action(*mailbox); });
    }

    NetworkThread& network;
    std::shared_ptr<Mailbox> mailbox;
    Endpoint endpoint;
    std::unique_ptr<ssl::context> tlsContext;
    tcp::resolver resolver;
    websocket::stream<Stream> ws;
    websocket::response_type response;
    beast::flat_buffer buffer;
    std::deque<Item> outbox;
    bool open = false;
    bool writing = false;
    bool configured = false;
    bool broken = false;
    bool finished = false;
    bool stopping = false;
};

Endpoint endpointFor(const QUrl& url, const QString& key) {
    Endpoint endpoint;
    endpoint.tls = url.scheme() != QLatin1String("ws");
    endpoint.host = url.host(QUrl::FullyEncoded).toStdString();
    const int defaultPort = endpoint.tls ? 443 : 80;
    const int port = url.port(defaultPort);
    endpoint.port = std::to_string(port);
    const bool ipv6 = url.host().contains(u':');
    endpoint.hostHeader = ipv6 ? "[" + endpoint.host + "]" : endpoint.host;
    if (port != defaultPort) endpoint.hostHeader += ":" + endpoint.port;
    endpoint.target = url.path(QUrl::FullyEncoded).toStdString();
    if (url.hasQuery()) endpoint.target += "?" + url.query(QUrl::FullyEncoded).toStdString();
    endpoint.authorization = "Bearer " + key.toStdString();
    return endpoint;
}

std::shared_ptr<Connection> makeConnection(NetworkThread& network, std::shared_ptr<Mailbox> mailbox,
                                           const QUrl& url, const QString& key) {
    Endpoint endpoint = endpointFor(url, key);
    if (!endpoint.tls)
        return std::make_shared<Session<beast::tcp_stream>>(network, std::move(mailbox), std::move(endpoint),
                                                            nullptr);
    // The system's trust store; the peer must present a chain to it for the host name asked for.
    auto context = std::make_unique<ssl::context>(ssl::context::tls_client);
    context->set_default_verify_paths();
    context->set_verify_mode(ssl::verify_peer);
    return std::make_shared<Session<beast::ssl_stream<beast::tcp_stream>>>(
        network, std::move(mailbox), std::move(endpoint), std::move(context));
}

} // namespace

RealtimeTranscriber::RealtimeTranscriber(NetworkThread& network, QUrl apiBase, Clock& clock, QObject* parent)
    : QObject(parent), network(network), apiBase(std::move(apiBase)), clock(clock) {}

RealtimeTranscriber::~RealtimeTranscriber() {
    close();
}

void RealtimeTranscriber::connect(const QString& key, Done done) {
    if (connection || closed) return;
    this->key = key;
    pendingConnect = std::move(done);
    mailbox = std::make_shared<Mailbox>(Mailbox{this});
    const HttpRequest request = OpenAI::realtimeRequest(apiBase, key);
    connection = makeConnection(network, mailbox, request.url, key);
    openWait =
        clock.wait(request.timeout, this, [this] { ended(networkProblem(QStringLiteral("timeout"))); });
    net::post(network.context(), [connection = connection] { connection->start(); });
}

void RealtimeTranscriber::append(QByteArrayView pcm) {
    send(RealtimeMessages::append(pcm));
}

void RealtimeTranscriber::commit() {
    send(RealtimeMessages::commit());
}

void RealtimeTranscriber::send(QByteArray message) {
    if (!connection || closed) return;
    net::post(network.context(), [connection = connection, message = std::move(message)]() mutable {
        connection->send(std::move(message));
    });
}

void RealtimeTranscriber::close() {
    if (closed) return;
    closed = true;
    pendingConnect = nullptr;
    openWait.reset();
    if (mailbox) mailbox->owner = nullptr;
    // The network thread keeps the connection until its closing handshake is over.
    if (connection)
        net::post(network.context(), [connection = std::move(connection)] { connection->close(); });
}

void RealtimeTranscriber::opened() {
    if (!pendingConnect) return;
    openWait.reset();
    Done done = std::move(pendingConnect);
    pendingConnect = nullptr;
    done(std::nullopt);
}

void RealtimeTranscriber::ended(std::optional<OpenAIProblem> problem) {
    QPointer<RealtimeTranscriber> alive(this);
    if (problem) problem = withoutKey(std::move(*problem), key);
    if (pendingConnect) {
        openWait.reset();
        // A connection that stopped before it was configured never opened, whatever the reason.
        const OpenAIProblem failure = problem.value_or(networkProblem(OpenAIProblem::sessionClosedDetail()));
        Done done = std::move(pendingConnect);
        pendingConnect = nullptr;
        if (connection) net::post(network.context(), [connection = connection] { connection->close(); });
        done(failure);
        if (!alive || closed) return;
        problem = failure;
    }
    if (hasEnded) return;
    hasEnded = true;
    // A copy, because the handler may destroy this object.
    if (const auto handler = onEnd) handler(problem);
}

void RealtimeTranscriber::received(const RealtimeEvent& event) {
    if (const auto handler = onEvent) handler(event);
}

namespace {

// One key test: lives until it has an answer, or until its context goes.
class KeyCheck final : public QObject {
public:
    KeyCheck(NetworkThread& network, const QUrl& apiBase, Clock& clock, QString key, QObject* context,
             RealtimeTranscriber::Done done)
        : QObject(context), clock(clock), key(std::move(key)), done(std::move(done)),
          transcriber(new RealtimeTranscriber(network, apiBase, clock, this)) {}

    void start() {
        transcriber->onEvent = [this](const RealtimeEvent& event) {
            if (const auto* error = std::get_if<RealtimeEvent::Error>(&event.value)) {
                finish(OpenAIProblem{OpenAIProblem::fromCode(error->code).value_or(ProblemKind::other),
                                     std::nullopt, error->code, error->message});
            } else if (const auto* other = std::get_if<RealtimeEvent::Other>(&event.value)) {
                if (other->type.endsWith(QLatin1String("session.updated"))) finish(std::nullopt);
            }
        };
        transcriber->onEnd = [this](const std::optional<OpenAIProblem>& problem) {
            finish(problem.value_or(OpenAIProblem{ProblemKind::other, std::nullopt, std::nullopt,
                                                  OpenAIProblem::sessionClosedDetail()}));
        };
        transcriber->connect(key, [this](std::optional<OpenAIProblem> problem) {
            if (problem) return finish(problem);
            answerWait = clock.wait(RealtimeTranscriber::checkTimeout, this, [this] {
                finish(OpenAIProblem{ProblemKind::other, std::nullopt, std::nullopt,
                                     OpenAIProblem::noAnswerDetail()});
            });
        });
    }

private:
    void finish(std::optional<OpenAIProblem> problem) {
        if (finished) return;
        finished = true;
        answerWait.reset();
        transcriber->close();
        deleteLater();
        if (problem) problem = withoutKey(std::move(*problem), key);
        done(problem);
    }

    Clock& clock;
    QString key;
    RealtimeTranscriber::Done done;
    RealtimeTranscriber* transcriber;
    std::unique_ptr<Clock::Wait> answerWait;
    bool finished = false;
};

} // namespace

void RealtimeTranscriber::check(NetworkThread& network, const QUrl& apiBase, Clock& clock, const QString& key,
                                QObject* context, Done done) {
    (new KeyCheck(network, apiBase, clock, key, context, std::move(done)))->start();
}
