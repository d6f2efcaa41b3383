/*
 * Checks how key input becomes dictation commands, at two levels. Some tests hand finished reports
 * to a HotkeyMonitor through a fake source, while the others push raw evdev events through an
 * EvdevKeySource into the same kind of monitor. Commands come back through onCommand, are
 * collected in a vector and compared as a whole, so a missing, extra or reordered one fails the
 * test. The monitor owns its source, so a raw pointer is taken before the move and used afterwards
 * to inject input.
 */
#include "HotkeyMonitor.h"
#include "FakeKeySource.h"
#include "KeyReportRecorder.h"
#include "ShortcutPrinters.h"
#include "VoiceSettings.h"
#include "evdev/EvdevKeySource.h"

#include <gtest/gtest.h>

#include <linux/input.h>
#include <vector>

namespace {

const ShortcutCommand startDictate = ShortcutCommand::start(VoiceAction::dictate);
const ShortcutCommand startTranslate = ShortcutCommand::start(VoiceAction::translate);

// The flags while right option is down: the general option bit plus the bit for the right-hand
// key. A report for the same key with flags 0 is its release.
constexpr std::uint64_t optionR = ModifierFlag::option | ModifierFlag::rightOptionDown;
constexpr std::uint16_t letter = 0x8000 | KEY_A;

// The source pointer is good only while monitor lives, since the monitor owns the object. The
// callback captures this, so moving a Fixture would leave it writing to the old one.
struct Fixture {
    Fixture() {
        auto owned = std::make_unique<FakeKeySource>();
        source = owned.get();
        monitor = std::make_unique<HotkeyMonitor>(std::move(owned));
        monitor->onCommand = [this](ShortcutCommand c) { commands.push_back(c); };
    }
    FakeKeySource* source;
    std::unique_ptr<HotkeyMonitor> monitor;
    std::vector<ShortcutCommand> commands;
};

TEST(HotkeyMonitor, StartsOnceAndDeliversEachEventOnce) {
    Fixture f;
    EXPECT_FALSE(f.monitor->isRunning());
    EXPECT_TRUE(f.monitor->start());
    // Starting a running monitor succeeds without asking the source again, so startCalls stays at
    // 1.
    EXPECT_TRUE(f.monitor->start());
    EXPECT_EQ(f.source->startCalls, 1);
    EXPECT_TRUE(f.monitor->isRunning());

    // No settings were applied, so this is the default behaviour: the press starts and the release
    // finishes.
    f.source->send(flagsReport(VirtualKey::rightOption, optionR, 1.0));
    f.source->send(flagsReport(VirtualKey::rightOption, 0, 2.0));
    EXPECT_EQ(f.commands, (std::vector<ShortcutCommand>{startDictate, ShortcutCommand::finish()}));
}

TEST(HotkeyMonitor, RefusedSourceLeavesTheMonitorStoppedUntilALaterStart) {
    Fixture f;
    f.source->allowStart = false;
    EXPECT_FALSE(f.monitor->start());
    EXPECT_FALSE(f.monitor->isRunning());

    // A refused start must not block a retry. The source is asked a second time, hence two calls
    // here.
    f.source->allowStart = true;
    EXPECT_TRUE(f.monitor->start());
    EXPECT_EQ(f.source->startCalls, 2);
}

TEST(HotkeyMonitor, WithoutAnySessionSourceTheMonitorDoesNotStart) {
    HotkeyMonitor monitor(std::make_unique<NullKeySource>());
    EXPECT_FALSE(monitor.start());
    EXPECT_FALSE(monitor.isRunning());
}

TEST(HotkeyMonitor, ApplyKeepsAHeldKeyUnlessSomethingChanged) {
    Fixture f;
    f.monitor->start();
    VoiceSettings settings;
    f.monitor->apply(settings);
    // Shift held with right option at the press selects translate instead of dictate.
    f.source->send(flagsReport(VirtualKey::rightOption, optionR | ModifierFlag::shift, 1.0));
    // Applying equal settings during a hold must leave the tracker alone, or the release below
    // would no longer give a finish.
    f.monitor->apply(settings);
    f.source->send(flagsReport(VirtualKey::rightOption, 0, 2.0));
    EXPECT_EQ(f.commands, (std::vector<ShortcutCommand>{startTranslate, ShortcutCommand::finish()}));

    f.commands.clear();
    f.source->send(flagsReport(VirtualKey::rightOption, optionR, 3.0));
    // A changed mode drops the active press without sending a command. The escape and the release
    // that follow then find nothing to end, so the start stays the sole entry.
    settings.mode = ShortcutMode::toggle;
    f.monitor->apply(settings);
    EXPECT_FALSE(f.monitor->tracker().active.has_value());
    f.source->send(keyDownReport(VirtualKey::escape));
    f.source->send(flagsReport(VirtualKey::rightOption, 0, 3.1));
    EXPECT_EQ(f.commands, (std::vector<ShortcutCommand>{startDictate}));
}

input_event key(double time, int code, int value) {
    input_event e{};
    e.input_event_sec = static_cast<time_t>(time);
    // Adding 0.5 rounds to the nearest microsecond. The double for 1.2 lies just below 1.2, so
    // plain truncation would give 199999 instead of 200000.
    e.input_event_usec =
        static_cast<suseconds_t>((time - static_cast<double>(e.input_event_sec)) * 1e6 + 0.5);
    e.type = EV_KEY;
    e.code = static_cast<__u16>(code);
    // In evdev a value of 1 is a press, 2 an automatic repeat and 0 a release.
    e.value = value;
    return e;
}

// Whole flows from device events to commands, as a keyboard on evdev would produce them.
struct Flow {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    ShortcutMode mode;
    std::vector<input_event> events;
    std::vector<ShortcutCommand> expected;
};

class HotkeyFlows : public testing::TestWithParam<Flow> {};

TEST_P(HotkeyFlows, FromDeviceEventsToCommands) {
    // The monitor is never started here. Events go straight into process, so the folder need not
    // exist and no keyboard is needed.
    auto owned = std::make_unique<EvdevKeySource>("/nonexistent");
    EvdevKeySource* source = owned.get();
    HotkeyMonitor monitor(std::move(owned));
    VoiceSettings settings;
    settings.mode = GetParam().mode;
    monitor.apply(settings);
    std::vector<ShortcutCommand> commands;
    monitor.onCommand = [&](ShortcutCommand c) { commands.push_back(c); };

    for (const input_event& e : GetParam().events)
        source->process(1, e);
    EXPECT_EQ(commands, GetParam().expected);
}

// In hold mode repeats add nothing, and a letter abandons once, its own repeats and release
// staying silent. Shift counts at the moment right alt goes down, so letting it go later keeps
// translate. In toggle mode the command waits for the release: 10.0 to 10.5 starts and 20.0 to
// 20.2 finishes, while the press from 10.0 to 10.6 gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Flows, HotkeyFlows,
    testing::Values(Flow{"HoldWithRepeatsStartsAndFinishes",
                         ShortcutMode::hold,
                         {key(1.0, KEY_RIGHTALT, 1), key(1.5, KEY_RIGHTALT, 2), key(1.6, KEY_RIGHTALT, 2),
                          key(3.0, KEY_RIGHTALT, 0)},
                         {startDictate, ShortcutCommand::finish()}},
                    Flow{"HoldingALetterAbandonsOnce",
                         ShortcutMode::hold,
                         {key(1.0, KEY_RIGHTALT, 1), key(1.2, KEY_A, 1), key(1.7, KEY_A, 2),
                          key(1.73, KEY_A, 2), key(1.8, KEY_A, 0), key(2.0, KEY_RIGHTALT, 0)},
                         {startDictate, ShortcutCommand::abandon()}},
                    Flow{"EscCancels",
                         ShortcutMode::hold,
                         {key(1.0, KEY_LEFTSHIFT, 1), key(1.1, KEY_RIGHTALT, 1), key(1.2, KEY_LEFTSHIFT, 0),
                          key(1.5, KEY_ESC, 1), key(1.6, KEY_ESC, 0), key(2.0, KEY_RIGHTALT, 0)},
                         {startTranslate, ShortcutCommand::cancel()}},
                    Flow{"RightAltWithLeftCtrlIsAnOrdinaryShortcut",
                         ShortcutMode::hold,
                         {key(1.0, KEY_LEFTCTRL, 1), key(1.1, KEY_RIGHTALT, 1), key(1.2, KEY_C, 1),
                          key(1.3, KEY_RIGHTALT, 0), key(1.4, KEY_LEFTCTRL, 0)},
                         {}},
                    Flow{"ToggleTapsStartAndFinish",
                         ShortcutMode::toggle,
                         {key(10.0, KEY_RIGHTALT, 1), key(10.5, KEY_RIGHTALT, 0), key(20.0, KEY_RIGHTALT, 1),
                          key(20.2, KEY_RIGHTALT, 0)},
                         {startDictate, ShortcutCommand::finish()}},
                    Flow{"ToggleLongPressIsNoTap",
                         ShortcutMode::toggle,
                         {key(10.0, KEY_RIGHTALT, 1), key(10.3, KEY_RIGHTALT, 2), key(10.6, KEY_RIGHTALT, 0)},
                         {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HotkeyMonitor, UnpluggedKeyboardFinishesTheDictationItsKeyHeld) {
    auto owned = std::make_unique<EvdevKeySource>("/nonexistent");
    EvdevKeySource* source = owned.get();
    HotkeyMonitor monitor(std::move(owned));
    std::vector<ShortcutCommand> commands;
    monitor.onCommand = [&](ShortcutCommand c) { commands.push_back(c); };

    source->process(1, key(1.0, KEY_RIGHTALT, 1));
    // Uses the device number the press came from. A removed keyboard sends no release, so its loss
    // has to end the hold and clear held.
    source->deviceGone(1, 2.0);
    EXPECT_EQ(commands, (std::vector<ShortcutCommand>{startDictate, ShortcutCommand::finish()}));
    EXPECT_FALSE(monitor.tracker().held.has_value());
}

} // namespace
