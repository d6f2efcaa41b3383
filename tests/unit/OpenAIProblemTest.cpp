#include "OpenAIProblem.h"

#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

namespace {

using Text = std::optional<QString>;

struct StatusCase {
    int status;
    Text code;
    ProblemKind expected;
};

void PrintTo(const StatusCase& c, std::ostream* os) {
    *os << c.status << " " << (c.code ? c.code->toStdString() : "(no code)");
}

class OpenAIProblemFromStatus : public testing::TestWithParam<StatusCase> {};

TEST_P(OpenAIProblemFromStatus, ClassifiesByStatusFirstThenByCode) {
    const StatusCase& c = GetParam();
    const OpenAIProblem problem = OpenAIProblem::fromStatus(c.status, c.code, QStringLiteral("some detail"));
    EXPECT_EQ(problem.kind, c.expected);
    EXPECT_EQ(problem.status, c.status);
    EXPECT_EQ(problem.code, c.code);
    EXPECT_EQ(problem.detail, QStringLiteral("some detail"));
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenAIProblemFromStatus,
                         testing::Values(StatusCase{404, "invalid_api_key", ProblemKind::noAccess},
                                         StatusCase{404, std::nullopt, ProblemKind::noAccess},
                                         StatusCase{403, "invalid_api_key", ProblemKind::noAccess},
                                         StatusCase{401, std::nullopt, ProblemKind::badKey},
                                         StatusCase{401, "insufficient_quota", ProblemKind::badKey},
                                         StatusCase{429, std::nullopt, ProblemKind::rateLimit},
                                         StatusCase{429, "insufficient_quota", ProblemKind::quota},
                                         StatusCase{429, "Insufficient_quota", ProblemKind::rateLimit},
                                         StatusCase{429, "rate_limit_exceeded", ProblemKind::rateLimit},
                                         StatusCase{500, std::nullopt, ProblemKind::server},
                                         StatusCase{503, "invalid_api_key", ProblemKind::server},
                                         StatusCase{599, "model_not_found", ProblemKind::server},
                                         StatusCase{400, "model_not_found", ProblemKind::noAccess},
                                         StatusCase{400, "invalid_request_error", ProblemKind::other},
                                         StatusCase{400, std::nullopt, ProblemKind::other},
                                         StatusCase{0, "invalid_api_key", ProblemKind::badKey},
                                         StatusCase{0, "insufficient_quota", ProblemKind::quota},
                                         StatusCase{-1, "rate_limit_exceeded", ProblemKind::rateLimit},
                                         StatusCase{499, std::nullopt, ProblemKind::other}));

TEST(OpenAIProblemFromCode, MatchesWholeCodesCaseSensitively) {
    EXPECT_EQ(OpenAIProblem::fromCode(std::nullopt), std::nullopt);
    EXPECT_EQ(OpenAIProblem::fromCode(QStringLiteral("invalid_api_key")), ProblemKind::badKey);
    EXPECT_EQ(OpenAIProblem::fromCode(QStringLiteral("insufficient_quota")), ProblemKind::quota);
    EXPECT_EQ(OpenAIProblem::fromCode(QStringLiteral("rate_limit_exceeded")), ProblemKind::rateLimit);
    EXPECT_EQ(OpenAIProblem::fromCode(QStringLiteral("model_not_found")), ProblemKind::noAccess);
    EXPECT_EQ(OpenAIProblem::fromCode(QStringLiteral("Invalid_API_key")), std::nullopt);
    EXPECT_EQ(OpenAIProblem::fromCode(QStringLiteral("invalid_api_key ")), std::nullopt);
    EXPECT_EQ(OpenAIProblem::fromCode(QString()), std::nullopt);
}

struct BodyCase {
    const char* name;
    std::optional<QByteArray> data;
    OpenAIProblem::ErrorBody expected;
};

void PrintTo(const BodyCase& c, std::ostream* os) { *os << c.name; }

class OpenAIProblemReadError : public testing::TestWithParam<BodyCase> {};

TEST_P(OpenAIProblemReadError, ReadsCodeThenTypeAndMessage) {
    EXPECT_EQ(OpenAIProblem::readError(GetParam().data), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpenAIProblemReadError,
    testing::Values(BodyCase{"Full",
                             R"({"error":{"code":"invalid_api_key","type":"x","message":"Bad key"}})",
                             {"invalid_api_key", "Bad key"}},
                    BodyCase{
                        "NullCodeFallsToType",
                        R"({"error":{"code":null,"type":"invalid_request_error","message":"Bad audio"}})",
                        {"invalid_request_error", "Bad audio"}},
                    BodyCase{"NumericCodeFallsToType",
                             R"({"error":{"code":42,"type":"server_error"}})",
                             {"server_error", std::nullopt}},
                    BodyCase{"NoStringCodeOrType", R"({"error":{"code":1,"type":[],"message":7}})", {}},
                    BodyCase{"EmptyCodeIsKept", R"({"error":{"code":"","type":"t"}})", {"", std::nullopt}},
                    BodyCase{"Absent", std::nullopt, {}}, BodyCase{"Empty", QByteArray(), {}},
                    BodyCase{"NotJson", "<html>Bad gateway</html>", {}},
                    BodyCase{"Truncated", R"({"error":{"code":"invalid_api_key")", {}},
                    BodyCase{"TopLevelArray", R"([{"error":{"code":"invalid_api_key"}}])", {}},
                    BodyCase{"NoErrorMember", R"({"message":"x"})", {}},
                    BodyCase{"ErrorIsString", R"({"error":"invalid_api_key"})", {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct MessageCase {
    const char* name;
    OpenAIProblem problem;
    QString expected;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class OpenAIProblemMessageCase : public testing::TestWithParam<MessageCase> {};

TEST_P(OpenAIProblemMessageCase, IsBaseTextWithDetailsInBrackets) {
    EXPECT_EQ(GetParam().problem.message(), GetParam().expected);
}

const QString badKeyText = QStringLiteral("OpenAI didn't accept the API key. Check it in Vazud Settings.");
const QString networkText = QStringLiteral("Vazud couldn't reach OpenAI. Check the internet connection.");
const QString serverText = QStringLiteral("OpenAI had a problem on its side. Try again.");
const QString otherText = QStringLiteral("OpenAI couldn't turn this into text.");

INSTANTIATE_TEST_SUITE_P(
    Cases, OpenAIProblemMessageCase,
    testing::Values(
        MessageCase{"BadKeyHidesDetail",
                    {ProblemKind::badKey, 401, "invalid_api_key", "Incorrect key sk-..."},
                    badKeyText + " (401, invalid_api_key)"},
        MessageCase{"NetworkDetailOnly",
                    {ProblemKind::network, std::nullopt, std::nullopt, "timeout"},
                    networkText + " (timeout)"},
        MessageCase{"ServerStatusAndDetail",
                    {ProblemKind::server, 502, std::nullopt, "Bad gateway"},
                    serverText + " (502, Bad gateway)"},
        MessageCase{"OtherAllThree",
                    {ProblemKind::other, 400, "invalid_request_error", "Bad audio"},
                    otherText + " (400, invalid_request_error, Bad audio)"},
        MessageCase{"EmptyCodeAndDetailLeftOut", {ProblemKind::other, std::nullopt, "", ""}, otherText},
        MessageCase{
            "StatusZeroIsShown", {ProblemKind::network, 0, std::nullopt, std::nullopt}, networkText + " (0)"},
        MessageCase{"MicrophoneHidesSystemError",
                    {ProblemKind::noMicrophone, std::nullopt, std::nullopt, "Connection refused"},
                    "Vazud couldn't open the microphone. Check that one is connected and chosen in the sound "
                    "settings."},
        MessageCase{"QuotaNamesAccountSite",
                    {ProblemKind::quota},
                    "Your OpenAI account has no credit left. Check billing on platform.openai.com."},
        MessageCase{"RateLimitNamesAccountSite",
                    {ProblemKind::rateLimit, 429, "rate_limit_exceeded"},
                    "OpenAI refused for now: too many requests, or no credit left. Check usage and billing "
                    "on platform.openai.com. (429, rate_limit_exceeded)"},
        MessageCase{"PercentSignsInDetailsStayLiteral",
                    {ProblemKind::other, std::nullopt, "%1", "100% %2"},
                    otherText + " (%1, 100% %2)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OpenAIProblemMessage, EveryKindHasItsOwnText) {
    const ProblemKind kinds[] = {ProblemKind::badKey,      ProblemKind::noKey,    ProblemKind::quota,
                                 ProblemKind::rateLimit,   ProblemKind::noAccess, ProblemKind::network,
                                 ProblemKind::server,      ProblemKind::other,    ProblemKind::cantType,
                                 ProblemKind::noMicrophone};
    QHash<ProblemKind, QString> texts;
    for (ProblemKind kind : kinds) {
        const QString text = OpenAIProblem{kind}.message();
        EXPECT_FALSE(text.isEmpty());
        EXPECT_FALSE(text.contains(u'%')) << text.toStdString();
        texts.insert(kind, text);
    }
    EXPECT_EQ(QSet<QString>(texts.cbegin(), texts.cend()).size(), std::size(kinds));
}

} // namespace
