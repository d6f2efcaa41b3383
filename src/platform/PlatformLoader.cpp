#include "PlatformLoader.h"

#include "Accessibility.h"
#include "AudioCapture.h"
#include "DesktopAppearance.h"
#include "KeySource.h"
#include "NullSecretStore.h"
#include "WindowSystem.h"
#include "atspi/AtspiAccessibility.h"
#include "evdev/EvdevKeySource.h"
#include "libsecret/KeychainStore.h"
#include "portal/PortalDesktopAppearance.h"
#include "portal/RemoteDesktopWindowSystem.h"
#include "pulse/PulseRecorder.h"
#include "wayland/WaylandWindowSystem.h"
#include "x11/X11KeySource.h"
#include "x11/X11WindowSystem.h"

namespace {

using Session = PlatformLoader::Session;
using Service = PlatformLoader::Service;

Session sessionOf(const QProcessEnvironment& environment) {
    const QString type = environment.value(QStringLiteral("XDG_SESSION_TYPE")).trimmed().toLower();
    if (type == QLatin1String("wayland")) return Session::wayland;
    if (type == QLatin1String("x11")) return Session::x11;
    if (type == QLatin1String("tty")) return Session::console;
    if (!environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()) return Session::wayland;
    if (!environment.value(QStringLiteral("DISPLAY")).isEmpty()) return Session::x11;
    return Session::none;
}

// GNOME and KDE keep the virtual-keyboard protocol to themselves and offer the RemoteDesktop portal.
bool portalDesktop(const QProcessEnvironment& environment) {
    const QStringList desktops =
        environment.value(QStringLiteral("XDG_CURRENT_DESKTOP")).toLower().split(QLatin1Char(':'));
    return desktops.contains(QLatin1String("gnome")) || desktops.contains(QLatin1String("kde"));
}

Service use(QStringList backends) {
    return {std::move(backends), {}};
}

Service lacking(const QString& reason) {
    return {{}, reason};
}

// QUIBLO_<SERVICE> replaces the session's choice when it names a backend of the service or "none".
void applyOverride(Service& service, const QProcessEnvironment& environment, const char* variable,
                   const QStringList& known) {
    const QString name = QString::fromLatin1(variable);
    if (!environment.contains(name)) return;
    const QString value = environment.value(name).trimmed().toLower();
    if (value.isEmpty()) return;
    if (value == QLatin1String("none"))
        service = lacking(QStringLiteral("turned off by %1").arg(name));
    else if (known.contains(value))
        service = use({value});
    else
        service = lacking(QStringLiteral("%1 names no backend of this service").arg(name));
}

// The backends of `service` in order; the first that opens wins, otherwise the Null one with the reason.
template <typename Interface, typename Null, typename Open>
std::unique_ptr<Interface> first(const Service& service, Open open) {
    QString reason = service.reason;
    for (const QString& backend : service.backends) {
        QString unavailable;
        if (std::unique_ptr<Interface> opened = open(backend, unavailable)) return opened;
        reason = unavailable.isEmpty() ? QStringLiteral("%1 is not available").arg(backend) : unavailable;
    }
    return std::make_unique<Null>(reason);
}

} // namespace

PlatformServices::PlatformServices() = default;
PlatformServices::PlatformServices(PlatformServices&&) noexcept = default;
PlatformServices& PlatformServices::operator=(PlatformServices&&) noexcept = default;
PlatformServices::~PlatformServices() = default;

PlatformLoader::Choice PlatformLoader::choose(const QProcessEnvironment& environment) {
    Choice choice;
    choice.session = sessionOf(environment);
    const bool hasDisplay = !environment.value(QStringLiteral("DISPLAY")).isEmpty();
    const QString noDesktop = QStringLiteral("no graphical session");

    switch (choice.session) {
    case Session::x11:
        choice.keys = hasDisplay ? use({"x11"}) : lacking(QStringLiteral("no X display (DISPLAY is empty)"));
        choice.windows =
            hasDisplay ? use({"x11"}) : lacking(QStringLiteral("no X display (DISPLAY is empty)"));
        break;
    case Session::wayland:
        // The X server beside a Wayland compositor sees only the keys and windows of X clients.
        choice.keys = use({"evdev"});
        choice.windows = portalDesktop(environment) ? use({"portal"}) : use({"wayland", "portal"});
        // The capsule must float above other windows without taking the focus, which Wayland leaves to
        // the compositor; an override-redirect window on XWayland does both everywhere.
        if (hasDisplay && environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
            choice.qtPlatform = QStringLiteral("xcb");
        break;
    case Session::console:
        choice.keys = use({"evdev"});
        choice.windows = lacking(noDesktop);
        break;
    case Session::none:
        choice.keys = lacking(noDesktop);
        choice.windows = lacking(noDesktop);
        break;
    }
    const bool graphical = choice.session == Session::x11 || choice.session == Session::wayland;
    choice.accessibility = graphical ? use({"atspi"}) : lacking(noDesktop);
    choice.appearance = graphical ? use({"portal"}) : lacking(noDesktop);
    // Both find out for themselves, within a second, that their service is missing.
    choice.secrets = use({"libsecret"});
    choice.microphone = use({"pulse"});

    applyOverride(choice.keys, environment, "QUIBLO_KEY_SOURCE", {"x11", "evdev"});
    applyOverride(choice.windows, environment, "QUIBLO_WINDOW_SYSTEM", {"x11", "wayland", "portal"});
    applyOverride(choice.accessibility, environment, "QUIBLO_ACCESSIBILITY", {"atspi"});
    applyOverride(choice.secrets, environment, "QUIBLO_SECRET_STORE", {"libsecret"});
    applyOverride(choice.microphone, environment, "QUIBLO_MICROPHONE", {"pulse"});
    applyOverride(choice.appearance, environment, "QUIBLO_APPEARANCE", {"portal"});
    return choice;
}

void PlatformLoader::prepareQt(const QProcessEnvironment& environment) {
    const QString platform = choose(environment).qtPlatform;
    if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform.toLatin1());
}

void PlatformLoader::releaseQt(const QProcessEnvironment& environment) {
    if (!choose(environment).qtPlatform.isEmpty()) qunsetenv("QT_QPA_PLATFORM");
}

PlatformServices PlatformLoader::load(const QProcessEnvironment& environment, PreferencesStore& preferences,
                                      const QDBusConnection& bus) {
    const Choice choice = choose(environment);
    PlatformServices services;

    services.keys = first<KeySource, NullKeySource>(
        choice.keys, [&](const QString& backend, QString&) -> std::unique_ptr<KeySource> {
            if (backend == QLatin1String("x11"))
                return std::make_unique<X11KeySource>(
                    environment.value(QStringLiteral("DISPLAY")).toLocal8Bit());
            if (backend == QLatin1String("evdev")) return std::make_unique<EvdevKeySource>();
            return nullptr;
        });
    services.accessibility = first<Accessibility, NullAccessibility>(
        choice.accessibility, [&](const QString&, QString& unavailable) -> std::unique_ptr<Accessibility> {
            if (auto atspi = AtspiAccessibility::open()) return atspi;
            unavailable = QStringLiteral("the session has no accessibility bus");
            return nullptr;
        });
    services.windows = first<WindowSystem, NullWindowSystem>(
        choice.windows, [&](const QString& backend, QString& unavailable) -> std::unique_ptr<WindowSystem> {
            if (backend == QLatin1String("x11")) {
                if (auto x11 = X11WindowSystem::open()) return x11;
                unavailable = QStringLiteral("the X display cannot be opened");
            }
            if (backend == QLatin1String("wayland")) return WaylandWindowSystem::open(&unavailable);
            if (backend == QLatin1String("portal"))
                return RemoteDesktopWindowSystem::open(bus, preferences, *services.accessibility,
                                                       &unavailable);
            return nullptr;
        });
    services.secrets = first<SecretStore, NullSecretStore>(
        choice.secrets, [](const QString&, QString&) -> std::unique_ptr<SecretStore> {
            return std::make_unique<KeychainStore>(KeychainStore::application());
        });
    services.microphone = first<AudioCapture, NullAudioCapture>(
        choice.microphone, [](const QString&, QString&) -> std::unique_ptr<AudioCapture> {
            return std::make_unique<PulseAudioCapture>();
        });
    services.appearance = first<DesktopAppearance, NullDesktopAppearance>(
        choice.appearance, [&](const QString&, QString& unavailable) -> std::unique_ptr<DesktopAppearance> {
            if (bus.isConnected()) return std::make_unique<PortalDesktopAppearance>(bus);
            unavailable = QStringLiteral("no session bus");
            return nullptr;
        });
    return services;
}
