// AT-SPI's GLib headers name struct members `signals`, which Qt defines as a keyword.
#include <atspi/atspi.h>

#include "AtspiAccessibility.h"

#include <QTimer>

#include <optional>
#include <unordered_map>

#include <unistd.h>

namespace {

struct AtspiHandle : AccessibleElement::Handle {
    explicit AtspiHandle(AtspiAccessible* object) : object(object) {}
    ~AtspiHandle() override { g_object_unref(object); }
    AtspiAccessible* object;
};

bool hasState(AtspiAccessible* object, AtspiStateType state) {
    AtspiStateSet* states = atspi_accessible_get_state_set(object);
    if (!states) return false;
    const bool has = atspi_state_set_contains(states, state);
    g_object_unref(states);
    return has;
}

// What the focus events told us. Asking an application for its focused element means walking its
// tree with a blocking call per node, and a hung application stalls every one of them; the events
// arrive anyway, through the GLib main context that Qt's event loop runs, so the answer is kept.
class FocusTracker {
public:
    struct Focus {
        std::shared_ptr<AtspiHandle> element;
        bool password = false;
    };

    static FocusTracker& instance() {
        static FocusTracker tracker;
        return tracker;
    }

    bool listen() {
        if (listener) return true;
        listener = atspi_event_listener_new(&FocusTracker::onEvent, this, nullptr);
        GError* error = nullptr;
        if (!atspi_event_listener_register(listener, "object:state-changed:focused", &error)) {
            if (error) g_error_free(error);
            g_object_unref(listener);
            listener = nullptr;
            return false;
        }
        // Which application is in front. Without these, a switch to a window that takes no part in
        // accessibility would leave the last accessible application looking focused.
        windowListener = atspi_event_listener_new(&FocusTracker::onWindowEvent, this, nullptr);
        for (const char* type : {"window:activate", "window:deactivate"}) {
            if (!atspi_event_listener_register(windowListener, type, nullptr)) windowEvents = false;
        }
        return true;
    }

    std::optional<Focus> focusOf(qint32 pid) const {
        const auto it = byProcess.find(pid);
        if (it == byProcess.end()) return std::nullopt;
        return it->second;
    }
    bool passwordFocused() const { return current && current->password; }
    // An application that was in front before we listened says so only at its next change: ask the
    // applications once which of their windows is active. Our own process is left out, as a call into
    // it from here would wait for the thread that makes it.
    void learnActiveWindow() {
        if (heard) return;
        AtspiAccessible* desktop = atspi_get_desktop(0);
        if (!desktop) return;
        std::optional<qint32> found;
        const gint applications = atspi_accessible_get_child_count(desktop, nullptr);
        for (gint i = 0; i < applications && !found; ++i) {
            AtspiAccessible* application = atspi_accessible_get_child_at_index(desktop, i, nullptr);
            if (!application) continue;
            const auto pid = qint32(atspi_accessible_get_process_id(application, nullptr));
            if (pid > 0 && pid != qint32(getpid())) {
                const gint windows = atspi_accessible_get_child_count(application, nullptr);
                for (gint j = 0; j < windows && !found; ++j) {
                    AtspiAccessible* window = atspi_accessible_get_child_at_index(application, j, nullptr);
                    if (!window) continue;
                    if (hasState(window, ATSPI_STATE_ACTIVE)) found = pid;
                    g_object_unref(window);
                }
            }
            g_object_unref(application);
        }
        g_object_unref(desktop);
        // The events are newer than anything learned by asking.
        if (!heard) active = found;
    }

    std::optional<qint32> activeProcess() const {
        // Without window events a focus that moved to a silent application goes unnoticed.
        if (!windowEvents) return std::nullopt;
        return active;
    }

private:
    static void onEvent(AtspiEvent* event, void* data) {
        static_cast<FocusTracker*>(data)->focusChanged(event);
        g_boxed_free(ATSPI_TYPE_EVENT, event);
    }
    static void onWindowEvent(AtspiEvent* event, void* data) {
        static_cast<FocusTracker*>(data)->windowChanged(event);
        g_boxed_free(ATSPI_TYPE_EVENT, event);
    }

    void windowChanged(const AtspiEvent* event) {
        if (!event->source || !event->type) return;
        const auto pid = qint32(atspi_accessible_get_process_id(event->source, nullptr));
        if (pid <= 0) return;
        heard = true;
        if (g_str_equal(event->type, "window:activate")) {
            active = pid;
        } else if (active == pid) {
            active.reset();
        }
    }

    void focusChanged(const AtspiEvent* event) {
        AtspiAccessible* source = event->source;
        if (!source) return;
        const auto pid = qint32(atspi_accessible_get_process_id(source, nullptr));
        heard = true;
        if (event->detail1 == 0) {
            // Left without a successor, for example when its window went to the back.
            const auto it = byProcess.find(pid);
            if (it != byProcess.end() && it->second.element->object == source) {
                if (current && current->element == it->second.element) {
                    current.reset();
                    if (active == pid) active.reset();
                }
                byProcess.erase(it);
            }
            return;
        }
        Focus focus;
        focus.element = std::make_shared<AtspiHandle>(static_cast<AtspiAccessible*>(g_object_ref(source)));
        focus.password = atspi_accessible_get_role(source, nullptr) == ATSPI_ROLE_PASSWORD_TEXT;
        byProcess[pid] = focus;
        current = focus;
        if (pid > 0) active = pid;
    }

    AtspiEventListener* listener = nullptr;
    AtspiEventListener* windowListener = nullptr;
    bool windowEvents = true;
    // The process of the active window, as the window and focus events tell it.
    std::optional<qint32> active;
    // A window or focus event has come since we listen.
    bool heard = false;
    std::unordered_map<qint32, Focus> byProcess;
    std::optional<Focus> current;
};

bool isQt(AtspiAccessible* object) {
    gchar* toolkit = atspi_accessible_get_toolkit_name(object, nullptr);
    const bool qt = toolkit && g_ascii_strcasecmp(toolkit, "Qt") == 0;
    g_free(toolkit);
    return qt;
}

} // namespace

std::unique_ptr<AtspiAccessibility> AtspiAccessibility::open() {
    // Without a session bus libatspi has nowhere to look for the accessibility bus.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") &&
        qEnvironmentVariableIsEmpty("AT_SPI_BUS_ADDRESS"))
        return nullptr;
    static const bool started = [] {
        if (atspi_init() > 1) return false;
        // Calls into a hung application must not stall the dictation for long.
        atspi_set_timeout(500, 2000);
        return atspi_get_a11y_bus() != nullptr && FocusTracker::instance().listen();
    }();
    if (!started) return nullptr;
    return std::unique_ptr<AtspiAccessibility>(new AtspiAccessibility);
}

std::optional<AccessibleElement> AtspiAccessibility::focusedElement(qint32 pid) {
    const auto focus = FocusTracker::instance().focusOf(pid);
    if (!focus) return std::nullopt;
    return AccessibleElement(focus->element);
}

bool AtspiAccessibility::passwordFocused() {
    return FocusTracker::instance().passwordFocused();
}

void AtspiAccessibility::followActiveProcess() {
    // Not before start-up is done.
    QTimer::singleShot(0, [] { FocusTracker::instance().learnActiveWindow(); });
}

std::optional<qint32> AtspiAccessibility::focusedProcess() {
    return FocusTracker::instance().activeProcess();
}

bool AtspiAccessibility::insertText(const AccessibleElement& element, const QString& text) {
    const auto* handle = dynamic_cast<const AtspiHandle*>(element.handle());
    if (!handle) return false;
    AtspiAccessible* object = handle->object;
    AtspiEditableText* editable = atspi_accessible_get_editable_text_iface(object);
    AtspiText* textIface = atspi_accessible_get_text_iface(object);
    bool done = false;
    if (editable && textIface && hasState(object, ATSPI_STATE_EDITABLE)) {
        GError* error = nullptr;
        gint position = atspi_text_get_caret_offset(textIface, &error);
        if (!error && atspi_text_get_n_selections(textIface, nullptr) > 0) {
            AtspiRange* selection = atspi_text_get_selection(textIface, 0, nullptr);
            if (selection && selection->start_offset != selection->end_offset &&
                atspi_editable_text_delete_text(editable, selection->start_offset, selection->end_offset,
                                                &error))
                position = selection->start_offset;
            g_free(selection);
        }
        if (!error) {
            const QByteArray utf8 = text.toUtf8();
            // Qt counts the length in UTF-16 units, GTK and the others in bytes.
            const gint length = isQt(object) ? gint(text.size()) : gint(utf8.size());
            done = atspi_editable_text_insert_text(editable, position, utf8.constData(), length, &error) &&
                   !error;
        }
        if (error) g_error_free(error);
    }
    if (editable) g_object_unref(editable);
    if (textIface) g_object_unref(textIface);
    return done;
}
