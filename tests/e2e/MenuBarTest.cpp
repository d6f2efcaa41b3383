#include "AtspiTree.h"
#include "DictationApp.h"
#include "Eventually.h"
#include "ExternalKeyboard.h"
#include "MenuBarTestTray.h"
#include "TypingTarget.h"
#include "X11Probe.h"
#include "x11/KeymapRecord.h"
#include "x11/X11WindowSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

// Readable failure messages.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

using K = ExternalKeyboard;

const QString finalText = QStringLiteral("Hello Anna, thanks for the message.");

// The rows as the user reads them when nothing runs: ten items in three groups.
const QStringList idleTitles{"Start Dictating",
                             "Start Translating",
                             "-",
                             "Settings…",
                             "Check for Updates…",
                             "What’s New",
                             "Write a Review…",
                             "Suggest a Feature…",
                             "Buy Me a Coffee…",
                             "-",
                             "About Vazud",
                             "Quit"};

class MenuBarApp : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(focus.isListening()) << "no accessibility bus";
        windows = X11WindowSystem::open();
        ASSERT_TRUE(windows) << "no X display";
        ASSERT_TRUE(waitForWindowManager());
    }

    void launch(const QString& transcription = finalText, const QVariantMap& preferences = {}) {
        DictationApp::Options options;
        options.server.transcription = transcription;
        options.preferences = preferences;
        app = std::make_unique<DictationApp>(options);
        FakeOpenAI::Realtime script;
        script.transcripts = {QStringLiteral("hello anna thanks")};
        app->server().setRealtime(script);
        ASSERT_TRUE(app->start()) << "the app did not come up";
        menu = std::make_unique<TrayMenu>(app->pid(), focus);
    }

    // A line edit of another process that has the keyboard focus.
    std::unique_ptr<TypingTarget> field(const QString& title) {
        auto target = std::make_unique<TypingTarget>(title, DictationApp::targetEnvironment());
        EXPECT_TRUE(target->started());
        EXPECT_TRUE(waitForActive(*windows, target->window())) << title.toStdString() << " is not active";
        return target;
    }

    // Chooses the row that starts a dictation and speaks the sentence into it.
    void startAndSpeak(const QString& row = QStringLiteral("Start Dictating")) {
        ASSERT_TRUE(menu->open()) << "the menu did not open";
        ASSERT_TRUE(menu->choose(row));
        // The menu is a pop-up like the capsule: the realtime connection tells that a dictation began.
        ASSERT_TRUE(AtspiTree::waitUntil([&] { return !app->server().sockets().isEmpty(); }, 15000))
            << "no dictation after " << row.toStdString();
        ASSERT_TRUE(DictationApp::speak());
    }

    // Listening before the app starts, so that it announces the focus from the outset.
    AtspiTree::FocusWatch focus;
    std::unique_ptr<X11WindowSystem> windows;
    std::unique_ptr<DictationApp> app;
    std::unique_ptr<TrayMenu> menu;
};

TEST_F(MenuBarApp, AScreenReaderReadsTheIdleMenu) {
    launch();
    ASSERT_TRUE(menu->open()) << "the icon did not show or no row of its menu took the focus";

    const TrayMenu::Rows rows = menu->rows();
    EXPECT_EQ(rows.titles, idleTitles);
    EXPECT_EQ(rows.disabled, QStringList()) << "everything is enabled while nothing runs";

    ASSERT_TRUE(menu->close());
    EXPECT_TRUE(app->waitForCapsuleGone()) << "Escape left the menu open";
    EXPECT_TRUE(app->running());
}

struct RunningRow {
    const char* name;
    // The row that starts the dictation, what it reads while it runs, and the other row.
    const char* start;
    const char* stop;
    const char* other;
};

// While a dictation the menu started runs, its row stops it and the other row is out of reach;
// choosing the stop row types the text like a release of the shortcut.
TEST_F(MenuBarApp, WhileADictationRunsItsRowStopsItAndTheOtherRowIsDisabled) {
    const RunningRow cases[] = {{"dictating", "Start Dictating", "Stop Dictating", "Start Translating"},
                                {"translating", "Start Translating", "Stop Translating", "Start Dictating"}};
    for (const RunningRow& row : cases) {
        SCOPED_TRACE(row.name);
        const bool translate = row.start == QLatin1String("Start Translating");
        launch();
        auto target = field(row.name);
        startAndSpeak(row.start);
        if (HasFatalFailure()) return;

        ASSERT_TRUE(menu->open()) << "the menu did not open during the dictation";
        QStringList titles = idleTitles;
        titles[translate ? 1 : 0] = row.stop;
        const TrayMenu::Rows rows = menu->rows();
        EXPECT_EQ(rows.titles, titles);
        EXPECT_EQ(rows.disabled, QStringList{row.other});

        ASSERT_TRUE(menu->choose(row.stop));
        // The fake server's translation repeats its input.
        EXPECT_EQ(target->waitForText(finalText, 20000), finalText);
        EXPECT_TRUE(app->waitForCapsuleGone());
        const auto requests = app->server().requests();
        EXPECT_EQ(std::count_if(requests.cbegin(), requests.cend(),
                                [](const FakeOpenAI::HttpRecord& request) {
                                    return request.target.startsWith("/v1/responses");
                                }),
                  translate ? 1 : 0);
    }
}

struct ShortcutFinish {
    const char* name;
    const char* mode;
    // How long Right Alt stays down; 0 for a tap.
    int heldMs;
};

// A dictation started from the menu belongs to the shortcut: pressing and releasing it finishes it
// as if the shortcut had started it, a press of any length in hold mode and a tap in toggle mode.
TEST_F(MenuBarApp, TheShortcutFinishesADictationStartedFromTheMenu) {
    const ShortcutFinish cases[] = {{"hold", "hold", 800}, {"toggle", "toggle", 0}};
    for (const ShortcutFinish& finish : cases) {
        SCOPED_TRACE(finish.name);
        launch(finalText, {{"shortcutMode", finish.mode}});
        auto target = field(finish.name);
        startAndSpeak();
        if (HasFatalFailure()) return;
        EXPECT_EQ(app->transcriptionRequests(), 0) << "finished before the shortcut";

        if (finish.heldMs == 0) {
            ASSERT_TRUE(DictationApp::tap(K::altR));
        } else {
            ASSERT_TRUE(DictationApp::press(K::altR));
            QThread::msleep(finish.heldMs);
            ASSERT_TRUE(DictationApp::release(K::altR));
        }

        EXPECT_EQ(target->waitForText(finalText, 20000), finalText);
        EXPECT_TRUE(app->waitForCapsuleGone());
        EXPECT_EQ(app->transcriptionRequests(), 1);
    }
}

// Typing characters the layout lacks lends them spare keycodes; after Quit from the menu the
// keyboard map is the one the user had, and nothing is left for a later start to undo.
TEST_F(MenuBarApp, QuitAfterTypingLeavesTheKeymapAsItWas) {
    const QString foreign = QStringLiteral("Grüße aus Köln — Ελληνικά 日本語");
    X11Probe x11;
    const std::vector<unsigned long> before = x11.keyboardMapping();
    launch(foreign);
    auto target = field("keymap");
    x11.keyboardMappingChanges();

    ASSERT_TRUE(DictationApp::press(K::altR));
    ASSERT_TRUE(app->waitForCapsule());
    QThread::msleep(1000);
    ASSERT_TRUE(DictationApp::release(K::altR));
    ASSERT_EQ(target->waitForText(foreign, 20000), foreign);
    EXPECT_GT(x11.keyboardMappingChanges(), 0) << "typed without lending keycodes: the check means nothing";

    ASSERT_TRUE(menu->open());
    ASSERT_TRUE(menu->choose("Quit"));
    ASSERT_EVENTUALLY_WITHIN(!app->running(), 15000);
    EXPECT_TRUE(app->exitedNormally());
    EXPECT_EQ(x11.keyboardMapping(), before);
    EXPECT_EQ(KeymapRecord(qEnvironmentVariable("DISPLAY")).read().pid, 0);
}

} // namespace
