#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <optional>

enum class ProblemKind {
    badKey,
    noKey,
    quota,
    rateLimit,
    noAccess,
    network,
    server,
    other,
    cantType,
    noMicrophone
};

size_t qHash(ProblemKind kind, size_t seed = 0) noexcept;

// The error value of every failure the user sees, whether it came from OpenAI or from the desktop.
struct OpenAIProblem {
    ProblemKind kind = ProblemKind::other;
    // HTTP status of the failed request, when there was an answer at all.
    std::optional<int> status = std::nullopt;
    // OpenAI's error code, or failing that its error type.
    std::optional<QString> code = std::nullopt;
    // OpenAI's error message, a transport error's description, or a fixed word such as "timeout".
    std::optional<QString> detail = std::nullopt;

    // What OpenAI's JSON error body says; both absent when the body cannot be read.
    struct ErrorBody {
        std::optional<QString> code = std::nullopt;
        std::optional<QString> message = std::nullopt;
        friend bool operator==(const ErrorBody&, const ErrorBody&) = default;
    };

    // For an HTTP answer that is not 2xx; status is 0 when there was no response at all.
    static OpenAIProblem fromStatus(int status, const std::optional<QString>& code,
                                    const std::optional<QString>& detail);
    static std::optional<ProblemKind> fromCode(const std::optional<QString>& code);
    static ErrorBody readError(const std::optional<QByteArray>& data);

    // Details for problems of the realtime key test.
    static QString sessionClosedDetail();
    static QString noAnswerDetail();

    // The localised text of the error card and of the key test, in the current language.
    QString message() const;

    friend bool operator==(const OpenAIProblem&, const OpenAIProblem&) = default;
};
