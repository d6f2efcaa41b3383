#include "ConnectProxy.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <array>
#include <mutex>
#include <sstream>
#include <thread>

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;
using tcp = net::ip::tcp;

struct ConnectProxy::Impl {
    net::io_context io;
    tcp::acceptor acceptor{io};
    std::thread thread;

    mutable std::mutex mutex;
    int refuseStatus = 0;
    QList<Tunnel> tunnels;

    void accept();
};

namespace {

QByteArray bytes(beast::string_view view) {
    return QByteArray(view.data(), qsizetype(view.size()));
}

// One client: reads its request, then either refuses it or copies bytes both ways until one side
// closes.
class Client final : public std::enable_shared_from_this<Client> {
public:
    Client(ConnectProxy::Impl* proxy, tcp::socket socket)
        : proxy(proxy), client(std::move(socket)), server(proxy->io), resolver(proxy->io) {}

    void start() {
        http::async_read(client, buffer, parser,
                         [self = shared_from_this()](beast::error_code error, size_t) {
                             if (!error) self->handle();
                         });
    }

private:
    void handle() {
        const auto& request = parser.get();
        ConnectProxy::Tunnel tunnel;
        tunnel.method = bytes(request.method_string());
        tunnel.target = bytes(request.target());
        tunnel.proxyAuthorization = bytes(request[http::field::proxy_authorization]);
        std::ostringstream head;
        head << request.base();
        tunnel.head = QByteArray::fromStdString(head.str());
        int refuse = 0;
        {
            std::lock_guard lock(proxy->mutex);
            proxy->tunnels << tunnel;
            refuse = proxy->refuseStatus;
        }
        if (request.method() != http::verb::connect) refuse = 405;
        if (refuse != 0) return answer(refuse);

        const QByteArray target = tunnel.target;
        const qsizetype colon = target.lastIndexOf(':');
        resolver.async_resolve(
            "127.0.0.1", target.sliced(colon + 1).toStdString(),
            [self = shared_from_this()](beast::error_code error, tcp::resolver::results_type found) {
                if (error) return self->answer(502);
                net::async_connect(self->server, found,
                                   [self](beast::error_code error, const tcp::endpoint&) {
                                       if (error) return self->answer(502);
                                       self->opened();
                                   });
            });
    }

    void answer(int status) {
        auto text = std::make_shared<std::string>("HTTP/1.1 " + std::to_string(status) +
                                                  " No\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        net::async_write(client, net::buffer(*text),
                         [self = shared_from_this(), text](beast::error_code, size_t) {
                             beast::error_code ignored;
                             self->client.shutdown(tcp::socket::shutdown_both, ignored);
                         });
    }

    void opened() {
        auto text = std::make_shared<std::string>("HTTP/1.1 200 Connection established\r\n\r\n");
        net::async_write(client, net::buffer(*text),
                         [self = shared_from_this(), text](beast::error_code error, size_t) {
                             if (error) return;
                             // Bytes the client sent after its request are already in the buffer.
                             if (self->buffer.size() > 0) {
                                 net::write(self->server, self->buffer.data(), error);
                                 self->buffer.consume(self->buffer.size());
                             }
                             self->pipe(self->client, self->server, self->up);
                             self->pipe(self->server, self->client, self->down);
                         });
    }

    void pipe(tcp::socket& from, tcp::socket& to, std::array<char, 16384>& chunk) {
        from.async_read_some(net::buffer(chunk), [self = shared_from_this(), &from, &to,
                                                  &chunk](beast::error_code error, size_t size) {
            if (error) return self->stop();
            net::async_write(to, net::buffer(chunk.data(), size),
                             [self, &from, &to, &chunk](beast::error_code error, size_t) {
                                 if (error) return self->stop();
                                 self->pipe(from, to, chunk);
                             });
        });
    }

    void stop() {
        beast::error_code ignored;
        client.shutdown(tcp::socket::shutdown_both, ignored);
        server.shutdown(tcp::socket::shutdown_both, ignored);
        client.close(ignored);
        server.close(ignored);
    }

    ConnectProxy::Impl* proxy;
    tcp::socket client;
    tcp::socket server;
    tcp::resolver resolver;
    beast::flat_buffer buffer;
    http::request_parser<http::empty_body> parser;
    std::array<char, 16384> up{};
    std::array<char, 16384> down{};
};

} // namespace

void ConnectProxy::Impl::accept() {
    acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
        if (error) return;
        std::make_shared<Client>(this, std::move(socket))->start();
        accept();
    });
}

ConnectProxy::ConnectProxy() : impl(std::make_unique<Impl>()) {
    const tcp::endpoint endpoint(net::ip::make_address("127.0.0.1"), 0);
    impl->acceptor.open(endpoint.protocol());
    impl->acceptor.bind(endpoint);
    impl->acceptor.listen();
    impl->accept();
    impl->thread = std::thread([impl = impl.get()] { impl->io.run(); });
}

ConnectProxy::~ConnectProxy() {
    impl->io.stop();
    impl->thread.join();
}

std::uint16_t ConnectProxy::port() const {
    return impl->acceptor.local_endpoint().port();
}

void ConnectProxy::refuseWith(int status) {
    std::lock_guard lock(impl->mutex);
    impl->refuseStatus = status;
}

QList<ConnectProxy::Tunnel> ConnectProxy::tunnels() const {
    std::lock_guard lock(impl->mutex);
    return impl->tunnels;
}
