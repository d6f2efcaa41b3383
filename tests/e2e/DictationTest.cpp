#include "AtspiTree.h"
#include "DictationApp.h"
#include "ExternalKeyboard.h"
#include "TypingTarget.h"
#include "atspi/AtspiAccessibility.h"
#include "x11/X11WindowSystem.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

using K = ExternalKeyboard;
using namespace std::chrono_literals;

const QString finalText = QStringLiteral("Hello Anna, thanks for the message.");
const QString liveText = QStringLiteral("hello anna thanks");

// The body of a failed OpenAI request.
QByteArray errorBody(const QString& message, const QString& code) {
    const QJsonObject error{{"message", message}, {"type", "server_error"}, {"code", code}};
    return QJsonDocument(QJsonObject{{"error", error}}).toJson(QJsonDocument::Compact);
}

// A responses answer carrying `text` as the model's output.
QByteArray responsesBody(const QString& text) {
    const QJsonObject part{{"type", "output_text"}, {"text", text}};
    const QJsonObject message{{"type", "message"}, {"role", "assistant"}, {"content", QJsonArray{part}}};
    return QJsonDocument(QJsonObject{{"output", QJsonArray{message}}}).toJson(QJsonDocument::Compact);
}

template <class Condition> bool eventually(Condition condition, int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(50);
    }
    return true;
}

class Dictation : public testing::Test {
protected:
    void SetUp() override {
        windows = X11WindowSystem::open();
        ASSERT_TRUE(windows) << "no X display";
        ASSERT_TRUE(waitForWindowManager());
    }

    void TearDown() override {
        if (app) {
            EXPECT_TRUE(app->running()) << "the app quit or crashed";
        }
    }

    static DictationApp::Options options() {
        DictationApp::Options options;
        options.server.transcription = finalText;
        return options;
    }

    void launch(const DictationApp::Options& options = Dictation::options()) {
        app = std::make_unique<DictationApp>(options);
        app->server().setRealtime(realtime({liveText}));
        ASSERT_TRUE(app->start()) << "the app did not come up";
    }

    static FakeOpenAI::Realtime realtime(const QStringList& transcripts) {
        FakeOpenAI::Realtime script;
        script.transcripts = transcripts;
        return script;
    }

    // A line edit of another process that has the keyboard focus.
    std::unique_ptr<TypingTarget> field(const QString& title) {
        auto target = std::make_unique<TypingTarget>(title, DictationApp::targetEnvironment());
        EXPECT_TRUE(target->started());
        EXPECT_TRUE(waitForActive(*windows, target->window())) << title.toStdString() << " is not active";
        return target;
    }

    // Holds the shortcut while the sentence plays into the microphone, then lets go.
    void dictate(bool translate = false) {
        if (translate)
            ASSERT_TRUE(K::send({{K::shiftL, true}, {K::altR, true}, {K::shiftL, false}}));
        else
            ASSERT_TRUE(DictationApp::press(K::altR));
        EXPECT_TRUE(app->waitForCapsule()) << "no capsule after the key went down";
        EXPECT_TRUE(DictationApp::speak());
        ASSERT_TRUE(DictationApp::release(K::altR));
    }

    // The same with a second of silence: enough audio for a final pass.
    void dictateBriefly() {
        ASSERT_TRUE(DictationApp::press(K::altR));
        EXPECT_TRUE(app->waitForCapsule()) << "no capsule after the key went down";
        QThread::msleep(1000);
        ASSERT_TRUE(DictationApp::release(K::altR));
    }

    // Nothing arrives in `target` for a while after the dictation ended.
    void expectNothingTyped(TypingTarget& target) {
        QThread::msleep(1500);
        EXPECT_EQ(target.text(), QString());
    }

    std::unique_ptr<X11WindowSystem> windows;
    std::unique_ptr<DictationApp> app;
};

TEST_F(Dictation, HoldSpeakReleaseTypesTheFinalPassIntoALineEdit) {
    launch();
    auto target = field("line edit");
    dictate();

    EXPECT_EQ(target->waitForText(finalText, 15000), finalText);
    EXPECT_TRUE(app->waitForCapsuleGone());

    // One final pass with the recording as WAV, and the live connection closed normally.
    const auto requests = app->server().requests();
    ASSERT_EQ(app->transcriptionRequests(), 1);
    const auto& transcription = requests.last();
    EXPECT_EQ(transcription.formError, QString());
    EXPECT_EQ(transcription.authorization, "Bearer sk-test");
    EXPECT_GT(transcription.audio.size(), 48000 * 3) << "the sentence takes about five seconds";
    const auto sockets = app->server().sockets();
    ASSERT_EQ(sockets.size(), 1);
    EXPECT_TRUE(sockets[0].upgraded);
    EXPECT_TRUE(eventually([&] { return app->server().sockets()[0].ended; }, 5000));
    EXPECT_EQ(app->server().sockets()[0].closeCode, 1000);
}

TEST_F(Dictation, HoldSpeakReleaseTypesIntoXterm) {
    launch();
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    QProcess xterm;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8");
    xterm.setProcessEnvironment(environment);
    // Raw mode: the shell gets each character as it is typed, with no line ending needed.
    xterm.start("xterm",
                {"-u8", "-e", "sh", "-c",
                 QStringLiteral("stty raw -echo; head -c %1 > \"$0\"").arg(finalText.toUtf8().size()), out});
    ASSERT_TRUE(xterm.waitForStarted());
    ASSERT_TRUE(eventually(
        [&] {
            const auto active = windows->activeWindow();
            return active && active->pid == qint32(xterm.processId()) &&
                   windows->hasKeyboardFocus(active->window);
        },
        15000))
        << "xterm did not become active";
    QThread::msleep(300);

    dictate();

    EXPECT_TRUE(xterm.waitForFinished(15000)) << "xterm did not get the whole text";
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), finalText);
    if (xterm.state() != QProcess::NotRunning) {
        xterm.kill();
        xterm.waitForFinished();
    }
}

TEST_F(Dictation, ShiftRightAltTypesTheTranslationOfTheFinalText) {
    launch();
    const QString greek = QStringLiteral("Γεια σου Άννα, ευχαριστώ για το μήνυμα.");
    app->server().setAnswer("/v1/responses", {200, responsesBody(greek)});
    auto target = field("translate");
    dictate(true);

    EXPECT_EQ(target->waitForText(greek, 15000), greek);
    bool translated = false;
    for (const auto& request : app->server().requests()) {
        if (!request.target.startsWith("/v1/responses")) continue;
        translated = true;
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        EXPECT_EQ(body.value("input").toString(), finalText) << "the final text is translated";
    }
    EXPECT_TRUE(translated);
}

TEST_F(Dictation, EscWhileSpeakingTypesNothingAndHidesTheCapsule) {
    launch();
    auto target = field("esc");
    ASSERT_TRUE(DictationApp::press(K::altR));
    ASSERT_TRUE(app->waitForCapsule());
    app->startSpeaking();
    QThread::msleep(1500);
    ASSERT_TRUE(DictationApp::tap(K::escape));
    EXPECT_TRUE(app->waitForCapsuleGone(2000));
    EXPECT_TRUE(app->waitForSpeech());
    ASSERT_TRUE(DictationApp::release(K::altR));

    expectNothingTyped(*target);
    EXPECT_FALSE(app->capsule());
    EXPECT_EQ(app->transcriptionRequests(), 0);
}

TEST_F(Dictation, AnotherKeyWhileHoldingAbandonsTheDictation) {
    launch();
    auto target = field("abandon");
    ASSERT_TRUE(DictationApp::press(K::altR));
    ASSERT_TRUE(app->waitForCapsule());
    QThread::msleep(1000);
    ASSERT_TRUE(DictationApp::tap(K::a));
    EXPECT_TRUE(app->waitForCapsuleGone(2000));
    QThread::msleep(500);
    ASSERT_TRUE(DictationApp::release(K::altR));

    // The letter itself reaches the field as it would from any keyboard; the dictation does not.
    QThread::msleep(1500);
    EXPECT_FALSE(target->text().contains(finalText));
    EXPECT_FALSE(target->text().contains(liveText));
    EXPECT_FALSE(app->capsule());
    EXPECT_EQ(app->transcriptionRequests(), 0);
}

TEST_F(Dictation, ToggleModeTapStartsAndTapStops) {
    auto toggle = options();
    toggle.preferences.insert("shortcutMode", "toggle");
    launch(toggle);
    auto target = field("toggle");

    ASSERT_TRUE(DictationApp::tap(K::altR));
    ASSERT_TRUE(app->waitForCapsule()) << "a tap did not start a dictation";
    EXPECT_TRUE(DictationApp::speak());
    // Still listening after the sentence: the key is up, yet nothing has finished the dictation.
    EXPECT_TRUE(app->capsule());
    EXPECT_EQ(app->transcriptionRequests(), 0);
    ASSERT_TRUE(DictationApp::tap(K::altR));

    EXPECT_EQ(target->waitForText(finalText, 15000), finalText);
    EXPECT_TRUE(app->waitForCapsuleGone());
}

TEST_F(Dictation, AChangedShortcutWorksAtTheNextPressWithoutARestart) {
    launch();
    auto target = field("changed shortcut");
    app->setPreference("dictateShortcut", "rightControl");
    // The app notices the file change on its own; Right Ctrl starts a dictation once it has.
    ASSERT_TRUE(eventually(
        [&] {
            DictationApp::press(K::controlR);
            const bool started = app->waitForCapsule(1000);
            if (!started) DictationApp::release(K::controlR);
            return started;
        },
        15000))
        << "Right Ctrl never started a dictation";
    QThread::msleep(1000);
    ASSERT_TRUE(DictationApp::release(K::controlR));
    EXPECT_EQ(target->waitForText(finalText, 15000), finalText);
    EXPECT_TRUE(app->waitForCapsuleGone());

    // Right Alt no longer dictates. A try above whose capsule came late may have dictated too: only
    // what happens from here counts.
    const int requests = app->transcriptionRequests();
    target->clear();
    ASSERT_TRUE(DictationApp::press(K::altR));
    EXPECT_FALSE(app->waitForCapsule(1000));
    ASSERT_TRUE(DictationApp::release(K::altR));
    EXPECT_EQ(app->transcriptionRequests(), requests);
}

TEST_F(Dictation, RealtimeRefusedByTheServerLeavesTheFinalPass) {
    launch();
    FakeOpenAI::Realtime refused;
    refused.refuseStatus = 500;
    refused.refuseBody = errorBody("upgrade failed", "server_error");
    app->server().setRealtime(refused);
    auto target = field("refused 500");
    dictateBriefly();

    EXPECT_EQ(target->waitForText(finalText, 15000), finalText);
    ASSERT_FALSE(app->server().sockets().isEmpty());
    EXPECT_FALSE(app->server().sockets()[0].upgraded);
}

TEST_F(Dictation, RealtimeRefusingTheKeyShowsTheErrorCardAndTypesNothing) {
    launch();
    FakeOpenAI::Realtime refused;
    refused.refuseStatus = 401;
    refused.refuseBody = errorBody("Incorrect API key provided.", "invalid_api_key");
    app->server().setRealtime(refused);
    auto target = field("refused 401");
    dictateBriefly();

    EXPECT_TRUE(app->waitForCard()) << "no error card";
    EXPECT_TRUE(app->waitForAccessibleText("OpenAI didn't accept the API key."))
        << app->accessibleTexts().join(" | ").toStdString();
    expectNothingTyped(*target);
    // The card stays until the user closes it.
    EXPECT_TRUE(app->capsule());
}

TEST_F(Dictation, FinalPassWithoutAnswerFallsBackToTheLiveText) {
    launch();
    FakeOpenAI::HttpAnswer never;
    never.never = true;
    app->server().setAnswer("/v1/audio/transcriptions", never);
    // The first committed turn carries the words; any later turn is silent.
    app->server().setRealtime(realtime({liveText, QString()}));
    auto target = field("never");
    dictate();

    // After the final pass's 20 seconds.
    EXPECT_EQ(target->waitForText(liveText, 35000), liveText);
    EXPECT_EQ(app->transcriptionRequests(), 1);
}

TEST_F(Dictation, FinalPassAndRealtimeFailingShowTheFinalPassProblem) {
    launch();
    FakeOpenAI::Realtime refused;
    refused.refuseStatus = 503;
    app->server().setRealtime(refused);
    app->server().setAnswer("/v1/audio/transcriptions",
                            {502, errorBody("final pass exploded", "bad_gateway")});
    auto target = field("both fail");
    dictateBriefly();

    EXPECT_TRUE(app->waitForCard()) << "no error card";
    EXPECT_TRUE(app->waitForAccessibleText("OpenAI had a problem on its side."))
        << app->accessibleTexts().join(" | ").toStdString();
    EXPECT_TRUE(app->waitForAccessibleText("502"));
    EXPECT_TRUE(app->waitForAccessibleText("final pass exploded"));
    expectNothingTyped(*target);
}

TEST_F(Dictation, NoKeyInTheKeyringShowsTheNoKeyCard) {
    auto noKey = options();
    noKey.key.reset();
    launch(noKey);
    auto target = field("no key");
    ASSERT_TRUE(DictationApp::press(K::altR));
    EXPECT_TRUE(app->waitForCard()) << "no error card";
    EXPECT_TRUE(app->waitForAccessibleText("Add your OpenAI API key in Vazud Settings."))
        << app->accessibleTexts().join(" | ").toStdString();
    QThread::msleep(500);
    ASSERT_TRUE(DictationApp::release(K::altR));

    expectNothingTyped(*target);
    EXPECT_TRUE(app->server().requests().isEmpty());
    EXPECT_TRUE(app->server().sockets().isEmpty());

    // The card's way out: its button opens the settings on the page where the key goes.
    const std::optional<AtspiTree::Element> capsule = AtspiTree::application(app->pid());
    ASSERT_TRUE(capsule);
    const std::optional<AtspiTree::Element> openSettings =
        AtspiTree::find(*capsule, QStringLiteral("push button"), QStringLiteral("Open Settings"));
    ASSERT_TRUE(openSettings) << "no Open Settings button on the card";
    ASSERT_TRUE(openSettings->doAction(QStringLiteral("press")));
    EXPECT_TRUE(AtspiTree::find(*capsule, QStringLiteral("heading"), QStringLiteral("OpenAI")))
        << "the settings window did not open on the OpenAI page";
}

TEST_F(Dictation, FocusMovedAwayBeforeTheTextWasReadyNeverTypesIntoTheNewWindow) {
    launch();
    // Time to switch windows before the text is there.
    FakeOpenAI::HttpAnswer slow;
    slow.delay = 4s;
    app->server().setAnswer("/v1/audio/transcriptions", slow);
    auto first = field("captured");
    // The app learns the focused element from focus events; one heard here is heard by the app.
    auto atspi = AtspiAccessibility::open();
    ASSERT_TRUE(atspi) << "no accessibility bus";
    ASSERT_TRUE(waitForTrackedFocus(*atspi, *first)) << "the focused line edit was not announced";
    dictateBriefly();
    auto second = field("moved to");

    // The captured field is accessible, so the text goes there and never to the copy card.
    // Only the field is waited for: the capsule widens with the live words as well.
    EXPECT_TRUE(eventually([&] { return first->text() == finalText; }, 20000))
        << "first: " << first->text().toStdString()
        << " | capsule: " << app->accessibleTexts().join(" | ").toStdString();
    expectNothingTyped(*second);
}

} // namespace
