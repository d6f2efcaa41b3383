#pragma once

#include <vector>

// Key presses injected through XTest by a separate process on $DISPLAY, as another application or a
// real keyboard would produce them. Kept out of headers that name key codes: Xlib defines KeyCode too.
class ExternalKeyboard {
public:
    struct Key {
        int keycode;
        bool press;
    };
    // X keycodes under the evdev rules.
    static constexpr int shiftL = 50, controlR = 105, altR = 108, superR = 134, escape = 9, a = 38, b = 56;

    // Sends the keys in order, waiting `gapMs` after each; true once the helper process has sent them all.
    static bool send(const std::vector<Key>& keys, int gapMs = 20);
};
