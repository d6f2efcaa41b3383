#pragma once

#include <QRect>

#include <optional>

// Xlib's Display, declared so that Xlib's headers stay out of the tests.
struct _XDisplay;

// The frame on the screen of the X window `window` when it is the tray icon of process `pid`, taken in
// and shown by the tray host; absent otherwise.
std::optional<QRect> embeddedTrayIcon(_XDisplay* display, unsigned long window, qint64 pid);
