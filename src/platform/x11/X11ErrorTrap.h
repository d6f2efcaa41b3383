#pragma once

struct _XDisplay;

// Catches the X errors of the requests made while it lives, instead of Xlib's default of ending the
// process (a window that closed under us must not take the app with it). Main thread only.
class X11ErrorTrap {
public:
    explicit X11ErrorTrap(_XDisplay* display);
    ~X11ErrorTrap();
    X11ErrorTrap(const X11ErrorTrap&) = delete;
    X11ErrorTrap& operator=(const X11ErrorTrap&) = delete;

    // Waits for the server to answer everything sent so far; true when any of it failed.
    bool failed();

private:
    _XDisplay* display_;
    void (*previous_)();
    int previousErrors_;
};
