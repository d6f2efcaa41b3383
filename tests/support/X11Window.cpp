#include "X11Window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

Display* asDisplay(void* display) {
    return static_cast<Display*>(display);
}

} // namespace

X11Window::X11Window(unsigned long window) : m_display(XOpenDisplay(nullptr)), m_window(window) {}

X11Window::~X11Window() {
    if (m_display) XCloseDisplay(asDisplay(m_display));
}

bool X11Window::viewable() const {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(asDisplay(m_display), m_window, &attributes) &&
           attributes.map_state == IsViewable;
}

QRect X11Window::frame() const {
    Display* display = asDisplay(m_display);
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, m_window, &attributes)) return {};
    int x = 0;
    int y = 0;
    ::Window child = 0;
    XTranslateCoordinates(display, m_window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return QRect(x, y, attributes.width, attributes.height);
}

std::pair<QSize, QSize> X11Window::sizeLimits() const {
    XSizeHints hints{};
    long supplied = 0;
    if (!XGetWMNormalHints(asDisplay(m_display), m_window, &hints, &supplied)) return {};
    return {(hints.flags & PMinSize) ? QSize(hints.min_width, hints.min_height) : QSize(),
            (hints.flags & PMaxSize) ? QSize(hints.max_width, hints.max_height) : QSize()};
}

QRect X11Window::screen() const {
    Display* display = asDisplay(m_display);
    return QRect(0, 0, DisplayWidth(display, DefaultScreen(display)),
                 DisplayHeight(display, DefaultScreen(display)));
}

bool X11Window::hasState(const char* state) const {
    Display* display = asDisplay(m_display);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, m_window, XInternAtom(display, "_NET_WM_STATE", False), 0, 64, False,
                           XA_ATOM, &type, &format, &count, &after, &data) != Success)
        return false;
    const Atom wanted = XInternAtom(display, state, False);
    bool found = false;
    for (unsigned long i = 0; data && format == 32 && i < count; ++i)
        found = found || reinterpret_cast<Atom*>(data)[i] == wanted;
    if (data) XFree(data);
    return found;
}

void X11Window::move(const QPoint& place) {
    XMoveWindow(asDisplay(m_display), m_window, place.x(), place.y());
    XFlush(asDisplay(m_display));
}

void X11Window::resize(const QSize& size) {
    XResizeWindow(asDisplay(m_display), m_window, unsigned(size.width()), unsigned(size.height()));
    XFlush(asDisplay(m_display));
}

void X11Window::request(const QRect& frame) {
    XMoveResizeWindow(asDisplay(m_display), m_window, frame.x(), frame.y(), unsigned(frame.width()),
                      unsigned(frame.height()));
    XFlush(asDisplay(m_display));
}

void X11Window::addState(const char* state) {
    Display* display = asDisplay(m_display);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = m_window;
    event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 1; // add
    event.xclient.data.l[1] = long(XInternAtom(display, state, False));
    event.xclient.data.l[3] = 2; // from a pager: obeyed without questions
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XFlush(display);
}

void X11Window::iconify() {
    Display* display = asDisplay(m_display);
    XIconifyWindow(display, m_window, DefaultScreen(display));
    XFlush(display);
}

void X11Window::close() {
    Display* display = asDisplay(m_display);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = m_window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, m_window, False, NoEventMask, &event);
    XFlush(display);
}
