#include "X11WindowSystem.h"

#include "X11ErrorTrap.h"
#include "X11Properties.h"
#include "XTestKeySink.h"

#include <QGuiApplication>
#include <QScreen>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <vector>

namespace {

qreal devicePixelRatio() {
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app || !QGuiApplication::primaryScreen()) return 1;
    return QGuiApplication::primaryScreen()->devicePixelRatio();
}

std::optional<QRect> outerFrame(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return std::nullopt;
    int x = 0;
    int y = 0;
    Window child = 0;
    if (!XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child))
        return std::nullopt;
    QRect frame(x, y, attributes.width, attributes.height);
    // left, right, top, bottom: the window manager's decoration around the client window.
    const auto extents = windowProperty(display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    if (extents.size() == 4) {
        frame.adjust(-int(extents[0]), -int(extents[2]), int(extents[1]), int(extents[3]));
    }
    const qreal ratio = devicePixelRatio();
    if (ratio == 1) return frame;
    return QRectF(frame.x() / ratio, frame.y() / ratio, frame.width() / ratio, frame.height() / ratio)
        .toAlignedRect();
}

// The keys that change what other keys type or turn them into shortcuts. Locks are left out: they
// stay on without being held, and typing already takes Caps Lock into account.
bool isModifierKeysym(KeySym sym) {
    switch (sym) {
    case XK_Shift_L:
    case XK_Shift_R:
    case XK_Control_L:
    case XK_Control_R:
    case XK_Alt_L:
    case XK_Alt_R:
    case XK_Meta_L:
    case XK_Meta_R:
    case XK_Super_L:
    case XK_Super_R:
    case XK_Hyper_L:
    case XK_Hyper_R:
    case XK_ISO_Level3_Shift:
    case XK_ISO_Level5_Shift:
    case XK_Mode_switch:
        return true;
    default:
        return false;
    }
}

} // namespace

std::unique_ptr<X11WindowSystem> X11WindowSystem::open() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return nullptr;
    return std::unique_ptr<X11WindowSystem>(
        new X11WindowSystem(std::shared_ptr<Display>(display, [](Display* d) { XCloseDisplay(d); })));
}

X11WindowSystem::X11WindowSystem(std::shared_ptr<_XDisplay> display) : display_(std::move(display)) {
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    hasXTest_ = XTestQueryExtension(display_.get(), &eventBase, &errorBase, &major, &minor);
}

std::optional<ActiveWindow> X11WindowSystem::activeWindow() {
    return activeWindow(true);
}

std::optional<ActiveWindow> X11WindowSystem::activeWindowWithoutFrame() {
    return activeWindow(false);
}

std::optional<ActiveWindow> X11WindowSystem::activeWindow(bool withFrame) {
    Display* display = display_.get();
    X11ErrorTrap trap(display);
    const unsigned long active = netActiveWindow(display);
    if (active == 0) return std::nullopt;

    ActiveWindow result;
    result.window = active;
    const auto pid = windowProperty(display, active, "_NET_WM_PID", XA_CARDINAL);
    if (!pid.empty()) result.pid = qint32(pid[0]);
    if (withFrame) result.frame = outerFrame(display, active);
    // The window may have closed while the window manager still named it.
    if (trap.failed()) return std::nullopt;
    return result;
}

bool X11WindowSystem::secureInputActive() {
    Display* display = display_.get();
    int status = GrabNotViewable;
    {
        X11ErrorTrap trap(display);
        status = XGrabKeyboard(display, DefaultRootWindow(display), False, GrabModeAsync, GrabModeAsync,
                               CurrentTime);
    }
    // Ungrabbing has no error and no answer to wait for: outside the trap it costs no round trip.
    if (status == GrabSuccess) {
        XUngrabKeyboard(display, CurrentTime);
        XFlush(display);
    }
    return status == AlreadyGrabbed || status == GrabFrozen;
}

bool X11WindowSystem::modifiersHeld() {
    Display* display = display_.get();
    X11ErrorTrap trap(display);
    // The core keyboard's keys as they stand, whichever physical or virtual keyboard holds them.
    char keys[32] = {};
    XQueryKeymap(display, keys);
    int minCode = 0;
    int maxCode = 0;
    XDisplayKeycodes(display, &minCode, &maxCode);
    std::vector<KeyCode> down;
    for (int code = minCode; code <= maxCode; ++code) {
        if (keys[code / 8] & (1 << (code % 8))) down.push_back(KeyCode(code));
    }
    if (down.empty()) return false;
    bool held = false;
    for (const KeyCode code : down) {
        int perCode = 0;
        KeySym* syms = XGetKeyboardMapping(display, code, 1, &perCode);
        if (!syms) continue;
        for (int i = 0; i < perCode && !held; ++i)
            held = isModifierKeysym(syms[i]);
        XFree(syms);
        if (held) break;
    }
    return held;
}

void X11WindowSystem::restoreKeymapLeftovers() {
    XTestKeySink::restoreLeftovers(display_.get());
}

std::unique_ptr<KeyEventSink> X11WindowSystem::keyEventSink(quint64 window) {
    if (!hasXTest_) return nullptr;
    return std::make_unique<XTestKeySink>(display_, window);
}

bool X11WindowSystem::hasKeyboardFocus(quint64 window) {
    X11ErrorTrap trap(display_.get());
    const bool focused = ::hasKeyboardFocus(display_.get(), window);
    return focused && !trap.failed();
}

QStringList X11WindowSystem::windowClass(quint64 window) {
    X11ErrorTrap trap(display_.get());
    XClassHint hint{};
    QStringList names;
    if (XGetClassHint(display_.get(), window, &hint)) {
        names << QString::fromLocal8Bit(hint.res_name) << QString::fromLocal8Bit(hint.res_class);
        if (hint.res_name) XFree(hint.res_name);
        if (hint.res_class) XFree(hint.res_class);
    }
    return trap.failed() ? QStringList() : names;
}

std::vector<quint64> X11WindowSystem::clientWindows() {
    Display* display = display_.get();
    X11ErrorTrap trap(display);
    std::vector<quint64> windows;
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const Atom property = XInternAtom(display, "_NET_CLIENT_LIST", False);
    if (XGetWindowProperty(display, DefaultRootWindow(display), property, 0, 4096, False, XA_WINDOW,
                           &actualType, &format, &count, &remaining, &data) == Success &&
        data && actualType == XA_WINDOW && format == 32) {
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        windows.assign(items, items + count);
    }
    if (data) XFree(data);
    return windows;
}
