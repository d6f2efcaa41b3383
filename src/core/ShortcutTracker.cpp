/*
 * Follows a trigger key from press to release and answers with at most one command per event.
 * `held` remembers the shortcut being pressed and `active` the running dictation; hold mode starts
 * on the press, toggle mode acts on the release of a short tap. Key presses in between can cancel,
 * abandon or spoil the tap.
 */
#include "ShortcutTracker.h"

namespace {
// Event times arrive as whole milliseconds or microseconds converted to seconds; the rounding of that
// conversion must not make a press of exactly the tap length look longer.
constexpr double eventTimeSlack = 1e-6;
} // namespace

std::optional<ShortcutCommand> ShortcutTracker::flagsChanged(std::uint16_t keyCode, std::uint64_t flags,
                                                             double time) {
    const TriggerKeyInfo* trigger = nullptr;
    for (const TriggerKeyInfo& k : triggerKeys()) {
        if (k.keyCode == keyCode) {
            trigger = &k;
            break;
        }
    }
    if (!trigger) return std::nullopt;

    if (flags & trigger->downMask) {
        if (flags & trigger->blockingFlags) return std::nullopt;
        // A repeated report or a second trigger must not replace the first press or restart its
        // time.
        if (held) return std::nullopt;
        // Shift counts only at this moment; releasing it before the trigger key changes nothing,
        // since the release uses `held`.
        const Shortcut pressed{trigger->key, (flags & ModifierFlag::shift) != 0};
        if (pressed != dictate && pressed != translate) return std::nullopt;
        held = pressed;
        pressedAt = time;
        otherKey = false;
        // Toggle mode has to wait, because only the release shows whether this was a tap.
        if (active || mode == ShortcutMode::toggle) return std::nullopt;
        active = actionOf(pressed);
        return ShortcutCommand::start(*active);
    }

    if (!held || held->key != trigger->key) return std::nullopt;
    const Shortcut released = *held;
    held.reset();
    if (mode == ShortcutMode::toggle) {
        // With the default 0.5, a press at 10.0 released at 10.5 is a tap, but at 10.6 it is not
        // and a running dictation continues.
        if (otherKey || time - pressedAt > tapSeconds + eventTimeSlack) return std::nullopt;
        if (active) {
            active.reset();
            return ShortcutCommand::finish();
        }
        active = actionOf(released);
        return ShortcutCommand::start(*active);
    }
    // Already empty when another key abandoned the dictation during the hold, so the release adds
    // no second command.
    if (!active) return std::nullopt;
    active.reset();
    return ShortcutCommand::finish();
}

std::optional<ShortcutCommand> ShortcutTracker::keyDown(std::uint16_t keyCode, bool isRepeat) {
    if (isRepeat) return std::nullopt;
    if (keyCode == VirtualKey::escape && active) {
        // Also forgets the held key, so its later release yields no command.
        reset();
        return ShortcutCommand::cancel();
    }
    if (!held) return std::nullopt;
    otherKey = true;
    if (mode == ShortcutMode::hold && active) {
        active.reset();
        return ShortcutCommand::abandon();
    }
    return std::nullopt;
}

void ShortcutTracker::apply(const Shortcut& newDictate, const Shortcut& newTranslate, ShortcutMode newMode) {
    if (newDictate == dictate && newTranslate == translate && newMode == mode) return;
    reset();
    dictate = newDictate;
    translate = newTranslate;
    mode = newMode;
}
