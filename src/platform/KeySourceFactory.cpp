#include "KeySourceFactory.h"

#include "evdev/EvdevKeySource.h"
#include "x11/X11KeySource.h"

KeySourceKind KeySourceFactory::choose(const QProcessEnvironment& environment) {
    const QString forced = environment.value(QStringLiteral("QUIBLO_KEY_SOURCE")).trimmed().toLower();
    if (forced == QLatin1String("x11")) return KeySourceKind::x11;
    if (forced == QLatin1String("evdev")) return KeySourceKind::evdev;
    if (forced == QLatin1String("none")) return KeySourceKind::none;

    const QString session = environment.value(QStringLiteral("XDG_SESSION_TYPE")).trimmed().toLower();
    const bool hasDisplay = !environment.value(QStringLiteral("DISPLAY")).isEmpty();
    const bool hasWayland = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
    if (session == QLatin1String("wayland")) return KeySourceKind::evdev;
    if (session == QLatin1String("x11")) return hasDisplay ? KeySourceKind::x11 : KeySourceKind::none;
    if (session == QLatin1String("tty")) return KeySourceKind::evdev;
    if (hasWayland) return KeySourceKind::evdev;
    if (hasDisplay) return KeySourceKind::x11;
    return KeySourceKind::none;
}

std::unique_ptr<KeySource> KeySourceFactory::create(const QProcessEnvironment& environment) {
    switch (choose(environment)) {
    case KeySourceKind::x11:
        return std::make_unique<X11KeySource>(environment.value(QStringLiteral("DISPLAY")).toLocal8Bit());
    case KeySourceKind::evdev:
        return std::make_unique<EvdevKeySource>();
    case KeySourceKind::none:
        break;
    }
    return std::make_unique<NullKeySource>();
}
