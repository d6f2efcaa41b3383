// An API base given on the command line or in the environment, and the requests built on it: nothing
// in it may reach a request line or a header as a control character or a space.
#include "FuzzSupport.h"
#include "OpenAI.h"
#include "Translation.h"

#include <QUuid>

namespace {

// What goes on the wire unquoted: visible ASCII only.
bool wireSafe(const QByteArray& bytes) {
    for (char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7F) return false;
    }
    return true;
}

bool headerSafe(const QByteArray& bytes) {
    for (char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\t') || u == 0x7F) return false;
    }
    return true;
}

void checkRequest(const HttpRequest& request) {
    const QUrl& url = request.url;
    FUZZ_CHECK(url.isValid());
    FUZZ_CHECK(!url.host().isEmpty());
    FUZZ_CHECK(wireSafe(url.toEncoded()));
    // The WebSocket client writes these parts itself.
    FUZZ_CHECK(wireSafe(url.host(QUrl::FullyEncoded).toUtf8()));
    FUZZ_CHECK(wireSafe(url.path(QUrl::FullyEncoded).toUtf8()));
    FUZZ_CHECK(wireSafe(url.query(QUrl::FullyEncoded).toUtf8()));
    FUZZ_CHECK(url.path(QUrl::FullyEncoded).startsWith(u'/'));
    for (const auto& [name, value] : request.headers) {
        FUZZ_CHECK(wireSafe(name));
        FUZZ_CHECK(headerSafe(value));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks how the rest becomes text: UTF-8 as a shell passes it, or any UTF-16.
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const QString text = data[0] & 1 ? utf16Of(rest) : QString::fromStdString(rest);

    const std::optional<QUrl> base = OpenAI::parseAPIBase(text);
    if (!base) return 0;
    FUZZ_CHECK(base->scheme() == QLatin1String("http") || base->scheme() == QLatin1String("https"));
    FUZZ_CHECK(base->path().endsWith(u'/'));

    const QString key = QStringLiteral("sk-fuzz");
    const HttpRequest realtime = OpenAI::realtimeRequest(*base, key);
    checkRequest(realtime);
    FUZZ_CHECK(realtime.url.scheme() == QLatin1String("ws") || realtime.url.scheme() == QLatin1String("wss"));
    checkRequest(OpenAI::modelsRequest(*base, key));
    const QString boundary =
        OpenAI::transcriptionBoundary(QUuid(QStringLiteral("{67C8770B-44F1-410A-AB9A-F9B5446F13EE}")));
    checkRequest(OpenAI::transcriptionRequest(*base, key, QByteArray(), QStringLiteral("auto"), boundary));
    checkRequest(
        OpenAI::translationRequest(*base, key, QStringLiteral("hello"), Translation::languages().first()));
    return 0;
}
