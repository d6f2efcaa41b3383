#include "MenuBarTestTray.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// Depth first under `window`: the first mapped window of `pid` that the tray host has taken in, that is
// one whose parent is not the root.
std::optional<QRect> search(Display* display, ::Window window, ::Window root, Atom pidAtom, qint64 pid) {
    ::Window rootReturn = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &rootReturn, &parent, &children, &count)) return std::nullopt;
    std::optional<QRect> found;
    for (unsigned int i = 0; i < count && !found; ++i) {
        const ::Window child = children[i];
        Atom type = 0;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        const bool ours = XGetWindowProperty(display, child, pidAtom, 0, 1, False, XA_CARDINAL, &type,
                                             &format, &items, &after, &data) == Success &&
                          data && items == 1 && format == 32 &&
                          static_cast<qint64>(*reinterpret_cast<unsigned long*>(data)) == pid;
        if (data) XFree(data);
        XWindowAttributes attributes;
        if (ours && window != root && XGetWindowAttributes(display, child, &attributes) &&
            attributes.map_state == IsViewable) {
            int x = 0;
            int y = 0;
            ::Window ignored = 0;
            XTranslateCoordinates(display, child, root, 0, 0, &x, &y, &ignored);
            found = QRect(x, y, attributes.width, attributes.height);
        } else {
            found = search(display, child, root, pidAtom, pid);
        }
    }
    if (children) XFree(children);
    return found;
}

} // namespace

std::optional<QRect> embeddedTrayIcon(qint64 pid) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return std::nullopt;
    const ::Window root = DefaultRootWindow(display);
    const std::optional<QRect> found =
        search(display, root, root, XInternAtom(display, "_NET_WM_PID", False), pid);
    XCloseDisplay(display);
    return found;
}
