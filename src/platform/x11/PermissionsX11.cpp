// Kept apart from Permissions.cpp: Xlib's KeyCode type collides with the tracker's key-code names.
#include "Permissions.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

bool Permissions::xtestPresent() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    int event = 0, error = 0, major = 0, minor = 0;
    const bool present = XTestQueryExtension(display, &event, &error, &major, &minor);
    XCloseDisplay(display);
    return present;
}
