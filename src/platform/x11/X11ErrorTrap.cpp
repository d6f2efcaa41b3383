#include "X11ErrorTrap.h"

#include <X11/Xlib.h>

namespace {

int trappedErrors = 0;

int trapError(Display*, XErrorEvent*) {
    ++trappedErrors;
    return 0;
}

} // namespace

X11ErrorTrap::X11ErrorTrap(Display* display) : display_(display) {
    XSync(display_, False);
    previousErrors_ = trappedErrors;
    previous_ = reinterpret_cast<void (*)()>(XSetErrorHandler(trapError));
    trappedErrors = 0;
}

X11ErrorTrap::~X11ErrorTrap() {
    XSync(display_, False);
    XSetErrorHandler(reinterpret_cast<XErrorHandler>(previous_));
    trappedErrors = previousErrors_;
}

bool X11ErrorTrap::failed() {
    XSync(display_, False);
    return trappedErrors > 0;
}
