#pragma once

#include "KeySource.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <cstdint>
#include <optional>

enum class KeyTransition { press, release, repeat };

// Turns physical key transitions, identified by their Linux evdev key code (on X11 the keycode minus 8),
// into the reports the tracker expects. Keysyms are never consulted: with many layouts Right Alt types
// AltGr, and it must still be the right Option key.
//
// Several keyboards may hold the same key; a modifier counts as down while any device holds it, and a
// press of a key its device already holds is an auto-repeat.
class KeyboardState {
public:
    std::optional<KeyReport> handle(int device, int code, KeyTransition transition, double time);
    // The device went away: every key it held is released, so no modifier stays down.
    QList<KeyReport> releaseDevice(int device, double time);

    // The modifier word from the keys held now.
    std::uint64_t flags() const;

    // The macOS virtual key code for an evdev code. Esc and the modifiers have their macOS codes; any
    // other key gets a code above the macOS range so it is never taken for Esc or a trigger.
    static std::uint16_t macKeyCode(int code);
    static bool isModifier(int code);

private:
    bool isDown(int code) const { return m_holders.value(code) > 0; }

    QHash<int, QSet<int>> m_held;
    QHash<int, int> m_holders;
};
