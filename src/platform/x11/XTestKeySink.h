#pragma once

#include "KeyEventSink.h"

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <vector>

struct _XDisplay;

// Types text through XTest into the focused window, as long as `window` stays the active one.
// Characters of the current keymap are typed with their own key and level; the others are lent
// unused keycodes, four characters each (plain, with Shift, with the third-level shift and with both;
// two when the keymap has no third-level shift), and those keycodes are emptied again at `finish`. Each piece
// is a burst of keys typed when posted. The first keymap change lends keys to as many characters of the
// prepared text as there are places; a text that needs more lends a key again, the one whose character comes
// back last, so that it changes the keymap as seldom as it can. While keycodes are remapped a record of them
// is kept (KeymapRecord). The keymap is read once per text, and again whenever the server announces that it,
// the group or a lock changed, up to the last question asked before a burst.
class XTestKeySink : public KeyEventSink {
public:
    // Before a lent key changes again or goes, the target must have read the keys typed with it. A
    // client that answers the window manager's ping (_NET_WM_PING) is asked; for the others the sink
    // waits `settle` before lending a key again (less than about 10 ms garbles text under load) and ten
    // times that before restoring the keymap.
    XTestKeySink(std::shared_ptr<_XDisplay> display, unsigned long window,
                 std::chrono::milliseconds settle = std::chrono::milliseconds(10));
    ~XTestKeySink() override;

    void prepare(const QString& text) override;
    bool post(const QString& piece, const Check& mayType) override;
    void finish() override;

    // Empties the keycodes that a run which is not running any more left remapped on this display, and
    // forgets its record. Keycodes that no longer hold what that run gave them are left alone.
    static void restoreLeftovers(_XDisplay* display);

private:
    static std::vector<unsigned long> keysymsOf(const QString& text);
    bool type(const QString& text, const Check& mayType);
    void watchKeymap();
    bool keymapNoticed();
    void unwatchKeymap();
    bool stillFocused();
    void waitForTarget(bool last);
    bool targetAnswersPing();
    void restoreKeymap();

    std::shared_ptr<_XDisplay> display_;
    unsigned long window_;
    std::chrono::milliseconds settle_;
    QString pending_;
    // Unused keycodes we gave a keysym, and that keysym.
    std::map<unsigned char, unsigned long> remapped_;
    // The keymap as last read, kept for the whole text: it is read again when the server announces a
    // change of it or of the group or locks, and after a change of our own.
    struct KeymapCache;
    std::unique_ptr<KeymapCache> keymap_;
    // XKB's event code while the announcements are asked for, else -1.
    int xkbEvent_ = -1;
    std::optional<bool> answersPing_;
    long pings_ = 0;
    // Keys were typed with a remapped keycode since the target was last waited for.
    bool unsettled_ = false;
    // The keysyms of the prepared text, and how many of them have been typed.
    std::vector<unsigned long> ahead_;
    std::size_t aheadPosition_ = 0;
};
