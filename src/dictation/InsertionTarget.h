#pragma once

#include "AccessibleElement.h"

#include <QRect>
#include <QtGlobal>

#include <optional>

class Accessibility;
class WindowSystem;

// Where the text of a dictation goes: the application that had the keyboard focus when it started.
struct InsertionTarget {
    qint32 pid = 0;
    // The focused element, when the accessibility service knows it.
    std::optional<AccessibleElement> element;
    // The focused window's outer frame in Qt's global coordinates: origin at the top-left of the
    // virtual desktop, y downwards (not bottom-left and y upwards).
    std::optional<QRect> windowFrame;
    // The window system's identifier of that window: several windows can share one process.
    quint64 window = 0;

    // None when no window has the focus or it belongs to this process.
    static std::optional<InsertionTarget> capture(WindowSystem& windows, Accessibility& accessibility);
    // The focused window alone, without asking the accessibility service: what a key press must
    // note at once.
    static std::optional<InsertionTarget> captureWindow(WindowSystem& windows);
    // Adds the focused element of the target's process.
    void findElement(Accessibility& accessibility);
};
