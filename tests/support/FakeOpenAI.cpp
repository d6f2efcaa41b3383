#include "FakeOpenAI.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QtEndian>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <variant>

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;

namespace {

using Request = http::request<http::string_body>;
using Frame = FakeOpenAI::Frame;
using HttpAnswer = FakeOpenAI::HttpAnswer;
using HttpRecord = FakeOpenAI::HttpRecord;
using Realtime = FakeOpenAI::Realtime;
using SocketRecord = FakeOpenAI::SocketRecord;
using Response = http::response<http::string_body>;

std::string str(const QByteArray& bytes) {
    return bytes.toStdString();
}

QByteArray bytes(beast::string_view view) {
    return QByteArray(view.data(), qsizetype(view.size()));
}

QByteArray errorBody(const QByteArray& message, const QByteArray& type, const QByteArray& code) {
    QJsonObject error{{"message", QString::fromUtf8(message)}, {"type", QString::fromUtf8(type)}};
    error.insert("code", code.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(QString::fromUtf8(code)));
    return QJsonDocument(QJsonObject{{"error", error}}).toJson(QJsonDocument::Compact);
}

QByteArray json(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QList<FakeOpenAI::Frame> transcriptFrames(int index, const QString& transcript) {
    const QString item = QStringLiteral("item_%1").arg(index);
    QList<FakeOpenAI::Frame> frames;
    frames << FakeOpenAI::Frame{json({{"type", "input_audio_buffer.committed"}, {"item_id", item}})};
    const QStringList words = transcript.split(u' ', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < words.size(); ++i) {
        frames << FakeOpenAI::Frame{json({{"type", "conversation.item.input_audio_transcription.delta"},
                                          {"item_id", item},
                                          {"delta", i == 0 ? words[i] : u' ' + words[i]}})};
    }
    frames << FakeOpenAI::Frame{json({{"type", "conversation.item.input_audio_transcription.completed"},
                                      {"item_id", item},
                                      {"transcript", transcript}})};
    return frames;
}

// Checks a WAV file the way the service would need it: 16-bit mono PCM at 24 kHz with consistent
// sizes. Returns the PCM, or the fault.
std::variant<QByteArray, QString> readWav(const QByteArray& wav) {
    if (wav.size() < 44) return QStringLiteral("WAV shorter than its header");
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(wav.constData() + at); };
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(wav.constData() + at); };
    if (wav.first(4) != "RIFF" || wav.sliced(8, 4) != "WAVE" || wav.sliced(12, 4) != "fmt " ||
        wav.sliced(36, 4) != "data")
        return QStringLiteral("not a canonical WAV header");
    const quint32 pcmLength = quint32(wav.size() - 44);
    if (u32(4) != pcmLength + 36 || u32(40) != pcmLength) return QStringLiteral("WAV sizes do not match");
    if (u32(16) != 16 || u16(20) != 1 || u16(22) != 1 || u32(24) != 24000 || u32(28) != 48000 ||
        u16(32) != 2 || u16(34) != 16)
        return QStringLiteral("not 16-bit mono PCM at 24 kHz");
    return wav.sliced(44);
}

// Reads a transcription form. Returns an empty text when the form is what the API expects.
QString readForm(const QByteArray& contentType, const QByteArray& body, FakeOpenAI::HttpRecord& record) {
    const QByteArray prefix = "multipart/form-data; boundary=";
    if (!contentType.startsWith(prefix)) return QStringLiteral("not multipart/form-data");
    const QByteArray delimiter = "--" + contentType.sliced(prefix.size());
    if (!body.startsWith(delimiter + "\r\n")) return QStringLiteral("body does not start with the boundary");
    if (!body.endsWith("\r\n" + delimiter + "--\r\n"))
        return QStringLiteral("body does not end with the boundary");

    bool sawFile = false;
    qsizetype at = delimiter.size() + 2;
    const qsizetype end = body.size() - delimiter.size() - 4;
    while (at < end) {
        qsizetype next = body.indexOf("\r\n" + delimiter, at);
        if (next < 0 || next > end) next = end;
        const QByteArray part = body.sliced(at, next - at);
        at = next + 2 + delimiter.size() + 2;

        const qsizetype headerEnd = part.indexOf("\r\n\r\n");
        if (headerEnd < 0) return QStringLiteral("part without headers");
        const QList<QByteArray> headers = part.first(headerEnd).split('\n');
        const QByteArray value = part.sliced(headerEnd + 4);
        const QByteArray disposition = headers.value(0).trimmed();
        const QByteArray namePrefix = "Content-Disposition: form-data; name=\"";
        if (!disposition.startsWith(namePrefix)) return QStringLiteral("part without a name");
        const QByteArray rest = disposition.sliced(namePrefix.size());
        const QByteArray name = rest.first(rest.indexOf('"'));
        if (name == "file") {
            if (rest != "file\"; filename=\"audio.wav\"")
                return QStringLiteral("file part not named audio.wav");
            if (headers.size() != 2 || headers[1].trimmed() != "Content-Type: audio/wav")
                return QStringLiteral("file part is not audio/wav");
            auto wav = readWav(value);
            if (auto* fault = std::get_if<QString>(&wav)) return *fault;
            record.audio = std::get<QByteArray>(wav);
            sawFile = true;
        } else {
            if (headers.size() != 1) return QStringLiteral("text field with extra headers");
            record.fields.append({QString::fromUtf8(name), QString::fromUtf8(value)});
        }
    }
    const auto field = [&](const QString& name) -> std::optional<QString> {
        for (const auto& [key, value] : record.fields)
            if (key == name) return value;
        return std::nullopt;
    };
    if (field("model") != QStringLiteral("gpt-transcribe")) return QStringLiteral("unknown model");
    if (field("response_format") != QStringLiteral("json"))
        return QStringLiteral("response_format is not json");
    if (!field("prompt")) return QStringLiteral("no prompt");
    if (!sawFile) return QStringLiteral("no file");
    return {};
}

struct Certificate {
    std::string certificatePem;
    std::string keyPem;
};

Certificate makeCertificate(const QStringList& names) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* subject = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("fake-openai"), -1, -1, 0);
    X509_set_issuer_name(cert, subject);

    QStringList alternatives;
    for (const QString& name : names) {
        const bool address = !name.isEmpty() && (name[0].isDigit() || name.contains(u':'));
        alternatives << (address ? QStringLiteral("IP:") : QStringLiteral("DNS:")) + name;
    }
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    const auto extend = [&](int nid, const QString& value) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.toLatin1().constData());
        X509_add_ext(cert, extension, -1);
        X509_EXTENSION_free(extension);
    };
    extend(NID_basic_constraints, QStringLiteral("critical,CA:TRUE"));
    extend(NID_subject_alt_name, alternatives.join(u','));
    X509_sign(cert, key, EVP_sha256());

    const auto pem = [](auto write) {
        BIO* bio = BIO_new(BIO_s_mem());
        write(bio);
        char* data = nullptr;
        const long size = BIO_get_mem_data(bio, &data);
        std::string text(data, size_t(size));
        BIO_free(bio);
        return text;
    };
    Certificate result;
    result.certificatePem = pem([&](BIO* bio) { PEM_write_bio_X509(bio, cert); });
    result.keyPem =
        pem([&](BIO* bio) { PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr); });
    X509_free(cert);
    EVP_PKEY_free(key);
    return result;
}

// Sits between a WebSocket and its transport and reads the headers of the frames the client sends,
// so that the server can tell how many frames each message came in.
template <class Next> class FrameTap {
public:
    using executor_type = typename Next::executor_type;
    using next_layer_type = Next;

    explicit FrameTap(Next&& next) : next(std::move(next)) {}

    Next& next_layer() { return next; }
    const Next& next_layer() const { return next; }
    executor_type get_executor() { return next.get_executor(); }

    template <class Buffers, class Handler> void async_read_some(const Buffers& buffers, Handler&& handler) {
        next.async_read_some(buffers, [this, buffers, handler = std::forward<Handler>(handler)](
                                          beast::error_code error, std::size_t size) mutable {
            // Named: a range over a temporary prefix would outlive it.
            const auto read = beast::buffers_prefix(size, buffers);
            for (const net::const_buffer piece : beast::buffers_range_ref(read))
                scan(static_cast<const unsigned char*>(piece.data()), piece.size());
            std::move(handler)(error, size);
        });
    }

    template <class Buffers, class Handler> void async_write_some(const Buffers& buffers, Handler&& handler) {
        next.async_write_some(buffers, std::forward<Handler>(handler));
    }

    // Frames per data message, in the order the messages were completed.
    std::vector<int> messages;

private:
    void scan(const unsigned char* data, std::size_t size) {
        while (size > 0) {
            if (payload > 0) {
                const std::size_t skip = std::size_t(std::min<std::uint64_t>(payload, size));
                payload -= skip;
                data += skip;
                size -= skip;
                continue;
            }
            header[have++] = *data++;
            --size;
            if (have == 2) {
                const int length = header[1] & 0x7f;
                need = 2 + (length == 126 ? 2 : length == 127 ? 8 : 0) + ((header[1] & 0x80) ? 4 : 0);
            }
            if (have < 2 || have < need) continue;
            std::uint64_t length = header[1] & 0x7f;
            const int extended = length == 126 ? 2 : length == 127 ? 8 : 0;
            if (extended) {
                length = 0;
                for (int i = 0; i < extended; ++i)
                    length = (length << 8) | header[2 + i];
            }
            const int opcode = header[0] & 0x0f;
            // Control frames may come between the frames of a message and are not part of it.
            if (opcode < 8) {
                ++current;
                if (header[0] & 0x80) {
                    messages.push_back(current);
                    current = 0;
                }
            }
            payload = length;
            have = 0;
            need = 2;
        }
    }

    Next next;
    unsigned char header[14] = {};
    int have = 0;
    int need = 2;
    std::uint64_t payload = 0;
    int current = 0;
};

template <class Next, class Handler>
void async_teardown(beast::role_type role, FrameTap<Next>& tap, Handler&& handler) {
    using beast::websocket::async_teardown;
    async_teardown(role, tap.next_layer(), std::forward<Handler>(handler));
}

template <class Next> void teardown(beast::role_type role, FrameTap<Next>& tap, beast::error_code& error) {
    using beast::websocket::teardown;
    teardown(role, tap.next_layer(), error);
}

// What the server can do to an open WebSocket when a test asks.
class Socket {
public:
    virtual ~Socket() = default;
    virtual void queue(FakeOpenAI::Frame frame) = 0;
    virtual void queueClose(std::uint16_t code) = 0;
    virtual void drop() = 0;
};

} // namespace

struct FakeOpenAI::Impl {
    Options options;
    // Declared before the I/O context, which must go first: its pending handlers hold TLS streams.
    std::optional<ssl::context> tls;
    int resumed = 0;
    Certificate certificate;
    net::io_context io;
    tcp::acceptor acceptor{io};
    std::thread thread;

    // Touched only on the server thread.
    std::vector<std::weak_ptr<Socket>> openSockets;
    std::vector<std::shared_ptr<Socket>> stalled;

    mutable std::mutex mutex;
    Realtime realtime;
    QMap<QByteArray, HttpAnswer> answers;
    QList<HttpRecord> requests;
    QList<SocketRecord> sockets;

    template <class F> auto locked(F f) {
        std::lock_guard lock(mutex);
        return f();
    }

    bool keyAccepted(const Request& request) const {
        if (!options.key) return true;
        return bytes(request[http::field::authorization]) == "Bearer " + options.key->toUtf8();
    }

    void accept();
    template <class Stream>
    void serve(std::shared_ptr<Stream> stream, std::chrono::steady_clock::time_point acceptedAt);
};

namespace {

using Server = FakeOpenAI::Impl;

Response makeResponse(const Request& request, int status, const QByteArray& body,
                      const QByteArray& contentType) {
    Response response;
    response.version(request.version());
    response.result(unsigned(status));
    response.set(http::field::server, "fake-openai");
    response.set(http::field::content_type, str(contentType));
    response.keep_alive(request.keep_alive());
    response.body() = str(body);
    response.prepare_payload();
    return response;
}

template <class Stream>
class WebSocket final : public Socket, public std::enable_shared_from_this<WebSocket<Stream>> {
public:
    WebSocket(Server* server, Stream&& stream, int record)
        : server(std::move(server)), ws(std::move(stream)), record(record) {}

    void start(Request request) {
        ws.binary(false);
        // The service sends each message as one frame, however long.
        ws.auto_fragment(false);
        // The client's close frame is recorded when it arrives, whoever started the closing.
        ws.control_callback([this](websocket::frame_type kind, beast::string_view) {
            if (kind == websocket::frame_type::close) noteClose();
        });
        ws.async_accept(request, [self = this->shared_from_this()](beast::error_code error) {
            if (error) return;
            self->server->locked([&] {
                self->server->sockets[self->record].upgraded = true;
                self->server->sockets[self->record].upgradedAt = std::chrono::steady_clock::now();
            });
            self->server->openSockets.push_back(self);
            self->read();
        });
    }

    void queue(FakeOpenAI::Frame frame) override {
        outbox.push_back(std::move(frame));
        pump();
    }

    void queueClose(std::uint16_t code) override {
        outbox.push_back(code);
        pump();
    }

    void drop() override {
        beast::error_code ignored;
        auto& socket = beast::get_lowest_layer(ws).socket();
        socket.shutdown(tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
    }

private:
    using Item = std::variant<FakeOpenAI::Frame, std::uint16_t>;

    void read() {
        ws.async_read(buffer, [self = this->shared_from_this()](beast::error_code error, size_t) {
            self->received(error);
        });
    }

    void received(beast::error_code error) {
        if (error) {
            noteClose();
            server->locked([&] { server->sockets[record].ended = true; });
            return;
        }
        const FakeOpenAI::Frame frame{bytes(beast::buffers_to_string(buffer.data())), ws.got_binary()};
        buffer.consume(buffer.size());
        const QString type = QJsonDocument::fromJson(frame.data).object().value("type").toString();
        const std::vector<int>& frames = ws.next_layer().messages;
        const int framesOfThis = messageCount < frames.size() ? frames[messageCount] : 0;
        ++messageCount;

        Realtime script;
        server->locked([&] {
            server->sockets[record].received << frame;
            server->sockets[record].framesPerMessage << framesOfThis;
            server->sockets[record].receivedAt << std::chrono::steady_clock::now();
            script = server->realtime;
        });
        if (type == QLatin1String("session.update")) {
            for (const FakeOpenAI::Frame& answer : script.onConfigure)
                queue(answer);
            if (script.closeAfterConfigure) queueClose(websocket::close_code::normal);
            if (script.stallAfterConfigure) {
                // A small receive window, so that the client's writes back up soon.
                beast::error_code ignored;
                beast::get_lowest_layer(ws).socket().set_option(net::socket_base::receive_buffer_size(4096),
                                                                ignored);
                // With no read pending, nothing else keeps this socket.
                server->stalled.push_back(this->shared_from_this());
                return;
            }
            if (script.ignoreAfterConfigure) return discard();
        } else if (type == QLatin1String("input_audio_buffer.commit")) {
            const int index = commits++;
            const QList<FakeOpenAI::Frame> frames =
                script.onCommit ? script.onCommit(index)
                                : transcriptFrames(index, script.transcripts.value(std::min<qsizetype>(
                                                              index, script.transcripts.size() - 1)));
            for (const FakeOpenAI::Frame& answer : frames)
                queue(answer);
        }
        read();
    }

    void discard() {
        beast::get_lowest_layer(ws).socket().async_read_some(
            net::buffer(scratch), [self = this->shared_from_this()](beast::error_code error, size_t) {
                if (!error) return self->discard();
                self->server->locked([&] { self->server->sockets[self->record].ended = true; });
            });
    }

    void noteClose() {
        if (ws.reason().code == websocket::close_code::none) return;
        server->locked([&] { server->sockets[record].closeCode = ws.reason().code; });
    }

    void pump() {
        if (busy || outbox.empty()) return;
        busy = true;
        Item item = std::move(outbox.front());
        outbox.pop_front();
        auto done = [self = this->shared_from_this()](beast::error_code error, auto&&...) {
            self->busy = false;
            if (error) {
                self->outbox.clear();
                return;
            }
            self->pump();
        };
        if (auto* code = std::get_if<std::uint16_t>(&item)) {
            // When both ends close at once, the client's code arrives inside this handshake.
            ws.async_close(websocket::close_reason(*code),
                           [self = this->shared_from_this(), done](beast::error_code error) {
                               self->noteClose();
                               done(error);
                           });
            return;
        }
        auto frame = std::make_shared<FakeOpenAI::Frame>(std::get<FakeOpenAI::Frame>(std::move(item)));
        ws.binary(frame->binary);
        ws.async_write(net::buffer(frame->data.constData(), size_t(frame->data.size())),
                       [frame, done](beast::error_code error, size_t) { done(error); });
    }

    Server* server;
    websocket::stream<FrameTap<Stream>> ws;
    int record;
    beast::flat_buffer buffer;
    std::deque<Item> outbox;
    bool busy = false;
    int commits = 0;
    std::size_t messageCount = 0;
    char scratch[4096];
};

template <class Stream>
class HttpConnection final : public std::enable_shared_from_this<HttpConnection<Stream>> {
public:
    HttpConnection(Server* server, std::shared_ptr<Stream> stream,
                   std::chrono::steady_clock::time_point acceptedAt)
        : server(std::move(server)), stream(std::move(stream)), acceptedAt(acceptedAt) {}

    void read() {
        request = {};
        parser.emplace();
        parser->body_limit(64 * 1024 * 1024);
        http::async_read(*stream, buffer, *parser,
                         [self = this->shared_from_this()](beast::error_code error, size_t) {
                             if (error) return;
                             self->request = self->parser->release();
                             self->handle();
                         });
    }

private:
    void handle() {
        if (websocket::is_upgrade(request)) return upgrade();

        const QByteArray target = bytes(request.target());
        const QByteArray path = target.first(target.contains('?') ? target.indexOf('?') : target.size());
        HttpRecord entry;
        entry.receivedAt = std::chrono::steady_clock::now();
        entry.method = bytes(request.method_string());
        entry.target = target;
        entry.authorization = bytes(request[http::field::authorization]);
        entry.contentType = bytes(request[http::field::content_type]);
        entry.body = QByteArray::fromStdString(request.body());

        std::optional<HttpAnswer> scripted;
        QString transcription;
        server->locked([&] {
            if (server->answers.contains(path)) scripted = server->answers.value(path);
            transcription = server->options.transcription;
        });

        HttpAnswer answer = scripted.value_or(HttpAnswer{});
        if (path == "/v1/audio/transcriptions" && entry.method == "POST") {
            entry.formError = readForm(entry.contentType, entry.body, entry);
        }
        if (!server->keyAccepted(request)) {
            answer = {401,
                      errorBody("Incorrect API key provided.", "invalid_request_error", "invalid_api_key")};
        } else if (answer.body.isEmpty() && answer.status == 200) {
            answer.body = defaultBody(path, entry, transcription, answer.status);
        }
        server->locked([&] {
            index = int(server->requests.size());
            server->requests << entry;
        });

        if (answer.never || answer.delay.count() > 0) {
            watchForClose();
            if (answer.never) return;
            timer.emplace(stream->get_executor(), answer.delay);
            timer->async_wait([self = this->shared_from_this(), answer](beast::error_code error) {
                if (!error && !self->closed) self->respond(answer);
            });
            return;
        }
        respond(answer);
    }

    static QByteArray defaultBody(const QByteArray& path, const HttpRecord& entry,
                                  const QString& transcription, int& status) {
        if (path == "/v1/models") {
            QJsonArray models;
            for (const char* id : {"gpt-transcribe", "gpt-live-transcribe", "gpt-6-luna"})
                models << QJsonObject{{"id", id}, {"object", "model"}, {"owned_by", "system"}};
            return json({{"object", "list"}, {"data", models}});
        }
        if (path == "/v1/audio/transcriptions") {
            if (!entry.formError.isEmpty()) {
                status = 400;
                return errorBody(entry.formError.toUtf8(), "invalid_request_error", {});
            }
            return json({{"text", transcription}});
        }
        if (path == "/v1/responses") {
            const QJsonObject request = QJsonDocument::fromJson(entry.body).object();
            if (request.value("model").toString() != QLatin1String("gpt-6-luna") ||
                !request.value("input").isString()) {
                status = 400;
                return errorBody("Invalid request.", "invalid_request_error", {});
            }
            const QJsonObject text{{"type", "output_text"}, {"text", request.value("input").toString()}};
            const QJsonObject message{
                {"type", "message"}, {"role", "assistant"}, {"content", QJsonArray{text}}};
            return json({{"output", QJsonArray{message}}});
        }
        status = 404;
        return errorBody("Unknown path.", "invalid_request_error", "unknown_url");
    }

    // While an answer is held back, a read that ends tells that the client gave up.
    void watchForClose() {
        watching = true;
        stream->async_read_some(net::buffer(scratch),
                                [self = this->shared_from_this()](beast::error_code error, size_t) {
                                    if (!error || self->responding) return;
                                    self->closed = true;
                                    if (self->timer) self->timer->cancel();
                                    self->server->locked([&] {
                                        if (self->upgrading)
                                            self->server->sockets[self->index].ended = true;
                                        else
                                            self->server->requests[self->index].abandoned = true;
                                    });
                                });
    }

    void respond(const HttpAnswer& answer) {
        responding = true;
        // A connection with a pending watch read cannot read the next request.
        if (watching) request.keep_alive(false);
        response = makeResponse(request, answer.status, answer.body, answer.contentType);
        http::async_write(
            *stream, response, [self = this->shared_from_this()](beast::error_code error, size_t) {
                if (error) return;
                if (!self->upgrading)
                    self->server->locked([&] {
                        self->server->requests[self->index].answered = true;
                        self->server->requests[self->index].answeredAt = std::chrono::steady_clock::now();
                    });
                if (self->response.keep_alive()) {
                    self->read();
                } else {
                    beast::error_code ignored;
                    beast::get_lowest_layer(*self->stream)
                        .socket()
                        .shutdown(tcp::socket::shutdown_send, ignored);
                }
            });
    }

    void upgrade() {
        upgrading = true;
        Realtime script;
        server->locked([&] {
            index = int(server->sockets.size());
            SocketRecord entry;
            entry.acceptedAt = acceptedAt;
            entry.requestedAt = std::chrono::steady_clock::now();
            entry.target = bytes(request.target());
            entry.authorization = bytes(request[http::field::authorization]);
            server->sockets << entry;
            script = server->realtime;
        });
        if (!server->keyAccepted(request)) {
            script.refuseStatus = 401;
            script.refuseBody =
                errorBody("Incorrect API key provided.", "invalid_request_error", "invalid_api_key");
        }
        if (script.neverUpgrade) {
            watchForClose();
            return;
        }
        if (script.refuseStatus != 0) {
            request.keep_alive(false);
            respond(HttpAnswer{script.refuseStatus, script.refuseBody});
            return;
        }
        auto socket = std::make_shared<WebSocket<Stream>>(server, std::move(*stream), index);
        socket->start(std::move(request));
    }

    Server* server;
    std::shared_ptr<Stream> stream;
    std::chrono::steady_clock::time_point acceptedAt;
    beast::flat_buffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
    Request request;
    Response response;
    std::optional<net::steady_timer> timer;
    char scratch[1];
    int index = 0;
    bool closed = false;
    bool responding = false;
    bool watching = false;
    bool upgrading = false;
};

} // namespace

template <class Stream>
void FakeOpenAI::Impl::serve(std::shared_ptr<Stream> stream,
                             std::chrono::steady_clock::time_point acceptedAt) {
    std::make_shared<HttpConnection<Stream>>(this, std::move(stream), acceptedAt)->read();
}

void FakeOpenAI::Impl::accept() {
    acceptor.async_accept([self = this](beast::error_code error, tcp::socket socket) {
        if (error) return;
        const auto acceptedAt = std::chrono::steady_clock::now();
        // As a real server does: with Nagle's algorithm a small answer written after another waits for
        // the client's delayed acknowledgement, 40 ms on loopback.
        beast::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        if (self->tls) {
            auto stream =
                std::make_shared<beast::ssl_stream<beast::tcp_stream>>(std::move(socket), *self->tls);
            stream->async_handshake(ssl::stream_base::server,
                                    [self, stream, acceptedAt](beast::error_code error) {
                                        if (error) return;
                                        if (SSL_session_reused(stream->native_handle()))
                                            self->locked([&] { ++self->resumed; });
                                        self->serve(stream, acceptedAt);
                                    });
        } else {
            self->serve(std::make_shared<beast::tcp_stream>(std::move(socket)), acceptedAt);
        }
        self->accept();
    });
}

QByteArray FakeOpenAI::sessionUpdated() {
    return json(
        {{"type", "transcription_session.updated"}, {"session", QJsonObject{{"type", "transcription"}}}});
}

FakeOpenAI::FakeOpenAI() : FakeOpenAI(Options{}) {}

FakeOpenAI::FakeOpenAI(Options options) : impl(std::make_unique<Impl>()) {
    impl->options = std::move(options);
    if (impl->options.tls) {
        impl->certificate = makeCertificate(impl->options.certificateNames);
        impl->tls.emplace(ssl::context::tls_server);
        impl->tls->use_certificate_chain(net::buffer(impl->certificate.certificatePem));
        impl->tls->use_private_key(net::buffer(impl->certificate.keyPem), ssl::context::pem);
    }
    const tcp::endpoint endpoint(net::ip::make_address("127.0.0.1"), impl->options.port);
    impl->acceptor.open(endpoint.protocol());
    impl->acceptor.set_option(net::socket_base::reuse_address(true));
    impl->acceptor.bind(endpoint);
    impl->acceptor.listen();
    impl->accept();
    impl->thread = std::thread([server = impl.get()] { server->io.run(); });
}

FakeOpenAI::~FakeOpenAI() {
    impl->io.stop();
    impl->thread.join();
}

std::uint16_t FakeOpenAI::port() const {
    return impl->acceptor.local_endpoint().port();
}

QString FakeOpenAI::base() const {
    return QStringLiteral("%1://127.0.0.1:%2/").arg(impl->options.tls ? "https" : "http").arg(port());
}

QByteArray FakeOpenAI::certificatePem() const {
    return QByteArray::fromStdString(impl->certificate.certificatePem);
}

int FakeOpenAI::resumedHandshakes() const {
    return impl->locked([&] { return impl->resumed; });
}

void FakeOpenAI::setRealtime(Realtime script) {
    impl->locked([&] { impl->realtime = std::move(script); });
}

void FakeOpenAI::setAnswer(const QByteArray& path, HttpAnswer answer) {
    impl->locked([&] { impl->answers.insert(path, std::move(answer)); });
}

namespace {

void eachSocket(Server* server, std::function<void(Socket&)> action) {
    net::post(server->io, [server, action = std::move(action)] {
        for (const std::weak_ptr<Socket>& weak : server->openSockets) {
            if (auto socket = weak.lock()) action(*socket);
        }
    });
}

} // namespace

void FakeOpenAI::send(const Frame& frame) {
    eachSocket(impl.get(), [frame](Socket& socket) { socket.queue(frame); });
}

void FakeOpenAI::close(std::uint16_t code) {
    eachSocket(impl.get(), [code](Socket& socket) { socket.queueClose(code); });
}

void FakeOpenAI::drop() {
    eachSocket(impl.get(), [](Socket& socket) { socket.drop(); });
}

QList<FakeOpenAI::HttpRecord> FakeOpenAI::requests() const {
    return impl->locked([&] { return impl->requests; });
}

QList<FakeOpenAI::SocketRecord> FakeOpenAI::sockets() const {
    return impl->locked([&] { return impl->sockets; });
}
