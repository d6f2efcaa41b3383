/*
 * Turns one message of the realtime service into a RealtimeEvent. Text is first encoded to bytes,
 * so both entry points share a single parser, which rejects unreadable input, reads "type" and
 * then picks the matching alternative. Two small readers settle how a missing or mistyped member
 * appears in the result: as an empty string or as no value.
 */
#include "RealtimeEvent.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A number, a null or a missing member gives an empty string, so a malformed event still parses.
QString stringOrEmpty(const QJsonObject& object, QLatin1StringView key) {
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : QString();
}

std::optional<QString> stringOrAbsent(const QJsonObject& object, QLatin1StringView key) {
    const QJsonValue value = object.value(key);
    if (!value.isString()) return std::nullopt;
    return value.toString();
}

} // namespace

std::optional<RealtimeEvent> RealtimeEvent::parse(const QString& text) {
    return parseUtf8(text.toUtf8());
}

std::optional<RealtimeEvent> RealtimeEvent::parseUtf8(QByteArrayView utf8) {
    // The JSON reader lets any byte through after a backslash.
    if (!utf8.isValidUtf8()) return std::nullopt;
    // fromJson wants a QByteArray; wrapping the bytes avoids copying a large frame.
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromRawData(utf8.data(), utf8.size()));
    // Broken JSON yields a null document, which is not an object either, so this test covers
    // syntax errors as well as top-level arrays.
    if (!document.isObject()) return std::nullopt;
    const QJsonObject object = document.object();

    const QString type = stringOrEmpty(object, QLatin1StringView("type"));
    const QString item = stringOrEmpty(object, QLatin1StringView("item_id"));

    if (type == u"conversation.item.input_audio_transcription.delta")
        return RealtimeEvent{Delta{item, stringOrEmpty(object, QLatin1StringView("delta"))}};
    if (type == u"conversation.item.input_audio_transcription.completed")
        return RealtimeEvent{Completed{item, stringOrEmpty(object, QLatin1StringView("transcript"))}};
    if (type == u"input_audio_buffer.committed") return RealtimeEvent{Committed{item}};

    // Both failure events carry their details in the same "error" object, so it is read once and
    // only the result differs.
    const bool isError = type == u"error";
    if (isError || type == u"conversation.item.input_audio_transcription.failed") {
        std::optional<QString> code;
        std::optional<QString> message;
        const QJsonValue error = object.value(QLatin1StringView("error"));
        if (error.isObject()) {
            const QJsonObject details = error.toObject();
            code = stringOrAbsent(details, QLatin1StringView("code"));
            // The type stands in only when "code" is not a string: a null code beside the type
            // "server_error" gives "server_error", while an empty string code is kept.
            if (!code) code = stringOrAbsent(details, QLatin1StringView("type"));
            message = stringOrAbsent(details, QLatin1StringView("message"));
        }
        if (isError) return RealtimeEvent{Error{code, message}};
        return RealtimeEvent{ItemFailed{item, code, message}};
    }
    return RealtimeEvent{Other{type}};
}
