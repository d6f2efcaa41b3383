// Key transitions from any number of keyboards, as evdev or XInput2 deliver them, through the
// keyboard state to the shortcut tracker, as the hotkey monitor connects them.
#include "FuzzSupport.h"
#include "KeyboardState.h"
#include "ShortcutTracker.h"

#include <linux/input-event-codes.h>

#include <QSet>

namespace {

constexpr int interestingCodes[] = {
    KEY_LEFTSHIFT, KEY_RIGHTSHIFT, KEY_LEFTCTRL, KEY_RIGHTCTRL, KEY_LEFTALT, KEY_RIGHTALT,
    KEY_LEFTMETA,  KEY_RIGHTMETA,  KEY_CAPSLOCK, KEY_ESC,       KEY_A,       KEY_SPACE,
};

struct Commands {
    bool active = false;

    void take(const std::optional<ShortcutCommand>& command) {
        if (!command) return;
        // Commands alternate: one start, then exactly one end of that dictation.
        if (command->kind == ShortcutCommand::Kind::start) {
            FUZZ_CHECK(!active);
            active = true;
        } else {
            FUZZ_CHECK(active);
            active = false;
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    ShortcutTracker tracker;
    const auto shortcut = [&] {
        return Shortcut{static_cast<TriggerKey>(input.ConsumeIntegralInRange(0, 2)), input.ConsumeBool()};
    };
    const Shortcut dictate = shortcut();
    const Shortcut translate = shortcut();
    tracker.apply(dictate, translate, input.ConsumeBool() ? ShortcutMode::toggle : ShortcutMode::hold);

    KeyboardState state;
    Commands commands;
    QSet<int> devices;
    double time = 0;
    const auto deliver = [&](const KeyReport& report) {
        FUZZ_CHECK(report.time == time);
        if (report.kind == KeyReport::Kind::keyDown) {
            commands.take(tracker.keyDown(report.keyCode, report.isRepeat));
        } else {
            FUZZ_CHECK(!report.isRepeat);
            commands.take(tracker.flagsChanged(report.keyCode, report.flags, report.time));
        }
    };

    while (input.remaining_bytes() > 0) {
        time += input.ConsumeIntegralInRange(0, 800) / 1000.0;
        const int device = input.ConsumeIntegralInRange(0, 3);
        const std::uint8_t what = input.ConsumeIntegral<std::uint8_t>();
        if (what < 8) {
            // Unplugged, or a read that failed.
            for (const KeyReport& report : state.releaseDevice(device, time))
                deliver(report);
            devices.remove(device);
            continue;
        }
        const int code = what < 200 ? interestingCodes[what % std::size(interestingCodes)]
                                    : input.ConsumeIntegralInRange(0, KEY_MAX);
        const auto transition = static_cast<KeyTransition>(input.ConsumeIntegralInRange(0, 2));
        devices.insert(device);
        if (const std::optional<KeyReport> report = state.handle(device, code, transition, time)) {
            // Modifiers arrive as flag changes, every other key as a key press.
            FUZZ_CHECK((report->kind == KeyReport::Kind::flagsChanged) == KeyboardState::isModifier(code));
            deliver(*report);
        }
    }

    time += 1;
    for (int device : devices) {
        for (const KeyReport& report : state.releaseDevice(device, time))
            deliver(report);
    }
    // Every device gone: nothing is held, and a hold-to-talk dictation has ended.
    FUZZ_CHECK(state.flags() == 0);
    FUZZ_CHECK(!tracker.held);
    if (tracker.mode == ShortcutMode::hold) FUZZ_CHECK(!tracker.active && !commands.active);
    FUZZ_CHECK(tracker.active.has_value() == commands.active);
    return 0;
}
