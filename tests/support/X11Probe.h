#pragma once

#include <QList>
#include <QPoint>
#include <QString>

#include <utility>
#include <vector>

// Reads and drives the test session's X server on a connection of its own, so that what a test sees
// is what the server says. Windows are plain X ids; Xlib's headers stay out of the tests.
class X11Probe {
public:
    using Window = unsigned long;

    X11Probe();
    ~X11Probe();
    X11Probe(const X11Probe&) = delete;
    X11Probe& operator=(const X11Probe&) = delete;

    bool isOpen() const { return display_ != nullptr; }

    // _NET_ACTIVE_WINDOW of the root window; 0 when there is none.
    Window activeWindow() const;
    // The window with the keyboard focus; 0 for none, 1 for the pointer root.
    Window inputFocus() const;
    // The windows the window manager manages (_NET_CLIENT_LIST).
    QList<Window> clientList() const;
    bool overrideRedirect(Window window) const;
    QString name(Window window) const;

    // Every keycode's keysyms, as clients see them.
    std::vector<unsigned long> keyboardMapping() const;
    // Keycodes without any keysym.
    int unusedKeycodes() const;
    // How many times clients changed the keyboard mapping since the last call; the first call starts
    // watching and answers 0.
    int keyboardMappingChanges();

    // Asks the window manager to activate a window, as a pager would.
    void activate(Window window);
    // A left click at a global position through XTest.
    void click(QPoint global);

private:
    // Every keycode's keysyms, and how many each keycode has.
    std::pair<std::vector<unsigned long>, int> keysymsPerKeycode() const;
    QList<Window> windowList(Window window, const char* property) const;

    void* display_;
    int m_xkbEvent = -1;
};
