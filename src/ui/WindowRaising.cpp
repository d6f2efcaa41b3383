#include "WindowRaising.h"

#include <QGuiApplication>
#include <QWindow>

void bringForward(QWindow& window, const QByteArray& activationToken) {
    // Wayland: Qt's xdg-activation support hands the token in the environment to the compositor with
    // the next activation request.
    if (!activationToken.isEmpty() && QGuiApplication::platformName() == QLatin1String("wayland"))
        qputenv("XDG_ACTIVATION_TOKEN", activationToken);
    window.show();
    window.raise();
    window.requestActivate();
}
