// AT-SPI's GLib headers name struct members `signals`, which Qt defines as a keyword.
#include <atspi/atspi.h>

#include "AtspiAccessibility.h"

#include <deque>

namespace {

// Enough for a large window; a tree bigger than this is not searched to its end.
constexpr int maxVisited = 4000;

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

// The focused descendant of an application, searched breadth-first through what is on screen.
AtspiAccessible* findFocused(AtspiAccessible* application) {
    std::deque<AtspiAccessible*> queue{static_cast<AtspiAccessible*>(g_object_ref(application))};
    AtspiAccessible* found = nullptr;
    int visited = 0;
    while (!queue.empty() && !found && visited < maxVisited) {
        AtspiAccessible* object = queue.front();
        queue.pop_front();
        ++visited;
        if (object != application && hasState(object, ATSPI_STATE_FOCUSED)) {
            found = object;
            break;
        }
        const gint count = atspi_accessible_get_child_count(object, nullptr);
        for (gint i = 0; i < count; ++i) {
            AtspiAccessible* child = atspi_accessible_get_child_at_index(object, i, nullptr);
            if (!child) continue;
            if (hasState(child, ATSPI_STATE_SHOWING) || hasState(child, ATSPI_STATE_FOCUSED))
                queue.push_back(child);
            else
                g_object_unref(child);
        }
        g_object_unref(object);
    }
    for (AtspiAccessible* left : queue)
        g_object_unref(left);
    return found;
}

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
        return atspi_get_a11y_bus() != nullptr;
    }();
    if (!started) return nullptr;
    return std::unique_ptr<AtspiAccessibility>(new AtspiAccessibility);
}

std::optional<AccessibleElement> AtspiAccessibility::focusedElement(qint32 pid) {
    AtspiAccessible* desktop = atspi_get_desktop(0);
    if (!desktop) return std::nullopt;
    AtspiAccessible* focused = nullptr;
    const gint count = atspi_accessible_get_child_count(desktop, nullptr);
    for (gint i = 0; i < count && !focused; ++i) {
        AtspiAccessible* application = atspi_accessible_get_child_at_index(desktop, i, nullptr);
        if (!application) continue;
        if (atspi_accessible_get_process_id(application, nullptr) == guint(pid))
            focused = findFocused(application);
        g_object_unref(application);
    }
    g_object_unref(desktop);
    if (!focused) return std::nullopt;
    return AccessibleElement(std::make_shared<AtspiHandle>(focused));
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
