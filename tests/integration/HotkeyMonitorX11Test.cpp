#include "ExternalKeyboard.h"
#include "HotkeyMonitor.h"
#include "ShortcutPrinters.h"
#include "VoiceSettings.h"
#include "x11/X11KeySource.h"

#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using K = ExternalKeyboard;

const ShortcutCommand startDictate = ShortcutCommand::start(VoiceAction::dictate);
const ShortcutCommand startTranslate = ShortcutCommand::start(VoiceAction::translate);
const ShortcutCommand finish = ShortcutCommand::finish();

std::vector<K::Key> tap(int keycode) {
    return {{keycode, true}, {keycode, false}};
}

struct X11Monitor {
    explicit X11Monitor(VoiceSettings settings = {}) {
        monitor.apply(settings);
        monitor.onCommand = [this](ShortcutCommand c) { commands.push_back(c); };
    }

    // Sends the keys from another process and waits until `count` commands arrived, then a little longer
    // so that a command too many would show.
    std::vector<ShortcutCommand> play(const std::vector<K::Key>& keys, size_t count) {
        commands.clear();
        EXPECT_TRUE(K::send(keys));
        EXPECT_TRUE(QTest::qWaitFor([&] { return commands.size() >= count; }, 3000));
        QTest::qWait(100);
        return commands;
    }

    HotkeyMonitor monitor{std::make_unique<X11KeySource>()};
    std::vector<ShortcutCommand> commands;
};

TEST(HotkeyMonitorX11, HoldRightAltStartsAndReleaseFinishes) {
    X11Monitor m;
    ASSERT_TRUE(m.monitor.start());
    EXPECT_EQ(m.play(tap(K::altR), 2), (std::vector<ShortcutCommand>{startDictate, finish}));
}

TEST(HotkeyMonitorX11, ShiftWithRightAltTranslates) {
    X11Monitor m;
    ASSERT_TRUE(m.monitor.start());
    EXPECT_EQ(m.play({{K::shiftL, true}, {K::altR, true}, {K::shiftL, false}, {K::altR, false}}, 2),
              (std::vector<ShortcutCommand>{startTranslate, finish}));
}

TEST(HotkeyMonitorX11, EscCancelsAndALetterAbandons) {
    X11Monitor m;
    ASSERT_TRUE(m.monitor.start());
    EXPECT_EQ(m.play({{K::altR, true}, {K::escape, true}, {K::escape, false}, {K::altR, false}}, 2),
              (std::vector<ShortcutCommand>{startDictate, ShortcutCommand::cancel()}));
    EXPECT_EQ(
        m.play({{K::altR, true}, {K::a, true}, {K::a, false}, {K::b, true}, {K::b, false}, {K::altR, false}},
               2),
        (std::vector<ShortcutCommand>{startDictate, ShortcutCommand::abandon()}));
}

TEST(HotkeyMonitorX11, RightSuperAndRightCtrlAsToggleShortcuts) {
    VoiceSettings settings;
    settings.mode = ShortcutMode::toggle;
    settings.dictate = {TriggerKey::rightCommand, false};
    settings.translate = {TriggerKey::rightControl, false};
    X11Monitor m(settings);
    ASSERT_TRUE(m.monitor.start());
    EXPECT_EQ(m.play(tap(K::superR), 1), (std::vector<ShortcutCommand>{startDictate}));
    EXPECT_EQ(m.play(tap(K::controlR), 1), (std::vector<ShortcutCommand>{finish}));
    EXPECT_EQ(m.play(tap(K::controlR), 1), (std::vector<ShortcutCommand>{startTranslate}));
    EXPECT_EQ(m.play(tap(K::superR), 1), (std::vector<ShortcutCommand>{finish}));
}

// With a German layout Right Alt types AltGr (ISO_Level3_Shift); it is still the right Option key.
TEST(HotkeyMonitorX11, RightAltStaysTheTriggerUnderALayoutWhereItIsAltGr) {
    ASSERT_EQ(QProcess::execute("setxkbmap", {"de"}), 0);
    X11Monitor m;
    ASSERT_TRUE(m.monitor.start());
    const auto commands = m.play(tap(K::altR), 2);
    QProcess::execute("setxkbmap", {"us"});
    EXPECT_EQ(commands, (std::vector<ShortcutCommand>{startDictate, finish}));
}

// The app types through XTest on the core keyboard: a dictation started while it still types a long
// text must not be abandoned by its own letters, nor started by an AltGr it types.
TEST(HotkeyMonitorX11, KeysTypedThroughTheCoreKeyboardsXTestDeviceAreNotHeard) {
    X11Monitor m;
    ASSERT_TRUE(m.monitor.start());
    ASSERT_TRUE(K::send({{K::altR, true}}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.commands.size() == 1; }, 3000));
    ASSERT_TRUE(K::sendOnCoreKeyboard({{K::a, true}, {K::a, false}, {K::altR, true}, {K::altR, false}}));
    ASSERT_TRUE(K::send({{K::altR, false}}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.commands.size() >= 2; }, 3000));
    QTest::qWait(100);
    EXPECT_EQ(m.commands, (std::vector<ShortcutCommand>{startDictate, finish}));
}

TEST(HotkeyMonitorX11, StartingTwiceListensOnce) {
    X11Monitor m;
    ASSERT_TRUE(m.monitor.start());
    ASSERT_TRUE(m.monitor.start());
    EXPECT_EQ(m.play(tap(K::altR), 2), (std::vector<ShortcutCommand>{startDictate, finish}));
}

TEST(HotkeyMonitorX11, NoDisplayLeavesTheMonitorStopped) {
    HotkeyMonitor monitor(std::make_unique<X11KeySource>(":9876"));
    EXPECT_FALSE(monitor.start());
    EXPECT_FALSE(monitor.isRunning());
    EXPECT_FALSE(monitor.source().isRunning());
}

} // namespace
