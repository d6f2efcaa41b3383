#include "Acknowledgements.h"

#include "Localized.h"

#include <QFile>

#include <utility>

namespace Acknowledgements {

namespace {

QList<Component> makeComponents() {
    const char* const note = "Acknowledgements: what the open-source component does in the app";
    auto component = [](const char* name, QString purpose, const char* license, const char* website) {
        return Component{QString::fromLatin1(name), std::move(purpose), QString::fromLatin1(license),
                         QUrl(QString::fromLatin1(website)), QString::fromLatin1(name)};
    };
    return {
        component("Qt", localized("Acknowledgements_Purpose_Qt", "Windows, settings and networking", note),
                  "GNU Lesser General Public License v3", "https://www.qt.io/"),
        component(
            "Boost",
            localized("Acknowledgements_Purpose_Boost", "Live transcription connection (Beast, Asio)", note),
            "Boost Software License 1.0", "https://www.boost.org/"),
        component(
            "OpenSSL",
            localized("Acknowledgements_Purpose_OpenSSL", "Secure connections and update signatures", note),
            "Apache License 2.0", "https://www.openssl.org/"),
        component("PulseAudio",
                  localized("Acknowledgements_Purpose_PulseAudio", "Recording from the microphone", note),
                  "GNU Lesser General Public License v2.1",
                  "https://www.freedesktop.org/wiki/Software/PulseAudio/"),
        component("libsecret",
                  localized("Acknowledgements_Purpose_libsecret", "Keeping the API key in the keyring", note),
                  "GNU Lesser General Public License v2.1", "https://gitlab.gnome.org/GNOME/libsecret"),
        component("GLib",
                  localized("Acknowledgements_Purpose_GLib",
                            "Support library of the keyring and accessibility", note),
                  "GNU Lesser General Public License v2.1", "https://gitlab.gnome.org/GNOME/glib"),
        component("libX11", localized("Acknowledgements_Purpose_libX11", "Talking to the X display", note),
                  "MIT License", "https://gitlab.freedesktop.org/xorg/lib/libx11"),
        component("libXi", localized("Acknowledgements_Purpose_libXi", "Watching the shortcut keys", note),
                  "MIT License", "https://gitlab.freedesktop.org/xorg/lib/libxi"),
        component("libXtst", localized("Acknowledgements_Purpose_libXtst", "Typing the text", note),
                  "MIT License", "https://gitlab.freedesktop.org/xorg/lib/libxtst"),
        component("libevdev",
                  localized("Acknowledgements_Purpose_libevdev", "Reading the keyboard outside X", note),
                  "MIT License", "https://www.freedesktop.org/wiki/Software/libevdev/"),
        component("Wayland",
                  localized("Acknowledgements_Purpose_Wayland",
                            "Typing and finding the focused window on Wayland", note),
                  "MIT License", "https://wayland.freedesktop.org/"),
        component("libxkbcommon",
                  localized("Acknowledgements_Purpose_libxkbcommon", "Keyboard layouts for typing on Wayland",
                            note),
                  "MIT License", "https://xkbcommon.org/"),
        component("AT-SPI",
                  localized("Acknowledgements_Purpose_AT-SPI", "Finding the focused text field", note),
                  "GNU Lesser General Public License v2.1", "https://gitlab.gnome.org/GNOME/at-spi2-core"),
        component("libarchive", localized("Acknowledgements_Purpose_libarchive", "Unpacking updates", note),
                  "BSD 2-Clause License", "https://www.libarchive.org/"),
        component("D-Bus",
                  localized("Acknowledgements_Purpose_D-Bus", "Talking to the desktop's services", note),
                  "Academic Free License 2.1 or GNU General Public License v2",
                  "https://www.freedesktop.org/wiki/Software/dbus/"),
        component("libglvnd", localized("Acknowledgements_Purpose_libglvnd", "Drawing the capsule", note),
                  "MIT License", "https://gitlab.freedesktop.org/glvnd/libglvnd"),
    };
}

// Shared library names (the soname without ".so" and its version) and the component each belongs to.
const std::pair<const char*, const char*> kLibraries[] = {
    {"libQt6Core", "Qt"},
    {"libQt6Gui", "Qt"},
    {"libQt6Widgets", "Qt"},
    {"libQt6Network", "Qt"},
    {"libQt6DBus", "Qt"},
    {"libQt6Qml", "Qt"},
    {"libQt6Quick", "Qt"},
    {"libQt6QmlModels", "Qt"},
    {"libQt6OpenGL", "Qt"},
    {"libssl", "OpenSSL"},
    {"libcrypto", "OpenSSL"},
    {"libpulse", "PulseAudio"},
    {"libsecret-1", "libsecret"},
    {"libglib-2.0", "GLib"},
    {"libgobject-2.0", "GLib"},
    {"libgio-2.0", "GLib"},
    {"libX11", "libX11"},
    {"libXi", "libXi"},
    {"libXtst", "libXtst"},
    {"libevdev", "libevdev"},
    {"libatspi", "AT-SPI"},
    {"libwayland-client", "Wayland"},
    {"libxkbcommon", "libxkbcommon"},
    {"libarchive", "libarchive"},
    {"libdbus-1", "D-Bus"},
    {"libGLX", "libglvnd"},
    {"libOpenGL", "libglvnd"},
    {"libGL", "libglvnd"},
    {"libEGL", "libglvnd"},
};

} // namespace

QString Component::text() const {
    QFile licence(QStringLiteral(":/resources/licenses/") + file + QStringLiteral(".txt"));
    if (file.isEmpty() || !licence.open(QIODevice::ReadOnly)) return website.toString();
    return QString::fromUtf8(licence.readAll());
}

const QList<Component>& components() {
    static const QList<Component> all = makeComponents();
    return all;
}

const Component* componentForLibrary(const QString& soname) {
    const qsizetype so = soname.indexOf(QStringLiteral(".so"));
    const QString base = so < 0 ? soname : soname.left(so);
    for (const auto& [library, name] : kLibraries) {
        if (base != QLatin1String(library)) continue;
        for (const Component& component : components())
            if (component.name == QLatin1String(name)) return &component;
    }
    return nullptr;
}

} // namespace Acknowledgements
