#include "RealtimeTranscriber.h"

#include "APIKey.h"
#include "KeyRedaction.h"
#include "NetworkThread.h"
#include "OpenAI.h"
#include "RealtimeMessages.h"

#include <QHostAddress>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QPointer>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <string>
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
    // Null once close() has run. Reports that were already queued for the main thread then find no
    // owner and do nothing, while their shared pointer keeps the mailbox itself alive.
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
    // Posted before any send() or close() of the same connection, so the session's own first
    // message always heads the queue.
    virtual void start() = 0;
    virtual void send(QByteArray message) = 0;
    virtual void close() = 0;
};

namespace {

using Connection = RealtimeTranscriber::Connection;
using Mailbox = RealtimeTranscriber::Mailbox;

// An HTTP proxy that the connection tunnels through with CONNECT.
struct ProxyRoute {
    std::string host;
    std::string port;
    // "Basic …" when the proxy's address carries a user name; sent to the proxy only.
    std::string authorization;
};

struct Endpoint {
    // Kept without brackets for an IPv6 address, because the resolver and the certificate check
    // take it bare; hostHeader and hostForAuthority() add the brackets.
    std::string host;
    std::string port;
    // The Host header: the host, with the port when it is not the scheme's default.
    std::string hostHeader;
    std::string target;
    std::string authorization;
    bool tls = true;
    std::optional<ProxyRoute> proxy;
};

// Counts the bytes the socket took, so that a write that stalls can be told from a slow one.
class WriteMeter {
public:
    // A running total that is never reset; watchWrites() compares two readings of it. It grows
    // with every partial write, so a long message shows progress before it is complete.
    std::size_t written = 0;

private:
    friend class beast::rate_policy_access;
    // No limit on either direction: the rate policy is used for counting, not for slowing the
    // stream down.
    static constexpr std::size_t all = std::numeric_limits<std::size_t>::max();
    std::size_t available_read_bytes() const noexcept { return all; }
    std::size_t available_write_bytes() const noexcept { return all; }
    void transfer_read_bytes(std::size_t) const noexcept {}
    void transfer_write_bytes(std::size_t n) noexcept { written += n; }
    void on_timer() const noexcept {}
};

using PlainStream = beast::basic_stream<tcp, net::any_io_executor, WriteMeter>;
using TlsStream = beast::ssl_stream<PlainStream>;
using Limits = RealtimeTranscriber::Limits;

// A transport failure has no HTTP status and no service error code, so both stay empty and only
// the detail text is filled.
OpenAIProblem networkProblem(const QString& detail) {
    return OpenAIProblem{ProblemKind::network, std::nullopt, std::nullopt, detail};
}

OpenAIProblem networkProblem(const beast::error_code& error) {
    return networkProblem(QString::fromStdString(error.message()));
}

// The TLS sessions of earlier connections, by host and port, so that the next connection resumes one
// and is spared the certificate exchange and its verification. Sessions are shared across the
// connections' own contexts; one that fails to resume is forgotten, and OpenSSL falls back to a full
// handshake by itself when the server no longer knows it.
class TlsSessions {
public:
    static TlsSessions& shared() {
        static TlsSessions sessions;
        return sessions;
    }

    // Lets `context` hand its new sessions to the store; each connection names its peer with
    // `attach`.
    static void collect(ssl::context& context) {
        SSL_CTX* native = context.native_handle();
        SSL_CTX_set_session_cache_mode(native, SSL_SESS_CACHE_CLIENT | SSL_SESS_CACHE_NO_INTERNAL_STORE);
        SSL_CTX_sess_set_new_cb(native, [](SSL* connection, SSL_SESSION* session) {
            const auto* peer = static_cast<const std::string*>(SSL_get_ex_data(connection, peerIndex()));
            if (!peer) return 0;
            shared().keep(*peer, session);
            return 1;
        });
    }

    // `peer` must outlive the connection.
    void attach(SSL* connection, const std::string& peer) {
        SSL_set_ex_data(connection, peerIndex(), const_cast<std::string*>(&peer));
        std::lock_guard lock(m_mutex);
        const auto found = m_sessions.find(peer);
        if (found != m_sessions.end()) SSL_set_session(connection, found->second.get());
    }

    void forget(const std::string& peer) {
        std::lock_guard lock(m_mutex);
        m_sessions.erase(peer);
    }

private:
    struct Free {
        void operator()(SSL_SESSION* session) const { SSL_SESSION_free(session); }
    };

    // Asio keeps its verification callback in the connection's application data.
    static int peerIndex() {
        static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
        return index;
    }

    void keep(const std::string& peer, SSL_SESSION* session) {
        std::lock_guard lock(m_mutex);
        m_sessions[peer].reset(session);
    }

    std::mutex m_mutex;
    std::map<std::string, std::unique_ptr<SSL_SESSION, Free>> m_sessions;
};

// Beast's own bound on the handshakes. The opening is bounded by the owner's clock and the closing
// by `Limits::closeTimeout`, both shorter; this is the last resort.
constexpr std::chrono::seconds closeTimeout{30};

template <class Stream>
class Session final : public Connection, public std::enable_shared_from_this<Session<Stream>> {
public:
    static constexpr bool tls = !std::is_same_v<Stream, PlainStream>;

    Session(NetworkThread& network, std::shared_ptr<Mailbox> mailbox, Endpoint endpoint,
            std::unique_ptr<ssl::context> tlsContext, const Limits& limits)
        : network(network), mailbox(std::move(mailbox)), endpoint(std::move(endpoint)),
          tlsContext(std::move(tlsContext)), resolver(network.context()), ws(makeStream()), m_limits(limits),
          m_writeWatch(network.context()), m_closeTimer(network.context()) {}

    void start() override {
        // Queued before the first asynchronous step, so audio appended while the connection is
        // still opening lines up behind the configuration.
        enqueue(RealtimeMessages::sessionUpdate(QString::fromLatin1(RealtimeTranscriber::model)));
        // With a proxy only the proxy's name is looked up here; the service's name travels in the
        // CONNECT request for the proxy to resolve.
        const std::string& host = endpoint.proxy ? endpoint.proxy->host : endpoint.host;
        const std::string& port = endpoint.proxy ? endpoint.proxy->port : endpoint.port;
        resolver.async_resolve(
            host, port,
            [self = this->shared_from_this()](beast::error_code error, tcp::resolver::results_type found) {
                if (error) return self->fail(networkProblem(error));
                self->connectTo(found);
            });
    }

    // Before the upgrade is done pump() returns at once, and the message simply waits in the
    // outbox. After a close or a failure it is dropped silently.
    void send(QByteArray message) override {
        if (stopping || broken) return;
        if (!enqueue(std::move(message))) return;
        pump();
    }

    void close() override {
        if (stopping) return;
        // Set before anything is torn down: from here report() drops everything, so the errors
        // caused by the teardown reach nobody.
        stopping = true;
        if (!open || broken) {
            // Cancelling covers a name lookup still running; closing the lowest layer aborts a
            // connect, tunnel, TLS or upgrade step. Their handlers then run with an error and
            // release the session.
            resolver.cancel();
            beast::get_lowest_layer(ws).close();
            return;
        }
        // The close takes its turn in the queue, so audio and a commit sent just before close()
        // still go out first.
        outbox.push_back(CloseRequest{});
        // Neither queued messages nor a peer that never answers the closing handshake may keep
        // the socket.
        m_closeTimer.expires_after(m_limits.closeTimeout);
        // Cancelling the timer also runs this handler, but with an error, and then the socket is
        // left alone.
        m_closeTimer.async_wait([self = this->shared_from_this()](beast::error_code error) {
            if (!error) beast::get_lowest_layer(self->ws).close();
        });
        pump();
    }

private:
    // Marks the place of the close in the outbox. It carries no bytes and is not counted in
    // m_queuedBytes.
    struct CloseRequest {};
    using Item = std::variant<QByteArray, CloseRequest>;

    // Called from the constructor's initialiser list and dereferences tlsContext, so that member
    // has to be declared, and thereby initialised, before ws.
    Stream makeStream() {
        if constexpr (tls)
            return Stream(network.context(), *tlsContext);
        else
            return Stream(network.context());
    }

    // False when the backlog is over its bound; the connection has then failed.
    bool enqueue(QByteArray message) {
        // Reaching the bound exactly is allowed. With the default of 33554432 bytes and 33000000
        // waiting, a message of 1000000 would make 34000000 and fails the connection.
        if (m_queuedBytes + std::size_t(message.size()) > m_limits.maxBacklog) {
            fail(networkProblem(QStringLiteral("too much audio waiting to be sent")));
            return false;
        }
        m_queuedBytes += std::size_t(message.size());
        outbox.push_back(std::move(message));
        return true;
    }

    void connectTo(const tcp::resolver::results_type& found) {
        if (stopping) return;
        beast::get_lowest_layer(ws).async_connect(
            found, [self = this->shared_from_this()](beast::error_code error, const tcp::endpoint&) {
                if (error) return self->fail(networkProblem(error));
                // Each append is a small frame that should leave at once, not wait for the
                // previous one's acknowledgement.
                beast::error_code ignored;
                beast::get_lowest_layer(self->ws).socket().set_option(tcp::no_delay(true), ignored);
                if (self->endpoint.proxy) return self->tunnel();
                self->connected();
            });
    }

    // The direct and the tunnelled route meet here; the later steps do not depend on which one was
    // taken.
    void connected() {
        if constexpr (tls)
            secure();
        else
            upgrade();
    }

    // Asks the proxy for a tunnel to the service. The proxy sees only the host and port: the
    // service's own request, with the key, goes through the tunnel.
    void tunnel() {
        if (stopping) return;
        // CONNECT always names the port, even the default one: example.com:443, or
        // [2001:db8::1]:443 for an IPv6 address.
        const std::string authority = hostForAuthority() + ":" + endpoint.port;
        // A member rather than a local, because the asynchronous write refers to it until its
        // handler runs. The 11 stands for HTTP/1.1.
        m_tunnelRequest = {http::verb::connect, authority, 11};
        m_tunnelRequest.set(http::field::host, authority);
        if (!endpoint.proxy->authorization.empty())
            m_tunnelRequest.set(http::field::proxy_authorization, endpoint.proxy->authorization);
        endpoint.proxy->authorization.clear();
        // Goes to the lowest layer, beneath TLS and the WebSocket, since neither has been set up
        // yet and the proxy must be able to read it.
        http::async_write(beast::get_lowest_layer(ws), m_tunnelRequest,
                          [self = this->shared_from_this()](beast::error_code error, size_t) {
                              self->m_tunnelRequest = {};
                              if (error) return self->fail(networkProblem(error));
                              // A 2xx answer to CONNECT has no body whatever its headers say.
                              self->m_tunnelAnswer.emplace();
                              // Makes the parser stop after the header, so it does not wait for a
                              // body that a Content-Length might announce.
                              self->m_tunnelAnswer->skip(true);
                              http::async_read(
                                  beast::get_lowest_layer(self->ws), self->m_tunnelBuffer,
                                  *self->m_tunnelAnswer,
                                  [self](beast::error_code error, size_t) { self->tunnelled(error); });
                          });
    }

    void tunnelled(beast::error_code error) {
        if (stopping) return;
        if (error) return fail(networkProblem(error));
        const unsigned status = m_tunnelAnswer->get().result_int();
        m_tunnelAnswer.reset();
        // Any 2xx opens the tunnel; a 407, for example, ends the connection with "the proxy
        // refused the connection (407)".
        if (status < 200 || status > 299)
            return fail(networkProblem(QStringLiteral("the proxy refused the connection (%1)").arg(status)));
        // Nothing may come from the far end before this side has spoken.
        if (m_tunnelBuffer.size() != 0)
            return fail(networkProblem(QStringLiteral("the proxy sent data before the tunnel opened")));
        connected();
    }

    std::string hostForAuthority() const {
        return endpoint.host.find(':') != std::string::npos ? "[" + endpoint.host + "]" : endpoint.host;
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
            m_peer = endpoint.host + ":" + endpoint.port;
            TlsSessions::shared().attach(layer.native_handle(), m_peer);
            layer.async_handshake(ssl::stream_base::client,
                                  [self = this->shared_from_this()](beast::error_code error) {
                                      if (error) {
                                          TlsSessions::shared().forget(self->m_peer);
                                          return self->fail(networkProblem(error));
                                      }
                                      self->upgrade();
                                  });
        }
    }

    void upgrade() {
        if (stopping) return;
        websocket::stream_base::timeout timeouts{};
        timeouts.handshake_timeout = closeTimeout;
        // A long silence from the service is normal while nobody speaks, so it must not end the
        // session; writeTimeout deals with a peer that stops reading.
        timeouts.idle_timeout = websocket::stream_base::none();
        timeouts.keep_alive_pings = false;
        ws.set_option(timeouts);
        // One frame per message, as the service expects, however long the message.
        ws.auto_fragment(false);
        // A larger message makes the read fail, which arrived() turns into the end of the
        // connection with a network problem.
        ws.read_message_max(m_limits.maxIncoming);
        // Runs while the upgrade request is being built, so the key goes out only inside that
        // request, after TLS where it is used.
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
                    // A status is meaningful only when the service answered and declined: a 401
                    // goes to fromStatus, while a reset or a malformed answer goes to the network
                    // case below.
                    if (error == websocket::error::upgrade_declined && status > 0 && status != 101)
                        return self->fail(OpenAIProblem::fromStatus(status, std::nullopt, std::nullopt));
                    return self->fail(networkProblem(error));
                }
                // Opens the gate in pump(); the first message it takes is the queued
                // configuration.
                self->open = true;
                self->pump();
            });
    }

    // The WebSocket stream allows one write at a time. The writing flag holds further messages
    // back until written() clears it and calls pump() again, which is how the whole outbox drains
    // in order.
    void pump() {
        if (!open || writing || outbox.empty()) return;
        writing = true;
        Item item = std::move(outbox.front());
        outbox.pop_front();
        watchWrites();
        if (std::holds_alternative<CloseRequest>(item)) {
            // Completes when the closing handshake is over or has failed. Either way both timers
            // are cancelled, so their handlers stop holding the session.
            ws.async_close(websocket::close_code::normal,
                           [self = this->shared_from_this()](beast::error_code) {
                               self->writing = false;
                               self->m_closeTimer.cancel();
                               self->m_writeWatch.cancel();
                           });
            return;
        }
        // The handler shares ownership of the bytes, because the buffer given to the write only
        // points at them and must stay valid until it completes.
        auto message = std::make_shared<QByteArray>(std::get<QByteArray>(std::move(item)));
        // The bound covers waiting messages only, so a message stops counting as soon as its own
        // write begins.
        m_queuedBytes -= std::size_t(message->size());
        ws.text(true);
        ws.async_write(net::buffer(message->constData(), size_t(message->size())),
                       [self = this->shared_from_this(), message](beast::error_code error, size_t) {
                           self->written(error);
                       });
    }

    // While a write is under way, the socket must take some of it within each period of the
    // write timeout; a peer that stopped reading otherwise holds the connection for ever.
    void watchWrites() {
        // One watch spans several messages. This is sound because the mark is taken from the
        // running total, not from a single message.
        if (m_watching) return;
        m_watching = true;
        m_writtenMark = beast::get_lowest_layer(ws).rate_policy().written;
        m_writeWatch.expires_after(m_limits.writeTimeout);
        m_writeWatch.async_wait([self = this->shared_from_this()](beast::error_code error) {
            self->m_watching = false;
            // The watch ends by itself when a period expires with no write under way; the next
            // pump() starts a new one.
            if (error || !self->writing || self->broken) return;
            // With a mark of 1000, a total still at 1000 after the period fails the connection,
            // whereas 1001 earns another period.
            if (beast::get_lowest_layer(self->ws).rate_policy().written == self->m_writtenMark)
                return self->fail(networkProblem(QStringLiteral("the service stopped reading")));
            self->watchWrites();
        });
    }

    void written(beast::error_code error) {
        writing = false;
        // The first write to complete is the configuration, whether it succeeded or not.
        const bool configuration = !configured;
        configured = true;
        if (error) {
            // Later messages have nowhere to go; the read side reports how the connection ended.
            broken = true;
            outbox.clear();
            m_queuedBytes = 0;
            // No read is pending before the configuration has gone out, so nobody else would
            // report this failure. For later messages the pending read does.
            if (configuration) fail(networkProblem(error));
            return;
        }
        if (configuration) {
            // Reported before the first read starts, so no server event can be queued ahead of the
            // opening.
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
            // A close by the peer is an orderly end without a problem; any other read error counts
            // as a network failure.
            if (error == websocket::error::closed)
                finish(std::nullopt);
            else
                finish(networkProblem(error));
            return;
        }
        // Text frames are valid UTF-8 already; data frames get replacement characters where they are not.
        const auto data = buffer.cdata();
        const QString text = QString::fromUtf8(static_cast<const char*>(data.data()), qsizetype(data.size()));
        // Must be emptied before the next read, which appends to whatever the buffer still holds.
        buffer.consume(buffer.size());
        // A message that does not parse is skipped and reading goes on. The event is copied into
        // the report because it is handled later, on the other thread.
        if (std::optional<RealtimeEvent> event = RealtimeEvent::parse(text))
            report([event = *event](Mailbox& box) { box.received(event); });
        read();
    }

    // The original problem is reported first. Closing the socket then aborts pending operations,
    // whose handlers may come back here with errors that finish() ignores.
    void fail(OpenAIProblem problem) {
        finish(std::move(problem));
        broken = true;
        outbox.clear();
        m_queuedBytes = 0;
        m_writeWatch.cancel();
        beast::error_code ignored;
        beast::get_lowest_layer(ws).socket().close(ignored);
    }

    void finish(std::optional<OpenAIProblem> problem) {
        if (finished) return;
        finished = true;
        report([problem](Mailbox& box) { box.ended(problem); });
    }

    // Checks stopping on the network thread; reports queued before that are stopped on the main
    // thread by the mailbox's cleared owner. Both checks are needed for silence after close().
    template <class F> void report(F action) {
        if (stopping) return;
        network.toMain([mailbox = mailbox, action = std::move(action)] { action(*mailbox); });
    }

    NetworkThread& network;
    std::shared_ptr<Mailbox> mailbox;
    Endpoint endpoint;
    std::unique_ptr<ssl::context> tlsContext;
    // host:port, the key of this connection's TLS session.
    std::string m_peer;
    tcp::resolver resolver;
    websocket::stream<Stream> ws;
    websocket::response_type response;
    beast::flat_buffer buffer;
    std::deque<Item> outbox;
    // Set once the upgrade succeeded. It is not cleared on failure, so broken has to be checked
    // beside it.
    bool open = false;
    bool writing = false;
    bool configured = false;
    // Nothing more can be sent, though a pending read may still have the end of the connection to
    // report.
    bool broken = false;
    bool finished = false;
    bool stopping = false;
    Limits m_limits;
    // The sum of the message sizes in the outbox, so it is set to zero wherever the outbox is
    // cleared.
    std::size_t m_queuedBytes = 0;
    net::steady_timer m_writeWatch;
    std::size_t m_writtenMark = 0;
    bool m_watching = false;
    net::steady_timer m_closeTimer;
    http::request<http::empty_body> m_tunnelRequest;
    std::optional<http::response_parser<http::empty_body>> m_tunnelAnswer;
    // Receives whatever the proxy sends past its header. The TLS and WebSocket layers read from
    // the socket, not from here, so such bytes would be lost to them.
    beast::flat_buffer m_tunnelBuffer;
};

// The proxy the system names for the service, resolved with Qt so that the desktop's settings and
// the https_proxy, http_proxy and no_proxy variables (either case) count. Only HTTP proxies can
// carry the tunnel; other kinds are passed over.
std::optional<ProxyRoute> proxyFor(const QUrl& url) {
    // This machine is never behind a proxy, and a plain ws:// tunnel would show the key to one.
    const QString host = url.host();
    // A host that is a name gives a null address, which is not loopback, so ordinary names go on
    // to the lookup.
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback())
        return std::nullopt;
    QUrl web = url;
    // The proxy settings know web schemes only: wss is asked about as https, and ws as http.
    web.setScheme(url.scheme() == QLatin1String("ws") ? QStringLiteral("http") : QStringLiteral("https"));
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(web));
    for (const QNetworkProxy& proxy : proxies) {
        // The list is in order of preference, so a direct entry ends the search: SOCKS then HTTP
        // picks the HTTP proxy, but "no proxy" then HTTP connects directly.
        if (proxy.type() == QNetworkProxy::NoProxy || proxy.type() == QNetworkProxy::DefaultProxy)
            return std::nullopt;
        if (proxy.type() != QNetworkProxy::HttpProxy || proxy.hostName().isEmpty()) continue;
        ProxyRoute route;
        route.host = QUrl::toAce(proxy.hostName()).toStdString();
        // The conversion gives an empty result for text that is not a valid domain name, such as
        // an IPv6 address; the name is then used as it stands.
        if (route.host.empty()) route.host = proxy.hostName().toStdString();
        if (route.host.front() == '[' && route.host.back() == ']')
            route.host = route.host.substr(1, route.host.size() - 2);
        // A proxy without a port gets 8080.
        route.port = std::to_string(proxy.port() > 0 ? proxy.port() : 8080);
        if (!proxy.user().isEmpty()) {
            const QByteArray credentials = (proxy.user() + u':' + proxy.password()).toUtf8();
            route.authorization = "Basic " + credentials.toBase64().toStdString();
        }
        return route;
    }
    return std::nullopt;
}

Endpoint endpointFor(const QUrl& url, const QString& key) {
    Endpoint endpoint;
    // Only an explicit ws scheme turns TLS off, so any other scheme cannot send the key in the
    // clear.
    endpoint.tls = url.scheme() != QLatin1String("ws");
    endpoint.host = url.host(QUrl::FullyEncoded).toStdString();
    const int defaultPort = endpoint.tls ? 443 : 80;
    const int port = url.port(defaultPort);
    endpoint.port = std::to_string(port);
    const bool ipv6 = url.host().contains(u':');
    endpoint.hostHeader = ipv6 ? "[" + endpoint.host + "]" : endpoint.host;
    // For wss, port 443 leaves the bare host, while port 8443 gives "host:8443".
    if (port != defaultPort) endpoint.hostHeader += ":" + endpoint.port;
    endpoint.target = url.path(QUrl::FullyEncoded).toStdString();
    if (url.hasQuery()) endpoint.target += "?" + url.query(QUrl::FullyEncoded).toStdString();
    endpoint.authorization = "Bearer " + key.toStdString();
    return endpoint;
}

std::shared_ptr<Connection> makeConnection(NetworkThread& network, std::shared_ptr<Mailbox> mailbox,
                                           const QUrl& url, const QString& key, const Limits& limits) {
    Endpoint endpoint = endpointFor(url, key);
    endpoint.proxy = proxyFor(url);
    if (!endpoint.tls)
        return std::make_shared<Session<PlainStream>>(network, std::move(mailbox), std::move(endpoint),
                                                      nullptr, limits);
    // The system's trust store; the peer must present a chain to it for the host name asked for.
    auto context = std::make_unique<ssl::context>(ssl::context::tls_client);
    context->set_default_verify_paths();
    context->set_verify_mode(ssl::verify_peer);
    TlsSessions::collect(*context);
    return std::make_shared<Session<TlsStream>>(network, std::move(mailbox), std::move(endpoint),
                                                std::move(context), limits);
}

} // namespace

RealtimeTranscriber::RealtimeTranscriber(NetworkThread& network, QUrl apiBase, Clock& clock, QObject* parent)
    : RealtimeTranscriber(network, std::move(apiBase), clock, Limits{}, parent) {}

RealtimeTranscriber::RealtimeTranscriber(NetworkThread& network, QUrl apiBase, Clock& clock, Limits limits,
                                         QObject* parent)
    : QObject(parent), network(network), apiBase(std::move(apiBase)), clock(clock), m_limits(limits) {}

RealtimeTranscriber::~RealtimeTranscriber() {
    close();
}

void RealtimeTranscriber::connect(const QString& key, Done done) {
    // A repeated call is ignored and its callback never runs; the connection pointer is kept after
    // a failure, so a failed session cannot be reopened.
    if (connection || closed) return;
    this->key = key;
    pendingConnect = std::move(done);
    mailbox = std::make_shared<Mailbox>(Mailbox{this});
    if (!APIKey::fitsHeader(key)) {
        // Through the mailbox, so that `close` still silences it.
        QMetaObject::invokeMethod(
            this,
            [mailbox = mailbox] {
                mailbox->ended(OpenAIProblem{ProblemKind::badKey, std::nullopt, std::nullopt, std::nullopt});
            },
            Qt::QueuedConnection);
        // No connection exists on this path, so append() and commit() do nothing.
        return;
    }
    const HttpRequest request = OpenAI::realtimeRequest(apiBase, key);
    connection = makeConnection(network, mailbox, request.url, key, m_limits);
    // Covers every step up to the written configuration. It calls ended() directly instead of
    // through the mailbox, so close() has to reset it.
    openWait =
        clock.wait(request.timeout, this, [this] { ended(networkProblem(QStringLiteral("timeout"))); });
    net::post(network.context(), [connection = connection] { connection->start(); });
}

void RealtimeTranscriber::append(QByteArrayView pcm) {
    if (pcm.size() <= m_limits.maxAppend) return send(RealtimeMessages::append(pcm));
    // Whole samples in every piece.
    const qsizetype piece = std::max<qsizetype>(2, m_limits.appendPiece & ~qsizetype(1));
    // With the defaults, 11 MiB of PCM goes out as five pieces of 2 MiB and one of 1 MiB. An odd
    // piece size is rounded down, 5 to 4, so that no two-byte sample is split.
    while (!pcm.isEmpty()) {
        const qsizetype size = std::min(piece, pcm.size());
        send(RealtimeMessages::append(pcm.first(size)));
        pcm = pcm.sliced(size);
    }
}

void RealtimeTranscriber::commit() {
    send(RealtimeMessages::commit());
}

void RealtimeTranscriber::send(QByteArray message) {
    if (!connection || closed) return;
    // The posted task holds its own reference to the connection, and tasks run in the order
    // posted, so a commit stays behind the audio appended before it.
    net::post(network.context(), [connection = connection, message = std::move(message)]() mutable {
        connection->send(std::move(message));
    });
}

// Safe to repeat, which the destructor relies on. Dropping the pending callback, the time-out and
// the mailbox's owner together closes every way back to the caller.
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
    // The time-out may have failed the connect while this report was on its way; a late opening is
    // then ignored.
    if (!pendingConnect) return;
    openWait.reset();
    // Moved out first because the callback may close or destroy this object; no member is touched
    // after it.
    Done done = std::move(pendingConnect);
    pendingConnect = nullptr;
    done(std::nullopt);
}

void RealtimeTranscriber::ended(std::optional<OpenAIProblem> problem) {
    QPointer<RealtimeTranscriber> alive(this);
    // Done before either callback, so neither done nor onEnd receives the text with the key in it.
    if (problem) problem = withoutKey(std::move(*problem), key);
    if (pendingConnect) {
        openWait.reset();
        // A connection that stopped before it was configured never opened, whatever the reason.
        const OpenAIProblem failure = problem.value_or(networkProblem(OpenAIProblem::sessionClosedDetail()));
        Done done = std::move(pendingConnect);
        pendingConnect = nullptr;
        // After a time-out the session is still trying to open and has to be told to stop. The
        // pointer is copied, not moved, so connect() keeps refusing a second use.
        if (connection) net::post(network.context(), [connection = connection] { connection->close(); });
        done(failure);
        // The callback may have destroyed or closed this object, and in both cases onEnd must stay
        // silent.
        if (!alive || closed) return;
        problem = failure;
    }
    // A report from the session can still arrive after the time-out has ended things, and must not
    // call onEnd twice.
    if (hasEnded) return;
    hasEnded = true;
    // A copy, because the handler may destroy this object.
    if (const auto handler = onEnd) handler(problem);
}

void RealtimeTranscriber::received(RealtimeEvent event) {
    // An error event may quote the key it was sent; receivers show and copy what it says.
    if (auto* error = std::get_if<RealtimeEvent::Error>(&event.value)) {
        // Wrapped in a problem only so that the same redaction covers both the code and the
        // message; the kind is not used.
        const OpenAIProblem cut =
            withoutKey(OpenAIProblem{ProblemKind::other, std::nullopt, error->code, error->message}, key);
        error->code = cut.code;
        error->message = cut.detail;
    }
    if (const auto handler = onEvent) handler(event);
}

namespace {

// One key test: lives until it has an answer, or until its context goes.
class KeyCheck final : public QObject {
public:
    // Being a child of the context, the check goes when the context does, and its own child
    // transcriber closes the connection on the way.
    KeyCheck(NetworkThread& network, const QUrl& apiBase, Clock& clock, QString key, QObject* context,
             RealtimeTranscriber::Done done)
        : QObject(context), clock(clock), key(std::move(key)), done(std::move(done)),
          transcriber(new RealtimeTranscriber(network, apiBase, clock, this)) {}

    void start() {
        transcriber->onEvent = [this](const RealtimeEvent& event) {
            if (const auto* error = std::get_if<RealtimeEvent::Error>(&event.value)) {
                // A code that is recognised decides the kind of problem; any other becomes `other`
                // with the service's code and message kept.
                finish(OpenAIProblem{OpenAIProblem::fromCode(error->code).value_or(ProblemKind::other),
                                     std::nullopt, error->code, error->message});
            } else if (const auto* other = std::get_if<RealtimeEvent::Other>(&event.value)) {
                // Matches the end of the type, so a prefixed form such as
                // "transcription_session.updated" confirms the configuration too.
                if (other->type.endsWith(QLatin1String("session.updated"))) finish(std::nullopt);
            }
        };
        transcriber->onEnd = [this](const std::optional<OpenAIProblem>& problem) {
            // Ending before the confirmation fails the test even when the server closed without a
            // problem.
            finish(problem.value_or(OpenAIProblem{ProblemKind::other, std::nullopt, std::nullopt,
                                                  OpenAIProblem::sessionClosedDetail()}));
        };
        transcriber->connect(key, [this](std::optional<OpenAIProblem> problem) {
            if (problem) return finish(problem);
            // Starts only once the configuration is sent, so the wait for the confirmation comes
            // on top of the time spent opening.
            answerWait = clock.wait(RealtimeTranscriber::checkTimeout, this, [this] {
                finish(OpenAIProblem{ProblemKind::other, std::nullopt, std::nullopt,
                                     OpenAIProblem::noAnswerDetail()});
            });
        });
    }

private:
    void finish(std::optional<OpenAIProblem> problem) {
        if (finished) return;
        // Set first, because an error event, the end of the connection and the time-out may all
        // lead here and only the first may answer.
        finished = true;
        answerWait.reset();
        transcriber->close();
        // Deferred because this usually runs inside a callback of the transcriber, which is a
        // child of this object and must not be destroyed under its own call.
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

// The check is not returned: it deletes itself after answering, or goes with the context.
void RealtimeTranscriber::check(NetworkThread& network, const QUrl& apiBase, Clock& clock, const QString& key,
                                QObject* context, Done done) {
    (new KeyCheck(network, apiBase, clock, key, context, std::move(done)))->start();
}
