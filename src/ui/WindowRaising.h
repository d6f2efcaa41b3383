#pragma once

#include <QByteArray>

class QWindow;

// Shows `window`, raises it above the app's other windows and asks the desktop to give it the focus.
// `activationToken` is the desktop's startup-notification or activation token of the request that asked
// for the window (D-Bus activation, a launcher), when there is one.
void bringForward(QWindow& window, const QByteArray& activationToken = {});
