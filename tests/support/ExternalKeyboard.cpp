#include "ExternalKeyboard.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <sys/wait.h>
#include <unistd.h>

bool ExternalKeyboard::send(const std::vector<Key>& keys, int gapMs) {
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        Display* display = XOpenDisplay(nullptr);
        if (!display) _exit(2);
        for (const Key& key : keys) {
            XTestFakeKeyEvent(display, static_cast<unsigned>(key.keycode), key.press ? True : False,
                              CurrentTime);
            XSync(display, False);
            usleep(static_cast<useconds_t>(gapMs) * 1000);
        }
        XCloseDisplay(display);
        _exit(0);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
