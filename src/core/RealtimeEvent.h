#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <variant>

// One event of the realtime transcription service.
struct RealtimeEvent {
    // A piece of live, provisional transcript of one item.
    struct Delta {
        QString item;
        QString text;
        friend bool operator==(const Delta&, const Delta&) = default;
    };
    // The final transcript of one item.
    struct Completed {
        QString item;
        QString transcript;
        friend bool operator==(const Completed&, const Completed&) = default;
    };
    // The service accepted a commit and created this item.
    struct Committed {
        QString item;
        friend bool operator==(const Committed&, const Committed&) = default;
    };
    struct ItemFailed {
        QString item;
        std::optional<QString> code = std::nullopt;
        std::optional<QString> message = std::nullopt;
        friend bool operator==(const ItemFailed&, const ItemFailed&) = default;
    };
    // A failure of the whole connection.
    struct Error {
        std::optional<QString> code = std::nullopt;
        std::optional<QString> message = std::nullopt;
        friend bool operator==(const Error&, const Error&) = default;
    };
    // Any event the application does not act on, by its "type" (empty when there is none).
    struct Other {
        QString type;
        friend bool operator==(const Other&, const Other&) = default;
    };

    std::variant<Delta, Completed, Committed, ItemFailed, Error, Other> value;

    // No result when the message is not a JSON object; such messages are ignored. Missing or
    // mistyped members read as empty or absent values.
    static std::optional<RealtimeEvent> parse(const QString& text);
    // The same for a frame's raw bytes; text that is not valid UTF-8 gives no result.
    static std::optional<RealtimeEvent> parseUtf8(QByteArrayView utf8);

    friend bool operator==(const RealtimeEvent&, const RealtimeEvent&) = default;
};
