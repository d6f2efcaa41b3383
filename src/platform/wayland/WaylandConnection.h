#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <map>
#include <memory>
#include <optional>

struct wl_display;
struct wl_registry;
struct wl_seat;
struct zwp_virtual_keyboard_manager_v1;
struct zwp_virtual_keyboard_v1;
struct zwlr_foreign_toplevel_manager_v1;
struct zwlr_foreign_toplevel_handle_v1;
class QSocketNotifier;

// The app's own connection to the Wayland compositor, apart from Qt's (Qt may well be on XWayland): the
// seat, one virtual keyboard kept for the connection's lifetime, and the toplevel windows as the
// foreign-toplevel protocol reports them.
class WaylandConnection {
public:
    struct Toplevel {
        // Ours, non-zero, the same for as long as the window lives.
        quint64 id = 0;
        QString appId;
        QString title;
        bool activated = false;
        // What arrived since the last `done`, applied by it.
        QString pendingAppId;
        QString pendingTitle;
        bool pendingActivated = false;
    };

    // Absent, with the reason, when there is no compositor or it offers no virtual keyboard.
    static std::unique_ptr<WaylandConnection> connect(QString* unavailable);
    ~WaylandConnection();
    WaylandConnection(const WaylandConnection&) = delete;
    WaylandConnection& operator=(const WaylandConnection&) = delete;

    // Sends what is queued and handles every event the compositor sent before it answered. False once
    // the connection has failed.
    bool roundtrip();
    bool failed() const;

    bool tracksToplevels() const { return m_toplevelManager != nullptr; }
    // The toplevel that has the focus, as of the last events handled.
    const Toplevel* activated() const;

    // The keyboard's keys are translated with `keymap` from the next key on.
    bool setKeymap(const QByteArray& keymap);
    void key(quint32 code, bool pressed);
    void clearModifiers();
    bool flush();

private:
    WaylandConnection() = default;
    void watch();
    void readEvents();

    static void global(void* data, wl_registry* registry, uint32_t name, const char* interface,
                       uint32_t version);
    static void globalRemove(void* data, wl_registry* registry, uint32_t name);
    static void toplevel(void* data, zwlr_foreign_toplevel_manager_v1* manager,
                         zwlr_foreign_toplevel_handle_v1* handle);
    static void finished(void* data, zwlr_foreign_toplevel_manager_v1* manager);

    wl_display* m_display = nullptr;
    wl_registry* m_registry = nullptr;
    wl_seat* m_seat = nullptr;
    zwp_virtual_keyboard_manager_v1* m_keyboardManager = nullptr;
    zwp_virtual_keyboard_v1* m_keyboard = nullptr;
    zwlr_foreign_toplevel_manager_v1* m_toplevelManager = nullptr;
    std::map<zwlr_foreign_toplevel_handle_v1*, Toplevel> m_toplevels;
    quint64 m_nextToplevelId = 1;
    std::unique_ptr<QSocketNotifier> m_notifier;

    friend struct ToplevelEvents;
};
