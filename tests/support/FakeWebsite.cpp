#include "FakeWebsite.h"

#include <QHash>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <mutex>
#include <optional>
#include <thread>

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {

QByteArray bytes(beast::string_view view) {
    return QByteArray(view.data(), qsizetype(view.size()));
}

QByteArray pathOf(const QByteArray& target) {
    const qsizetype query = target.indexOf('?');
    return query < 0 ? target : target.first(query);
}

} // namespace

struct FakeWebsite::Impl {
    net::io_context io;
    tcp::acceptor acceptor{io};
    std::thread thread;

    mutable std::mutex mutex;
    QHash<QByteArray, Answer> answers;
    QList<Record> requests;
    int connections = 0;

    template <class F> auto locked(F f) const {
        std::lock_guard lock(mutex);
        return f();
    }

    Answer answerFor(const QByteArray& path) const {
        return locked([&] {
            if (answers.contains(path)) return answers.value(path);
            if (path == installsPath || path == reviewsPath) return Answer{201, "{}"};
            return Answer{404, "{\"error\":\"not found\"}"};
        });
    }

    void accept();
};

namespace {

class Connection final : public std::enable_shared_from_this<Connection> {
public:
    Connection(FakeWebsite::Impl* site, tcp::socket socket, int index)
        : site(site), stream(std::move(socket)), timer(stream.get_executor()), index(index) {}

    void read() {
        parser.emplace();
        parser->body_limit(64 * 1024 * 1024);
        http::async_read(stream, buffer, *parser,
                         [self = shared_from_this()](beast::error_code error, size_t) {
                             if (!error) self->handle();
                         });
    }

private:
    void handle() {
        request = parser->release();
        FakeWebsite::Record record;
        record.method = bytes(request.method_string());
        record.target = bytes(request.target());
        for (const auto& field : request)
            record.headers.append({bytes(field.name_string()), bytes(field.value())});
        record.body = QByteArray::fromStdString(request.body());
        record.connection = index;
        answer = site->answerFor(pathOf(record.target));
        site->locked([&] { site->requests.append(record); });

        timer.expires_after(answer.delay);
        timer.async_wait([self = shared_from_this()](beast::error_code error) {
            if (!error) self->respond();
        });
    }

    void respond() {
        if (answer.drop) {
            beast::error_code ignored;
            stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
            stream.socket().close(ignored);
            return;
        }
        response = {};
        response.version(11);
        response.result(static_cast<unsigned>(answer.status));
        response.set(http::field::server, "fake-website");
        response.set(http::field::content_type, answer.contentType.toStdString());
        response.body() = answer.body.toStdString();
        if (answer.unsizedBody) {
            response.keep_alive(false);
        } else {
            response.keep_alive(request.keep_alive());
            response.prepare_payload();
        }
        if (answer.pauseAfter >= 0) {
            const std::string body = response.body();
            const size_t first = std::min(body.size(), size_t(answer.pauseAfter));
            head = "HTTP/1.1 " + std::to_string(answer.status) +
                   " Status\r\nContent-Type: " + answer.contentType.toStdString() +
                   "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
                   body.substr(0, first);
            rest = body.substr(first);
            net::async_write(
                stream, net::buffer(head), [self = shared_from_this()](beast::error_code error, size_t) {
                    if (error) return;
                    self->timer.expires_after(self->answer.pause);
                    self->timer.async_wait([self](beast::error_code error) {
                        if (error) return;
                        net::async_write(
                            self->stream, net::buffer(self->rest), [self](beast::error_code, size_t) {
                                beast::error_code ignored;
                                self->stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
                            });
                    });
                });
            return;
        }
        if (answer.unsizedBody) {
            // Beast would add chunked coding; the head is written by hand so the body ends at close.
            head = "HTTP/1.1 " + std::to_string(answer.status) +
                   " Status\r\nContent-Type: " + answer.contentType.toStdString() +
                   "\r\nConnection: close\r\n\r\n" + response.body();
            net::async_write(stream, net::buffer(head),
                             [self = shared_from_this()](beast::error_code, size_t) {
                                 beast::error_code ignored;
                                 self->stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
                             });
            return;
        }
        http::async_write(stream, response, [self = shared_from_this()](beast::error_code error, size_t) {
            if (error) return;
            if (self->response.keep_alive()) {
                self->read();
            } else {
                beast::error_code ignored;
                self->stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
            }
        });
    }

    FakeWebsite::Impl* site;
    beast::tcp_stream stream;
    net::steady_timer timer;
    int index;
    beast::flat_buffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
    http::request<http::string_body> request;
    http::response<http::string_body> response;
    std::string head;
    std::string rest;
    FakeWebsite::Answer answer;
};

} // namespace

void FakeWebsite::Impl::accept() {
    acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
        if (error) return;
        const int index = locked([&] { return connections++; });
        std::make_shared<Connection>(this, std::move(socket), index)->read();
        accept();
    });
}

QByteArray FakeWebsite::Record::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    return {};
}

FakeWebsite::FakeWebsite(std::uint16_t port) : impl(std::make_unique<Impl>()) {
    const tcp::endpoint endpoint(net::ip::make_address("127.0.0.1"), port);
    impl->acceptor.open(endpoint.protocol());
    impl->acceptor.set_option(net::socket_base::reuse_address(true));
    impl->acceptor.bind(endpoint);
    impl->acceptor.listen();
    impl->accept();
    impl->thread = std::thread([site = impl.get()] { site->io.run(); });
}

FakeWebsite::~FakeWebsite() {
    impl->io.stop();
    impl->thread.join();
}

std::uint16_t FakeWebsite::port() const {
    return impl->acceptor.local_endpoint().port();
}

QString FakeWebsite::base() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

void FakeWebsite::setAnswer(const QByteArray& path, Answer answer) {
    impl->locked([&] { impl->answers.insert(path, std::move(answer)); });
}

QList<FakeWebsite::Record> FakeWebsite::requests() const {
    return impl->locked([&] { return impl->requests; });
}

QList<FakeWebsite::Record> FakeWebsite::requests(const QByteArray& path) const {
    QList<Record> matching;
    for (const Record& record : requests())
        if (pathOf(record.target) == path) matching.append(record);
    return matching;
}

int FakeWebsite::connections() const {
    return impl->locked([&] { return impl->connections; });
}
