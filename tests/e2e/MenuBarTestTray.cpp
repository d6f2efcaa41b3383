#include "MenuBarTestTray.h"
#include "TrayIcon.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// Depth first under `window`: the first of `pid`'s icons that the tray host has taken in.
std::optional<QRect> search(Display* display, ::Window window, qint64 pid) {
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return std::nullopt;
    std::optional<QRect> found;
    for (unsigned int i = 0; i < count && !found; ++i) {
        found = embeddedTrayIcon(display, children[i], pid);
        if (!found) found = search(display, children[i], pid);
    }
    if (children) XFree(children);
    return found;
}

} // namespace

std::optional<QRect> embeddedTrayIcon(qint64 pid) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return std::nullopt;
    const std::optional<QRect> found = search(display, DefaultRootWindow(display), pid);
    XCloseDisplay(display);
    return found;
}
