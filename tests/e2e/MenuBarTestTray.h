#pragma once

#include <QRect>

#include <optional>

// Where on the screen the tray host shows the icon that process `pid` embedded into it; absent while
// there is none. Xlib's headers stay out of the tests.
std::optional<QRect> embeddedTrayIcon(qint64 pid);
