#include "X11Probe.h"

#include <algorithm>
#include <map>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

Display* asDisplay(void* display) {
    return static_cast<Display*>(display);
}

} // namespace

X11Probe::X11Probe() : display_(XOpenDisplay(nullptr)) {}

X11Probe::~X11Probe() {
    if (display_) XCloseDisplay(asDisplay(display_));
}

X11Probe::Window X11Probe::activeWindow() const {
    const QList<Window> windows = windowList(DefaultRootWindow(asDisplay(display_)), "_NET_ACTIVE_WINDOW");
    return windows.isEmpty() ? 0 : windows.first();
}

X11Probe::Window X11Probe::inputFocus() const {
    ::Window focus = 0;
    int revert = 0;
    XGetInputFocus(asDisplay(display_), &focus, &revert);
    return focus;
}

QList<X11Probe::Window> X11Probe::clientList() const {
    return windowList(DefaultRootWindow(asDisplay(display_)), "_NET_CLIENT_LIST");
}

bool X11Probe::overrideRedirect(Window window) const {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(asDisplay(display_), window, &attributes)) return false;
    return attributes.override_redirect;
}

QString X11Probe::name(Window window) const {
    char* name = nullptr;
    if (!XFetchName(asDisplay(display_), window, &name) || !name) return {};
    const QString result = QString::fromLocal8Bit(name);
    XFree(name);
    return result;
}

std::pair<std::vector<unsigned long>, int> X11Probe::keysymsPerKeycode() const {
    Display* display = asDisplay(display_);
    int minCode = 0;
    int maxCode = 0;
    XDisplayKeycodes(display, &minCode, &maxCode);
    int per = 0;
    KeySym* syms = XGetKeyboardMapping(display, KeyCode(minCode), maxCode - minCode + 1, &per);
    std::vector<unsigned long> mapping(syms, syms + (maxCode - minCode + 1) * per);
    XFree(syms);
    return {std::move(mapping), per};
}

std::vector<unsigned long> X11Probe::keyboardMapping() const {
    return keysymsPerKeycode().first;
}

int X11Probe::unusedKeycodes() const {
    const auto [mapping, per] = keysymsPerKeycode();
    int unused = 0;
    for (auto key = mapping.begin(); per > 0 && key != mapping.end(); key += per)
        unused += std::all_of(key, key + per, [](unsigned long sym) { return sym == NoSymbol; });
    return unused;
}

int X11Probe::keyboardMappingChanges() {
    Display* display = asDisplay(display_);
    if (m_xkbEvent < 0) {
        // Xlib keeps core MappingNotify events to itself once it uses XKB: ask for XKB's own.
        int opcode = 0;
        int error = 0;
        int major = XkbMajorVersion;
        int minor = XkbMinorVersion;
        if (!XkbQueryExtension(display, &opcode, &m_xkbEvent, &error, &major, &minor)) return 0;
        XkbSelectEvents(display, XkbUseCoreKbd, XkbMapNotifyMask, XkbMapNotifyMask);
        XSync(display, True);
        return 0;
    }
    XSync(display, False);
    // Each keyboard device announces a change, the master keyboard more than once: the device that
    // announced fewest tells.
    std::map<int, int> changes;
    XEvent event;
    while (XCheckTypedEvent(display, m_xkbEvent, &event)) {
        const auto* xkb = reinterpret_cast<XkbAnyEvent*>(&event);
        if (xkb->xkb_type == XkbMapNotify) ++changes[xkb->device];
    }
    int fewest = 0;
    for (const auto& [device, count] : changes)
        fewest = fewest == 0 ? count : std::min(fewest, count);
    return fewest;
}

void X11Probe::activate(Window window) {
    Display* display = asDisplay(display_);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    // Source 2: a pager, which window managers obey without focus-stealing checks.
    event.xclient.data.l[0] = 2;
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XFlush(display);
}

void X11Probe::click(QPoint global) {
    Display* display = asDisplay(display_);
    XTestFakeMotionEvent(display, -1, global.x(), global.y(), CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}

QList<X11Probe::Window> X11Probe::windowList(Window window, const char* property) const {
    Display* display = asDisplay(display_);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    QList<Window> result;
    if (XGetWindowProperty(display, window, XInternAtom(display, property, False), 0, 1024, False, XA_WINDOW,
                           &type, &format, &count, &after, &data) == Success &&
        data) {
        const auto* windows = reinterpret_cast<const unsigned long*>(data);
        for (unsigned long i = 0; i < count; ++i)
            result.append(windows[i]);
        XFree(data);
    }
    return result;
}
