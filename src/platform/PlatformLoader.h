#pragma once

#include <QDBusConnection>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>

class Accessibility;
class AudioCapture;
class DesktopAppearance;
class KeySource;
class PreferencesStore;
class SecretStore;
class WindowSystem;

// Every platform service the app uses, as the session offers them. A service the session lacks is
// its Null backend, which says why.
struct PlatformServices {
    std::unique_ptr<KeySource> keys;
    std::unique_ptr<WindowSystem> windows;
    std::unique_ptr<Accessibility> accessibility;
    std::unique_ptr<SecretStore> secrets;
    std::unique_ptr<AudioCapture> microphone;
    std::unique_ptr<DesktopAppearance> appearance;

    PlatformServices();
    PlatformServices(PlatformServices&&) noexcept;
    PlatformServices& operator=(PlatformServices&&) noexcept;
    ~PlatformServices();
};

// The only place that looks at the session. QUIBLO_<SERVICE>=<backend>|none overrides the choice for
// one service (tests, and users whose session is detected wrongly): QUIBLO_KEY_SOURCE,
// QUIBLO_WINDOW_SYSTEM, QUIBLO_ACCESSIBILITY, QUIBLO_SECRET_STORE, QUIBLO_MICROPHONE, QUIBLO_APPEARANCE.
class PlatformLoader {
public:
    enum class Session { x11, wayland, console, none };

    // For each service, the backends to try in order, or none and why.
    struct Service {
        QStringList backends;
        QString reason;

        bool operator==(const Service&) const = default;
    };

    struct Choice {
        Session session = Session::none;
        Service keys, windows, accessibility, secrets, microphone, appearance;
        // The Qt platform plugin to ask for, or empty to leave Qt's own choice.
        QString qtPlatform;

        bool operator==(const Choice&) const = default;
    };

    static Choice choose(const QProcessEnvironment& environment);

    // Selects the Qt platform plugin the choice asks for; call before the QGuiApplication exists, and
    // `releaseQt` once it does, so that programs the app opens (a browser) choose for themselves.
    static void prepareQt(const QProcessEnvironment& environment);
    static void releaseQt(const QProcessEnvironment& environment);

    // Opens the chosen backends; a backend that cannot open falls through to the next, the last to
    // the Null one.
    static PlatformServices load(const QProcessEnvironment& environment, PreferencesStore& preferences,
                                 const QDBusConnection& bus);
};
