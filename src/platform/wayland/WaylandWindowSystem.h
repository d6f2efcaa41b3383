#pragma once

#include "WindowSystem.h"

#include <QString>

#include <memory>

class WaylandConnection;
class X11WindowSystem;

// Typing and the target check on wlroots compositors (sway, Hyprland, river, labwc…), over a Wayland
// connection of its own: the virtual-keyboard protocol types, the foreign-toplevel protocol tells which
// window has the focus. Without the latter nothing says where keys would go, so there is no active
// window and nothing is typed.
// Windows on XWayland are typed into through XTest on XWayland's display (DISPLAY) instead: X clients
// translate a virtual-keyboard key with the keymap they fetch when they handle it, which may already be
// a later one, or with XWayland's own, so such text came out as other characters. wlroots' XWayland
// window manager names the focused X window in the root's _NET_ACTIVE_WINDOW and gives it the X input
// focus, and sets both back to None when a Wayland window takes the focus; a toplevel is taken for an
// XWayland window when X names a focused window whose WM_CLASS is the toplevel's app id. When the two
// disagree (a focus change under way), when DISPLAY names a display that cannot be opened, or when no X
// window is focused but an X client could be the focused toplevel (same class), there is no active
// window and nothing is typed.
class WaylandWindowSystem : public WindowSystem {
public:
    // Absent, with the reason, when there is no compositor (WAYLAND_DISPLAY) or it offers no virtual
    // keyboard.
    static std::unique_ptr<WindowSystem> open(QString* unavailable);
    ~WaylandWindowSystem() override;

    // The focused toplevel: `window` is an id of ours for it, with the X window in the upper 32 bits
    // when it is on XWayland; `pid` 0 (the protocol names no process) or the X window's _NET_WM_PID,
    // and this app's own pid for its own windows, so that they are never a target. No frame: the
    // protocol has no geometry.
    std::optional<ActiveWindow> activeWindow() override;
    // The compositor offered a virtual keyboard, or there would be no such window system.
    bool canType() override { return true; }
    // wlroots offers nothing to ask; a locked screen takes the keyboard focus away from every toplevel.
    bool secureInputActive() override { return false; }
    // The virtual keyboard has modifiers of its own, which typing clears; the user's keyboard cannot be
    // read over Wayland, and the compositor translates our keys with our modifier state, not the user's.
    // XTest keys on XWayland, though, combine with the keys XWayland was told are down: those count.
    bool modifiersHeld() override;
    std::unique_ptr<KeyEventSink> keyEventSink(quint64 window) override;
    void restoreKeymapLeftovers() override;

private:
    struct Focus {
        quint64 toplevel = 0;
        QString appId;
        // 0 for a Wayland window.
        quint64 xWindow = 0;
        qint32 xPid = 0;
    };

    WaylandWindowSystem(std::shared_ptr<WaylandConnection> connection, bool xDisplayNamed,
                        std::unique_ptr<X11WindowSystem> xwayland);
    // Absent when nothing has the focus or it cannot be told whether it is on XWayland.
    std::optional<Focus> focus();

    std::shared_ptr<WaylandConnection> m_connection;
    // DISPLAY was set: X windows may exist, and without a connection to their display they cannot be
    // told from Wayland windows.
    bool m_xDisplayNamed = false;
    std::unique_ptr<X11WindowSystem> m_xwayland;
};
