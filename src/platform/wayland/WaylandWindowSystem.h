#pragma once

#include "WindowSystem.h"

#include <QString>

#include <memory>

class WaylandConnection;

// Typing and the target check on wlroots compositors (sway, Hyprland, river, labwc…), over a Wayland
// connection of its own: the virtual-keyboard protocol types, the foreign-toplevel protocol tells which
// window has the focus. Without the latter nothing says where keys would go, so there is no active
// window and nothing is typed.
// Not reliable yet for windows on XWayland: X clients translate a key with the keymap they fetch when
// they handle it, which may already be a later one (wtype shows the same), or with XWayland's own when
// it has not passed ours on to them; text typed there can come out as other characters.
class WaylandWindowSystem : public WindowSystem {
public:
    // Absent, with the reason, when there is no compositor (WAYLAND_DISPLAY) or it offers no virtual
    // keyboard.
    static std::unique_ptr<WindowSystem> open(QString* unavailable);
    ~WaylandWindowSystem() override;

    // The focused toplevel: `window` is an id of ours for it, `pid` 0 (the protocol names no process)
    // except for this app's own windows, which carry its pid so that they are never a target. No frame:
    // the protocol has no geometry.
    // Opened only with a virtual keyboard.
    bool canType() override { return true; }
    std::optional<ActiveWindow> activeWindow() override;
    // wlroots offers nothing to ask; a locked screen takes the keyboard focus away from every toplevel.
    bool secureInputActive() override { return false; }
    // The virtual keyboard has modifiers of its own, which typing clears; the user's keyboard cannot be
    // read over Wayland, and the compositor translates our keys with our modifier state, not the user's.
    bool modifiersHeld() override { return false; }
    std::unique_ptr<KeyEventSink> keyEventSink(quint64 window) override;

private:
    explicit WaylandWindowSystem(std::shared_ptr<WaylandConnection> connection);

    std::shared_ptr<WaylandConnection> m_connection;
};
