#pragma once

#include <QString>
#include <QVariant>

// The light or dark look of the app's windows.
enum class Appearance { system, light, dark };

QString rawValue(Appearance appearance);
// Anything but "light" or "dark" follows the system.
Appearance appearanceFromRawValue(const QVariant& stored);
QString title(Appearance appearance);
