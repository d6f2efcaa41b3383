#pragma once

#include <QRect>

#include <optional>

// Xlib's Display, declared so that Xlib's headers stay out of the tests.
struct _XDisplay;

// Where on the screen the tray host shows the icon that process `pid` embedded into it; absent while
// there is none.
std::optional<QRect> embeddedTrayIcon(qint64 pid);

// The same for one X window on an open connection: its frame when it is `pid`'s icon, taken in and
// shown by the tray host.
std::optional<QRect> embeddedTrayIcon(_XDisplay* display, unsigned long window, qint64 pid);
