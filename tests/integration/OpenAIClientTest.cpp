#include "OpenAIClient.h"
#include "AudioFormat.h"
#include "FakeOpenAI.h"
#include "FinalPass.h"
#include "LocalHttpServer.h"
#include "ManualClock.h"
#include "NetworkThread.h"
#include "OpenAI.h"
#include "Translation.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QTest>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

const QString key = QStringLiteral("sk-test-0123456789");

FakeOpenAI::HttpAnswer never() {
    FakeOpenAI::HttpAnswer answer;
    answer.never = true;
    return answer;
}

OpenAIProblem problem(ProblemKind kind, std::optional<int> status, std::optional<QString> code = std::nullopt,
                      std::optional<QString> detail = std::nullopt) {
    return OpenAIProblem{kind, status, std::move(code), std::move(detail)};
}

template <class T> std::string describe(const OpenAIResult<T>& result) {
    if (const auto* problem = std::get_if<OpenAIProblem>(&result))
        return "problem " + std::to_string(int(problem->kind)) + " " +
               problem->detail.value_or("").toStdString();
    return "success";
}

class OpenAIClientTest : public testing::Test {
protected:
    static bool eventually(const std::function<bool()>& condition) {
        return QTest::qWaitFor(condition, 10000);
    }

    template <class T>
    static std::function<void(OpenAIResult<T>)> into(std::optional<OpenAIResult<T>>& slot) {
        return [&slot](OpenAIResult<T> result) { slot = std::move(result); };
    }

    OpenAIResult<QString> transcribe(const QByteArray& pcm,
                                     const QString& language = QStringLiteral("auto")) {
        std::optional<OpenAIResult<QString>> result;
        client.transcribe(*AudioFormat::wav(pcm), key, language, &context, into(result));
        EXPECT_TRUE(eventually([&] { return result.has_value(); }));
        return result.value_or(problem(ProblemKind::other, std::nullopt));
    }

    static OpenAIProblem problemOf(const OpenAIResult<QString>& result) {
        const auto* found = std::get_if<OpenAIProblem>(&result);
        EXPECT_NE(found, nullptr);
        return found ? *found : OpenAIProblem{};
    }

    std::optional<OpenAIProblem> testKey() {
        std::optional<std::optional<OpenAIProblem>> result;
        client.testKey(key, &context, [&](std::optional<OpenAIProblem> problem) { result = problem; });
        EXPECT_TRUE(eventually([&] { return result.has_value(); }));
        return result.value_or(problem(ProblemKind::other, std::nullopt));
    }

    static void settle() { QTest::qWait(200); }

    // Transcribes through a client pointed at `base` with its own manager, so that no connection
    // is shared with another case.
    OpenAIResult<QString> transcribeAt(const QString& base, const QString& withKey = key,
                                       int waitMs = 10000) {
        QNetworkAccessManager manager;
        OpenAIClient other(manager, realtime, QUrl(base), clock);
        std::optional<OpenAIResult<QString>> result;
        // Goes first, taking a request still in flight with it.
        QObject owner;
        other.transcribe(*AudioFormat::wav(QByteArray(4800, 0)), withKey, QStringLiteral("auto"), &owner,
                         into(result));
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, waitMs));
        return result.value_or(problem(ProblemKind::other, std::nullopt));
    }

    FakeOpenAI fake;
    NetworkThread realtime;
    ManualClock clock;
    QNetworkAccessManager http;
    OpenAIClient client{http, realtime, QUrl(fake.base()), clock};
    QObject context;
};

TEST_F(OpenAIClientTest, TranscribesAWavFormWithTheLanguageHint) {
    const QByteArray pcm(4800, '\x01');
    const OpenAIResult<QString> result = transcribe(pcm, QStringLiteral("pt-BR"));
    ASSERT_TRUE(std::holds_alternative<QString>(result)) << describe(result);
    EXPECT_EQ(std::get<QString>(result), QStringLiteral("Hello from the fake."));

    const FakeOpenAI::HttpRecord request = fake.requests().value(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/v1/audio/transcriptions");
    EXPECT_EQ(request.authorization, "Bearer " + key.toUtf8());
    EXPECT_EQ(request.formError, QString());
    EXPECT_EQ(request.audio, pcm);
    ASSERT_EQ(request.fields.size(), 4);
    EXPECT_EQ(request.fields[0], std::pair(QStringLiteral("model"), QStringLiteral("gpt-transcribe")));
    EXPECT_EQ(request.fields[1], std::pair(QStringLiteral("languages[]"), QStringLiteral("pt")));
    EXPECT_EQ(request.fields[2],
              std::pair(QStringLiteral("prompt"), SpokenLanguage::prompt(QStringLiteral("pt-BR"))));
    EXPECT_EQ(request.fields[3], std::pair(QStringLiteral("response_format"), QStringLiteral("json")));
}

TEST_F(OpenAIClientTest, TranslatesThroughResponses) {
    std::optional<OpenAIResult<QString>> result;
    client.translate(QStringLiteral("Good morning"), Translation::target(QStringLiteral("el")), key, &context,
                     into(result));
    ASSERT_TRUE(eventually([&] { return result.has_value(); }));
    ASSERT_TRUE(std::holds_alternative<QString>(*result)) << describe(*result);
    EXPECT_EQ(std::get<QString>(*result), QStringLiteral("Good morning"));
    const QJsonObject body = QJsonDocument::fromJson(fake.requests().value(0).body).object();
    EXPECT_EQ(body.value("model").toString(), QStringLiteral("gpt-6-luna"));
    EXPECT_EQ(fake.requests().value(0).contentType, "application/json");
}

TEST_F(OpenAIClientTest, AnswersThatAreNotSuccessBecomeProblems) {
    const struct {
        const char* name;
        FakeOpenAI::HttpAnswer answer;
        OpenAIResult<QString> expected;
    } cases[] = {
        {"401 invalid key",
         {401,
          R"({"error":{"message":"Incorrect API key provided.","type":"invalid_request_error","code":"invalid_api_key"}})"},
         problem(ProblemKind::badKey, 401, QStringLiteral("invalid_api_key"),
                 QStringLiteral("Incorrect API key provided."))},
        {"429 quota",
         {429,
          R"({"error":{"message":"You exceeded your current quota.","type":"insufficient_quota","code":"insufficient_quota"}})"},
         problem(ProblemKind::quota, 429, QStringLiteral("insufficient_quota"),
                 QStringLiteral("You exceeded your current quota."))},
        {"429 without body", {429, "", "text/plain"}, problem(ProblemKind::rateLimit, 429)},
        {"403",
         {403, R"({"error":{"message":"no","type":"invalid_request_error"}})"},
         problem(ProblemKind::noAccess, 403, QStringLiteral("invalid_request_error"), QStringLiteral("no"))},
        {"500 html",
         {500, "<html><body>Internal Server Error</body></html>", "text/html"},
         problem(ProblemKind::server, 500)},
        {"400 unknown code",
         {400, R"({"error":{"message":"Bad audio","type":"invalid_request_error","code":null}})"},
         problem(ProblemKind::other, 400, QStringLiteral("invalid_request_error"),
                 QStringLiteral("Bad audio"))},
        {"2xx not json", {200, "<html>hello</html>", "text/html"}, QString()},
        {"2xx without text", {200, R"({"words":[]})"}, QString()},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        FakeOpenAI::HttpAnswer answer = row.answer;
        // An empty body means the fake's own answer; a space keeps it empty for the client's purposes.
        if (answer.body.isEmpty()) answer.body = " ";
        fake.setAnswer("/v1/audio/transcriptions", answer);
        EXPECT_EQ(transcribe(QByteArray(4800, 0)), row.expected);
    }
}

TEST_F(OpenAIClientTest, AKeyQuotedByTheServerIsCutFromTheProblem) {
    fake.setAnswer("/v1/audio/transcriptions",
                   {502, "{\"error\":{\"message\":\"upstream rejected " + key.toUtf8() + "\"}}"});
    const OpenAIProblem found = problemOf(transcribe(QByteArray(4800, 0)));
    EXPECT_EQ(found.kind, ProblemKind::server);
    EXPECT_FALSE(found.detail.value_or(QString()).contains(key));
    EXPECT_FALSE(found.message().contains(key));
}

TEST_F(OpenAIClientTest, UnreachableServerIsANetworkProblemWithTheTransportDescription) {
    quint16 closedPort = 0;
    {
        FakeOpenAI gone;
        closedPort = gone.port();
    }
    OpenAIClient offline(http, realtime, QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort)), clock);
    std::optional<OpenAIResult<QString>> result;
    offline.transcribe(*AudioFormat::wav(QByteArray(4800, 0)), key, QStringLiteral("auto"), &context,
                       into(result));
    ASSERT_TRUE(eventually([&] { return result.has_value(); }));
    const OpenAIProblem found = problemOf(*result);
    EXPECT_EQ(found.kind, ProblemKind::network);
    EXPECT_EQ(found.status, std::nullopt);
    EXPECT_FALSE(found.detail.value_or(QString()).isEmpty());
    EXPECT_FALSE(found.detail->contains(key));
}

TEST_F(OpenAIClientTest, AnAnswerThatNeverComesTimesOutAfterNinetySecondsAndAbortsTheRequest) {
    fake.setAnswer("/v1/models", never());
    std::optional<OpenAIResult<QByteArray>> result;
    client.send(OpenAI::modelsRequest(QUrl(fake.base()), key), &context, into(result));
    ASSERT_TRUE(eventually([&] { return fake.requests().size() == 1; }));

    clock.advance(89999ms);
    settle();
    EXPECT_FALSE(result.has_value());
    clock.advance(1ms);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, (OpenAIResult<QByteArray>{
                           problem(ProblemKind::network, std::nullopt, std::nullopt, "timeout")}));
    EXPECT_TRUE(eventually([&] { return fake.requests().value(0).abandoned; }));
}

TEST_F(OpenAIClientTest, CancellingIsNotAFailure) {
    fake.setAnswer("/v1/models", never());
    int callbacks = 0;
    const auto count = [&](OpenAIResult<QByteArray>) { ++callbacks; };

    OpenAIRequest* cancelled = client.send(OpenAI::modelsRequest(QUrl(fake.base()), key), &context, count);
    auto owner = std::make_unique<QObject>();
    client.send(OpenAI::modelsRequest(QUrl(fake.base()), key), owner.get(), count);
    ASSERT_TRUE(eventually([&] { return fake.requests().size() == 2; }));

    cancelled->cancel();
    owner.reset();
    EXPECT_TRUE(eventually([&] {
        const auto requests = fake.requests();
        return requests[0].abandoned && requests[1].abandoned;
    }));
    clock.advance(90s);
    settle();
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST_F(OpenAIClientTest, ARedirectIsAProblemAndNothingReachesItsTarget) {
    for (const int status : {301, 302, 307, 308}) {
        SCOPED_TRACE(status);
        LocalHttpServer elsewhere({});
        LocalHttpServer redirecting(
            {status, {{"Location", elsewhere.base().toUtf8() + "v1/audio/transcriptions"}}, "moved"});
        const OpenAIProblem found = problemOf(transcribeAt(redirecting.base()));
        EXPECT_EQ(found.kind, ProblemKind::other);
        EXPECT_EQ(found.status, status);
        EXPECT_FALSE(found.detail.value_or(QString()).isEmpty());
        EXPECT_TRUE(found.message().contains(QString::number(status)));
        EXPECT_EQ(redirecting.requestLines().size(), 1);
        EXPECT_TRUE(elsewhere.requestLines().isEmpty());
    }
}

TEST_F(OpenAIClientTest, AnAnswerLargerThanTheLimitIsCutOffAsItArrives) {
    constexpr qint64 huge = 20 * 1024 * 1024;
    for (const bool chunked : {false, true}) {
        SCOPED_TRACE(chunked ? "chunked" : "with length");
        LocalHttpServer flooding({200, {{"Content-Type", "application/json"}}, {}, huge, chunked});
        const OpenAIProblem found = problemOf(transcribeAt(flooding.base()));
        EXPECT_EQ(found.kind, ProblemKind::network);
        EXPECT_EQ(found.status, std::nullopt);
        EXPECT_FALSE(found.detail.value_or(QString()).isEmpty());
        EXPECT_TRUE(eventually([&] { return flooding.cutOff(); }));
        EXPECT_LT(flooding.bodyBytesSent(), huge);
    }

    // A large answer within the limit is read whole.
    const QByteArray words(OpenAIClient::maxAnswerBytes - 64, 'a');
    LocalHttpServer large({200, {{"Content-Type", "application/json"}}, R"({"text":")" + words + R"("})"});
    const OpenAIResult<QString> result = transcribeAt(large.base());
    ASSERT_TRUE(std::holds_alternative<QString>(result)) << describe(result);
    EXPECT_EQ(std::get<QString>(result).size(), words.size());
}

TEST_F(OpenAIClientTest, AKeyThatDoesNotFitAHeaderIsRefusedBeforeAnythingIsSent) {
    const QString keys[] = {
        key + "\n",
        key + "\r\nX-Injected: yes",
        "sk-te" + QString(QChar(0)) + "st",
        key + "\x7f",
        QString::fromUtf8("sk-ключ-0123456789"),
    };
    for (const QString& badKey : keys) {
        SCOPED_TRACE(badKey.toStdString());
        EXPECT_EQ(transcribeAt(fake.base(), badKey), OpenAIResult<QString>(problem(ProblemKind::badKey, {})));
        std::optional<std::optional<OpenAIProblem>> tested;
        client.testKey(badKey, &context, [&](std::optional<OpenAIProblem> found) { tested = found; });
        ASSERT_TRUE(eventually([&] { return tested.has_value(); }));
        EXPECT_EQ(*tested, problem(ProblemKind::badKey, {}));
    }
    settle();
    EXPECT_TRUE(fake.requests().isEmpty());
    EXPECT_TRUE(fake.sockets().isEmpty());
}

// Sets proxy variables for one test and puts back what was there.
class ProxyEnvironment {
public:
    ProxyEnvironment() {
        for (const char* name : names)
            saved.emplaceBack(name,
                              qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        for (const char* name : names)
            qunsetenv(name);
    }
    ~ProxyEnvironment() {
        for (const auto& [name, value] : saved) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
    }
    ProxyEnvironment(const ProxyEnvironment&) = delete;
    ProxyEnvironment& operator=(const ProxyEnvironment&) = delete;

private:
    static constexpr const char* names[] = {"http_proxy", "https_proxy", "no_proxy", "all_proxy",
                                            "HTTP_PROXY", "HTTPS_PROXY", "NO_PROXY", "ALL_PROXY"};
    QList<std::pair<const char*, std::optional<QByteArray>>> saved;
};

// Qt never asks the proxy about loopback addresses, so the target is a name that does not resolve:
// only a proxy can answer for it.
TEST_F(OpenAIClientTest, RequestsGoThroughTheProxyTheEnvironmentNames) {
    const bool systemBefore = QNetworkProxyFactory::usesSystemConfiguration();
    OpenAIClient::useSystemProxy();
    const QString host = QStringLiteral("upstream.vazud.invalid");
    struct Case {
        const char* name;
        QList<std::pair<const char*, QString>> variables;
        QString base;
        // What the proxy is asked; empty: nothing.
        QByteArray proxied;
    };
    const Case cases[] = {
        {"http_proxy for http",
         {{"http_proxy", "http://127.0.0.1:%1"}},
         "http://" + host + ":8089/",
         "POST http://" + host.toUtf8() + ":8089/v1/audio/transcriptions HTTP/1.1"},
        {"https_proxy for https",
         {{"https_proxy", "http://127.0.0.1:%1"}},
         "https://" + host + "/",
         "CONNECT " + host.toUtf8() + ":443 HTTP/1.1"},
        {"no_proxy names the host",
         {{"http_proxy", "http://127.0.0.1:%1"}, {"no_proxy", "localhost," + host}},
         "http://" + host + ":8089/",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProxyEnvironment environment;
        LocalHttpServer proxy({200, {{"Content-Type", "application/json"}}, R"({"text":"proxied"})"});
        for (const auto& [name, value] : c.variables)
            qputenv(name,
                    QString(value).replace(QStringLiteral("%1"), QString::number(proxy.port())).toUtf8());

        // A direct attempt waits for the resolver to give up on the name, which can take long.
        const OpenAIResult<QString> result = transcribeAt(c.base, key, 60000);
        if (c.proxied.isEmpty()) {
            EXPECT_EQ(problemOf(result).kind, ProblemKind::network);
            EXPECT_TRUE(proxy.requestLines().isEmpty());
        } else {
            EXPECT_EQ(proxy.requestLines(), QList<QByteArray>{c.proxied});
        }
    }
    QNetworkProxyFactory::setUseSystemConfiguration(systemBefore);
}

TEST_F(OpenAIClientTest, KeyTestAsksForModelsThenOpensARealtimeSession) {
    EXPECT_EQ(testKey(), std::nullopt);
    ASSERT_EQ(fake.requests().size(), 1);
    EXPECT_EQ(fake.requests()[0].target, "/v1/models");
    ASSERT_EQ(fake.sockets().size(), 1);
    EXPECT_TRUE(eventually([&] { return fake.sockets()[0].closeCode == 1000; }));
}

TEST_F(OpenAIClientTest, KeyRefusedByModelsNeverOpensARealtimeConnection) {
    fake.setAnswer("/v1/models",
                   {401, R"({"error":{"message":"Incorrect API key provided.","code":"invalid_api_key"}})"});
    EXPECT_EQ(testKey(), problem(ProblemKind::badKey, 401, QStringLiteral("invalid_api_key"),
                                 QStringLiteral("Incorrect API key provided.")));
    settle();
    EXPECT_TRUE(fake.sockets().isEmpty());
}

TEST_F(OpenAIClientTest, KeyAcceptedByModelsButRefusedByRealtime) {
    FakeOpenAI::Realtime script;
    script.refuseStatus = 401;
    fake.setRealtime(script);
    EXPECT_EQ(testKey(), problem(ProblemKind::badKey, 401));
}

TEST_F(OpenAIClientTest, FinalPassGivesTheTrimmedTranscript) {
    fake.setAnswer("/v1/audio/transcriptions", {200, R"({"text":"  Hello there.\n"})"});
    std::optional<FinalPass::Result> result;
    const QByteArray wav = *AudioFormat::wav(QByteArray(4800, 0));
    FinalPass::run(
        clock, FinalPass::timeout, &context,
        [&](QObject* attempt, auto done) {
            client.transcribe(wav, key, QStringLiteral("auto"), attempt, done);
        },
        [&](FinalPass::Result value) { result = value; });
    ASSERT_TRUE(eventually([&] { return result.has_value(); }));
    EXPECT_EQ(*result, FinalPass::Result(QStringLiteral("Hello there.")));
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST_F(OpenAIClientTest, FinalPassTimesOutAndAbortsTheTranscriptionRequest) {
    fake.setAnswer("/v1/audio/transcriptions", never());
    std::optional<FinalPass::Result> result;
    int results = 0;
    const QByteArray wav = *AudioFormat::wav(QByteArray(4800, 0));
    FinalPass::run(
        clock, FinalPass::timeout, &context,
        [&](QObject* attempt, auto done) {
            client.transcribe(wav, key, QStringLiteral("auto"), attempt, done);
        },
        [&](FinalPass::Result value) {
            result = value;
            ++results;
        });
    ASSERT_TRUE(eventually([&] { return fake.requests().size() == 1; }));

    clock.advance(20s);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result,
              FinalPass::Result(problem(ProblemKind::network, std::nullopt, std::nullopt, "timeout")));
    EXPECT_TRUE(eventually([&] { return fake.requests().value(0).abandoned; }));
    clock.advance(90s);
    settle();
    EXPECT_EQ(results, 1);
}

} // namespace
