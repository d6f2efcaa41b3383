#include "InsertionTarget.h"

#include "Accessibility.h"
#include "WindowSystem.h"

#include <QCoreApplication>

std::optional<InsertionTarget> InsertionTarget::capture(WindowSystem& windows, Accessibility& accessibility) {
    const std::optional<ActiveWindow> active = windows.activeWindow();
    if (!active) return std::nullopt;
    if (active->pid == QCoreApplication::applicationPid()) return std::nullopt;

    InsertionTarget target;
    target.pid = active->pid;
    target.window = active->window;
    target.windowFrame = active->frame;
    if (active->pid != 0) target.element = accessibility.focusedElement(active->pid);
    return target;
}

std::optional<InsertionTarget> InsertionTarget::capture() {
    const auto windows = WindowSystem::forSession();
    const auto accessibility = Accessibility::forSession();
    return capture(*windows, *accessibility);
}
