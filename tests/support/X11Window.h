#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <utility>

// One window of another process as the X server and the window manager see it, read and driven over a
// connection of the test's own. Xlib's headers stay out of the tests.
class X11Window {
public:
    explicit X11Window(unsigned long window);
    ~X11Window();
    X11Window(const X11Window&) = delete;
    X11Window& operator=(const X11Window&) = delete;

    bool viewable() const;
    // The content area in root coordinates.
    QRect frame() const;
    // The smallest and largest sizes the window asks the window manager for; empty when it asks none.
    std::pair<QSize, QSize> sizeLimits() const;
    QSize minimumSize() const { return sizeLimits().first; }
    // The size of the default screen.
    QRect screen() const;
    bool hasState(const char* state) const;

    // Asks for a new place or size as another client (a pager, a tiling script) would: the window
    // manager decides.
    void move(const QPoint& place);
    void resize(const QSize& size);
    void request(const QRect& frame);
    // Asks the window manager to add a _NET_WM_STATE, as a "full screen" key binding or a pager does.
    void addState(const char* state);
    void iconify();
    // Asks the window to close as its title bar's close button does.
    void close();

private:
    void* m_display;
    unsigned long m_window;
};
