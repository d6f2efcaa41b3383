#include "OpenAIProblem.h"

#include "OpenAIHosts.h"

#include <QHashFunctions>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

// Lets Qt's hash containers use a kind as a key. The cast selects Qt's integer overload; without
// it the call would come back to this function.
size_t qHash(ProblemKind kind, size_t seed) noexcept {
    return ::qHash(static_cast<int>(kind), seed);
}

OpenAIProblem OpenAIProblem::fromStatus(int status, const std::optional<QString>& code,
                                        const std::optional<QString>& detail) {
    ProblemKind kind;
    // The status outranks the code: 403 with "invalid_api_key" is still noAccess, while 400 with
    // the same code falls through to the last branch and becomes badKey.
    if (status == 403 || status == 404) {
        kind = ProblemKind::noAccess;
    } else if (status == 401) {
        kind = ProblemKind::badKey;
    } else if (status == 429) {
        // An absent code compares unequal to the string, so a 429 without a code counts as a rate
        // limit.
        kind = code == QStringLiteral("insufficient_quota") ? ProblemKind::quota : ProblemKind::rateLimit;
    } else if (status >= 500) {
        kind = ProblemKind::server;
    } else {
        kind = fromCode(code).value_or(ProblemKind::other);
    }
    return {kind, status, code, detail};
}

// Codes match exactly, including case. An unknown code gives no kind rather than `other`, which
// leaves the fallback to the caller.
std::optional<ProblemKind> OpenAIProblem::fromCode(const std::optional<QString>& code) {
    if (!code) return std::nullopt;
    if (*code == u"invalid_api_key") return ProblemKind::badKey;
    if (*code == u"insufficient_quota") return ProblemKind::quota;
    if (*code == u"rate_limit_exceeded") return ProblemKind::rateLimit;
    if (*code == u"model_not_found") return ProblemKind::noAccess;
    return std::nullopt;
}

namespace {

std::optional<QString> stringMember(const QJsonObject& object, QLatin1StringView key) {
    const QJsonValue value = object.value(key);
    // A JSON null or a number counts as missing, but an empty string is a present value.
    if (!value.isString()) return std::nullopt;
    return value.toString();
}

} // namespace

OpenAIProblem::ErrorBody OpenAIProblem::readError(const std::optional<QByteArray>& data) {
    if (!data) return {};
    // Malformed JSON yields a null document, which is not an object, so an HTML error page ends in
    // the empty result below.
    const QJsonDocument document = QJsonDocument::fromJson(*data);
    if (!document.isObject()) return {};
    const QJsonValue error = document.object().value(QLatin1StringView("error"));
    if (!error.isObject()) return {};
    const QJsonObject object = error.toObject();
    std::optional<QString> code = stringMember(object, QLatin1StringView("code"));
    // The type stands in when there is no string code: a null code with type "insufficient_quota"
    // reads as that code, and fromStatus then turns a 429 into `quota`. An empty code is present
    // and keeps the type from being used.
    if (!code) code = stringMember(object, QLatin1StringView("type"));
    return {code, stringMember(object, QLatin1StringView("message"))};
}

QString OpenAIProblem::sessionClosedDetail() {
    //: Detail of a problem, in brackets
    //% "the session closed"
    return qtTrId("Problem_SessionClosed");
}

QString OpenAIProblem::noAnswerDetail() {
    //: Detail of a problem, in brackets
    //% "no answer from the realtime session in 10 seconds"
    return qtTrId("Problem_NoAnswer");
}

namespace {

QString baseText(ProblemKind kind) {
    const QString host = QString::fromLatin1(OpenAI::accountHost);
    switch (kind) {
    case ProblemKind::badKey:
        //: Error card and key test: OpenAI rejected the API key
        //% "OpenAI didn't accept the API key. Check it in Vazud Settings."
        return qtTrId("Problem_BadKey");
    case ProblemKind::noKey:
        //: Error card and key test: no API key is stored
        //% "Add your OpenAI API key in Vazud Settings."
        return qtTrId("Problem_NoKey");
    case ProblemKind::quota:
        //: Error card and key test: the account has no credit; %1 is OpenAI's account web site
        //% "Your OpenAI account has no credit left. Check billing on %1."
        return qtTrId("Problem_Quota").arg(host);
    case ProblemKind::rateLimit:
        //: Error card and key test: OpenAI refused for now; %1 is OpenAI's account web site
        //% "OpenAI refused for now: too many requests, or no credit left. Check usage and billing on %1."
        return qtTrId("Problem_RateLimit").arg(host);
    case ProblemKind::noAccess:
        //: Error card and key test: the key may not use the model
        //% "This API key can't use OpenAI's transcription model."
        return qtTrId("Problem_NoAccess");
    case ProblemKind::network:
        //: Error card and key test: OpenAI was not reachable
        //% "Vazud couldn't reach OpenAI. Check the internet connection."
        return qtTrId("Problem_Network");
    case ProblemKind::server:
        //: Error card and key test: OpenAI failed on its side
        //% "OpenAI had a problem on its side. Try again."
        return qtTrId("Problem_Server");
    case ProblemKind::other:
        //: Error card: any other failure of the transcription
        //% "OpenAI couldn't turn this into text."
        return qtTrId("Problem_Other");
    case ProblemKind::cantType:
        //: Error card: typing the text into the other application failed
        //% "Vazud can't type here: it may be a password field, or the app refused the text. Copy the text "
        //% "and paste it there."
        return qtTrId("Capsule_CantType.linux");
    case ProblemKind::noMicrophone:
        //: Error card: opening the microphone failed
        //% "Vazud couldn't open the microphone. Check that one is connected and chosen in the sound "
        //% "settings."
        return qtTrId("Capsule_MicrophoneFailed.linux");
    }
    return {};
}

} // namespace

QString OpenAIProblem::message() const {
    QStringList details;
    if (status) details << QString::number(*status);
    if (code && !code->isEmpty()) details << *code;
    const bool showsDetail =
        kind == ProblemKind::other || kind == ProblemKind::server || kind == ProblemKind::network;
    if (showsDetail && detail && !detail->isEmpty()) details << *detail;

    const QString base = baseText(kind);
    if (details.isEmpty()) return base;
    //: A problem's message, then its status and code in brackets
    //% "%1 (%2)"
    return qtTrId("Problem_WithDetails").arg(base, details.join(QStringLiteral(", ")));
}
