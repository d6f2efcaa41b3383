#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// The keymaps a virtual keyboard types a text with: each holds exactly the characters of its batch, one
// keysym per key, so that what the target sees does not depend on the user's layout or on modifiers.
// Every code point is one key, in order (an emoji sequence with joiners or variation selectors is
// several keys); line breaks are Return, tabs Tab; other control characters are not text and are left
// out.
namespace WaylandKeymap {

// Keycodes 9..255 in XKB numbering: 8 stands for no key in the evdev numbering and some clients drop it.
constexpr int firstKeycode = 9;
constexpr int lastKeycode = 255;
constexpr int capacity = lastKeycode - firstKeycode + 1;

struct Batch {
    // An XKB text keymap (wl_keyboard.keymap_format.xkb_v1), terminated by a zero byte as the
    // protocol wants it; empty when xkbcommon could not build it (nothing may be typed then).
    QByteArray keymap;
    // The keys to press and release in order, as evdev codes (XKB keycode - 8).
    std::vector<quint32> keys;
};

// As few batches as the distinct characters allow, `keysPerKeymap` at most in each (1..capacity); none
// when the text has nothing to type.
std::vector<Batch> batches(const QString& text, int keysPerKeymap = capacity);

} // namespace WaylandKeymap
