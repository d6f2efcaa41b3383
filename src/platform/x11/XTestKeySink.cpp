#include "XTestKeySink.h"

#include "X11ErrorTrap.h"
#include "X11Properties.h"

#include <QList>
#include <QString>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <set>
#include <thread>
#include <unordered_map>
#include <vector>

namespace {

constexpr KeySym unicodeKeysymBase = 0x01000000;

// The keysym that produces a character: Latin-1 and a few others have legacy keysyms, the rest use
// the Unicode range. Control characters other than line breaks and tabs are not text and are dropped.
KeySym keysymFor(char32_t c) {
    if (c == '\n' || c == '\r') return XK_Return;
    if (c == '\t') return XK_Tab;
    if (c < 0x20 || (c >= 0x7f && c < 0xa0)) return NoSymbol;
    if (c <= 0xff) return c;
    if (c == 0x20ac) return XK_EuroSign;
    return unicodeKeysymBase + c;
}

// A keymap may hold a Latin-1 character under its Unicode keysym.
KeySym normalised(KeySym sym) {
    if (sym >= unicodeKeysymBase + 0x20 && sym <= unicodeKeysymBase + 0xff) return sym - unicodeKeysymBase;
    return sym;
}

struct Stroke {
    KeyCode code = 0;
    bool shift = false;
};

struct Keymap {
    std::unordered_map<KeySym, Stroke> strokes;
    // Keycodes with no keysym at all.
    std::vector<KeyCode> unused;
    // Keycodes we remapped that still hold what we gave them.
    std::map<KeyCode, KeySym> ours;
    int symsPerCode = 0;
    KeyCode shift = 0;
};

Keymap readKeymap(Display* display, const std::map<unsigned char, unsigned long>& remapped) {
    Keymap keymap;
    int minCode = 0;
    int maxCode = 0;
    XDisplayKeycodes(display, &minCode, &maxCode);
    int per = 0;
    KeySym* core = XGetKeyboardMapping(display, KeyCode(minCode), maxCode - minCode + 1, &per);
    if (!core) return keymap;
    keymap.symsPerCode = per;
    keymap.shift = XKeysymToKeycode(display, XK_Shift_L);

    XkbDescPtr xkb = XkbGetMap(display, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd);
    XkbStateRec state{};
    XkbGetState(display, XkbUseCoreKbd, &state);
    // Caps Lock and the active group change what a key types; pressed modifiers are the user's and
    // are left alone.
    const unsigned base = XkbBuildCoreState(state.locked_mods, state.group);

    std::vector<KeyCode> candidates;
    for (int code = minCode; code <= maxCode; ++code) {
        const KeySym* syms = core + (code - minCode) * per;
        const bool empty = std::all_of(syms, syms + per, [](KeySym s) { return s == NoSymbol; });
        const auto own = remapped.find(KeyCode(code));
        if (own != remapped.end()) {
            if (syms[0] == own->second) keymap.ours[KeyCode(code)] = own->second;
            continue;
        }
        // Keycode 8 stands for no key in the evdev numbering; clients may drop it.
        if (empty) {
            if (code > 8) keymap.unused.push_back(KeyCode(code));
            continue;
        }
        candidates.push_back(KeyCode(code));
    }
    for (const bool shift : {false, true}) {
        if (shift && keymap.shift == 0) break;
        for (const KeyCode code : candidates) {
            KeySym sym = NoSymbol;
            if (xkb) {
                unsigned consumed = 0;
                if (!XkbTranslateKeyCode(xkb, code, base | (shift ? ShiftMask : 0), &consumed, &sym))
                    continue;
            } else {
                sym = core[(code - minCode) * per + (shift ? 1 : 0)];
            }
            if (sym == NoSymbol) continue;
            keymap.strokes.try_emplace(normalised(sym), Stroke{code, shift});
        }
    }
    if (xkb) XkbFreeKeyboard(xkb, 0, True);
    XFree(core);
    return keymap;
}

} // namespace

XTestKeySink::XTestKeySink(std::shared_ptr<_XDisplay> display, unsigned long window,
                           std::chrono::milliseconds settle)
    : display_(std::move(display)), window_(window), settle_(settle) {}

XTestKeySink::~XTestKeySink() {
    restoreKeymap();
}

bool XTestKeySink::post(const QString& piece) {
    pending_ += piece;
    return true;
}

bool XTestKeySink::finish() {
    keymapChanges_ = 0;
    const QString text = std::exchange(pending_, QString());
    const bool typed = type(text);
    restoreKeymap();
    return typed;
}

bool XTestKeySink::stillActive() {
    return window_ == 0 || netActiveWindow(display_.get()) == window_;
}

bool XTestKeySink::type(const QString& text) {
    Display* display = display_.get();
    std::vector<KeySym> syms;
    for (const char32_t c : text.toUcs4()) {
        if (const KeySym sym = keysymFor(c); sym != NoSymbol) syms.push_back(sym);
    }

    X11ErrorTrap trap(display);
    std::size_t position = 0;
    while (position < syms.size()) {
        // The user may switch windows or load another keymap while we type: look again each batch.
        if (!stillActive()) return false;
        const Keymap keymap = readKeymap(display, remapped_);
        if (keymap.symsPerCode == 0) return false;

        std::unordered_map<KeySym, KeyCode> assigned;
        std::set<KeyCode> claimed;
        std::vector<std::pair<KeyCode, KeySym>> changes;
        std::vector<KeyCode> unused(keymap.unused.rbegin(), keymap.unused.rend());
        std::size_t end = position;
        for (; end < syms.size(); ++end) {
            const KeySym sym = syms[end];
            if (keymap.strokes.count(sym) || assigned.count(sym)) continue;
            KeyCode code = 0;
            for (const auto& [own, held] : keymap.ours) {
                if (held == sym && !claimed.count(own)) code = own;
            }
            if (code == 0 && !unused.empty()) {
                code = unused.back();
                unused.pop_back();
                changes.emplace_back(code, sym);
            }
            if (code == 0) {
                for (const auto& [own, held] : keymap.ours) {
                    if (!claimed.count(own)) {
                        code = own;
                        changes.emplace_back(code, sym);
                        break;
                    }
                }
            }
            if (code == 0) break;
            claimed.insert(code);
            assigned[sym] = code;
        }
        // Not a single keycode to spare.
        if (end == position) return false;

        for (const auto& [code, sym] : changes) {
            // The same keysym on both Shift levels, so a held Shift does not change it.
            std::vector<KeySym> entry(std::size_t(keymap.symsPerCode), NoSymbol);
            entry[0] = sym;
            if (entry.size() > 1) entry[1] = sym;
            XChangeKeyboardMapping(display, code, keymap.symsPerCode, entry.data(), 1);
            remapped_[code] = sym;
        }
        if (!changes.empty()) ++keymapChanges_;
        if (trap.failed()) return false;

        for (std::size_t i = position; i < end; ++i) {
            const auto stroke = keymap.strokes.find(syms[i]);
            const Stroke key =
                stroke != keymap.strokes.end() ? stroke->second : Stroke{assigned.at(syms[i]), false};
            if (key.shift) XTestFakeKeyEvent(display, keymap.shift, True, CurrentTime);
            XTestFakeKeyEvent(display, key.code, True, CurrentTime);
            XTestFakeKeyEvent(display, key.code, False, CurrentTime);
            if (key.shift) XTestFakeKeyEvent(display, keymap.shift, False, CurrentTime);
        }
        if (trap.failed()) return false;
        // Clients translate keycodes with the keymap they fetch on notice of a change; it must still
        // be this one when they do.
        if (!assigned.empty()) std::this_thread::sleep_for(settle_);
        position = end;
    }
    return true;
}

void XTestKeySink::restoreKeymap() {
    if (remapped_.empty()) return;
    Display* display = display_.get();
    X11ErrorTrap trap(display);
    for (const auto& [code, sym] : remapped_) {
        int per = 0;
        KeySym* current = XGetKeyboardMapping(display, code, 1, &per);
        // A keymap the user loaded meanwhile owns the keycode now.
        if (current && per > 0 && current[0] == sym) {
            std::vector<KeySym> empty(std::size_t(per), NoSymbol);
            XChangeKeyboardMapping(display, code, per, empty.data(), 1);
        }
        if (current) XFree(current);
    }
    remapped_.clear();
    XSync(display, False);
}
