#pragma once

#include <memory>

class QQmlEngine;

namespace SettingsKit {

// Lets QML in `engine` import SettingsKit. The module is a static library: this call also keeps its
// type registrations (SKColors, SKLayout) in every program that links it. Qt 6.4 does not search the
// modules' resource folder (qrc:/qt/qml) by default; later versions do, and adding it twice is harmless.
void addTo(QQmlEngine& engine);

// The one engine of the settings-like windows, built with SettingsKit added when the first of them opens:
// an app that only waits in the tray does not keep a QML engine and its loader thread all day.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    QQmlEngine& get();

private:
    std::unique_ptr<QQmlEngine> m_engine;
};

} // namespace SettingsKit
