#include "portal/RemoteDesktopWindowSystem.h"
#include "Accessibility.h"
#include "Eventually.h"
#include "FakeRemoteDesktopPortal.h"
#include "MemoryPreferences.h"
#include "TextInserter.h"
#include "VoiceSettings.h"
#include "portal/RemoteDesktopPortal.h"

#include <QDBusConnection>

#include <gtest/gtest.h>

namespace {

using State = RemoteDesktopPortal::State;
using Keys = std::vector<std::pair<qint32, bool>>;

// The accessibility service's answer to "which process has the focus", scripted per question.
class ScriptedFocus : public NullAccessibility {
public:
    std::optional<qint32> focusedProcess() override {
        ++asked;
        if (movesAfter >= 0 && asked > movesAfter) return otherPid;
        return pid;
    }
    std::optional<qint32> pid;
    qint32 otherPid = 0;
    // Answers `pid` this many times, then `otherPid`; never when negative.
    int movesAfter = -1;
    int asked = 0;
};

InsertionTarget target() {
    InsertionTarget target;
    target.pid = 4242;
    return target;
}

Keys pressAndRelease(std::initializer_list<qint32> keysyms) {
    Keys keys;
    for (qint32 keysym : keysyms) {
        keys.emplace_back(keysym, true);
        keys.emplace_back(keysym, false);
    }
    return keys;
}

class RemoteDesktopWindowSystemTest : public testing::Test {
protected:
    void SetUp() override {
        if (!QDBusConnection::sessionBus().isConnected()) GTEST_SKIP() << "no D-Bus session bus";
    }

    // Opens the window system and waits until the portal session has settled.
    std::unique_ptr<WindowSystem> open(State expected) {
        QString unavailable;
        auto windows =
            RemoteDesktopWindowSystem::open(QDBusConnection::sessionBus(), preferences, focus, &unavailable);
        EXPECT_TRUE(windows) << unavailable.toStdString();
        if (!windows) return nullptr;
        auto& portal = static_cast<RemoteDesktopWindowSystem&>(*windows).portal();
        EXPECT_TRUE(QTest::qWaitFor([&] { return portal.state() != State::starting; }, 10000));
        EXPECT_EQ(portal.state(), expected);
        return windows;
    }

    static RemoteDesktopPortal& portalOf(WindowSystem& windows) {
        return static_cast<RemoteDesktopWindowSystem&>(windows).portal();
    }

    FakeRemoteDesktopPortal desktop;
    MemoryPreferences preferences;
    ScriptedFocus focus;
};

TEST_F(RemoteDesktopWindowSystemTest, AsksOnceAndStartsTheNextRunWithTheKeptToken) {
    ASSERT_TRUE(desktop.serve());
    {
        auto windows = open(State::started);
        ASSERT_TRUE(windows);
        const auto selected = desktop.calls("SelectDevices");
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(selected[0].options.value("types").toUInt(), 1u) << "the keyboard only";
        EXPECT_EQ(selected[0].options.value("persist_mode").toUInt(), 2u);
        EXPECT_FALSE(selected[0].options.contains("restore_token")) << "nothing to restore yet";
        EXPECT_EQ(desktop.calls("Start").size(), 1);
        EXPECT_EQ(preferences.string(PreferenceKey::remoteDesktopRestoreToken), "token-1");
        EXPECT_TRUE(windows->keyEventSink(0));
    }
    // The session ends with the app, so the desktop stops showing that it is being controlled.
    ASSERT_EVENTUALLY(desktop.calls("Close").size() == 1);
    EXPECT_EQ(desktop.calls("Close")[0].path, desktop.calls("SelectDevices")[0].session);

    auto windows = open(State::started);
    ASSERT_TRUE(windows);
    const auto selected = desktop.calls("SelectDevices");
    ASSERT_EQ(selected.size(), 2);
    EXPECT_EQ(selected[1].options.value("restore_token").toString(), "token-1");
    EXPECT_EQ(preferences.string(PreferenceKey::remoteDesktopRestoreToken), "token-2")
        << "each token is used once";
}

TEST_F(RemoteDesktopWindowSystemTest, NothingIsTypedUntilTheUserAllowsAndNothingAfterARefusal) {
    ASSERT_TRUE(desktop.serve());
    desktop.setStartAnswer(FakeRemoteDesktopPortal::StartAnswer::wait);
    preferences.setValue(PreferenceKey::remoteDesktopRestoreToken, "kept");
    focus.pid = 4242;
    QString unavailable;
    auto windows =
        RemoteDesktopWindowSystem::open(QDBusConnection::sessionBus(), preferences, focus, &unavailable);
    ASSERT_TRUE(windows);
    ASSERT_EVENTUALLY(desktop.calls("Start").size() == 1);
    EXPECT_EQ(portalOf(*windows).state(), State::starting);
    EXPECT_FALSE(windows->keyEventSink(0)) << "the desktop's dialog is still open";

    TextInserter inserter(*windows, focus);
    const auto result = inserter.insert("hello", target());
    EXPECT_EQ(result.outcome, TextInserter::Outcome::failed);
    EXPECT_EQ(result.untyped, "hello") << "the text goes to the copy card";

    desktop.answerStart(1);
    ASSERT_EVENTUALLY(portalOf(*windows).state() == State::refused);
    EXPECT_FALSE(windows->keyEventSink(0));
    EXPECT_TRUE(desktop.keys().empty());
    EXPECT_EQ(preferences.string(PreferenceKey::remoteDesktopRestoreToken), "kept");
}

TEST_F(RemoteDesktopWindowSystemTest, TypesEveryScriptAsKeysymsInOrder) {
    ASSERT_TRUE(desktop.serve());
    focus.pid = 4242;
    auto windows = open(State::started);
    ASSERT_TRUE(windows);

    TextInserter inserter(*windows, focus);
    const auto result = inserter.insert(QStringLiteral("Grüße Ελληνικά 日本語 👍\n"), target());
    EXPECT_EQ(result.outcome, TextInserter::Outcome::typed);
    // Latin-1 and Greek by their named keysyms, the rest as Unicode keysyms, the line break as Return.
    const Keys expected = pressAndRelease({'G',   'r',       0xfc,      0xdf,      'e',   ' ',       0x7c5,
                                           0x7eb, 0x7eb,     0x7e7,     0x7ed,     0x7e9, 0x7ea,     0x7b1,
                                           ' ',   0x10065e5, 0x100672c, 0x1008a9e, ' ',   0x101f44d, 0xff0d});
    EXPECT_EQ(desktop.keys(), expected);
    for (const auto& call : desktop.calls("NotifyKeyboardKeysym")) {
        EXPECT_EQ(call.session, desktop.calls("Start")[0].session);
    }
}

TEST_F(RemoteDesktopWindowSystemTest, StopsWhenTheFocusMovesToAnotherApplication) {
    ASSERT_TRUE(desktop.serve());
    focus.pid = 4242;
    focus.otherPid = 777;
    // Asked once when typing starts and once before each piece: the second piece finds the focus gone.
    focus.movesAfter = 2;
    auto windows = open(State::started);
    ASSERT_TRUE(windows);

    TextInserter inserter(*windows, focus);
    const QString text = QString(20, 'a') + QString(20, 'b') + "ccccc";
    const auto result = inserter.insert(text, target());
    EXPECT_EQ(result.outcome, TextInserter::Outcome::failed);
    EXPECT_EQ(result.untyped, text.mid(20));
    Keys expected;
    for (int i = 0; i < 20; ++i)
        expected.insert(expected.end(), {{'a', true}, {'a', false}});
    EXPECT_EQ(desktop.keys(), expected);
}

TEST_F(RemoteDesktopWindowSystemTest, NothingIsTypedWhenTheFocusIsUnknown) {
    ASSERT_TRUE(desktop.serve());
    auto windows = open(State::started);
    ASSERT_TRUE(windows);
    EXPECT_EQ(windows->activeWindow(), std::nullopt);

    TextInserter inserter(*windows, focus);
    EXPECT_EQ(inserter.insert("hello", target()).outcome, TextInserter::Outcome::failed);
    EXPECT_TRUE(desktop.keys().empty());
}

TEST_F(RemoteDesktopWindowSystemTest, ASessionTheDesktopEndedTypesNothing) {
    ASSERT_TRUE(desktop.serve());
    focus.pid = 4242;
    auto windows = open(State::started);
    ASSERT_TRUE(windows);
    auto sink = windows->keyEventSink(0);
    ASSERT_TRUE(sink);

    desktop.closeSession();
    ASSERT_EVENTUALLY(portalOf(*windows).state() == State::closed);
    EXPECT_FALSE(windows->keyEventSink(0));
    EXPECT_FALSE(sink->post("a", [] { return true; })) << "a sink taken before the end";
    TextInserter inserter(*windows, focus);
    EXPECT_EQ(inserter.insert("hello", target()).outcome, TextInserter::Outcome::failed);
    EXPECT_TRUE(desktop.keys().empty());
}

TEST_F(RemoteDesktopWindowSystemTest, UnavailableWithoutAPortalThatKeepsPermissions) {
    for (const int version : {0, 1}) {
        FakeRemoteDesktopPortal portal;
        if (version > 0) {
            ASSERT_TRUE(portal.serve(quint32(version)));
        }
        QString unavailable;
        EXPECT_FALSE(
            RemoteDesktopWindowSystem::open(QDBusConnection::sessionBus(), preferences, focus, &unavailable))
            << "version " << version;
        EXPECT_FALSE(unavailable.isEmpty());
        EXPECT_TRUE(portal.calls().isEmpty()) << "no session is asked for";
    }
}

} // namespace
