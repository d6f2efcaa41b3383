#include "KeyboardState.h"

#include "Shortcut.h"

#include <linux/input-event-codes.h>

#include <algorithm>

namespace {

struct ModifierKey {
    int code;
    std::uint16_t macKeyCode;
    // The family bit and the device bit of this very key.
    std::uint64_t flags;
};

// Device bits of the left-hand keys and of Shift, as the platform these codes come from sets them.
constexpr std::uint64_t leftControlDown = 0x1;
constexpr std::uint64_t leftShiftDown = 0x2;
constexpr std::uint64_t rightShiftDown = 0x4;
constexpr std::uint64_t leftCommandDown = 0x8;
constexpr std::uint64_t leftOptionDown = 0x20;

constexpr ModifierKey modifierKeys[] = {
    {KEY_LEFTSHIFT, 56, ModifierFlag::shift | leftShiftDown},
    {KEY_RIGHTSHIFT, 60, ModifierFlag::shift | rightShiftDown},
    {KEY_LEFTCTRL, 59, ModifierFlag::control | leftControlDown},
    {KEY_RIGHTCTRL, VirtualKey::rightControl, ModifierFlag::control | ModifierFlag::rightControlDown},
    {KEY_LEFTALT, 58, ModifierFlag::option | leftOptionDown},
    {KEY_RIGHTALT, VirtualKey::rightOption, ModifierFlag::option | ModifierFlag::rightOptionDown},
    {KEY_LEFTMETA, 55, ModifierFlag::command | leftCommandDown},
    {KEY_RIGHTMETA, VirtualKey::rightCommand, ModifierFlag::command | ModifierFlag::rightCommandDown},
    // Caps Lock is a modifier change too, so that it never counts as "another key"; it sets no bit the
    // tracker reads.
    {KEY_CAPSLOCK, 57, 0},
};

const ModifierKey* modifier(int code) {
    for (const ModifierKey& m : modifierKeys) {
        if (m.code == code) return &m;
    }
    return nullptr;
}

constexpr std::uint16_t ordinaryKeyBase = 0x8000;
constexpr std::uint16_t macEscape = VirtualKey::escape;

} // namespace

bool KeyboardState::isModifier(int code) {
    return modifier(code) != nullptr;
}

std::uint16_t KeyboardState::macKeyCode(int code) {
    if (const ModifierKey* m = modifier(code)) return m->macKeyCode;
    if (code == KEY_ESC) return macEscape;
    return static_cast<std::uint16_t>(ordinaryKeyBase | (code & 0x7fff));
}

std::uint64_t KeyboardState::flags() const {
    std::uint64_t word = 0;
    for (const ModifierKey& m : modifierKeys) {
        if (isDown(m.code)) word |= m.flags;
    }
    return word;
}

std::optional<KeyReport> KeyboardState::handle(int device, int code, KeyTransition transition, double time) {
    const bool modifierKey = isModifier(code);

    if (transition == KeyTransition::release) {
        auto it = m_held.find(device);
        if (it == m_held.end() || !it->remove(code)) return std::nullopt;
        if (it->isEmpty()) m_held.erase(it);
        if (--m_holders[code] > 0) return std::nullopt;
        m_holders.remove(code);
        if (!modifierKey) return std::nullopt;
        return KeyReport{KeyReport::Kind::flagsChanged, macKeyCode(code), flags(), time, false};
    }

    const bool repeat = transition == KeyTransition::repeat || m_held.value(device).contains(code);
    if (repeat) {
        // A held modifier changes nothing. An ordinary key whose press came before we listened is
        // still only a repeat, and stays unknown so its release is ignored as well.
        if (modifierKey) return std::nullopt;
        return KeyReport{KeyReport::Kind::keyDown, macKeyCode(code), 0, time, true};
    }

    m_held[device].insert(code);
    if (++m_holders[code] > 1 && modifierKey) return std::nullopt;
    if (modifierKey) return KeyReport{KeyReport::Kind::flagsChanged, macKeyCode(code), flags(), time, false};
    return KeyReport{KeyReport::Kind::keyDown, macKeyCode(code), 0, time, false};
}

QList<KeyReport> KeyboardState::releaseDevice(int device, double time) {
    QList<KeyReport> reports;
    QList<int> held = m_held.value(device).values();
    std::sort(held.begin(), held.end());
    for (int code : held) {
        if (auto r = handle(device, code, KeyTransition::release, time)) reports.append(*r);
    }
    return reports;
}
