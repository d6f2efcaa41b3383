#include "X11ErrorTrap.h"

#include <X11/Xlib.h>

namespace {

int trappedErrors = 0;

int trapError(Display*, XErrorEvent*) {
    ++trappedErrors;
    return 0;
}

// Typing asks the server many small questions between bursts, each under a trap of its own: a round
// trip is made only when some request may still have an error to come, that is when the server has
// not yet answered the last one sent.
void syncIfPending(Display* display) {
    if (NextRequest(display) - 1 != LastKnownRequestProcessed(display)) XSync(display, False);
}

} // namespace

X11ErrorTrap::X11ErrorTrap(Display* display) : display_(display) {
    syncIfPending(display_);
    previousErrors_ = trappedErrors;
    previous_ = reinterpret_cast<void (*)()>(XSetErrorHandler(trapError));
    trappedErrors = 0;
}

X11ErrorTrap::~X11ErrorTrap() {
    syncIfPending(display_);
    XSetErrorHandler(reinterpret_cast<XErrorHandler>(previous_));
    trappedErrors = previousErrors_;
}

bool X11ErrorTrap::failed() {
    syncIfPending(display_);
    return trappedErrors > 0;
}
