#include "OpenAI.h"

#include "PreferencesStore.h"
#include "Translation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QUuid>

#include <algorithm>

namespace OpenAI {

namespace {

const QString apiHost = QStringLiteral("api.openai.com");

// Blanks and tabs, but not line breaks: a base with a line break in it is not an address.
bool isBlank(QChar c) {
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QString trimBlanks(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.sliced(begin, end - begin);
}

// "localhost", 127.0.0.0/8 or ::1, as QUrl normalises hosts (lower case, canonical addresses).
bool isLoopbackHost(const QString& host) {
    if (host == QLatin1String("localhost") || host == QLatin1String("::1")) return true;
    const QStringList parts = host.split(u'.');
    if (parts.size() != 4 || parts.front() != QLatin1String("127")) return false;
    // QUrl writes an IPv4 address in dotted decimal, so anything else here is a host name.
    return std::all_of(parts.begin(), parts.end(), [](const QString& part) {
        const bool digits =
            !part.isEmpty() && part.size() <= 3 &&
            std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        return digits && part.toUInt() <= 255;
    });
}

bool isPrintableAscii(const QByteArray& bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c > 0x20 && c < 0x7f; });
}

bool hasControl(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

// The relative path goes after the base's own path, which may lead to a proxy.
QUrl appendingPath(const QUrl& base, const QString& path) {
    QUrl url = base;
    QString joined = base.path(QUrl::FullyEncoded);
    if (!joined.endsWith(u'/')) joined += u'/';
    url.setPath(joined + path, QUrl::TolerantMode);
    return url;
}

HttpRequest authorized(QUrl url, QByteArray method, const QString& key, std::chrono::milliseconds timeout) {
    HttpRequest request;
    request.url = std::move(url);
    request.method = std::move(method);
    request.headers.emplaceBack("Authorization", "Bearer " + key.toUtf8());
    request.timeout = timeout;
    return request;
}

std::optional<QJsonObject> parseObject(const QByteArray& data) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    return document.object();
}

// A list whose every element is an object; absent for anything else.
std::optional<QJsonArray> objectList(const QJsonValue& value) {
    if (!value.isArray()) return std::nullopt;
    const QJsonArray list = value.toArray();
    for (const QJsonValue& element : list) {
        if (!element.isObject()) return std::nullopt;
    }
    return list;
}

} // namespace

QUrl defaultAPIBase() {
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(apiHost);
    url.setPath(QStringLiteral("/"));
    return url;
}

std::optional<QUrl> parseAPIBase(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    QString candidate = trimBlanks(*text);
    if (candidate.isEmpty()) return std::nullopt;
    while (candidate.endsWith(u'/'))
        candidate.chop(1);
    candidate += u'/';

    const QUrl url(candidate, QUrl::StrictMode);
    if (!url.isValid()) return std::nullopt;
    // QUrl lower-cases the scheme; the scheme as written must already be exactly http or https.
    const bool https = candidate.startsWith(QLatin1String("https:"));
    if (!https && !candidate.startsWith(QLatin1String("http:"))) return std::nullopt;
    if (url.host().isEmpty()) return std::nullopt;
    // The key travels to this address: in the clear only to this machine, and never to a base that
    // names a user or carries a query or fragment that every request would drag along.
    if (!https && !isLoopbackHost(url.host())) return std::nullopt;
    if (!url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment()) return std::nullopt;
    // Request lines and Host headers are built from the encoded form; whatever was percent-encoded
    // must not turn into a control character for a component that decodes it.
    if (!isPrintableAscii(url.toEncoded()) || hasControl(url.path(QUrl::FullyDecoded)) ||
        hasControl(url.host(QUrl::FullyDecoded)))
        return std::nullopt;
    return url;
}

QUrl apiBase(const PreferencesStore& preferences, const QProcessEnvironment& environment) {
    // Only a launch argument may redirect requests, and with them the API key: a stored value could
    // have been planted by settings sync or any program that can write the preferences.
    const QVariant argument = preferences.launchArgument(QStringLiteral("voiceAPIBase"));
    std::optional<QString> candidate;
    if (argument.typeId() == QMetaType::QString) candidate = argument.toString();
    const QString variable = QStringLiteral("QUIBLO_VOICE_API_BASE");
    if (!candidate && environment.contains(variable)) candidate = environment.value(variable);
    return parseAPIBase(candidate).value_or(defaultAPIBase());
}

QUrl realtimeURL(const QUrl& base) {
    QUrl url = appendingPath(base, QStringLiteral("v1/realtime"));
    url.setScheme(base.scheme() == QLatin1String("http") ? QStringLiteral("ws") : QStringLiteral("wss"));
    url.setQuery(QStringLiteral("intent=transcription"));
    return url;
}

HttpRequest realtimeRequest(const QUrl& base, const QString& key) {
    return authorized(realtimeURL(base), "GET", key, realtimeTimeout);
}

HttpRequest modelsRequest(const QUrl& base, const QString& key) {
    return authorized(appendingPath(base, QStringLiteral("v1/models")), "GET", key, requestTimeout);
}

QString transcriptionBoundary(const QUuid& id) {
    return QStringLiteral("VoiceBoundary-") + id.toString(QUuid::WithoutBraces).toUpper();
}

HttpRequest transcriptionRequest(const QUrl& base, const QString& key, const QByteArray& wav,
                                 const QString& language, const QString& boundary) {
    HttpRequest request = authorized(appendingPath(base, QStringLiteral("v1/audio/transcriptions")), "POST",
                                     key, requestTimeout);
    const QByteArray delimiter = "--" + boundary.toUtf8();
    request.headers.emplaceBack("Content-Type", "multipart/form-data; boundary=" + boundary.toUtf8());

    QByteArray body;
    const auto field = [&](const QByteArray& name, const QString& value) {
        body += delimiter + "\r\n";
        body += "Content-Disposition: form-data; name=\"" + name + "\"\r\n";
        body += "\r\n";
        body += value.toUtf8() + "\r\n";
    };
    field("model", QStringLiteral("gpt-transcribe"));
    if (language != QLatin1String("auto") && SpokenLanguage::valid(language))
        field("languages[]", language.first(2));
    field("prompt", SpokenLanguage::prompt(language));
    field("response_format", QStringLiteral("json"));

    body += delimiter + "\r\n";
    body += "Content-Disposition: form-data; name=\"file\"; filename=\"audio.wav\"\r\n";
    body += "Content-Type: audio/wav\r\n";
    body += "\r\n";
    body += wav + "\r\n";
    body += delimiter + "--\r\n";
    request.body = std::move(body);
    return request;
}

HttpRequest translationRequest(const QUrl& base, const QString& key, const QString& text,
                               const TargetLanguage& to) {
    HttpRequest request =
        authorized(appendingPath(base, QStringLiteral("v1/responses")), "POST", key, requestTimeout);
    request.headers.emplaceBack("Content-Type", "application/json");
    // QJsonObject keeps its keys sorted, which is the order the body is written in.
    const QJsonObject object{
        {QStringLiteral("input"), text},
        {QStringLiteral("instructions"), Translation::instructions(to)},
        {QStringLiteral("model"), QStringLiteral("gpt-6-luna")},
        {QStringLiteral("reasoning"), QJsonObject{{QStringLiteral("effort"), QStringLiteral("none")}}},
        {QStringLiteral("store"), false},
    };
    request.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return request;
}

QString readTranscription(const QByteArray& data) {
    const std::optional<QJsonObject> object = parseObject(data);
    if (!object) return {};
    const QJsonValue text = object->value(QLatin1String("text"));
    return text.isString() ? text.toString() : QString();
}

QString readOutput(const QByteArray& data) {
    const std::optional<QJsonObject> object = parseObject(data);
    if (!object) return {};
    const std::optional<QJsonArray> output = objectList(object->value(QLatin1String("output")));
    if (!output) return {};

    QString text;
    for (const QJsonValue& item : *output) {
        const QJsonObject message = item.toObject();
        if (message.value(QLatin1String("type")).toString() != QLatin1String("message")) continue;
        const QJsonArray content = objectList(message.value(QLatin1String("content"))).value_or(QJsonArray());
        for (const QJsonValue& part : content) {
            const QJsonObject piece = part.toObject();
            if (piece.value(QLatin1String("type")).toString() != QLatin1String("output_text")) continue;
            text += piece.value(QLatin1String("text")).toString();
        }
    }
    return text.trimmed();
}

} // namespace OpenAI
