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
