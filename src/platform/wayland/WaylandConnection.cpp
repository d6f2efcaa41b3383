#include "WaylandConnection.h"

#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-foreign-toplevel-management-unstable-v1-client-protocol.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr uint32_t keymapFormatXkbV1 = 1;
constexpr uint32_t toplevelVersion = 3;

QString fromUtf8(const char* text) {
    return text ? QString::fromUtf8(text) : QString();
}

} // namespace

struct ToplevelEvents {
    static WaylandConnection::Toplevel* find(void* data, zwlr_foreign_toplevel_handle_v1* handle) {
        auto& toplevels = static_cast<WaylandConnection*>(data)->m_toplevels;
        const auto found = toplevels.find(handle);
        return found == toplevels.end() ? nullptr : &found->second;
    }
    static void title(void* data, zwlr_foreign_toplevel_handle_v1* handle, const char* title) {
        if (auto* toplevel = find(data, handle)) toplevel->pendingTitle = fromUtf8(title);
    }
    static void appId(void* data, zwlr_foreign_toplevel_handle_v1* handle, const char* appId) {
        if (auto* toplevel = find(data, handle)) toplevel->pendingAppId = fromUtf8(appId);
    }
    static void outputEnter(void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {}
    static void outputLeave(void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {}
    static void state(void* data, zwlr_foreign_toplevel_handle_v1* handle, wl_array* states) {
        auto* toplevel = find(data, handle);
        if (!toplevel) return;
        const auto* begin = static_cast<const uint32_t*>(states->data);
        const auto* end = begin + states->size / sizeof(uint32_t);
        toplevel->pendingActivated =
            std::find(begin, end, uint32_t(ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED)) != end;
    }
    static void done(void* data, zwlr_foreign_toplevel_handle_v1* handle) {
        auto* toplevel = find(data, handle);
        if (!toplevel) return;
        toplevel->appId = toplevel->pendingAppId;
        toplevel->title = toplevel->pendingTitle;
        toplevel->activated = toplevel->pendingActivated;
    }
    static void closed(void* data, zwlr_foreign_toplevel_handle_v1* handle) {
        static_cast<WaylandConnection*>(data)->m_toplevels.erase(handle);
        zwlr_foreign_toplevel_handle_v1_destroy(handle);
    }
    static void parent(void*, zwlr_foreign_toplevel_handle_v1*, zwlr_foreign_toplevel_handle_v1*) {}

    static constexpr zwlr_foreign_toplevel_handle_v1_listener listener = {
        title, appId, outputEnter, outputLeave, state, done, closed, parent,
    };
};

void WaylandConnection::global(void* data, wl_registry* registry, uint32_t name, const char* interface,
                               uint32_t version) {
    auto* self = static_cast<WaylandConnection*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !self->m_seat) {
        self->m_seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0 &&
               !self->m_keyboardManager) {
        self->m_keyboardManager = static_cast<zwp_virtual_keyboard_manager_v1*>(
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
    } else if (std::strcmp(interface, zwlr_foreign_toplevel_manager_v1_interface.name) == 0 &&
               !self->m_toplevelManager) {
        self->m_toplevelManager = static_cast<zwlr_foreign_toplevel_manager_v1*>(wl_registry_bind(
            registry, name, &zwlr_foreign_toplevel_manager_v1_interface, std::min(version, toplevelVersion)));
        static constexpr zwlr_foreign_toplevel_manager_v1_listener listener = {toplevel, finished};
        zwlr_foreign_toplevel_manager_v1_add_listener(self->m_toplevelManager, &listener, self);
    }
}

void WaylandConnection::globalRemove(void*, wl_registry*, uint32_t) {}

void WaylandConnection::toplevel(void* data, zwlr_foreign_toplevel_manager_v1*,
                                 zwlr_foreign_toplevel_handle_v1* handle) {
    auto* self = static_cast<WaylandConnection*>(data);
    Toplevel toplevel;
    toplevel.id = self->m_nextToplevelId++;
    self->m_toplevels.emplace(handle, toplevel);
    zwlr_foreign_toplevel_handle_v1_add_listener(handle, &ToplevelEvents::listener, self);
}

// The compositor stopped reporting toplevels: which window has the focus cannot be known any more.
void WaylandConnection::finished(void* data, zwlr_foreign_toplevel_manager_v1* manager) {
    auto* self = static_cast<WaylandConnection*>(data);
    for (const auto& entry : self->m_toplevels)
        zwlr_foreign_toplevel_handle_v1_destroy(entry.first);
    self->m_toplevels.clear();
    zwlr_foreign_toplevel_manager_v1_destroy(manager);
    self->m_toplevelManager = nullptr;
}

std::unique_ptr<WaylandConnection> WaylandConnection::connect(QString* unavailable) {
    const auto fail = [unavailable](const char* reason) {
        if (unavailable) *unavailable = QString::fromUtf8(reason);
        return nullptr;
    };
    std::unique_ptr<WaylandConnection> connection(new WaylandConnection);
    connection->m_display = wl_display_connect(nullptr);
    if (!connection->m_display) return fail("no Wayland compositor to connect to (WAYLAND_DISPLAY)");

    connection->m_registry = wl_display_get_registry(connection->m_display);
    static constexpr wl_registry_listener registryListener = {global, globalRemove};
    wl_registry_add_listener(connection->m_registry, &registryListener, connection.get());
    // The globals, then the toplevels the manager announces and their first properties.
    if (!connection->roundtrip() || !connection->roundtrip())
        return fail("the Wayland compositor closed the connection");
    if (!connection->m_keyboardManager)
        return fail("the Wayland compositor offers no virtual keyboard (zwp_virtual_keyboard_manager_v1)");
    if (!connection->m_seat) return fail("the Wayland compositor has no seat");

    connection->m_keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(
        connection->m_keyboardManager, connection->m_seat);
    if (!connection->roundtrip()) return fail("the Wayland compositor refused a virtual keyboard");
    connection->watch();
    return connection;
}

WaylandConnection::~WaylandConnection() {
    m_notifier.reset();
    if (!m_display) return;
    if (m_keyboard) zwp_virtual_keyboard_v1_destroy(m_keyboard);
    for (const auto& entry : m_toplevels)
        zwlr_foreign_toplevel_handle_v1_destroy(entry.first);
    if (m_toplevelManager) zwlr_foreign_toplevel_manager_v1_destroy(m_toplevelManager);
    if (m_keyboardManager) zwp_virtual_keyboard_manager_v1_destroy(m_keyboardManager);
    if (m_seat) wl_seat_destroy(m_seat);
    if (m_registry) wl_registry_destroy(m_registry);
    wl_display_flush(m_display);
    wl_display_disconnect(m_display);
}

// Toplevel events keep coming while nobody asks (titles change all the time). Read as they arrive, or
// they would fill the socket until the compositor drops this connection.
void WaylandConnection::watch() {
    if (!QCoreApplication::instance()) return;
    m_notifier = std::make_unique<QSocketNotifier>(wl_display_get_fd(m_display), QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(),
                     [this] { readEvents(); });
}

void WaylandConnection::readEvents() {
    if (wl_display_prepare_read(m_display) == 0) {
        pollfd socket{wl_display_get_fd(m_display), POLLIN, 0};
        if (poll(&socket, 1, 0) > 0)
            wl_display_read_events(m_display);
        else
            wl_display_cancel_read(m_display);
    }
    wl_display_dispatch_pending(m_display);
    if (failed()) m_notifier->setEnabled(false);
}

bool WaylandConnection::roundtrip() {
    return !failed() && wl_display_roundtrip(m_display) >= 0;
}

bool WaylandConnection::failed() const {
    return wl_display_get_error(m_display) != 0;
}

const WaylandConnection::Toplevel* WaylandConnection::activated() const {
    for (const auto& entry : m_toplevels) {
        if (entry.second.activated) return &entry.second;
    }
    return nullptr;
}

bool WaylandConnection::setKeymap(const QByteArray& keymap) {
    if (failed() || keymap.isEmpty()) return false;
    const int fd = memfd_create("vazud-keymap", MFD_CLOEXEC);
    if (fd < 0) return false;
    qsizetype written = 0;
    while (written < keymap.size()) {
        const ssize_t n = ::write(fd, keymap.constData() + written, size_t(keymap.size() - written));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        written += n;
    }
    // The request takes its own copy of the descriptor.
    zwp_virtual_keyboard_v1_keymap(m_keyboard, keymapFormatXkbV1, fd, uint32_t(keymap.size()));
    ::close(fd);
    return true;
}

void WaylandConnection::key(quint32 code, bool pressed) {
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    zwp_virtual_keyboard_v1_key(m_keyboard, uint32_t(now.count()), code,
                                pressed ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
}

void WaylandConnection::clearModifiers() {
    zwp_virtual_keyboard_v1_modifiers(m_keyboard, 0, 0, 0, 0);
}

bool WaylandConnection::flush() {
    while (wl_display_flush(m_display) < 0) {
        if (errno != EAGAIN) return false;
        pollfd socket{wl_display_get_fd(m_display), POLLOUT, 0};
        poll(&socket, 1, 1000);
    }
    return !failed();
}
