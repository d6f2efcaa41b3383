#include "X11WindowSystem.h"

#include "X11ErrorTrap.h"
#include "X11Properties.h"
#include "XTestKeySink.h"

#include <QGuiApplication>
#include <QScreen>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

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
    Display* display = display_.get();
    X11ErrorTrap trap(display);
    const unsigned long active = netActiveWindow(display);
    if (active == 0) return std::nullopt;

    ActiveWindow result;
    result.window = active;
    const auto pid = windowProperty(display, active, "_NET_WM_PID", XA_CARDINAL);
    if (!pid.empty()) result.pid = qint32(pid[0]);
    result.frame = outerFrame(display, active);
    // The window may have closed while the window manager still named it.
    if (trap.failed()) return std::nullopt;
    return result;
}

bool X11WindowSystem::secureInputActive() {
    Display* display = display_.get();
    X11ErrorTrap trap(display);
    const int status =
        XGrabKeyboard(display, DefaultRootWindow(display), False, GrabModeAsync, GrabModeAsync, CurrentTime);
    if (status == GrabSuccess) {
        XUngrabKeyboard(display, CurrentTime);
        XFlush(display);
    }
    return status == AlreadyGrabbed || status == GrabFrozen;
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
