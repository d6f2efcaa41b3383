#include "RealtimeTranscriber.h"
#include "ConnectProxy.h"
#include "FakeOpenAI.h"
#include "ManualClock.h"
#include "NetworkThread.h"
#include "RealtimeMessages.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>
#include <QTest>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

const QString key = QStringLiteral("sk-test-0123456789");

OpenAIProblem problem(ProblemKind kind, std::optional<int> status, std::optional<QString> code = std::nullopt,
                      std::optional<QString> detail = std::nullopt) {
    return OpenAIProblem{kind, status, std::move(code), std::move(detail)};
}

// What a transcriber reported, in order.
struct Reports {
    std::optional<std::optional<OpenAIProblem>> connected;
    QList<RealtimeEvent> events;
    QList<std::optional<OpenAIProblem>> ends;
    int callbacks = 0;
};

class RealtimeTranscriberTest : public testing::Test {
protected:
    // Upgrade and configuration over loopback take a few milliseconds; the bound only stops a hang.
    static bool eventually(const std::function<bool()>& condition) {
        return QTest::qWaitFor(condition, 10000);
    }

    std::unique_ptr<RealtimeTranscriber> make(FakeOpenAI& server, RealtimeTranscriber::Limits limits = {}) {
        auto transcriber = std::make_unique<RealtimeTranscriber>(network, QUrl(server.base()), clock, limits);
        transcriber->onEvent = [this](const RealtimeEvent& event) {
            reports.events << event;
            ++reports.callbacks;
        };
        transcriber->onEnd = [this](const std::optional<OpenAIProblem>& problem) {
            reports.ends << problem;
            ++reports.callbacks;
        };
        return transcriber;
    }

    void connect(RealtimeTranscriber& transcriber) {
        transcriber.connect(key, [this](std::optional<OpenAIProblem> problem) {
            reports.connected = problem;
            ++reports.callbacks;
        });
    }

    // Connects and waits for the outcome.
    std::optional<OpenAIProblem> open(RealtimeTranscriber& transcriber) {
        connect(transcriber);
        EXPECT_TRUE(eventually([&] { return reports.connected.has_value(); }));
        return reports.connected.value_or(problem(ProblemKind::other, std::nullopt));
    }

    // Opens and waits for the service's answer to the configuration, then forgets both.
    void openConfigured(RealtimeTranscriber& transcriber) {
        ASSERT_EQ(open(transcriber), std::nullopt);
        ASSERT_TRUE(eventually([&] { return reports.events.size() == 1; }));
        reports = {};
    }

    // `silent`: the service never answers the configuration, so the test moves time on once the
    // wait for that answer has started.
    std::optional<OpenAIProblem> check(const QString& base, bool silent) {
        std::optional<std::optional<OpenAIProblem>> result;
        QObject context;
        RealtimeTranscriber::check(network, QUrl(base), clock, key, &context,
                                   [&](std::optional<OpenAIProblem> problem) { result = problem; });
        if (silent) {
            EXPECT_TRUE(eventually([&] { return clock.hasWait(RealtimeTranscriber::checkTimeout); }));
            clock.advance(RealtimeTranscriber::checkTimeout - 1ms);
            EXPECT_FALSE(result.has_value());
            clock.advance(1ms);
        }
        EXPECT_TRUE(eventually([&] { return result.has_value(); }));
        return result.value_or(problem(ProblemKind::other, std::nullopt));
    }

    // Lets anything that was still under way arrive.
    static void settle() { QTest::qWait(200); }

    FakeOpenAI fake;
    NetworkThread network;
    ManualClock clock;
    Reports reports;
};

TEST_F(RealtimeTranscriberTest, OpensWithTheKeyAndConfigurationAndSendsMessagesInCallOrder) {
    auto transcriber = make(fake);
    transcriber->append(QByteArray("before connect"));
    transcriber->commit();
    ASSERT_EQ(open(*transcriber), std::nullopt);

    QList<FakeOpenAI::Frame> expected{
        {RealtimeMessages::sessionUpdate(QStringLiteral("gpt-live-transcribe"))}};
    for (int i = 0; i < 200; ++i) {
        const QByteArray chunk(4800, char(i));
        transcriber->append(chunk);
        expected << FakeOpenAI::Frame{RealtimeMessages::append(chunk)};
        if (i % 50 == 49) {
            transcriber->commit();
            expected << FakeOpenAI::Frame{RealtimeMessages::commit()};
        }
    }
    ASSERT_TRUE(eventually([&] { return fake.sockets().value(0).received.size() == expected.size(); }));

    const FakeOpenAI::SocketRecord socket = fake.sockets().value(0);
    EXPECT_EQ(socket.target, "/v1/realtime?intent=transcription");
    EXPECT_EQ(socket.authorization, "Bearer " + key.toUtf8());
    EXPECT_TRUE(socket.received == expected);

    // The answer to the configuration, then four commits, each answered with committed, two deltas
    // and completed.
    ASSERT_TRUE(eventually([&] { return reports.events.size() == 1 + 4 * 6; }));
    EXPECT_EQ(reports.events[0], (RealtimeEvent{RealtimeEvent::Other{"transcription_session.updated"}}));
    EXPECT_EQ(reports.events[1], (RealtimeEvent{RealtimeEvent::Committed{"item_0"}}));
    EXPECT_EQ(reports.events[2], (RealtimeEvent{RealtimeEvent::Delta{"item_0", "Hello"}}));
    EXPECT_EQ(reports.events[6], (RealtimeEvent{RealtimeEvent::Completed{"item_0", "Hello from the fake."}}));
    EXPECT_EQ(reports.events[24],
              (RealtimeEvent{RealtimeEvent::Completed{"item_3", "Hello from the fake."}}));
    EXPECT_TRUE(reports.ends.isEmpty());
}

TEST_F(RealtimeTranscriberTest, ClosesWithNormalCodeAndReportsNothingAfterwards) {
    auto transcriber = make(fake);
    ASSERT_EQ(open(*transcriber), std::nullopt);
    const int before = reports.callbacks;

    transcriber->close();
    transcriber->append(QByteArray("after close"));
    transcriber->commit();
    fake.send(FakeOpenAI::event(R"({"type":"input_audio_buffer.committed","item_id":"late"})"));
    fake.close();

    ASSERT_TRUE(eventually([&] { return fake.sockets().value(0).ended; }));
    EXPECT_EQ(fake.sockets().value(0).closeCode, 1000);
    EXPECT_EQ(fake.sockets().value(0).received.size(), 1);
    settle();
    EXPECT_EQ(reports.callbacks, before);
}

TEST_F(RealtimeTranscriberTest, RefusedUpgradeFailsConnectWithTheStatusProblemAndEndsOnce) {
    const struct {
        int status;
        OpenAIProblem expected;
    } cases[] = {
        {401, problem(ProblemKind::badKey, 401)},
        {403, problem(ProblemKind::noAccess, 403)},
        {429, problem(ProblemKind::rateLimit, 429)},
        {500, problem(ProblemKind::server, 500)},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.status);
        reports = {};
        FakeOpenAI::Realtime script;
        script.refuseStatus = row.status;
        script.refuseBody = R"({"error":{"code":"invalid_api_key","message":"no"}})";
        fake.setRealtime(script);

        auto transcriber = make(fake);
        EXPECT_EQ(open(*transcriber), row.expected);
        ASSERT_TRUE(eventually([&] { return !reports.ends.isEmpty(); }));
        settle();
        EXPECT_EQ(reports.ends, QList<std::optional<OpenAIProblem>>{row.expected});
    }
}

TEST_F(RealtimeTranscriberTest, UpgradeThatNeverCompletesTimesOutAfterTwelveSecondsAndIsAbandoned) {
    FakeOpenAI::Realtime script;
    script.neverUpgrade = true;
    fake.setRealtime(script);
    auto transcriber = make(fake);
    connect(*transcriber);
    ASSERT_TRUE(eventually([&] { return fake.sockets().size() == 1; }));

    clock.advance(11999ms);
    settle();
    EXPECT_FALSE(reports.connected.has_value());

    clock.advance(1ms);
    const OpenAIProblem timeout =
        problem(ProblemKind::network, std::nullopt, std::nullopt, QStringLiteral("timeout"));
    EXPECT_EQ(reports.connected, std::optional<std::optional<OpenAIProblem>>(timeout));
    ASSERT_TRUE(eventually([&] { return fake.sockets().value(0).ended; }));
    settle();
    EXPECT_EQ(reports.ends, QList<std::optional<OpenAIProblem>>{timeout});
}

TEST_F(RealtimeTranscriberTest, ClosingWhileConnectingAbandonsTheConnectionWithoutCallback) {
    FakeOpenAI::Realtime script;
    script.neverUpgrade = true;
    fake.setRealtime(script);
    auto transcriber = make(fake);
    connect(*transcriber);
    ASSERT_TRUE(eventually([&] { return fake.sockets().size() == 1; }));

    transcriber->close();
    ASSERT_TRUE(eventually([&] { return fake.sockets().value(0).ended; }));
    clock.advance(12s);
    settle();
    EXPECT_EQ(reports.callbacks, 0);
}

TEST_F(RealtimeTranscriberTest, TransportErrorBeforeOpenFailsWithNetworkAndItsDescription) {
    quint16 closedPort = 0;
    {
        FakeOpenAI gone;
        closedPort = gone.port();
    }
    auto transcriber = std::make_unique<RealtimeTranscriber>(
        network, QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort)), clock);
    std::optional<std::optional<OpenAIProblem>> result;
    transcriber->connect(key, [&](std::optional<OpenAIProblem> problem) { result = problem; });
    ASSERT_TRUE(eventually([&] { return result.has_value(); }));
    ASSERT_TRUE(result->has_value());
    EXPECT_EQ((*result)->kind, ProblemKind::network);
    EXPECT_EQ((*result)->status, std::nullopt);
    EXPECT_FALSE((*result)->detail.value_or(QString()).isEmpty());
    EXPECT_FALSE((*result)->detail->contains(key));
}

TEST_F(RealtimeTranscriberTest, ServerCloseEndsWithoutProblemAndDropEndsWithNetworkProblem) {
    {
        auto transcriber = make(fake);
        ASSERT_EQ(open(*transcriber), std::nullopt);
        fake.close();
        ASSERT_TRUE(eventually([&] { return !reports.ends.isEmpty(); }));
        // A failing send after the close must not add a second end.
        transcriber->append(QByteArray(10, 'x'));
        settle();
        EXPECT_EQ(reports.ends, QList<std::optional<OpenAIProblem>>{std::nullopt});
    }
    reports = {};
    {
        auto transcriber = make(fake);
        ASSERT_EQ(open(*transcriber), std::nullopt);
        fake.drop();
        ASSERT_TRUE(eventually([&] { return !reports.ends.isEmpty(); }));
        settle();
        ASSERT_EQ(reports.ends.size(), 1);
        ASSERT_TRUE(reports.ends[0].has_value());
        EXPECT_EQ(reports.ends[0]->kind, ProblemKind::network);
        EXPECT_FALSE(reports.ends[0]->detail.value_or(QString()).isEmpty());
    }
}

TEST_F(RealtimeTranscriberTest, GarbageFramesAreSkippedAndDataFramesDecodeWithReplacement) {
    auto transcriber = make(fake);
    openConfigured(*transcriber);
    fake.send({"not json at all"});
    fake.send({"[1,2,3]"});
    fake.send({QByteArray("\xff\xfe\x00\x01", 4), true});
    fake.send({QByteArray("{\"type\":\"x\xff\"}"), true});
    fake.send({R"({"type":"conversation.item.input_audio_transcription.delta","item_id":"i","delta":"ok"})"});
    ASSERT_TRUE(eventually([&] { return reports.events.size() == 2; }));
    EXPECT_EQ(reports.events[0], (RealtimeEvent{RealtimeEvent::Other{QStringLiteral("x\uFFFD")}}));
    EXPECT_EQ(reports.events[1], (RealtimeEvent{RealtimeEvent::Delta{"i", "ok"}}));
    EXPECT_TRUE(reports.ends.isEmpty());
}

TEST_F(RealtimeTranscriberTest, DestroyingTheTranscriberInItsOwnCallbackIsSafe) {
    auto transcriber = make(fake);
    openConfigured(*transcriber);
    transcriber->onEvent = [&](const RealtimeEvent&) {
        ++reports.callbacks;
        transcriber.reset();
    };
    fake.send({R"({"type":"a"})"});
    fake.send({R"({"type":"b"})"});
    ASSERT_TRUE(eventually([&] { return transcriber == nullptr; }));
    settle();
    EXPECT_EQ(reports.callbacks, 1);
}

TEST_F(RealtimeTranscriberTest, KeyCheckOutcomes) {
    using Realtime = FakeOpenAI::Realtime;
    Realtime refused;
    refused.refuseStatus = 401;
    Realtime silent;
    silent.onConfigure = {};
    Realtime rejecting;
    rejecting.onConfigure = {FakeOpenAI::event(
        R"({"type":"error","error":{"type":"invalid_request_error","code":"invalid_api_key","message":"Incorrect API key provided: sk-test-0123456789"}})")};
    Realtime closing;
    closing.onConfigure = {};
    closing.closeAfterConfigure = true;

    const struct {
        const char* name;
        Realtime script;
        std::optional<OpenAIProblem> expected;
    } cases[] = {
        {"works", Realtime{}, std::nullopt},
        {"refused", refused, problem(ProblemKind::badKey, 401)},
        {"error event", rejecting,
         problem(ProblemKind::badKey, std::nullopt, QStringLiteral("invalid_api_key"),
                 QStringLiteral("Incorrect API key provided: [API key]"))},
        {"closed", closing,
         problem(ProblemKind::other, std::nullopt, std::nullopt, OpenAIProblem::sessionClosedDetail())},
        {"silent", silent,
         problem(ProblemKind::other, std::nullopt, std::nullopt, OpenAIProblem::noAnswerDetail())},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const int before = int(fake.sockets().size());
        fake.setRealtime(row.script);
        EXPECT_EQ(check(fake.base(), row.script.onConfigure.isEmpty() && !row.script.closeAfterConfigure),
                  row.expected);
        // The check closes its connection itself.
        if (row.script.refuseStatus == 0) {
            EXPECT_TRUE(eventually([&] { return fake.sockets().value(before).ended; }));
        }
    }
}

TEST_F(RealtimeTranscriberTest, KeyCheckTimesOutWhenTheUpgradeNeverCompletes) {
    FakeOpenAI::Realtime script;
    script.neverUpgrade = true;
    fake.setRealtime(script);
    std::optional<std::optional<OpenAIProblem>> result;
    QObject context;
    RealtimeTranscriber::check(network, QUrl(fake.base()), clock, key, &context,
                               [&](std::optional<OpenAIProblem> problem) { result = problem; });
    ASSERT_TRUE(eventually([&] { return fake.sockets().size() == 1; }));
    clock.advance(12s);
    ASSERT_TRUE(eventually([&] { return result.has_value(); }));
    EXPECT_EQ(*result, problem(ProblemKind::network, std::nullopt, std::nullopt, QStringLiteral("timeout")));
}

// The PCM of an append message, or nothing for another message.
std::optional<QByteArray> appendedAudio(const FakeOpenAI::Frame& frame) {
    const QJsonObject message = QJsonDocument::fromJson(frame.data).object();
    if (message.value("type").toString() != QLatin1String("input_audio_buffer.append")) return std::nullopt;
    return QByteArray::fromBase64(message.value("audio").toString().toLatin1());
}

TEST_F(RealtimeTranscriberTest, EveryMessageGoesInOneFrameHoweverLong) {
    auto transcriber = make(fake);
    ASSERT_EQ(open(*transcriber), std::nullopt);
    // Ten seconds of audio: about 640 KB of JSON.
    transcriber->append(QByteArray(480000, 'a'));
    transcriber->commit();
    ASSERT_TRUE(eventually([&] { return fake.sockets().value(0).received.size() == 3; }));
    EXPECT_EQ(fake.sockets().value(0).framesPerMessage, (QList<int>{1, 1, 1}));
}

TEST_F(RealtimeTranscriberTest, AppendsTooLargeForTheServiceAreSplitIntoWholeSamplePieces) {
    RealtimeTranscriber::Limits limits;
    limits.maxAppend = 1000;
    limits.appendPiece = 401;
    const struct {
        qsizetype size;
        QList<qsizetype> pieces;
    } cases[] = {
        {0, {0}},
        {1000, {1000}},
        {1001, {400, 400, 201}},
        {2400, {400, 400, 400, 400, 400, 400}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.size);
        const int before = int(fake.sockets().size());
        reports = {};
        auto transcriber = make(fake, limits);
        ASSERT_EQ(open(*transcriber), std::nullopt);
        QByteArray pcm(row.size, Qt::Uninitialized);
        for (qsizetype i = 0; i < pcm.size(); ++i)
            pcm[i] = char(i * 7);
        transcriber->append(pcm);
        transcriber->commit();
        ASSERT_TRUE(eventually(
            [&] { return fake.sockets().value(before).received.size() == row.pieces.size() + 2; }));

        QByteArray joined;
        QList<qsizetype> sizes;
        for (const FakeOpenAI::Frame& frame : fake.sockets().value(before).received) {
            if (const auto audio = appendedAudio(frame)) {
                sizes << audio->size();
                joined += *audio;
            }
        }
        EXPECT_EQ(sizes, row.pieces);
        EXPECT_EQ(joined, pcm);
        EXPECT_EQ(fake.sockets().value(before).received.last().data, RealtimeMessages::commit());
    }
}

TEST_F(RealtimeTranscriberTest, AMessageOverTheIncomingLimitEndsTheConnection) {
    auto transcriber = make(fake);
    openConfigured(*transcriber);
    // The largest real event, a long transcript, still arrives.
    const QString transcript(200000, u'w');
    fake.send(FakeOpenAI::event(
        QJsonDocument(QJsonObject{{"type", "conversation.item.input_audio_transcription.completed"},
                                  {"item_id", "i"},
                                  {"transcript", transcript}})
            .toJson(QJsonDocument::Compact)));
    ASSERT_TRUE(eventually([&] { return reports.events.size() == 1; }));
    EXPECT_EQ(reports.events[0], (RealtimeEvent{RealtimeEvent::Completed{"i", transcript}}));

    QByteArray huge =
        R"({"type":"conversation.item.input_audio_transcription.delta","item_id":"i","delta":")";
    huge += QByteArray(20 * 1024 * 1024, 'x') + R"("})";
    fake.send(FakeOpenAI::event(huge));
    ASSERT_TRUE(eventually([&] { return !reports.ends.isEmpty(); }));
    settle();
    EXPECT_EQ(reports.events.size(), 1);
    ASSERT_EQ(reports.ends.size(), 1);
    ASSERT_TRUE(reports.ends[0].has_value());
    EXPECT_EQ(reports.ends[0]->kind, ProblemKind::network);
}

TEST_F(RealtimeTranscriberTest, AServerThatStopsReadingEndsTheConnection) {
    const auto limited = [](std::chrono::milliseconds writeTimeout, std::size_t maxBacklog) {
        RealtimeTranscriber::Limits limits;
        limits.writeTimeout = writeTimeout;
        limits.maxBacklog = maxBacklog;
        return limits;
    };
    const struct {
        const char* name;
        RealtimeTranscriber::Limits limits;
        QString detail;
    } cases[] = {
        {"stalled write", limited(300ms, std::size_t(1) << 40),
         QStringLiteral("the service stopped reading")},
        {"backlog", limited(60s, 1024 * 1024), QStringLiteral("too much audio waiting to be sent")},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        reports = {};
        FakeOpenAI::Realtime script;
        script.stallAfterConfigure = true;
        fake.setRealtime(script);
        auto transcriber = make(fake, row.limits);
        openConfigured(*transcriber);
        // Far more than the socket buffers of both ends hold.
        const QByteArray second(48000, 's');
        for (int i = 0; i < 400 && reports.ends.isEmpty(); ++i) {
            transcriber->append(second);
            if (i % 20 == 19) QTest::qWait(10);
        }
        ASSERT_TRUE(eventually([&] { return !reports.ends.isEmpty(); }));
        settle();
        ASSERT_EQ(reports.ends.size(), 1);
        EXPECT_EQ(reports.ends[0], std::optional<OpenAIProblem>(problem(ProblemKind::network, std::nullopt,
                                                                        std::nullopt, row.detail)));
    }
}

TEST_F(RealtimeTranscriberTest, CloseTearsTheSocketDownWhenTheServerIgnoresTheClosingHandshake) {
    FakeOpenAI::Realtime script;
    script.ignoreAfterConfigure = true;
    fake.setRealtime(script);
    RealtimeTranscriber::Limits limits;
    limits.closeTimeout = 100ms;
    auto transcriber = make(fake, limits);
    openConfigured(*transcriber);
    transcriber->close();
    EXPECT_TRUE(eventually([&] { return fake.sockets().value(0).ended; }));
    EXPECT_EQ(reports.callbacks, 0);
}

TEST_F(RealtimeTranscriberTest, ErrorEventsReachTheOwnerWithoutTheKey) {
    auto transcriber = make(fake);
    openConfigured(*transcriber);
    fake.send(FakeOpenAI::event(R"({"type":"error","error":{"code":"bad sk-test-0123456789",)"
                                R"("message":"Incorrect API key provided: sk-test-0123456789."}})"));
    ASSERT_TRUE(eventually([&] { return reports.events.size() == 1; }));
    EXPECT_EQ(
        reports.events[0],
        (RealtimeEvent{RealtimeEvent::Error{QStringLiteral("bad [API key]"),
                                            QStringLiteral("Incorrect API key provided: [API key].")}}));
}

TEST_F(RealtimeTranscriberTest, AKeyThatCannotBeAHeaderFailsAtOnceAndSendsNothing) {
    const QString keys[] = {
        key + u'\n',
        QStringLiteral("sk-a\r\nX-Injected: 1"),
        QStringLiteral("sk-\x01-abc"),
        QStringLiteral("sk-schl\u00fcssel"),
        QStringLiteral("sk-\u00a0abc"),
    };
    const OpenAIProblem badKey = problem(ProblemKind::badKey, std::nullopt);
    for (const QString& bad : keys) {
        SCOPED_TRACE(bad.toStdString());
        reports = {};
        auto transcriber = make(fake);
        std::optional<std::optional<OpenAIProblem>> result;
        transcriber->connect(bad, [&](std::optional<OpenAIProblem> problem) { result = problem; });
        ASSERT_TRUE(eventually([&] { return result.has_value(); }));
        EXPECT_EQ(*result, std::optional<OpenAIProblem>(badKey));
        settle();
        EXPECT_EQ(reports.ends, QList<std::optional<OpenAIProblem>>{badKey});
    }
    EXPECT_TRUE(fake.sockets().isEmpty());
    EXPECT_TRUE(fake.requests().isEmpty());
}

// Proxies come from the environment, as on a company network; the test's own settings are put
// back afterwards.
class RealtimeProxyTest : public RealtimeTranscriberTest {
protected:
    static constexpr const char* variables[] = {"http_proxy", "https_proxy", "all_proxy", "no_proxy",
                                                "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "NO_PROXY"};

    void SetUp() override {
        for (const char* name : variables) {
            saved.append(
                {name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
            qunsetenv(name);
        }
    }

    void TearDown() override {
        for (const auto& [name, value] : saved) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
    }

    // The fake server under a name that is not loopback, which the test proxy leads to this machine.
    static constexpr const char* remoteHost = "realtime.vazud.invalid";
    std::unique_ptr<RealtimeTranscriber> makeRemote() {
        auto transcriber = make(fake);
        QUrl base(fake.base());
        base.setHost(QString::fromLatin1(remoteHost));
        auto remote = std::make_unique<RealtimeTranscriber>(network, base, clock);
        remote->onEvent = std::move(transcriber->onEvent);
        remote->onEnd = std::move(transcriber->onEnd);
        return remote;
    }

    QByteArray proxyUrl(const QByteArray& userInfo = {}) const {
        return "http://" + userInfo + "127.0.0.1:" + QByteArray::number(proxy.port());
    }

    ConnectProxy proxy;
    QList<std::pair<const char*, std::optional<QByteArray>>> saved;
};

TEST_F(RealtimeProxyTest, TunnelsThroughTheProxyTheEnvironmentNames) {
    const struct {
        const char* variable;
        QByteArray userInfo;
        QByteArray proxyAuthorization;
    } cases[] = {
        {"http_proxy", "", ""},
        {"HTTP_PROXY", "", ""},
        {"http_proxy", "ann:secret@", "Basic " + QByteArray("ann:secret").toBase64()},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.variable);
        const int before = int(proxy.tunnels().size());
        const int socketsBefore = int(fake.sockets().size());
        reports = {};
        qputenv(row.variable, proxyUrl(row.userInfo));
        auto transcriber = makeRemote();
        openConfigured(*transcriber);
        qunsetenv(row.variable);

        ASSERT_EQ(proxy.tunnels().size(), before + 1);
        const ConnectProxy::Tunnel tunnel = proxy.tunnels().last();
        const QByteArray authority = QByteArray(remoteHost) + ':' + QByteArray::number(fake.port());
        EXPECT_EQ(tunnel.method, "CONNECT");
        EXPECT_EQ(tunnel.target, authority);
        EXPECT_EQ(tunnel.proxyAuthorization, row.proxyAuthorization);
        // The key is for the service only.
        EXPECT_FALSE(tunnel.head.contains(key.toUtf8())) << tunnel.head.toStdString();
        EXPECT_FALSE(tunnel.head.toLower().contains("\nauthorization")) << tunnel.head.toStdString();
        EXPECT_EQ(fake.sockets().value(socketsBefore).authorization, "Bearer " + key.toUtf8());
    }
}

TEST_F(RealtimeProxyTest, HostsInNoProxyAreReachedDirectly) {
    for (const char* variable : {"no_proxy", "NO_PROXY"}) {
        SCOPED_TRACE(variable);
        reports = {};
        qputenv("http_proxy", proxyUrl());
        qputenv(variable, QByteArray("example.com,") + remoteHost);
        auto transcriber = makeRemote();
        // Reached directly, the made-up name leads nowhere.
        EXPECT_TRUE(open(*transcriber).has_value());
        qunsetenv(variable);
    }
    EXPECT_TRUE(proxy.tunnels().isEmpty());
}

TEST_F(RealtimeProxyTest, ThisMachineIsNeverReachedThroughAProxy) {
    qputenv("http_proxy", proxyUrl());
    auto transcriber = make(fake);
    openConfigured(*transcriber);
    EXPECT_TRUE(proxy.tunnels().isEmpty());
}

TEST_F(RealtimeProxyTest, AProxyThatRefusesTheTunnelFailsTheConnect) {
    proxy.refuseWith(407);
    qputenv("http_proxy", proxyUrl());
    auto transcriber = makeRemote();
    const std::optional<OpenAIProblem> result = open(*transcriber);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->kind, ProblemKind::network);
    EXPECT_TRUE(result->detail.value_or(QString()).contains(QLatin1String("407")));
    EXPECT_TRUE(fake.sockets().isEmpty());
}

// TLS: the fake presents a certificate of its own making.
class RealtimeTlsTest : public RealtimeTranscriberTest {
protected:
    static FakeOpenAI::Options tlsOptions(const QStringList& names) {
        FakeOpenAI::Options options;
        options.tls = true;
        options.certificateNames = names;
        return options;
    }

    void trust(const QByteArray& pem) {
        ASSERT_TRUE(trusted.open());
        trusted.write(pem);
        trusted.flush();
        qputenv("SSL_CERT_FILE", trusted.fileName().toLocal8Bit());
    }

    void TearDown() override { qunsetenv("SSL_CERT_FILE"); }

    std::optional<OpenAIProblem> openAt(const QString& base) {
        RealtimeTranscriber transcriber(network, QUrl(base), clock);
        std::optional<std::optional<OpenAIProblem>> result;
        transcriber.connect(key, [&](std::optional<OpenAIProblem> problem) { result = problem; });
        EXPECT_TRUE(eventually([&] { return result.has_value(); }));
        return result.value_or(problem(ProblemKind::other, std::nullopt));
    }

    QTemporaryFile trusted;
};

TEST_F(RealtimeTlsTest, RefusesACertificateOutsideTheTrustStore) {
    FakeOpenAI server(tlsOptions({QStringLiteral("localhost"), QStringLiteral("127.0.0.1")}));
    ASSERT_TRUE(server.base().startsWith(QLatin1String("https://")));
    const std::optional<OpenAIProblem> result = openAt(server.base());
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->kind, ProblemKind::network);
    EXPECT_TRUE(result->detail.value_or(QString()).contains(QLatin1String("certificate verify failed")))
        << result->detail.value_or(QString()).toStdString();
    EXPECT_FALSE(server.sockets().value(0).upgraded);
}

TEST_F(RealtimeTlsTest, AcceptsATrustedCertificateOnlyForItsOwnNames) {
    FakeOpenAI server(tlsOptions({QStringLiteral("localhost")}));
    trust(server.certificatePem());
    EXPECT_EQ(openAt(QStringLiteral("https://localhost:%1/").arg(server.port())), std::nullopt);

    // The same trusted certificate does not name 127.0.0.1.
    const std::optional<OpenAIProblem> result =
        openAt(QStringLiteral("https://127.0.0.1:%1/").arg(server.port()));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->kind, ProblemKind::network);
    EXPECT_EQ(server.sockets().size(), 1);
}

TEST_F(RealtimeTlsTest, AReconnectResumesTheSessionOfTheSameHostOnly) {
    FakeOpenAI server(tlsOptions({QStringLiteral("localhost"), QStringLiteral("127.0.0.1")}));
    trust(server.certificatePem());
    const QString byName = QStringLiteral("https://localhost:%1/").arg(server.port());
    EXPECT_EQ(openAt(byName), std::nullopt);
    EXPECT_EQ(server.resumedHandshakes(), 0);
    EXPECT_EQ(openAt(byName), std::nullopt);
    EXPECT_EQ(server.resumedHandshakes(), 1);

    // Another name for the same server has no session of its own yet.
    EXPECT_EQ(openAt(QStringLiteral("https://127.0.0.1:%1/").arg(server.port())), std::nullopt);
    EXPECT_EQ(server.resumedHandshakes(), 1);
}

TEST_F(RealtimeTlsTest, ASessionTheServerNoLongerKnowsFallsBackToAFullHandshake) {
    std::uint16_t port = 0;
    {
        FakeOpenAI first(tlsOptions({QStringLiteral("localhost")}));
        trust(first.certificatePem());
        port = first.port();
        EXPECT_EQ(openAt(QStringLiteral("https://localhost:%1/").arg(port)), std::nullopt);
    }
    // A new server on the same port: new certificate, new ticket keys.
    FakeOpenAI::Options options = tlsOptions({QStringLiteral("localhost")});
    options.port = port;
    FakeOpenAI second(options);
    trusted.remove();
    QTemporaryFile again;
    ASSERT_TRUE(again.open());
    again.write(second.certificatePem());
    again.flush();
    qputenv("SSL_CERT_FILE", again.fileName().toLocal8Bit());
    EXPECT_EQ(openAt(QStringLiteral("https://localhost:%1/").arg(port)), std::nullopt);
    EXPECT_EQ(second.resumedHandshakes(), 0);
}

} // namespace
