#pragma once

#include "WindowSystem.h"

#include <QDBusConnection>
#include <QString>

#include <memory>
#include <vector>

class Accessibility;
class PreferencesStore;
class RemoteDesktopPortal;

// Typing on desktops that let applications type only through the RemoteDesktop portal (GNOME and KDE
// on Wayland). Keys go out as keysyms, which the desktop maps onto its own keymap, so every script
// and emoji arrives as itself. The desktop offers no list of windows, so the target is known only
// through the accessibility service: the process whose window has the focus there.
class RemoteDesktopWindowSystem : public WindowSystem {
public:
    // Absent, with the reason, when the session has no portal with a RemoteDesktop interface that can
    // keep the user's permission (version 2). The portal session is started here, without waiting, so
    // that the desktop asks the user now rather than at the moment of typing, when its dialog would take
    // the focus from the target window.
    static std::unique_ptr<WindowSystem> open(QDBusConnection bus, PreferencesStore& preferences,
                                              Accessibility& accessibility, QString* unavailable);
    ~RemoteDesktopWindowSystem() override;

    // The process that owns the focused accessible, with no window id; absent when the accessibility
    // service knows nothing (then nothing is typed).
    // The user has allowed the session.
    bool canType() override;
    std::optional<ActiveWindow> activeWindow() override;
    // Neither a keyboard grab nor the held keys can be seen from here: Wayland tells a client about the
    // keyboard only while one of its own windows has the focus, and the portal offers no such query. A
    // focused password field is still caught through the accessibility service.
    bool secureInputActive() override { return false; }
    bool modifiersHeld() override { return false; }
    // Absent until the user has allowed the session, and after it was refused or ended.
    std::unique_ptr<KeyEventSink> keyEventSink(quint64 window) override;

    // For the owner to follow the session's state.
    RemoteDesktopPortal& portal() { return *m_portal; }

    // The keysym press and release pairs that type the text, in order. Line breaks are Return, tabs Tab;
    // other control characters are left out, as they would edit rather than type.
    static std::vector<std::pair<quint32, bool>> keyEvents(QStringView text);

private:
    RemoteDesktopWindowSystem(QDBusConnection bus, PreferencesStore& preferences,
                              Accessibility& accessibility);

    std::unique_ptr<RemoteDesktopPortal> m_portal;
    Accessibility& m_accessibility;
};
