#include "TrayIcon.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

bool hasProperty(Display* display, ::Window window, Atom property, Atom type, unsigned long* value) {
    Atom actualType = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const bool found = XGetWindowProperty(display, window, property, 0, 1, False, type, &actualType, &format,
                                          &items, &after, &data) == Success &&
                       data && items >= 1 && actualType != None;
    if (found && value && format == 32) *value = *reinterpret_cast<unsigned long*>(data);
    if (data) XFree(data);
    return found;
}

} // namespace

std::optional<QRect> embeddedTrayIcon(Display* display, unsigned long window, qint64 pid) {
    unsigned long windowPid = 0;
    if (!hasProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, &windowPid) ||
        static_cast<qint64>(windowPid) != pid)
        return std::nullopt;
    // Taken in by another window; the window manager's frames take in the windows it manages too, and
    // mark them with WM_STATE, which the tray host does not.
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return std::nullopt;
    if (children) XFree(children);
    const Atom wmState = XInternAtom(display, "WM_STATE", False);
    if (parent == root || hasProperty(display, window, wmState, wmState, nullptr)) return std::nullopt;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return std::nullopt;
    int x = 0;
    int y = 0;
    ::Window ignored = 0;
    XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &ignored);
    return QRect(x, y, attributes.width, attributes.height);
}
