#include "Acknowledgements.h"

#include <QFile>

#include <utility>

namespace Acknowledgements {

namespace {

QList<Component> makeComponents() {
    auto component = [](const char* name, QString purpose, const char* license, const char* website) {
        return Component{QString::fromLatin1(name), std::move(purpose), QString::fromLatin1(license),
                         QUrl(QString::fromLatin1(website)), QString::fromLatin1(name)};
    };
    return {
        //: Acknowledgements: what the open-source component does in the app
        //% "Windows, settings and networking"
        component("Qt", qtTrId("Acknowledgements_Purpose_Qt"), "GNU Lesser General Public License v3",
                  "https://www.qt.io/"),
        component("Boost",
                  //: Acknowledgements: what the open-source component does in the app
                  //% "Live transcription connection (Beast, Asio)"
                  qtTrId("Acknowledgements_Purpose_Boost"), "Boost Software License 1.0",
                  "https://www.boost.org/"),
        component("OpenSSL",
                  //: Acknowledgements: what the open-source component does in the app
                  //% "Secure connections and update signatures"
                  qtTrId("Acknowledgements_Purpose_OpenSSL"), "Apache License 2.0",
                  "https://www.openssl.org/"),
        component("PulseAudio",
                  //: Acknowledgements: what the open-source component does in the app
                  //% "Recording from the microphone"
                  qtTrId("Acknowledgements_Purpose_PulseAudio"), "GNU Lesser General Public License v2.1",
                  "https://www.freedesktop.org/wiki/Software/PulseAudio/"),
        component("libsecret",
                  //: Acknowledgements: what the open-source component does in the app
                  //% "Keeping the API key in the keyring"
                  qtTrId("Acknowledgements_Purpose_libsecret"), "GNU Lesser General Public License v2.1",
                  "https://gitlab.gnome.org/GNOME/libsecret"),
        component("GLib",
                  //: Acknowledgements: what the open-source component does in the app
                  //% "Support library of the keyring and accessibility"
                  qtTrId("Acknowledgements_Purpose_GLib"), "GNU Lesser General Public License v2.1",
                  "https://gitlab.gnome.org/GNOME/glib"),
        //: Acknowledgements: what the open-source component does in the app
        //% "Talking to the X display"
        component("libX11", qtTrId("Acknowledgements_Purpose_libX11"), "MIT License",
                  "https://gitlab.freedesktop.org/xorg/lib/libx11"),
        //: Acknowledgements: what the open-source component does in the app
        //% "Watching the shortcut keys"
        component("libXi", qtTrId("Acknowledgements_Purpose_libXi"), "MIT License",
                  "https://gitlab.freedesktop.org/xorg/lib/libxi"),
        //: Acknowledgements: what the open-source component does in the app
        //% "Typing the text"
        component("libXtst", qtTrId("Acknowledgements_Purpose_libXtst"), "MIT License",
                  "https://gitlab.freedesktop.org/xorg/lib/libxtst"),
        component("libevdev",
                  //: Acknowledgements: what the open-source component does in the app
                  //% "Reading the keyboard outside X"
                  qtTrId("Acknowledgements_Purpose_libevdev"), "MIT License",
                  "https://www.freedesktop.org/wiki/Software/libevdev/"),
        component("Wayland",
                  //: Acknowledgements: what the open-source component does in the app
                  //% "Typing and finding the focused window on Wayland"
                  qtTrId("Acknowledgements_Purpose_Wayland"), "MIT License",
                  "https://wayland.freedesktop.org/"),
        component("libxkbcommon",
                  //: Acknowledgements: what the open-source component does in the app
                  //% "Keyboard layouts for typing on Wayland"
                  qtTrId("Acknowledgements_Purpose_libxkbcommon"), "MIT License", "https://xkbcommon.org/"),
        component("AT-SPI",
                  //: Acknowledgements: what the open-source component does in the app
                  //% "Finding the focused text field"
                  qtTrId("Acknowledgements_Purpose_AT-SPI"), "GNU Lesser General Public License v2.1",
                  "https://gitlab.gnome.org/GNOME/at-spi2-core"),
        //: Acknowledgements: what the open-source component does in the app
        //% "Unpacking updates"
        component("libarchive", qtTrId("Acknowledgements_Purpose_libarchive"), "BSD 2-Clause License",
                  "https://www.libarchive.org/"),
        component("D-Bus",
                  //: Acknowledgements: what the open-source component does in the app
                  //% "Talking to the desktop's services"
                  qtTrId("Acknowledgements_Purpose_D-Bus"),
                  "Academic Free License 2.1 or GNU General Public License v2",
                  "https://www.freedesktop.org/wiki/Software/dbus/"),
        //: Acknowledgements: what the open-source component does in the app
        //% "Drawing the capsule"
        component("libglvnd", qtTrId("Acknowledgements_Purpose_libglvnd"), "MIT License",
                  "https://gitlab.freedesktop.org/glvnd/libglvnd"),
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
