#pragma once

#include "KeyEventSink.h"

#include <chrono>
#include <map>
#include <memory>
#include <optional>

struct _XDisplay;

// Types text through XTest into the focused window, as long as `window` stays the active one.
// Characters of the current keymap are typed with their own key and Shift level; the others go
// through unused keycodes remapped to their keysyms, many characters per keymap change, and those
// keycodes are emptied again afterwards. Pieces are held back until `finish` so that one keymap change
// serves as many characters as there are unused keycodes.
class XTestKeySink : public KeyEventSink {
public:
    // Before the keymap changes again, the target must have read the keys typed with the current one.
    // A client that answers the window manager's ping (_NET_WM_PING) is asked; for the others the sink
    // waits `settle` between keymap changes (less than about 10 ms garbles text under load) and ten times
    // that before restoring the keymap.
    XTestKeySink(std::shared_ptr<_XDisplay> display, unsigned long window,
                 std::chrono::milliseconds settle = std::chrono::milliseconds(10));
    ~XTestKeySink() override;

    bool post(const QString& piece) override;
    bool finish() override;

private:
    bool type(const QString& text);
    bool stillActive();
    void waitForTarget(bool last);
    bool targetAnswersPing();
    void restoreKeymap();

    std::shared_ptr<_XDisplay> display_;
    unsigned long window_;
    std::chrono::milliseconds settle_;
    QString pending_;
    // Unused keycodes we gave a keysym, and that keysym.
    std::map<unsigned char, unsigned long> remapped_;
    std::optional<bool> answersPing_;
    long pings_ = 0;
};
