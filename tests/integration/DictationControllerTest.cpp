#include "DictationController.h"

#include "FakeOpenAI.h"
#include "FakeRecorder.h"
#include "FakeSecretStore.h"
#include "FakeWindowSystem.h"
#include "ManualClock.h"
#include "MemoryPreferences.h"
#include "NetworkThread.h"
#include "OpenAIClient.h"
#include "Permissions.h"
#include "ShortcutTracker.h"
#include "TypingTarget.h"
#include "x11/X11WindowSystem.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include <QNetworkAccessManager>
#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <future>

using namespace std::chrono_literals;

namespace {

const QString apiKey = QStringLiteral("sk-test-controller");

QByteArray tone(double amplitude) {
    QByteArray chunk(4800, Qt::Uninitialized);
    for (int i = 0; i < 2400; ++i) {
        const auto sample = qint16(amplitude * std::sin(2 * M_PI * 440 * i / 24000.0));
        qToLittleEndian(sample, chunk.data() + 2 * i);
    }
    return chunk;
}

// Runs `asked` whenever the focused element is looked up, as a slow accessible application would
// keep the caller waiting there.
class ProbedAccessibility : public FakeAccessibility {
public:
    std::optional<AccessibleElement> focusedElement(qint32 pid) override {
        if (asked) asked();
        return FakeAccessibility::focusedElement(pid);
    }
    std::function<void()> asked;
};

FakeOpenAI::HttpAnswer status(int code, const QByteArray& errorCode = "server_error") {
    FakeOpenAI::HttpAnswer answer;
    answer.status = code;
    answer.body = R"({"error":{"message":"it failed","code":")" + errorCode + R"("}})";
    return answer;
}

FakeOpenAI::HttpAnswer never() {
    FakeOpenAI::HttpAnswer answer;
    answer.never = true;
    return answer;
}

FakeOpenAI::Options serverOptions() {
    FakeOpenAI::Options options;
    options.key = apiKey;
    options.transcription = QStringLiteral("Final words.");
    return options;
}

class DictationControllerTest : public testing::Test {
protected:
    DictationControllerTest() {
        keys.value = apiKey;
        windows.active = ActiveWindow{4242, 77, QRect(10, 10, 400, 300)};
        FakeOpenAI::Realtime realtime;
        realtime.transcripts = {QStringLiteral("live words")};
        server.setRealtime(realtime);
        tracker.active = VoiceAction::dictate;
    }

    DictationController::Services services(WindowSystem& desktop) {
        return DictationController::Services{
            preferences, keys, permissions, desktop, accessibility, client, network, clock, &tracker, [this] {
                recorders.push_back(std::make_unique<FakeRecorder::Record>());
                return std::make_unique<FakeRecorder>(*recorders.back(), refusal);
            }};
    }
    DictationController& controller() {
        if (!made) made = std::make_unique<DictationController>(services(windows));
        return *made;
    }
    CapsuleModel& capsule() { return *controller().capsule().model(); }
    FakeRecorder::Record* recorder() { return recorders.empty() ? nullptr : recorders.back().get(); }

    static bool eventually(const std::function<bool()>& condition, int ms = 10000) {
        return QTest::qWaitFor(condition, ms);
    }
    void speak(int loud, int quiet = 0) {
        for (int i = 0; i < loud; ++i)
            recorder()->live->onChunk(tone(12000));
        for (int i = 0; i < quiet; ++i)
            recorder()->live->onChunk(tone(0));
        QCoreApplication::processEvents();
    }
    // Started, recording and connected.
    void startListening(VoiceAction action = VoiceAction::dictate) {
        controller().start(action);
        ASSERT_TRUE(eventually([&] { return recorder() && recorder()->started; }));
        ASSERT_TRUE(eventually(
            [&] { return !server.sockets().isEmpty() && server.sockets()[0].received.size() >= 1; }));
        QTest::qWait(50);
    }
    QString typed() const { return windows.typed.pieces.join(QString()); }
    bool idle() { return !controller().running().has_value(); }
    bool faded() { return idle() && capsule().phase() == CapsuleModel::Phase::hidden; }
    QList<QByteArray> realtimeTypes(int socket = 0) const {
        QList<QByteArray> types;
        for (const auto& frame : server.sockets().value(socket).received) {
            const int at = frame.data.indexOf("\"type\":\"");
            types.append(frame.data.mid(at + 8, frame.data.indexOf('"', at + 8) - at - 8));
        }
        return types;
    }
    // The audio of every append, in the order sent.
    QByteArray streamed(int socket = 0) const {
        QByteArray audio;
        for (const auto& frame : server.sockets().value(socket).received) {
            const int at = frame.data.indexOf("\"audio\":\"");
            if (at < 0) continue;
            audio += QByteArray::fromBase64(frame.data.mid(at + 9, frame.data.indexOf('"', at + 9) - at - 9));
        }
        return audio;
    }
    qsizetype transcriptionRequests() const {
        qsizetype count = 0;
        for (const auto& request : server.requests())
            count += request.target.endsWith("/transcriptions");
        return count;
    }

    FakeOpenAI server{serverOptions()};
    MemoryPreferences preferences;
    FakeSecretStore keys;
    Permissions permissions;
    FakeWindowSystem windows;
    ProbedAccessibility accessibility;
    NetworkThread network;
    QNetworkAccessManager http;
    ManualClock clock;
    OpenAIClient client{http, network, QUrl(server.base()), clock};
    ShortcutTracker tracker;
    std::optional<OpenAIProblem> refusal;
    std::vector<std::unique_ptr<FakeRecorder::Record>> recorders;
    std::unique_ptr<DictationController> made;
};

TEST_F(DictationControllerTest, TypesTheFinalPassAndStreamsTheRecording) {
    preferences.setValue(PreferenceKey::microphone, QStringLiteral("vmic"));
    controller().start(VoiceAction::dictate);
    EXPECT_EQ(capsule().phase(), CapsuleModel::Phase::listening);
    ASSERT_TRUE(eventually([&] { return recorder() && recorder()->started; }));
    EXPECT_EQ(recorder()->microphone, "vmic");
    // Audio recorded while the connection opens goes out as one backlog append.
    speak(3);
    ASSERT_TRUE(eventually([&] { return streamed().size() == 3 * 4800; }));
    speak(2);
    controller().finish();
    EXPECT_TRUE(recorder()->stopped);

    ASSERT_TRUE(eventually([&] { return faded(); }));
    EXPECT_EQ(typed(), "Final words.");
    EXPECT_FALSE(tracker.active.has_value());
    ASSERT_TRUE(eventually([&] { return server.sockets()[0].ended; }));
    EXPECT_EQ(server.sockets()[0].closeCode, 1000);
    EXPECT_EQ(streamed(), tone(12000).repeated(5));
    EXPECT_EQ(realtimeTypes().last(), "input_audio_buffer.commit");
    // The whole recording, and nothing else, went to the final pass.
    ASSERT_EQ(transcriptionRequests(), 1);
    EXPECT_EQ(server.requests().back().audio.size(), 5 * 4800);
}

TEST_F(DictationControllerTest, LiveTextStandsInWhenTheFinalPassGivesNothing) {
    struct Case {
        const char* name;
        std::optional<FakeOpenAI::HttpAnswer> finalPass;
        std::chrono::milliseconds advance;
    };
    const Case cases[] = {
        {"fails", status(500), 0ms},
        {"empty", FakeOpenAI::HttpAnswer{200, R"({"text":"  "})"}, 0ms},
        {"never answers", never(), 20s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.setAnswer("/v1/audio/transcriptions", *c.finalPass);
        windows.typed.pieces.clear();
        startListening();
        speak(5);
        controller().finish();
        ASSERT_TRUE(eventually(
            [&] { return realtimeTypes(int(recorders.size()) - 1).contains("input_audio_buffer.commit"); }));
        QTest::qWait(200);
        clock.advance(c.advance);
        ASSERT_TRUE(eventually([&] { return faded(); }));
        EXPECT_EQ(typed(), "live words");
    }
}

TEST_F(DictationControllerTest, FailuresEndOnACardThatKeepsWhatWasHeard) {
    // Both transcripts fail with nothing heard: the final pass's problem is shown.
    FakeOpenAI::Realtime refused;
    refused.refuseStatus = 500;
    server.setRealtime(refused);
    server.setAnswer("/v1/audio/transcriptions", status(503));
    controller().start(VoiceAction::dictate);
    ASSERT_TRUE(eventually([&] { return recorder() && recorder()->started; }));
    speak(3);
    ASSERT_TRUE(eventually([&] { return !server.sockets().isEmpty(); }));
    QTest::qWait(100);
    controller().finish();
    ASSERT_TRUE(eventually([&] { return capsule().phase() == CapsuleModel::Phase::error; }));
    EXPECT_EQ(capsule().problem()->kind, ProblemKind::server);
    EXPECT_EQ(capsule().problem()->status, 503);
    EXPECT_TRUE(idle());
    EXPECT_EQ(typed(), "");

    // A refused upgrade of the realtime connection alone is not fatal.
    server.setAnswer("/v1/audio/transcriptions", FakeOpenAI::HttpAnswer{});
    controller().start(VoiceAction::dictate);
    EXPECT_FALSE(capsule().problem().has_value()) << "a new start clears the card";
    ASSERT_TRUE(eventually([&] { return recorders.size() == 2 && recorder()->started; }));
    speak(3);
    QTest::qWait(100);
    controller().finish();
    ASSERT_TRUE(eventually([&] { return faded(); }));
    EXPECT_EQ(typed(), "Final words.");
}

TEST_F(DictationControllerTest, AKeyTheServiceRefusesStopsTheDictation) {
    // The live words heard before the refusal are offered for copying.
    FakeOpenAI::Realtime realtime;
    realtime.transcripts = {QStringLiteral("heard so far")};
    server.setRealtime(realtime);
    startListening();
    speak(5, 8);
    ASSERT_TRUE(eventually([&] { return capsule().words() == "heard so far"; }));
    server.send(
        FakeOpenAI::event(R"({"type":"error","error":{"code":"rate_limit_exceeded","message":"slow"}})"));
    ASSERT_TRUE(eventually([&] { return capsule().phase() == CapsuleModel::Phase::error; }));
    EXPECT_EQ(capsule().problem()->kind, ProblemKind::rateLimit);
    EXPECT_EQ(capsule().textToCopy(), "heard so far");
    EXPECT_TRUE(recorder()->stopped);
    EXPECT_TRUE(idle());
    // Nothing of the failed dictation arrives later.
    QTest::qWait(300);
    EXPECT_EQ(typed(), "");

    keys.value = QStringLiteral("sk-wrong");
    controller().start(VoiceAction::dictate);
    ASSERT_TRUE(eventually([&] { return capsule().phase() == CapsuleModel::Phase::error; }));
    EXPECT_EQ(capsule().problem()->kind, ProblemKind::badKey);
    EXPECT_TRUE(idle());
}

TEST_F(DictationControllerTest, NoKeyOrNoMicrophoneShowsTheirCard) {
    keys.value.reset();
    controller().start(VoiceAction::dictate);
    ASSERT_TRUE(eventually([&] { return capsule().phase() == CapsuleModel::Phase::error; }));
    EXPECT_EQ(capsule().problem(), OpenAIProblem{ProblemKind::noKey});
    EXPECT_TRUE(idle());
    // The microphone started before the keyring was read, and stops again.
    ASSERT_EQ(recorders.size(), 1u);
    EXPECT_TRUE(recorder()->stopped);
    EXPECT_TRUE(server.sockets().isEmpty());

    keys.value = apiKey;
    refusal =
        OpenAIProblem{ProblemKind::noMicrophone, std::nullopt, std::nullopt, QStringLiteral("no microphone")};
    controller().start(VoiceAction::dictate);
    ASSERT_TRUE(eventually([&] { return capsule().phase() == CapsuleModel::Phase::error; }));
    EXPECT_EQ(capsule().problem(), (OpenAIProblem{ProblemKind::noMicrophone, std::nullopt, std::nullopt,
                                                  QStringLiteral("no microphone")}));
    EXPECT_TRUE(idle());
    EXPECT_TRUE(server.sockets().isEmpty());

    refusal.reset();
    permissions.microphoneProbe = [](std::function<void(bool)> answer) { answer(false); };
    controller().start(VoiceAction::dictate);
    ASSERT_TRUE(eventually([&] { return idle(); }));
    EXPECT_EQ(capsule().problem(), OpenAIProblem{ProblemKind::noMicrophone});
}

TEST_F(DictationControllerTest, ShortOrUnansweredStartsEndWithNothingTyped) {
    // A tap: less than 0.1 s of audio needs no final pass.
    startListening();
    recorder()->live->onChunk(QByteArray(2400, '\0'));
    QCoreApplication::processEvents();
    controller().finish();
    ASSERT_TRUE(eventually([&] { return faded(); }));
    EXPECT_EQ(transcriptionRequests(), 0);

    // Released before the microphone answered: it ends at once instead of waiting for nothing.
    std::function<void(bool)> pending;
    permissions.microphoneProbe = [&](std::function<void(bool)> answer) { pending = std::move(answer); };
    controller().start(VoiceAction::dictate);
    controller().finish();
    ASSERT_TRUE(eventually([&] { return faded(); }));
    pending(true);
    QTest::qWait(100);
    EXPECT_EQ(recorders.size(), 1u);
    EXPECT_EQ(typed(), "");
}

TEST_F(DictationControllerTest, TranslatesBeforeTyping) {
    FakeOpenAI::HttpAnswer translation;
    translation.body =
        R"({"output":[{"type":"message","content":[{"type":"output_text","text":"Τελικές λέξεις."}]}]})";
    server.setAnswer("/v1/responses", translation);
    startListening(VoiceAction::translate);
    speak(5);
    controller().finish();
    ASSERT_TRUE(eventually([&] { return faded() || capsule().phase() == CapsuleModel::Phase::error; }));
    EXPECT_EQ(typed(), "Τελικές λέξεις.");
}

TEST_F(DictationControllerTest, AFailedTranslationOffersTheTranscriptForCopying) {
    server.setAnswer("/v1/responses", status(429, "insufficient_quota"));
    FakeOpenAI::Realtime silent;
    silent.onCommit = [](int) { return QList<FakeOpenAI::Frame>{}; };
    server.setRealtime(silent);
    startListening(VoiceAction::translate);
    speak(5);
    controller().finish();
    ASSERT_TRUE(eventually([&] { return capsule().phase() == CapsuleModel::Phase::error; }));
    EXPECT_EQ(capsule().problem()->kind, ProblemKind::quota);
    EXPECT_EQ(capsule().textToCopy(), "Final words.");
    EXPECT_EQ(typed(), "");
}

TEST_F(DictationControllerTest, EscDuringTranslationTypesNothing) {
    FakeOpenAI::HttpAnswer slow;
    slow.delay = 1500ms;
    server.setAnswer("/v1/responses", slow);
    startListening(VoiceAction::translate);
    speak(5);
    controller().finish();
    ASSERT_TRUE(eventually([&] {
        for (const auto& request : server.requests())
            if (request.target == "/v1/responses") return true;
        return false;
    }));
    controller().cancel(0.1);
    EXPECT_TRUE(idle());
    QTest::qWait(2000);
    EXPECT_EQ(typed(), "");
    EXPECT_EQ(capsule().phase(), CapsuleModel::Phase::hidden);
}

TEST_F(DictationControllerTest, ALateResultNeverReachesTheNextDictation) {
    FakeOpenAI::HttpAnswer slow;
    slow.delay = 800ms;
    slow.body = R"({"text":"Old words."})";
    server.setAnswer("/v1/audio/transcriptions", slow);
    startListening();
    speak(5);
    controller().finish();
    controller().cancel(0);
    server.setAnswer("/v1/audio/transcriptions", never());
    controller().start(VoiceAction::dictate);
    ASSERT_TRUE(eventually([&] { return recorders.size() == 2 && recorder()->started; }));
    QTest::qWait(1200);
    EXPECT_EQ(typed(), "");
    EXPECT_TRUE(controller().running().has_value());
    EXPECT_EQ(capsule().phase(), CapsuleModel::Phase::listening);
}

TEST_F(DictationControllerTest, TextThatCannotBeTypedGoesOnTheCopyCard) {
    struct Case {
        const char* name;
        std::function<void(FakeWindowSystem&)> desktop;
    };
    const Case cases[] = {
        {"focus moved elsewhere",
         [](FakeWindowSystem& w) {
             w.active = ActiveWindow{5151, 99, std::nullopt};
         }},
        {"typing refused", [](FakeWindowSystem& w) { w.typing = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        windows.active = ActiveWindow{4242, 77, QRect(10, 10, 400, 300)};
        windows.typing = true;
        startListening();
        speak(5);
        c.desktop(windows);
        controller().finish();
        ASSERT_TRUE(eventually([&] { return capsule().phase() == CapsuleModel::Phase::error; }));
        EXPECT_EQ(capsule().problem(), OpenAIProblem{ProblemKind::cantType});
        EXPECT_EQ(capsule().textToCopy(), "Final words.");
        EXPECT_EQ(typed(), "");
        EXPECT_TRUE(idle());
    }
}

// What reached the target before the focus moved is not offered again.
TEST_F(DictationControllerTest, FocusLostPartWayOffersOnlyTheUntypedRest) {
    server.setAnswer("/v1/audio/transcriptions",
                     FakeOpenAI::HttpAnswer{200, R"({"text":"Twenty letters here. And the rest of it."})"});
    windows.typed.beforeCheck = [this](int checks) {
        if (checks == 1) windows.active = ActiveWindow{5151, 99, std::nullopt};
    };
    startListening();
    speak(5);
    controller().finish();
    ASSERT_TRUE(eventually([&] { return capsule().phase() == CapsuleModel::Phase::error; }));
    EXPECT_EQ(typed(), "Twenty letters here.");
    EXPECT_EQ(capsule().textToCopy(), "And the rest of it.");
}

TEST_F(DictationControllerTest, RepeatedCommandsAreHarmless) {
    startListening();
    controller().start(VoiceAction::translate);
    EXPECT_EQ(controller().running(), VoiceAction::dictate);
    speak(5);
    controller().finish();
    controller().finish();
    ASSERT_TRUE(eventually([&] { return faded(); }));
    EXPECT_EQ(typed(), "Final words.");
    EXPECT_EQ(transcriptionRequests(), 1);
    controller().finish();
    controller().cancel(0.1);
    EXPECT_EQ(typed(), "Final words.");
}

TEST_F(DictationControllerTest, AStartFromTheMenuWaitsAMomentAndBelongsToTheShortcut) {
    tracker.reset();
    controller().startFromMenu(VoiceAction::translate);
    EXPECT_EQ(tracker.active, VoiceAction::translate);
    EXPECT_TRUE(idle());
    clock.advance(150ms);
    EXPECT_EQ(controller().running(), VoiceAction::translate);
    controller().cancel(0);
    EXPECT_FALSE(tracker.active.has_value());
}

TEST_F(DictationControllerTest, ReleasedBeforeTheConnectionOpensTheLiveWordsStillCount) {
    // The final pass fails; the live transcript is all there is, and it arrives after the release.
    server.setAnswer("/v1/audio/transcriptions", status(500));
    std::promise<void> opening;
    boost::asio::post(network.context(), [held = opening.get_future().share()] { held.wait(); });
    controller().start(VoiceAction::dictate);
    ASSERT_TRUE(eventually([&] { return recorder() && recorder()->started; }));
    speak(5);
    controller().finish();
    ASSERT_TRUE(
        eventually([&] { return transcriptionRequests() == 1 && server.requests().back().answered; }));
    QTest::qWait(100);
    EXPECT_TRUE(controller().running().has_value()) << "the connection is still opening";

    // It opens now: the backlog goes out and is committed; "session.updated" and "committed" arrive
    // before the words, and neither may be taken for the end of the live transcript.
    opening.set_value();
    ASSERT_TRUE(eventually([&] { return faded(); }));
    EXPECT_EQ(typed(), "live words");
    EXPECT_EQ(streamed(), tone(12000).repeated(5));
}

TEST_F(DictationControllerTest, TheLiveTextWaitsForEveryCommitSent) {
    // Two turns: the first commit is answered at once, the second only after the release.
    server.setAnswer("/v1/audio/transcriptions", status(500));
    FakeOpenAI::Realtime realtime;
    realtime.onCommit = [](int index) {
        if (index > 0) return QList<FakeOpenAI::Frame>{};
        return QList<FakeOpenAI::Frame>{
            FakeOpenAI::event(R"({"type":"input_audio_buffer.committed","item_id":"item_0"})"),
            FakeOpenAI::event(
                R"({"type":"conversation.item.input_audio_transcription.completed","item_id":"item_0","transcript":"First."})")};
    };
    server.setRealtime(realtime);
    startListening();
    speak(5, 8);
    ASSERT_TRUE(eventually([&] { return capsule().words() == "First."; }));
    speak(5);
    controller().finish();
    ASSERT_TRUE(
        eventually([&] { return realtimeTypes().count(QByteArray("input_audio_buffer.commit")) == 2; }));
    ASSERT_TRUE(
        eventually([&] { return transcriptionRequests() == 1 && server.requests().back().answered; }));
    // Any event while the second commit is unanswered leaves the dictation waiting.
    server.send(FakeOpenAI::event(FakeOpenAI::sessionUpdated()));
    QTest::qWait(300);
    EXPECT_TRUE(controller().running().has_value());
    EXPECT_EQ(typed(), "");

    server.send(FakeOpenAI::event(R"({"type":"input_audio_buffer.committed","item_id":"item_1"})"));
    server.send(FakeOpenAI::event(
        R"({"type":"conversation.item.input_audio_transcription.completed","item_id":"item_1","transcript":"Second."})"));
    ASSERT_TRUE(eventually([&] { return faded(); }));
    EXPECT_EQ(typed(), "First. Second.");
}

TEST_F(DictationControllerTest, TheMicrophoneRunsBeforeTheFocusedAppOrTheKeyringIsAsked) {
    // A hung accessible application or a slow keyring keeps the main thread where they are asked:
    // the recording must already run by then, and chunks captured meanwhile are kept.
    accessibility.focused = QStringLiteral("line edit");
    std::vector<std::string> order;
    accessibility.asked = [&] {
        order.push_back(recorder() && recorder()->started ? "recording, then element" : "element first");
        // Audio captured while the application keeps us waiting.
        recorder()->live->onChunk(tone(12000));
    };
    keys.onRead = [&] {
        order.push_back(recorder() && recorder()->started ? "recording, then key" : "key first");
        recorder()->live->onChunk(tone(12000));
    };
    controller().start(VoiceAction::dictate);
    EXPECT_TRUE(order.empty()) << "nothing slow runs on the key press itself";
    ASSERT_TRUE(eventually([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"recording, then element", "recording, then key"}));
    speak(3);
    controller().finish();
    ASSERT_TRUE(eventually([&] { return faded(); }));
    EXPECT_EQ(typed(), "Final words.");
    EXPECT_EQ(server.requests().back().audio, tone(12000).repeated(5));
}

TEST_F(DictationControllerTest, NothingStartsWhileAnotherClientGrabsTheKeyboard) {
    windows.secureInput = true;
    controller().start(VoiceAction::dictate);
    QTest::qWait(300);
    EXPECT_TRUE(idle());
    EXPECT_TRUE(recorders.empty());
    EXPECT_TRUE(server.sockets().isEmpty());
    EXPECT_EQ(capsule().phase(), CapsuleModel::Phase::hidden);
    EXPECT_EQ(controller().capsule().panel(), nullptr) << "no capsule was made";
    EXPECT_FALSE(tracker.active.has_value()) << "the release must not count as a finish later";

    windows.secureInput = false;
    startListening();
    EXPECT_EQ(controller().running(), VoiceAction::dictate);
}

TEST_F(DictationControllerTest, NothingStartsBehindARealKeyboardGrab) {
    auto desktop = X11WindowSystem::open();
    ASSERT_TRUE(desktop) << "no X display";
    QProcess grab;
    grab.start(TypingTarget::helperPath(), {"--grab"});
    ASSERT_TRUE(grab.waitForReadyRead(10000));
    ASSERT_EQ(grab.readLine().trimmed(), "grabbed");

    DictationController behindGrab(services(*desktop));
    behindGrab.start(VoiceAction::dictate);
    QTest::qWait(300);
    EXPECT_FALSE(behindGrab.running().has_value());
    EXPECT_TRUE(recorders.empty());
    EXPECT_TRUE(server.sockets().isEmpty());
    grab.closeWriteChannel();
    ASSERT_TRUE(grab.waitForFinished(5000));
}

TEST_F(DictationControllerTest, AnEmptyTranslationOffersTheTranscriptForCopying) {
    FakeOpenAI::HttpAnswer empty;
    empty.body = R"({"output":[{"type":"message","content":[{"type":"output_text","text":" "}]}]})";
    server.setAnswer("/v1/responses", empty);
    startListening(VoiceAction::translate);
    speak(5);
    controller().finish();
    ASSERT_TRUE(eventually([&] { return capsule().phase() == CapsuleModel::Phase::error; }));
    EXPECT_EQ(capsule().problem()->kind, ProblemKind::other);
    EXPECT_EQ(capsule().textToCopy(), "Final words.");
    EXPECT_EQ(typed(), "");
    EXPECT_TRUE(idle());
}

TEST_F(DictationControllerTest, NothingIsKeptAfterADictationEnds) {
    struct Case {
        const char* name;
        std::function<void()> end;
        QString copy;
    };
    const Case cases[] = {
        {"typed",
         [&] {
             controller().finish();
             ASSERT_TRUE(eventually([&] { return faded(); }));
         },
         {}},
        {"cancelled", [&] { controller().cancel(0); }, {}},
        {"failed",
         [&] {
             server.send(FakeOpenAI::event(
                 R"({"type":"error","error":{"code":"insufficient_quota","message":"no credit"}})"));
             ASSERT_TRUE(eventually([&] { return capsule().phase() == CapsuleModel::Phase::error; }));
         },
         QStringLiteral("live words")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startListening();
        speak(5, 8);
        ASSERT_TRUE(eventually([&] { return capsule().words() == "live words"; }));
        c.end();
        EXPECT_TRUE(idle());
        EXPECT_TRUE(controller().holdsNothing());
        EXPECT_EQ(capsule().words(), QString());
        // The card keeps its own copy of the text it offers.
        if (!c.copy.isEmpty()) {
            EXPECT_EQ(capsule().textToCopy(), c.copy);
        }
    }
}

TEST_F(DictationControllerTest, ALongDictationFinishesBeforeTheUploadLimit) {
    FakeOpenAI::Realtime refused;
    refused.refuseStatus = 500;
    server.setRealtime(refused);
    controller().start(VoiceAction::dictate);
    ASSERT_TRUE(eventually([&] { return recorder() && recorder()->started; }));
    // Ten seconds at a time, to keep the test short.
    const QByteArray chunk(48000 * 10, '\1');
    int fed = 0;
    while (!recorder()->stopped && fed < 100) {
        recorder()->live->onChunk(chunk);
        QCoreApplication::processEvents();
        ++fed;
    }
    EXPECT_EQ(fed, 50) << "finished after " << fed * 10 << " seconds";
    EXPECT_EQ(capsule().phase(), CapsuleModel::Phase::finishing);
    ASSERT_TRUE(eventually([&] { return faded(); }, 60000));
    EXPECT_EQ(typed(), "Final words.");
    ASSERT_EQ(transcriptionRequests(), 1);
    const FakeOpenAI::HttpRecord upload = server.requests().back();
    EXPECT_EQ(upload.audio.size(), DictationController::longestRecording);
    EXPECT_LT(upload.body.size(), 25'000'000) << "OpenAI refuses larger uploads";
}

} // namespace
