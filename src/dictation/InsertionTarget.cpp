#include "InsertionTarget.h"

#include "Accessibility.h"
#include "WindowSystem.h"

#include <QCoreApplication>

std::optional<InsertionTarget> InsertionTarget::capture(WindowSystem& windows, Accessibility& accessibility) {
    std::optional<InsertionTarget> target = captureWindow(windows);
    if (target) target->findElement(accessibility);
    return target;
}

std::optional<InsertionTarget> InsertionTarget::captureWindow(WindowSystem& windows) {
    const std::optional<ActiveWindow> active = windows.activeWindow();
    if (!active) return std::nullopt;
    if (active->pid == QCoreApplication::applicationPid()) return std::nullopt;

    InsertionTarget target;
    target.pid = active->pid;
    target.window = active->window;
    target.windowFrame = active->frame;
    return target;
}

void InsertionTarget::findElement(Accessibility& accessibility) {
    if (pid != 0) element = accessibility.focusedElement(pid);
}
