#pragma once

#include <vector>

// Key presses of another keyboard, as a real keyboard would produce them. The app ignores keys
// synthesized through XTest on the core keyboard (it types with them itself), so these come from an
// XTest device of a master keyboard of their own. Kept out of headers that name key codes: Xlib defines
// KeyCode too.
class ExternalKeyboard {
public:
    struct Key {
        int keycode;
        bool press;
    };
    // X keycodes under the evdev rules.
    static constexpr int shiftL = 50, controlL = 37, altL = 64, controlR = 105, altR = 108, superR = 134,
                         escape = 9, a = 38, b = 56;

    // Sends the keys in order from a separate process, waiting `gapMs` after each; true once it has
    // sent them all.
    static bool send(const std::vector<Key>& keys, int gapMs = 20);
    // The keys through XTest on the core keyboard, as the app's own typing goes: they change what
    // synthesized keys type (a held Shift), but the app does not hear them as shortcuts.
    static bool sendOnCoreKeyboard(const std::vector<Key>& keys);
};
