#include "X11Properties.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

std::vector<unsigned long> windowProperty(Display* display, unsigned long window, const char* name,
                                          unsigned long type) {
    std::vector<unsigned long> values;
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const Atom property = XInternAtom(display, name, False);
    if (XGetWindowProperty(display, window, property, 0, 16, False, type, &actualType, &format, &count,
                           &remaining, &data) == Success &&
        data && actualType == type && format == 32) {
        // Xlib hands 32-bit items over as longs.
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        values.assign(items, items + count);
    }
    if (data) XFree(data);
    return values;
}

unsigned long netActiveWindow(Display* display) {
    const auto active = windowProperty(display, DefaultRootWindow(display), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    return active.empty() ? 0 : active[0];
}

bool hasKeyboardFocus(Display* display, unsigned long window) {
    Window focus = 0;
    int revertTo = 0;
    XGetInputFocus(display, &focus, &revertTo);
    if (focus == None || focus == PointerRoot) return false;
    const Window root = DefaultRootWindow(display);
    // Some clients focus a child of their top-level window.
    while (focus != 0 && focus != root) {
        if (focus == window) return true;
        Window parent = 0;
        Window rootReturn = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, focus, &rootReturn, &parent, &children, &count)) return false;
        if (children) XFree(children);
        focus = parent;
    }
    return false;
}
