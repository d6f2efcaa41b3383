/*
 * Feeds made-up key events to a ShortcutTracker and checks the command that each one gets back:
 * start, finish, cancel, abandon or none. For a Script, the tracker is set up with apply() and an
 * optional running dictation, run() sends the events in order, and the list of answers is compared
 * whole. Nothing waits, because the time in seconds travels with each modifier event. The tracker
 * carries held and active from one event to the next. The tests after the scripts also read these
 * two directly and check what apply() and reset() do to them.
 */
#include "ShortcutTracker.h"
#include "ShortcutPrinters.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Command = std::optional<ShortcutCommand>;

// An event that gets no command. It still takes a place in the expected lists, which are compared
// position by position.
const Command none = std::nullopt;
const ShortcutCommand startDictate = ShortcutCommand::start(VoiceAction::dictate);
const ShortcutCommand startTranslate = ShortcutCommand::start(VoiceAction::translate);
const ShortcutCommand finish = ShortcutCommand::finish();
const ShortcutCommand cancel = ShortcutCommand::cancel();
const ShortcutCommand abandon = ShortcutCommand::abandon();

constexpr TriggerKey rightOption = TriggerKey::rightOption;
constexpr TriggerKey rightCommand = TriggerKey::rightCommand;
constexpr TriggerKey rightControl = TriggerKey::rightControl;

constexpr std::uint64_t shift = ModifierFlag::shift;
constexpr std::uint16_t escape = VirtualKey::escape;
// Zero is a real key code here, so it cannot double as a mark for "no key".
constexpr std::uint16_t letterA = 0;
constexpr std::uint16_t letterB = 11;
constexpr std::uint16_t leftShiftCode = 56;
constexpr std::uint16_t rightShiftCode = 60;
constexpr std::uint16_t leftOptionCode = 58;
constexpr std::uint16_t leftCommandCode = 55;

// The family bit says that some key of this kind is down, left or right. The downMask in info(key)
// belongs to the one key, which is how the tracker can tell right Option from left Option.
std::uint64_t familyOf(TriggerKey key) {
    switch (key) {
    case TriggerKey::rightOption:
        return ModifierFlag::option;
    case TriggerKey::rightCommand:
        return ModifierFlag::command;
    case TriggerKey::rightControl:
        return ModifierFlag::control;
    }
    // Reached only for a value outside the enum. With no default case above, a compiler can warn
    // when a key is added and left out here.
    return 0;
}

// One input to the tracker: a modifier change (code, flags after the change, time) or an ordinary key.
struct Event {
    enum class Type { modifier, key } type;
    std::uint16_t code;
    std::uint64_t flags = 0;
    double time = 0;
    // Counts only for ordinary keys, just as flags and time count only for modifier changes; run()
    // passes on no more than that.
    bool repeat = false;
};

// A trigger key going down, with the flag word a real key source delivers: the key's own device bit and
// family bit, plus whatever else is held.
Event down(TriggerKey key, double time, std::uint64_t alsoHeld = 0) {
    // Pressing right Option with shift as alsoHeld gives a word with three parts: the key's device
    // bit, the Option family bit and Shift.
    return {Event::Type::modifier, info(key).keyCode, info(key).downMask | familyOf(key) | alsoHeld, time};
}
// A release has the same key code as the press; only the missing device bit tells them apart.
// Whatever stays down goes into stillHeld, for instance the Option family bit while left Option is
// held.
Event up(TriggerKey key, double time, std::uint64_t stillHeld = 0) {
    return {Event::Type::modifier, info(key).keyCode, stillHeld, time};
}
// For keys that are no triggers, and for flag words that down() and up() would not build, such as
// device bits without their family bits.
Event modifier(std::uint16_t code, std::uint64_t flags, double time) {
    return {Event::Type::modifier, code, flags, time};
}
Event key(std::uint16_t code) {
    return {Event::Type::key, code};
}
Event repeated(std::uint16_t code) {
    // The two zeros are flags and time. They are unused for a key, but have to be filled in to
    // reach repeat by position.
    return {Event::Type::key, code, 0, 0, true};
}

// Flags while right Option is down, for modifier events that happen during a press.
const std::uint64_t rightOptionHeld = ModifierFlag::rightOptionDown | ModifierFlag::option;

// Gives exactly one result per event, silent ones included. The tracker is taken by reference, so
// a test can go on with the state that the events left behind.
std::vector<Command> run(ShortcutTracker& tracker, const std::vector<Event>& events) {
    std::vector<Command> results;
    for (const Event& e : events) {
        results.push_back(e.type == Event::Type::modifier ? tracker.flagsChanged(e.code, e.flags, e.time)
                                                          : tracker.keyDown(e.code, e.repeat));
    }
    return results;
}

// Designated initializers must follow the order of the fields, so those with a default come last
// and a script names them only when it needs to.
struct Script {
    const char* name;
    ShortcutMode mode;
    std::vector<Event> events;
    // The tracker's answer to each event, in order.
    std::vector<Command> expected;
    // By default both actions share one key and differ in Shift alone. Scripts about a second
    // trigger key replace one or both.
    Shortcut dictate{rightOption, false};
    Shortcut translate{rightOption, true};
    // A dictation started from the menu before the first event.
    std::optional<VoiceAction> active = std::nullopt;
};

// Makes gtest print the script's name in a failure instead of the bytes of the struct.
void PrintTo(const Script& script, std::ostream* os) {
    *os << script.name;
}

class ShortcutTrackerScript : public testing::TestWithParam<Script> {};

TEST_P(ShortcutTrackerScript, answersEachEvent) {
    const Script& script = GetParam();
    ShortcutTracker tracker;
    tracker.apply(script.dictate, script.translate, script.mode);
    // Has to follow apply(), which forgets a running dictation when it changes any setting. Set
    // earlier, the value would be lost in each toggle script, since a new tracker is in hold mode.
    tracker.active = script.active;
    EXPECT_EQ(run(tracker, script.events), script.expected);
}

// In hold mode the press starts a dictation at once and the release finishes it. Shift counts only
// at the press, so adding or dropping it later changes nothing. Esc cancels and any other key
// abandons; after either one, further keys and the release stay silent until the next press. For
// example, Option down, A, B, Option up, Option down answers start, abandon, none, none, start.
// Auto-repeated keys do neither, or a key held since before the press would end the dictation.
constexpr ShortcutMode hold = ShortcutMode::hold;
// In toggle mode a press never answers by itself. Only the release can tell whether it was a tap,
// so start and finish both come with the release.
constexpr ShortcutMode toggle = ShortcutMode::toggle;

// clang-format off
const Script holdScripts[] = {
    {.name = "PressStartsReleaseFinishes", .mode = hold,
     .events = {down(rightOption, 1), up(rightOption, 2)},
     .expected = {startDictate, finish}},
    {.name = "PressWithShiftStartsTranslate", .mode = hold,
     .events = {down(rightOption, 1, shift), up(rightOption, 2, shift)},
     .expected = {startTranslate, finish}},
    {.name = "ShiftReleasedBeforeTriggerStillFinishes", .mode = hold,
     .events = {down(rightOption, 1, shift), modifier(rightShiftCode, rightOptionHeld, 1.5), up(rightOption, 2)},
     .expected = {startTranslate, none, finish}},
    {.name = "ShiftPressedAfterTriggerStillFinishes", .mode = hold,
     .events = {down(rightOption, 1), modifier(leftShiftCode, rightOptionHeld | shift, 1.5),
                up(rightOption, 2, shift)},
     .expected = {startDictate, none, finish}},
    {.name = "UnconfiguredTriggerKeyIsNotHeld", .mode = hold,
     .events = {down(rightControl, 1), up(rightControl, 2), down(rightOption, 3), up(rightOption, 4)},
     .expected = {none, none, startDictate, finish}},
    {.name = "ShortcutNeedsItsOwnShiftState", .mode = hold,
     .events = {down(rightCommand, 1, shift), up(rightCommand, 2, shift), down(rightControl, 3, shift),
                up(rightControl, 4, shift), down(rightCommand, 5), up(rightCommand, 6)},
     .expected = {none, none, none, none, startDictate, finish},
     .dictate = {rightCommand, false}, .translate = {rightControl, false}},
    // Device bits only, so the family check lets the second press through to the held check.
    {.name = "SecondTriggerWhileOneIsHeldIsIgnored", .mode = hold,
     .events = {down(rightOption, 1),
                modifier(VirtualKey::rightCommand, ModifierFlag::rightOptionDown | ModifierFlag::rightCommandDown, 1.2),
                modifier(VirtualKey::rightCommand, ModifierFlag::rightOptionDown, 1.4), up(rightOption, 2)},
     .expected = {startDictate, none, none, finish},
     .translate = {rightCommand, false}},
    {.name = "ReleaseOfAnotherTriggerKeyIsIgnored", .mode = hold,
     .events = {down(rightOption, 1), up(rightCommand, 1.5, rightOptionHeld), up(rightOption, 2)},
     .expected = {startDictate, none, finish},
     .translate = {rightCommand, false}},
    {.name = "ReleaseIsNotBlockedByOtherModifiers", .mode = hold,
     .events = {down(rightOption, 1), modifier(leftCommandCode, rightOptionHeld | ModifierFlag::command, 1.5),
                up(rightOption, 2, ModifierFlag::command)},
     .expected = {startDictate, none, finish}},
    {.name = "ReleaseWhileLeftKeyOfTheSameFamilyStaysDown", .mode = hold,
     .events = {modifier(leftOptionCode, ModifierFlag::option, 1), down(rightOption, 2),
                up(rightOption, 3, ModifierFlag::option)},
     .expected = {none, startDictate, finish}},
    {.name = "OtherModifierKeysAreNotTriggers", .mode = hold,
     .events = {modifier(rightShiftCode, shift, 1),
                modifier(leftOptionCode, ModifierFlag::option | ModifierFlag::rightOptionDown, 2),
                down(rightOption, 3), up(rightOption, 4)},
     .expected = {none, none, startDictate, finish}},
    {.name = "PressWhileMenuDictationRunsStartsNothingReleaseFinishes", .mode = hold,
     .events = {down(rightOption, 1), up(rightOption, 2)},
     .expected = {none, finish},
     .active = VoiceAction::translate},
    {.name = "EscCancelsAndTheReleaseIsSilent", .mode = hold,
     .events = {down(rightOption, 1), key(escape), up(rightOption, 2), down(rightOption, 3)},
     .expected = {startDictate, cancel, none, startDictate}},
    {.name = "EscCancelsMenuDictationWithoutTrigger", .mode = hold,
     .events = {key(escape), down(rightOption, 1)},
     .expected = {cancel, startDictate},
     .active = VoiceAction::dictate},
    {.name = "OtherKeyAbandonsThenEverythingIsSilent", .mode = hold,
     .events = {down(rightOption, 1), key(letterA), key(letterB), up(rightOption, 2), down(rightOption, 3)},
     .expected = {startDictate, abandon, none, none, startDictate}},
    {.name = "EscAfterAbandonCountsAsAnotherKey", .mode = hold,
     .events = {down(rightOption, 1), key(letterA), key(escape), up(rightOption, 2)},
     .expected = {startDictate, abandon, none, none}},
    {.name = "AutoRepeatNeitherAbandonsNorCancels", .mode = hold,
     .events = {down(rightOption, 1), repeated(letterA), repeated(escape), up(rightOption, 2)},
     .expected = {startDictate, none, none, finish}},
    {.name = "KeysWhileIdleDoNothing", .mode = hold,
     .events = {key(letterA), key(escape), down(rightOption, 1)},
     .expected = {none, none, startDictate}},
};

// A tap is a short press with no other key in between. Without a dictation it starts one, with the
// action fixed by Shift at the press; with one running it finishes it, whichever shortcut is used.
// A long press or another key spoils the tap but leaves a running dictation alone. Esc cancels a
// running dictation and otherwise counts as another key. In TapIsMeasuredFromTheAcceptedPress a
// second down at 10.4 must not restart the timing: the release at 10.6 is 0.6 s after the first
// press and no tap, though only 0.2 s after the second.
const Script toggleScripts[] = {
    {.name = "TapStartsNextTapFinishes", .mode = toggle,
     .events = {down(rightOption, 10), up(rightOption, 10.2), down(rightOption, 12), up(rightOption, 12.1)},
     .expected = {none, startDictate, none, finish}},
    {.name = "ShiftTapStartsTranslateAnyShortcutFinishes", .mode = toggle,
     .events = {down(rightOption, 10, shift), up(rightOption, 10.2, shift), down(rightOption, 12),
                up(rightOption, 12.1)},
     .expected = {none, startTranslate, none, finish}},
    {.name = "ShiftReleasedBeforeTriggerStillTranslates", .mode = toggle,
     .events = {down(rightOption, 10, shift), modifier(rightShiftCode, rightOptionHeld, 10.1),
                up(rightOption, 10.2)},
     .expected = {none, none, startTranslate}},
    {.name = "ShiftAddedDuringTapStillDictates", .mode = toggle,
     .events = {down(rightOption, 10), modifier(leftShiftCode, rightOptionHeld | shift, 10.1),
                up(rightOption, 10.2, shift)},
     .expected = {none, none, startDictate}},
    {.name = "LongPressIsNoTap", .mode = toggle,
     .events = {down(rightOption, 10), up(rightOption, 10.6), down(rightOption, 11), up(rightOption, 11.1)},
     .expected = {none, none, none, startDictate}},
    {.name = "LongPressLeavesDictationRunning", .mode = toggle,
     .events = {down(rightOption, 10), up(rightOption, 10.1), down(rightOption, 12), up(rightOption, 13),
                down(rightOption, 14), up(rightOption, 14.1)},
     .expected = {none, startDictate, none, none, none, finish}},
    {.name = "TapIsMeasuredFromTheAcceptedPress", .mode = toggle,
     .events = {down(rightOption, 10), down(rightOption, 10.4, shift), up(rightOption, 10.6)},
     .expected = {none, none, none}},
    {.name = "OtherKeyDuringPressIsNoTap", .mode = toggle,
     .events = {down(rightOption, 10), key(letterA), up(rightOption, 10.2), down(rightOption, 11),
                up(rightOption, 11.1)},
     .expected = {none, none, none, none, startDictate}},
    {.name = "OtherKeyWhileActiveNeitherAbandonsNorFinishes", .mode = toggle,
     .events = {down(rightOption, 10), up(rightOption, 10.1), down(rightOption, 12), key(letterA),
                up(rightOption, 12.1), down(rightOption, 14), up(rightOption, 14.1)},
     .expected = {none, startDictate, none, none, none, none, finish}},
    {.name = "EscCancels", .mode = toggle,
     .events = {down(rightOption, 10), up(rightOption, 10.1), key(escape), down(rightOption, 12),
                up(rightOption, 12.1)},
     .expected = {none, startDictate, cancel, none, startDictate}},
    {.name = "EscWhileTriggerHeldCancelsAndTheReleaseIsSilent", .mode = toggle,
     .events = {down(rightOption, 10), up(rightOption, 10.1), down(rightOption, 12), key(escape),
                up(rightOption, 12.1)},
     .expected = {none, startDictate, none, cancel, none}},
    {.name = "EscWhileIdleCountsAsAnotherKey", .mode = toggle,
     .events = {down(rightOption, 10), key(escape), up(rightOption, 10.1)},
     .expected = {none, none, none}},
    {.name = "AutoRepeatDoesNotSpoilTheTap", .mode = toggle,
     .events = {down(rightOption, 10), repeated(letterA), up(rightOption, 10.1)},
     .expected = {none, none, startDictate}},
    {.name = "SecondTriggerWhileOneIsHeldIsIgnored", .mode = toggle,
     .events = {down(rightOption, 10),
                modifier(VirtualKey::rightCommand, ModifierFlag::rightOptionDown | ModifierFlag::rightCommandDown, 10.1),
                modifier(VirtualKey::rightCommand, ModifierFlag::rightOptionDown, 10.2), up(rightOption, 10.3)},
     .expected = {none, none, none, startDictate},
     .translate = {rightCommand, false}},
    {.name = "TapFinishesMenuDictation", .mode = toggle,
     .events = {down(rightOption, 10), up(rightOption, 10.1)},
     .expected = {none, finish},
     .active = VoiceAction::translate},
};
// clang-format on

std::string scriptName(const testing::TestParamInfo<Script>& info) {
    // Test names have to be unique and free of spaces and punctuation, so new scripts need names
    // in the same style.
    return info.param.name;
}

// The Hold and Toggle prefixes keep the two tables apart, which allows a script name such as
// SecondTriggerWhileOneIsHeldIsIgnored to stand in both.
INSTANTIATE_TEST_SUITE_P(Hold, ShortcutTrackerScript, testing::ValuesIn(holdScripts), scriptName);
INSTANTIATE_TEST_SUITE_P(Toggle, ShortcutTrackerScript, testing::ValuesIn(toggleScripts), scriptName);

TEST(ShortcutTracker, tapBoundaryIsInclusive) {
    struct Case {
        double pressedAt;
        double releasedAt;
        Command expected;
    };
    // Exactly 0.5 s is still a tap and 0.501 s is not. The last two rows are half a second apart
    // on paper, but a bare comparison with 0.5 would turn them down. The tracker therefore needs
    // some allowance for rounding, and it has to stay below one millisecond or the 10.501 row
    // would pass as a tap.
    const Case cases[] = {
        {10.0, 10.0, startDictate},
        {10.0, 10.5, startDictate},
        {10.0, 10.501, none},
        {10.0, 10.6, none},
        // Millisecond event times whose difference in seconds rounds to just above 0.5.
        {0.564, 1.064, startDictate},
        {2047.981, 2048.481, startDictate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pressedAt << " -> " << c.releasedAt);
        ShortcutTracker tracker;
        // Hands the tracker its own shortcuts back, so that only the mode changes.
        tracker.apply(tracker.dictate, tracker.translate, ShortcutMode::toggle);
        EXPECT_EQ(run(tracker, {down(rightOption, c.pressedAt), up(rightOption, c.releasedAt)}),
                  (std::vector<Command>{none, c.expected}));
    }
}

// Tries each trigger key with each family bit, nine pairs in all. A press is taken only when the
// family bit is the trigger's own, so a combination such as Ctrl with right Option stays free for
// other uses.
TEST(ShortcutTracker, otherModifierFamiliesBlockAPress) {
    const std::uint64_t others[] = {ModifierFlag::control, ModifierFlag::option, ModifierFlag::command};
    for (TriggerKey trigger : {rightOption, rightCommand, rightControl}) {
        for (std::uint64_t other : others) {
            SCOPED_TRACE(testing::Message()
                         << rawValue(trigger).toStdString() << " with 0x" << std::hex << other);
            ShortcutTracker tracker;
            tracker.apply({trigger, false}, {trigger, true}, ShortcutMode::hold);
            // The word holds the key's device bit and a single family bit. Shift is left out, so
            // an accepted press has to be the dictate shortcut.
            const Command result =
                tracker.flagsChanged(info(trigger).keyCode, info(trigger).downMask | other, 1);
            // This is the plain press of the trigger itself: right Option with the Option bit
            // starts, right Option with the Control bit does not.
            if (other == familyOf(trigger)) {
                EXPECT_EQ(result, startDictate);
                EXPECT_EQ(tracker.held, (Shortcut{trigger, false}));
            } else {
                EXPECT_EQ(result, none);
                // A refused press must leave nothing behind, or its release would be taken as the
                // end of a dictation.
                EXPECT_EQ(tracker.held, std::nullopt);
                EXPECT_EQ(tracker.active, std::nullopt);
            }
        }
    }
}

// These two bits belong to none of the families that block a press.
TEST(ShortcutTracker, capsLockAndFunctionBitsAreIgnored) {
    constexpr std::uint64_t capsLock = 0x10000;
    constexpr std::uint64_t function = 0x800000;
    ShortcutTracker tracker;
    // Caps Lock is still set in the release, so a release cannot be recognised by flags being
    // zero. It has to be read from the key's own bit.
    EXPECT_EQ(run(tracker, {down(rightOption, 1, capsLock | function), up(rightOption, 2, capsLock)}),
              (std::vector<Command>{startDictate, finish}));
}

// Several tests here use a new tracker without apply() and rely on exactly these values.
TEST(ShortcutTracker, startsWithTheDefaultShortcutsInHoldMode) {
    const ShortcutTracker tracker;
    EXPECT_EQ(tracker.dictate, (Shortcut{rightOption, false}));
    EXPECT_EQ(tracker.translate, (Shortcut{rightOption, true}));
    EXPECT_EQ(tracker.mode, ShortcutMode::hold);
    // 0.5 has an exact binary form, so comparing the doubles for equality is sound.
    EXPECT_EQ(tracker.tapSeconds, 0.5);
    EXPECT_EQ(tracker.active, std::nullopt);
    EXPECT_EQ(tracker.held, std::nullopt);
}

TEST(ShortcutTracker, shiftAtThePressDecidesTheHeldShortcut) {
    ShortcutTracker tracker;
    tracker.flagsChanged(VirtualKey::rightOption, rightOptionHeld | shift, 1);
    // Shift goes up while right Option stays down. Both held and active must go on naming the
    // translate shortcut chosen at the press.
    tracker.flagsChanged(rightShiftCode, rightOptionHeld, 1.2);
    EXPECT_EQ(tracker.held, tracker.translate);
    EXPECT_EQ(tracker.active, VoiceAction::translate);
}

TEST(ShortcutTracker, applyWithEqualSettingsKeepsTheDictation) {
    ShortcutTracker tracker;
    tracker.flagsChanged(VirtualKey::rightOption, rightOptionHeld, 1);
    // The same values as the defaults the tracker already has. Settings may be applied again while
    // a key is down, and if that cleared the state, the release below would no longer finish the
    // dictation.
    tracker.apply({rightOption, false}, {rightOption, true}, ShortcutMode::hold);
    EXPECT_EQ(tracker.held, (Shortcut{rightOption, false}));
    EXPECT_EQ(tracker.active, VoiceAction::dictate);
    EXPECT_EQ(tracker.flagsChanged(VirtualKey::rightOption, 0, 2), finish);
}

// Each case changes one of the three settings and leaves the other two at their defaults, so each
// is shown to be enough on its own.
TEST(ShortcutTracker, applyWithAnyChangeForgetsTheDictation) {
    struct Case {
        const char* name;
        Shortcut dictate;
        Shortcut translate;
        ShortcutMode mode;
    };
    const Case cases[] = {
        {"dictate", {rightCommand, false}, {rightOption, true}, ShortcutMode::hold},
        {"translate", {rightOption, false}, {rightControl, true}, ShortcutMode::hold},
        {"mode", {rightOption, false}, {rightOption, true}, ShortcutMode::toggle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShortcutTracker tracker;
        // Starts a dictation with the default settings, so that apply() has both a held key and an
        // active dictation to forget.
        tracker.flagsChanged(VirtualKey::rightOption, rightOptionHeld, 1);
        tracker.apply(c.dictate, c.translate, c.mode);
        EXPECT_EQ(tracker.dictate, c.dictate);
        EXPECT_EQ(tracker.translate, c.translate);
        EXPECT_EQ(tracker.mode, c.mode);
        EXPECT_EQ(tracker.held, std::nullopt);
        EXPECT_EQ(tracker.active, std::nullopt);
        // The release comes 0.1 s after the press, short enough for a tap. In the mode case, where
        // the tracker is now in toggle mode, a press that was still remembered would therefore
        // start a dictation here.
        EXPECT_EQ(tracker.flagsChanged(VirtualKey::rightOption, 0, 1.1), none);
    }
}

TEST(ShortcutTracker, resetForgetsTheDictationAndTheHeldKey) {
    for (ShortcutMode mode : {ShortcutMode::hold, ShortcutMode::toggle}) {
        SCOPED_TRACE(rawValue(mode).toStdString());
        ShortcutTracker tracker;
        // Comes before active is set, because the change to toggle mode would clear it.
        tracker.apply(tracker.dictate, tracker.translate, mode);
        // Set by hand because in toggle mode a press alone starts nothing, and reset() needs a
        // running dictation to forget in both modes.
        tracker.active = VoiceAction::dictate;
        // With a dictation already active this press starts nothing, but the key counts as held.
        // Without the reset its release would finish the dictation in either mode: in hold mode as
        // any release, in toggle mode as a tap of 0.1 s.
        tracker.flagsChanged(VirtualKey::rightOption, rightOptionHeld, 1);
        tracker.reset();
        EXPECT_EQ(tracker.active, std::nullopt);
        EXPECT_EQ(tracker.held, std::nullopt);
        // The release of the key that was held is no tap and no finish any more.
        EXPECT_EQ(tracker.flagsChanged(VirtualKey::rightOption, 0, 1.1), none);
    }
}

} // namespace
