#pragma once

#include "Shortcut.h"

#include <cstdint>
#include <optional>

// Turns modifier transitions and key presses into dictation commands. Pure: everything it knows
// arrives as arguments, including the event time, so the tap threshold needs no timer.
struct ShortcutTracker {
    Shortcut dictate{TriggerKey::rightOption, false};
    Shortcut translate{TriggerKey::rightOption, true};
    ShortcutMode mode = ShortcutMode::hold;
    // Longest press, in seconds, that still counts as a tap in toggle mode.
    double tapSeconds = 0.5;
    std::optional<VoiceAction> active;
    std::optional<Shortcut> held;
    double pressedAt = 0;
    bool otherKey = false;

    std::optional<ShortcutCommand> flagsChanged(std::uint16_t keyCode, std::uint64_t flags, double time);
    std::optional<ShortcutCommand> keyDown(std::uint16_t keyCode, bool isRepeat);

    // New shortcuts or mode; a running dictation is forgotten only when something really changed.
    void apply(const Shortcut& newDictate, const Shortcut& newTranslate, ShortcutMode newMode);
    // The controller ended the dictation on its own.
    void reset() {
        active.reset();
        held.reset();
    }

private:
    VoiceAction actionOf(const Shortcut& shortcut) const {
        return shortcut == translate ? VoiceAction::translate : VoiceAction::dictate;
    }
};
