#include "XTestKeySink.h"

#include "KeymapRecord.h"
#include "X11ErrorTrap.h"
#include "X11Properties.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <poll.h>
#include <set>
#include <signal.h>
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

// A key and the modifiers it is typed with: Shift on odd levels, the third-level shift (AltGr) on the
// third and fourth.
struct Stroke {
    KeyCode code = 0;
    int level = 0;
};

constexpr int levelCount = 4;

// What a keycode we lent holds on each level (NoSymbol when nothing); the first level is never empty.
using Levels = std::array<KeySym, levelCount>;

struct Keymap {
    std::unordered_map<KeySym, Stroke> strokes;
    // Keycodes with no keysym at all.
    std::vector<KeyCode> unused;
    // Keycodes we remapped that still hold what we gave them.
    std::map<KeyCode, Levels> ours;
    KeyCode shift = 0;
    // The third-level shift, and the key type that gives a lent key four levels with it; without one
    // of them lent keys have two levels.
    KeyCode levelThree = 0;
    int fourLevelType = -1;

    bool usable(int level) const {
        return (!(level & 1) || shift != 0) && (!(level & 2) || fourLevelType >= 0);
    }
};

struct XkbMap {
    explicit XkbMap(Display* display)
        : desc(XkbGetMap(display, XkbKeyTypesMask | XkbKeySymsMask | XkbModifierMapMask, XkbUseCoreKbd)) {}
    ~XkbMap() {
        if (desc) XkbFreeKeyboard(desc, 0, True);
    }
    XkbMap(const XkbMap&) = delete;
    XkbMap& operator=(const XkbMap&) = delete;

    bool empty(KeyCode code) const {
        const KeySym* syms = XkbKeySymsPtr(desc, code);
        return std::all_of(syms, syms + XkbKeyNumSyms(desc, code), [](KeySym s) { return s == NoSymbol; });
    }
    KeySym first(KeyCode code) const {
        return XkbKeyNumSyms(desc, code) > 0 ? XkbKeySym(desc, code, 0) : NoSymbol;
    }
    // The first group's levels of a key we lent: it has one group.
    Levels levels(KeyCode code) const {
        Levels levels{};
        const int count = std::min(XkbKeyNumSyms(desc, code), levelCount);
        for (int level = 0; level < count; ++level)
            levels[std::size_t(level)] = XkbKeySym(desc, code, level);
        return levels;
    }

    XkbDescPtr desc;
};

// The key type with Shift and `levelThree` as its only modifiers and each of their four combinations
// as a level of its own, in the usual order (FOUR_LEVEL in the standard keymaps), or -1.
int fourLevelType(XkbDescPtr xkb, unsigned levelThree) {
    if (levelThree == 0 || levelThree == ShiftMask) return -1;
    for (int index = 0; index < xkb->map->num_types; ++index) {
        const XkbKeyTypeRec& type = xkb->map->types[index];
        if (type.num_levels != levelCount || type.mods.mask != (ShiftMask | levelThree) || type.preserve)
            continue;
        int found = 0;
        for (int e = 0; e < type.map_count; ++e) {
            const XkbKTMapEntryRec& entry = type.map[e];
            if (!entry.active) continue;
            const unsigned expected = (entry.level & 1 ? ShiftMask : 0) | (entry.level & 2 ? levelThree : 0);
            if (entry.level == 0 || entry.mods.mask != expected) {
                found = -1;
                break;
            }
            ++found;
        }
        if (found == levelCount - 1) return index;
    }
    return -1;
}

Keymap readKeymap(Display* display, const XkbMap& map,
                  const std::map<unsigned char, unsigned long>& remapped) {
    Keymap keymap;
    XkbDescPtr xkb = map.desc;
    keymap.shift = XKeysymToKeycode(display, XK_Shift_L);
    // The third-level shift and the modifier it sets (Mod5 in the standard keymaps).
    unsigned levelThree = 0;
    for (int code = xkb->min_key_code; code <= xkb->max_key_code && !keymap.levelThree; ++code) {
        if (map.first(KeyCode(code)) == XK_ISO_Level3_Shift && xkb->map->modmap[code] != 0) {
            keymap.levelThree = KeyCode(code);
            levelThree = xkb->map->modmap[code];
        }
    }
    keymap.fourLevelType = fourLevelType(xkb, levelThree);
    if (keymap.fourLevelType < 0) keymap.levelThree = 0;
    XkbStateRec state{};
    XkbGetState(display, XkbUseCoreKbd, &state);
    // Caps Lock and the active group change what a key types; pressed modifiers are the user's and
    // are left alone.
    const unsigned base = XkbBuildCoreState(state.locked_mods, state.group);

    std::vector<KeyCode> candidates;
    for (int code = xkb->min_key_code; code <= xkb->max_key_code; ++code) {
        const auto key = KeyCode(code);
        const auto own = remapped.find(key);
        if (own != remapped.end()) {
            if (map.first(key) == own->second) keymap.ours[key] = map.levels(key);
            continue;
        }
        // Keycode 8 stands for no key in the evdev numbering; clients may drop it.
        if (map.empty(key)) {
            if (code > 8) keymap.unused.push_back(key);
            continue;
        }
        candidates.push_back(key);
    }
    for (int level = 0; level < levelCount; ++level) {
        if ((level & 1 && keymap.shift == 0) || (level & 2 && keymap.levelThree == 0)) continue;
        const unsigned mods = base | (level & 1 ? ShiftMask : 0) | (level & 2 ? levelThree : 0);
        for (const KeyCode code : candidates) {
            KeySym sym = NoSymbol;
            unsigned consumed = 0;
            if (!XkbTranslateKeyCode(xkb, code, mods, &consumed, &sym)) continue;
            if (sym != NoSymbol) keymap.strokes.try_emplace(normalised(sym), Stroke{code, level});
        }
    }
    return keymap;
}

// One request for all keys, so that clients fetch the keymap once per change rather than once per key.
// A key without a first-level keysym is emptied. `fourLevelType` is the type for keys with a third or
// fourth level.
bool changeKeys(Display* display, XkbMap& map, const std::map<KeyCode, Levels>& keys,
                int fourLevelType = -1) {
    if (keys.empty()) return true;
    XkbMapChangesRec changes{};
    for (const auto& [code, levels] : keys) {
        int width = levelCount;
        while (width > 1 && levels[std::size_t(width - 1)] == NoSymbol)
            --width;
        if (width > 2 && fourLevelType < 0) return false;
        int types[XkbNumKbdGroups] = {width > 2   ? fourLevelType
                                      : width > 1 ? XkbTwoLevelIndex
                                                  : XkbOneLevelIndex};
        if (width > 2) width = levelCount;
        // Emptied first: Xlib would look for the key's actions when its width changes, and those
        // were not fetched.
        if (XkbChangeTypesOfKey(map.desc, code, 0, XkbGroup1Mask, types, nullptr) != Success) return false;
        if (levels[0] == NoSymbol) continue;
        if (XkbChangeTypesOfKey(map.desc, code, 1, XkbGroup1Mask, types, nullptr) != Success) return false;
        KeySym* syms = XkbResizeKeySyms(map.desc, code, width);
        if (!syms) return false;
        std::copy_n(levels.begin(), width, syms);
    }
    // The range is ours to set: a key whose type stays the same is not recorded as changed.
    const KeyCode low = keys.begin()->first;
    const KeyCode high = keys.rbegin()->first;
    changes.changed = XkbKeySymsMask | XkbKeyTypesMask;
    // The key types go along, as read, although they did not change: XWayland refuses key symbols
    // sent on their own (BadValue).
    changes.first_type = 0;
    changes.num_types = map.desc->map->num_types;
    changes.first_key_sym = low;
    changes.num_key_syms = high - low + 1;
    return XkbChangeMap(display, map.desc, &changes);
}

// Empties the keycodes that still hold what we gave them; a keymap the user loaded meanwhile owns the
// others now.
// Keymap changes send a whole range of keys as read a moment before: while the server is ours, no
// keymap the user loads can land in between and be overwritten with the old one.
class ServerGrab {
public:
    explicit ServerGrab(Display* display) : m_display(display) { XGrabServer(display); }
    ~ServerGrab() {
        XUngrabServer(m_display);
        XFlush(m_display);
    }
    ServerGrab(const ServerGrab&) = delete;
    ServerGrab& operator=(const ServerGrab&) = delete;

private:
    Display* m_display;
};

template <class Keys> void emptyOurKeys(Display* display, const Keys& remapped) {
    X11ErrorTrap trap(display);
    ServerGrab grab(display);
    XkbMap map(display);
    if (!map.desc) return;
    std::map<KeyCode, Levels> empty;
    for (const auto& [code, sym] : remapped) {
        if (code >= map.desc->min_key_code && code <= map.desc->max_key_code && map.first(code) == sym)
            empty.emplace(code, Levels{});
    }
    if (!empty.empty()) changeKeys(display, map, empty);
    XSync(display, False);
}

KeymapRecord recordFor(Display* display) {
    return KeymapRecord(QString::fromLocal8Bit(DisplayString(display)));
}

} // namespace

// What a burst needs to know of the keymap, and the keymap it was read from.
struct XTestKeySink::KeymapCache {
    KeymapCache(Display* display, const std::map<unsigned char, unsigned long>& remapped) : map(display) {
        if (map.desc) keymap = readKeymap(display, map, remapped);
    }
    XkbMap map;
    Keymap keymap;
};

XTestKeySink::XTestKeySink(std::shared_ptr<_XDisplay> display, unsigned long window,
                           std::chrono::milliseconds settle)
    : display_(std::move(display)), window_(window), settle_(settle) {}

XTestKeySink::~XTestKeySink() {
    finish();
}

bool XTestKeySink::post(const QString& piece, const Check& mayType) {
    return type(piece, mayType);
}

void XTestKeySink::finish() {
    restoreKeymap();
    unwatchKeymap();
}

// The group and the locks change what a key types; Shift and the other pressed modifiers, which our own
// keys press too, do not matter.
void XTestKeySink::watchKeymap() {
    if (xkbEvent_ >= 0) return;
    Display* display = display_.get();
    int opcode = 0;
    int error = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    if (!XkbQueryExtension(display, &opcode, &xkbEvent_, &error, &major, &minor)) {
        xkbEvent_ = -1;
        return;
    }
    constexpr unsigned long changes = XkbMapNotifyMask | XkbNewKeyboardNotifyMask;
    XkbSelectEvents(display, XkbUseCoreKbd, changes, changes);
    XkbSelectEventDetails(display, XkbUseCoreKbd, XkbStateNotify, XkbAllStateComponentsMask,
                          XkbGroupStateMask | XkbModifierLockMask);
}

// Whether the server announced a change since the last look, or cannot announce one. What it announced
// up to the reply to the last request that had one is in the queue by now.
bool XTestKeySink::keymapNoticed() {
    if (xkbEvent_ < 0) return true;
    bool noticed = false;
    XEvent event;
    while (XCheckTypedEvent(display_.get(), xkbEvent_, &event))
        noticed = true;
    return noticed;
}

// Nothing reads this connection's events between texts: the announcements must stop with the text.
void XTestKeySink::unwatchKeymap() {
    keymap_.reset();
    if (xkbEvent_ < 0) return;
    Display* display = display_.get();
    XkbSelectEvents(display, XkbUseCoreKbd, XkbMapNotifyMask | XkbNewKeyboardNotifyMask | XkbStateNotifyMask,
                    0);
    XSync(display, False);
    keymapNoticed();
    xkbEvent_ = -1;
}

void XTestKeySink::restoreLeftovers(_XDisplay* display) {
    KeymapRecord record = recordFor(display);
    const KeymapRecord::Contents leftover = record.read();
    // A run still going owns its keys; it changes them back itself.
    if (leftover.pid > 0 && leftover.pid != QCoreApplication::applicationPid() &&
        (::kill(pid_t(leftover.pid), 0) == 0 || errno == EPERM))
        return;
    emptyOurKeys(display, leftover.remapped);
    record.remove();
}

// Keys go to the focus, whatever the window manager calls active; the caller's check has asked that.
bool XTestKeySink::stillFocused() {
    if (window_ == 0) return false;
    X11ErrorTrap trap(display_.get());
    const bool focused = hasKeyboardFocus(display_.get(), window_);
    return focused && !trap.failed();
}

void XTestKeySink::prepare(const QString& text) {
    ahead_ = keysymsOf(text);
    aheadPosition_ = 0;
}

std::vector<unsigned long> XTestKeySink::keysymsOf(const QString& text) {
    std::vector<unsigned long> syms;
    for (const char32_t c : text.toUcs4()) {
        if (const KeySym sym = keysymFor(c); sym != NoSymbol) syms.push_back(sym);
    }
    return syms;
}

bool XTestKeySink::type(const QString& text, const Check& mayType) {
    Display* display = display_.get();
    const std::vector<KeySym> syms = keysymsOf(text);
    // The prepared text, when this piece is where it stands: its rest gets keys in the same change.
    if (aheadPosition_ + syms.size() > ahead_.size() ||
        !std::equal(syms.begin(), syms.end(), ahead_.begin() + std::ptrdiff_t(aheadPosition_)))
        ahead_.clear();

    X11ErrorTrap trap(display);
    watchKeymap();
    constexpr int maxRereads = 10;
    int rereads = 0;
    std::size_t position = 0;
    while (position < syms.size()) {
        // The user may load another keymap or switch the group while we type.
        if (keymapNoticed() || !keymap_) keymap_ = std::make_unique<KeymapCache>(display, remapped_);
        const XkbMap& map = keymap_->map;
        if (!map.desc) return false;
        const Keymap& keymap = keymap_->keymap;

        // Every lent key with both its levels as they will be, the characters they type, and the
        // places still free: both levels of an empty keycode, the Shift level of a lent one.
        std::map<KeyCode, Levels> lent = keymap.ours;
        std::unordered_map<KeySym, Stroke> strokes;
        std::vector<Stroke> free;
        for (const auto& [code, levels] : lent) {
            for (int level = levelCount - 1; level >= 0; --level) {
                if (levels[std::size_t(level)] != NoSymbol)
                    strokes.try_emplace(levels[std::size_t(level)], Stroke{code, level});
                else if (keymap.usable(level))
                    free.push_back(Stroke{code, level});
            }
        }
        for (auto code = keymap.unused.rbegin(); code != keymap.unused.rend(); ++code) {
            for (int level = levelCount - 1; level >= 0; --level) {
                if (keymap.usable(level)) free.push_back(Stroke{*code, level});
            }
        }
        std::map<KeyCode, Levels> changes;
        // The places this burst types with.
        std::set<std::pair<KeyCode, int>> claimed;
        // A lent key gets other characters: keys typed with it before must have been read first.
        bool reassigning = false;
        const auto place = [&](KeySym sym) {
            if (free.empty()) return false;
            const Stroke stroke = free.back();
            free.pop_back();
            Levels& levels = lent[stroke.code];
            levels[std::size_t(stroke.level)] = sym;
            changes[stroke.code] = levels;
            strokes[sym] = stroke;
            return true;
        };
        const auto reassign = [&](Stroke stroke, KeySym sym) {
            Levels& levels = lent[stroke.code];
            KeySym& held = levels[std::size_t(stroke.level)];
            strokes.erase(held);
            held = sym;
            changes[stroke.code] = levels;
            strokes[sym] = stroke;
            reassigning = true;
        };
        // The text still to come, as far as it is known, and where this piece starts in it.
        const std::vector<KeySym>& rest = ahead_.empty() ? syms : ahead_;
        const std::size_t base = ahead_.empty() ? 0 : aheadPosition_;
        // Of the lent places this burst does not type with, the one whose character is needed last
        // from `from` on, and when (the end of the text for never), so that changes are as few as
        // they can be.
        const auto latest = [&](std::size_t from) {
            std::optional<std::pair<Stroke, std::size_t>> best;
            for (const auto& [code, levels] : lent) {
                for (int level = 0; level < levelCount; ++level) {
                    const KeySym held = levels[std::size_t(level)];
                    if (held == NoSymbol || claimed.count({code, level})) continue;
                    const auto next = std::find(rest.begin() + std::ptrdiff_t(from), rest.end(), held);
                    const auto when = std::size_t(next - rest.begin());
                    if (!best || when > best->second) best = {Stroke{code, level}, when};
                }
            }
            return best;
        };

        std::size_t end = position;
        for (; end < syms.size(); ++end) {
            const KeySym sym = syms[end];
            if (keymap.strokes.count(sym)) continue;
            if (!strokes.count(sym) && !place(sym)) {
                const auto spare = latest(base + end);
                if (!spare) break;
                reassign(spare->first, sym);
            }
            const Stroke stroke = strokes.at(sym);
            claimed.emplace(stroke.code, stroke.level);
        }
        // Not a single keycode to spare.
        if (end == position) return false;
        // The rest of the text gets what keys are free in the same change, and, when the change has
        // to wait for the target anyway, keys whose characters are needed later than its own.
        if (end == syms.size() && !ahead_.empty()) {
            for (std::size_t i = aheadPosition_ + syms.size(); i < ahead_.size(); ++i) {
                const KeySym sym = ahead_[i];
                if (keymap.strokes.count(sym) || strokes.count(sym) || place(sym)) continue;
                if (!reassigning) break;
                const auto spare = latest(i);
                if (!spare || spare->second <= i) break;
                reassign(spare->first, sym);
            }
        }

        if (!changes.empty()) {
            if (reassigning && std::exchange(unsettled_, false)) waitForTarget(false);
            // Noted before the change, so that a run killed from here on leaves a way back: a keycode
            // given another character is noted with both, since the change may never reach the server.
            // Without a place for the note typing still goes on: the keys are emptied again at the end.
            KeymapRecord::Keys noted(remapped_.begin(), remapped_.end());
            for (const auto& [code, levels] : changes) {
                if (remapped_[code] != levels[0]) noted.emplace(code, levels[0]);
                remapped_[code] = levels[0];
            }
            recordFor(display).write(noted);
            // The change sends a whole range of keys: it must be made from the keymap as it stands
            // now, not as it stood before the note was written, or a keymap the user loaded meanwhile
            // would be overwritten.
            ServerGrab grab(display);
            XkbMap now(display);
            if (!now.desc) return false;
            const bool unchanged = std::all_of(changes.begin(), changes.end(), [&](const auto& change) {
                return now.empty(change.first) || now.first(change.first) == map.first(change.first);
            });
            const int fourLevelType = keymap.fourLevelType;
            // Read again either way: with the keys as they are now lent, or as the user changed them.
            keymap_.reset();
            if (!unchanged) continue;
            if (!changeKeys(display, now, changes, fourLevelType)) return false;
            XSync(display, False);
            if (trap.failed()) return false;
            continue;
        }
        if (trap.failed()) return false;

        // Checked once the keymap work is done, immediately before the keys go out.
        if (!mayType() || !stillFocused()) return false;
        // A change announced by now may not be typed with the keymap as read: read it again. A keymap
        // that never stays still gets nothing typed.
        if (keymapNoticed()) {
            keymap_.reset();
            if (++rereads > maxRereads) return false;
            continue;
        }
        rereads = 0;
        for (std::size_t i = position; i < end; ++i) {
            const auto own = keymap.strokes.find(syms[i]);
            const Stroke key = own != keymap.strokes.end() ? own->second : strokes.at(syms[i]);
            if (key.level & 1) XTestFakeKeyEvent(display, keymap.shift, True, CurrentTime);
            if (key.level & 2) XTestFakeKeyEvent(display, keymap.levelThree, True, CurrentTime);
            XTestFakeKeyEvent(display, key.code, True, CurrentTime);
            XTestFakeKeyEvent(display, key.code, False, CurrentTime);
            if (key.level & 2) XTestFakeKeyEvent(display, keymap.levelThree, False, CurrentTime);
            if (key.level & 1) XTestFakeKeyEvent(display, keymap.shift, False, CurrentTime);
        }
        if (trap.failed()) return false;
        // Clients translate keycodes with the keymap they fetch on notice of a change; before a lent
        // key changes again or goes, the target must have read the keys typed with it.
        if (!claimed.empty()) unsettled_ = true;
        position = end;
    }
    if (!ahead_.empty()) aheadPosition_ += syms.size();
    return true;
}

bool XTestKeySink::targetAnswersPing() {
    if (answersPing_) return *answersPing_;
    Display* display = display_.get();
    answersPing_ = false;
    Atom* protocols = nullptr;
    int count = 0;
    if (window_ != 0 && XGetWMProtocols(display, window_, &protocols, &count)) {
        const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
        answersPing_ = std::find(protocols, protocols + count, ping) != protocols + count;
        XFree(protocols);
    }
    return *answersPing_;
}

// Clients handle their events in order: once the target answers a ping sent after the keys, it has
// translated them, with the keymap that was current when it saw the change.
void XTestKeySink::waitForTarget(bool last) {
    Display* display = display_.get();
    XSync(display, False);
    if (!targetAnswersPing()) {
        // Xlib clients (xterm) fetch a changed keymap only when they next look a key up, which a busy
        // client may do late. Undoing the last change can wait longer: it is one wait per text.
        std::this_thread::sleep_for(last ? settle_ * 10 : settle_);
        return;
    }
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    // The answer goes to the root window. Listening there only for the wait keeps this connection's
    // queue from filling with every window's comings and goings for the rest of the session.
    const Window root = DefaultRootWindow(display);
    XWindowAttributes rootAttributes{};
    const long previousMask =
        XGetWindowAttributes(display, root, &rootAttributes) ? rootAttributes.your_event_mask : 0;
    XSelectInput(display, root, previousMask | StructureNotifyMask | SubstructureNotifyMask);

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window_;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(ping);
    event.xclient.data.l[1] = ++pings_;
    event.xclient.data.l[2] = long(window_);
    XSendEvent(display, window_, False, NoEventMask, &event);
    XFlush(display);

    // A hung client gets no more than this; then the keymap moves on.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(1000);
    bool answered = false;
    while (!answered && std::chrono::steady_clock::now() < deadline) {
        while (!answered && XPending(display)) {
            XNextEvent(display, &event);
            answered = event.type == ClientMessage && event.xclient.message_type == protocols &&
                       Atom(event.xclient.data.l[0]) == ping && event.xclient.data.l[1] == pings_;
        }
        if (answered) break;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        poll(&connection, 1, int(std::max<long>(left.count(), 0)));
    }
    XSelectInput(display, root, previousMask);
    // Nothing else reads this connection's events: what the wait let in goes.
    XSync(display, True);
}

void XTestKeySink::restoreKeymap() {
    if (remapped_.empty()) return;
    Display* display = display_.get();
    if (std::exchange(unsettled_, false)) waitForTarget(true);
    emptyOurKeys(display, remapped_);
    remapped_.clear();
    recordFor(display).remove();
    // Every keymap change is announced to every client, this one too; nothing reads them here.
    XSync(display, True);
}
