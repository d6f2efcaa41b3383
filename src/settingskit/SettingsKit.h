#pragma once

class QQmlEngine;

namespace SettingsKit {

// Lets QML in `engine` import SettingsKit. The module is a static library: this call also keeps its
// type registrations (SKColors, SKLayout) in every program that links it. Qt 6.4 does not search the
// modules' resource folder (qrc:/qt/qml) by default; later versions do, and adding it twice is harmless.
void addTo(QQmlEngine& engine);

} // namespace SettingsKit
