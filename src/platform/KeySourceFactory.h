#pragma once

#include "KeySource.h"

#include <QProcessEnvironment>

#include <memory>

enum class KeySourceKind { x11, evdev, none };

class KeySourceFactory {
public:
    // QUIBLO_KEY_SOURCE ("x11", "evdev" or "none") overrides the choice, for tests. Otherwise a Wayland
    // session reads evdev (X11 there would only see the keys of X clients), a session with an X display uses
    // XInput2, and a text console reads evdev; with no session at all there is nothing to observe.
    static KeySourceKind choose(const QProcessEnvironment& environment);
    static std::unique_ptr<KeySource>
    create(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
};
