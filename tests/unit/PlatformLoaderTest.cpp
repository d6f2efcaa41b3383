#include "PlatformLoader.h"

#include "Accessibility.h"
#include "AudioCapture.h"
#include "DesktopAppearance.h"
#include "KeySource.h"
#include "MemoryPreferences.h"
#include "SecretStore.h"
#include "WindowSystem.h"

#include <gtest/gtest.h>

namespace {

QProcessEnvironment environmentOf(const QStringList& variables) {
    QProcessEnvironment environment;
    for (const QString& pair : variables)
        environment.insert(pair.section('=', 0, 0), pair.section('=', 1));
    return environment;
}

struct Expected {
    QStringList keys, windows, accessibility, appearance;
    QString qtPlatform;
};

struct Case {
    const char* name;
    QStringList environment;
    Expected expected;
};

class PlatformChoice : public testing::TestWithParam<Case> {};

TEST_P(PlatformChoice, FollowsTheSession) {
    const PlatformLoader::Choice choice = PlatformLoader::choose(environmentOf(GetParam().environment));
    const Expected& expected = GetParam().expected;
    EXPECT_EQ(choice.keys.backends, expected.keys);
    EXPECT_EQ(choice.windows.backends, expected.windows);
    EXPECT_EQ(choice.accessibility.backends, expected.accessibility);
    EXPECT_EQ(choice.appearance.backends, expected.appearance);
    EXPECT_EQ(choice.qtPlatform, expected.qtPlatform);
    // A service without a backend always says why.
    for (const PlatformLoader::Service* service : {&choice.keys, &choice.windows, &choice.accessibility,
                                                   &choice.secrets, &choice.microphone, &choice.appearance})
        EXPECT_EQ(service->backends.isEmpty(), !service->reason.isEmpty()) << service->reason.toStdString();
}

const QStringList none;
const QStringList atspi{"atspi"};
const QStringList portal{"portal"};

INSTANTIATE_TEST_SUITE_P(
    Sessions, PlatformChoice,
    testing::Values(
        Case{"X11", {"XDG_SESSION_TYPE=x11", "DISPLAY=:0"}, {{"x11"}, {"x11"}, atspi, portal, ""}},
        // The session type wins over a Wayland socket left behind in the environment.
        Case{"X11WithStaleWaylandSocket",
             {"XDG_SESSION_TYPE=x11", "DISPLAY=:0", "WAYLAND_DISPLAY=wayland-0"},
             {{"x11"}, {"x11"}, atspi, portal, ""}},
        Case{"X11WithoutDisplay", {"XDG_SESSION_TYPE=x11"}, {none, none, atspi, portal, ""}},
        Case{"DisplayOnly", {"DISPLAY=:1"}, {{"x11"}, {"x11"}, atspi, portal, ""}},
        Case{"Sway",
             {"XDG_SESSION_TYPE=wayland", "XDG_CURRENT_DESKTOP=sway", "WAYLAND_DISPLAY=wayland-1",
              "DISPLAY=:0"},
             {{"evdev"}, {"wayland", "portal"}, atspi, portal, "xcb"}},
        Case{"WaylandWithoutXwayland",
             {"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-1"},
             {{"evdev"}, {"wayland", "portal"}, atspi, portal, ""}},
        Case{"WaylandSocketOnly",
             {"WAYLAND_DISPLAY=wayland-0"},
             {{"evdev"}, {"wayland", "portal"}, atspi, portal, ""}},
        Case{"GnomeOnWayland",
             {"XDG_SESSION_TYPE=Wayland", "XDG_CURRENT_DESKTOP=ubuntu:GNOME", "WAYLAND_DISPLAY=wayland-0",
              "DISPLAY=:0"},
             {{"evdev"}, portal, atspi, portal, "xcb"}},
        Case{"KdeOnWayland",
             {"XDG_SESSION_TYPE=wayland", "XDG_CURRENT_DESKTOP=KDE", "WAYLAND_DISPLAY=wayland-0"},
             {{"evdev"}, portal, atspi, portal, ""}},
        // A user's own Qt platform choice stands.
        Case{"WaylandWithQtPlatformSet",
             {"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-1", "DISPLAY=:0",
              "QT_QPA_PLATFORM=wayland"},
             {{"evdev"}, {"wayland", "portal"}, atspi, portal, ""}},
        Case{"Console", {"XDG_SESSION_TYPE=tty"}, {{"evdev"}, none, none, none, ""}},
        Case{"Nothing", {}, {none, none, none, none, ""}},
        Case{"ForcedBackends",
             {"XDG_SESSION_TYPE=x11", "DISPLAY=:0", "QUIBLO_KEY_SOURCE=evdev", "QUIBLO_WINDOW_SYSTEM=Wayland",
              "QUIBLO_ACCESSIBILITY=none", "QUIBLO_APPEARANCE=none"},
             {{"evdev"}, {"wayland"}, none, none, ""}},
        Case{"ForcedX11InWayland",
             {"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=w", "QUIBLO_KEY_SOURCE=x11",
              "QUIBLO_WINDOW_SYSTEM=x11"},
             {{"x11"}, {"x11"}, atspi, portal, ""}},
        // A misspelt backend turns the service off rather than guessing: the reason names the variable.
        Case{"UnknownBackend",
             {"XDG_SESSION_TYPE=x11", "DISPLAY=:0", "QUIBLO_WINDOW_SYSTEM=xorg", "QUIBLO_KEY_SOURCE="},
             {{"x11"}, none, atspi, portal, ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlatformLoader, OverridesAndMissingSessionsGiveNullBackendsThatSayWhy) {
    const PlatformLoader::Choice choice = PlatformLoader::choose(environmentOf(
        {"XDG_SESSION_TYPE=x11", "DISPLAY=:0", "QUIBLO_WINDOW_SYSTEM=xorg", "QUIBLO_MICROPHONE=none"}));
    EXPECT_TRUE(choice.windows.reason.contains("QUIBLO_WINDOW_SYSTEM"));
    EXPECT_TRUE(choice.microphone.reason.contains("QUIBLO_MICROPHONE"));

    // Nothing of the session is reachable: every service is its Null backend, none of which blocks.
    MemoryPreferences preferences;
    const PlatformServices services =
        PlatformLoader::load(environmentOf({"QUIBLO_SECRET_STORE=none", "QUIBLO_MICROPHONE=none"}),
                             preferences, QDBusConnection(QString()));
    const auto* keys = dynamic_cast<NullKeySource*>(services.keys.get());
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->reason(), "no graphical session");
    EXPECT_FALSE(services.keys->start());
    const auto* windows = dynamic_cast<NullWindowSystem*>(services.windows.get());
    ASSERT_NE(windows, nullptr);
    EXPECT_FALSE(services.windows->canType());
    EXPECT_FALSE(services.windows->keyEventSink(0));
    EXPECT_NE(dynamic_cast<NullAccessibility*>(services.accessibility.get()), nullptr);
    EXPECT_FALSE(services.secrets->read());
    EXPECT_TRUE(services.secrets->write("sk-never-stored").has_value());
    EXPECT_TRUE(services.microphone->microphones().isEmpty());
    const auto problem = services.microphone->recorder()->start({});
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->detail, "no microphone");
    EXPECT_EQ(services.appearance->colorScheme(), ColorScheme::noPreference);
}

} // namespace
