/*
 * Builds the JSON frames that configure a transcription session, feed it audio and close a turn.
 * Only the session setup goes through Qt's JSON writer, because the model name may need escaping;
 * the others are joined or fixed text.
 */
#include "RealtimeMessages.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace RealtimeMessages {

QByteArray sessionUpdate(const QString& model) {
    // QJsonObject writes members in ascending key order, which is the order the service is sent.
    const QJsonObject format{{QStringLiteral("type"), QStringLiteral("audio/pcm")},
                             {QStringLiteral("rate"), 24000}};
    // The explicit null puts "turn_detection":null into the message; leaving the member out would
    // send nothing about it.
    const QJsonObject input{{QStringLiteral("format"), format},
                            {QStringLiteral("transcription"), QJsonObject{{QStringLiteral("model"), model}}},
                            {QStringLiteral("turn_detection"), QJsonValue(QJsonValue::Null)}};
    const QJsonObject session{{QStringLiteral("type"), QStringLiteral("transcription")},
                              {QStringLiteral("audio"), QJsonObject{{QStringLiteral("input"), input}}}};
    const QJsonObject message{{QStringLiteral("type"), QStringLiteral("session.update")},
                              {QStringLiteral("session"), session}};
    return QJsonDocument(message).toJson(QJsonDocument::Compact);
}

QByteArray append(QByteArrayView chunk) {
    static constexpr QByteArrayView prefix = R"({"type":"input_audio_buffer.append","audio":")";
    static constexpr QByteArrayView suffix = R"("})";
    // The chunk is borrowed only for the encoding. Base64 contains neither quotes nor backslashes,
    // so the result fits between the fixed parts unescaped.
    const QByteArray base64 = QByteArray::fromRawData(chunk.data(), chunk.size()).toBase64();
    QByteArray message;
    // Reserving the exact total avoids regrowth: a 4800-byte chunk adds 6400 Base64 characters to
    // the two fixed parts.
    message.reserve(prefix.size() + base64.size() + suffix.size());
    message.append(prefix).append(base64).append(suffix);
    return message;
}

QByteArray commit() {
    return QByteArrayLiteral(R"({"type":"input_audio_buffer.commit"})");
}

} // namespace RealtimeMessages
