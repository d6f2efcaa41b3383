#include "WindowSystem.h"

#include "x11/X11WindowSystem.h"

std::unique_ptr<WindowSystem> WindowSystem::forSession() {
    const QByteArray choice = qgetenv("QUIBLO_WINDOW_SYSTEM");
    if (choice != "none" && (choice == "x11" || !qEnvironmentVariableIsEmpty("DISPLAY"))) {
        if (auto x11 = X11WindowSystem::open()) return x11;
    }
    return std::make_unique<NullWindowSystem>();
}
