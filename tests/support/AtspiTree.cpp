// AT-SPI's GLib headers name struct members `signals`, which Qt defines as a keyword.
#include <atspi/atspi.h>

#include "AtspiTree.h"

#include <QDeadlineTimer>
#include <QThread>

#include <deque>
#include <functional>

namespace {

// Bounds the elements one tree walk examines, so that a huge or circular tree cannot keep it
// going. Elements past the limit are left out without an error.
constexpr int maxVisited = 5000;

// The static's initialiser runs once per process and later calls return its result, so a failed
// start is not retried. atspi_init gives 0 on success and 1 when already initialised, hence the
// test for more than 1.
bool startAtspi() {
    static const bool started = [] {
        if (atspi_init() > 1) return false;
        atspi_set_timeout(2000, 5000);
        return true;
    }();
    return started;
}

// Takes ownership of the GLib string and frees it after copying. Null becomes an empty string, so
// callers cannot tell a failed read from an empty value.
QString takeString(gchar* text) {
    const QString result = QString::fromUtf8(text ? text : "");
    g_free(text);
    return result;
}

// There is no default case, so a compiler that checks switches can point out a State added without
// a mapping; the final return covers values outside the enum.
AtspiStateType stateType(AtspiTree::State state) {
    switch (state) {
    case AtspiTree::State::selected:
        return ATSPI_STATE_SELECTED;
    case AtspiTree::State::enabled:
        return ATSPI_STATE_ENABLED;
    case AtspiTree::State::focused:
        return ATSPI_STATE_FOCUSED;
    case AtspiTree::State::active:
        return ATSPI_STATE_ACTIVE;
    case AtspiTree::State::showing:
        return ATSPI_STATE_SHOWING;
    case AtspiTree::State::checked:
        return ATSPI_STATE_CHECKED;
    case AtspiTree::State::editable:
        return ATSPI_STATE_EDITABLE;
    case AtspiTree::State::focusable:
        return ATSPI_STATE_FOCUSABLE;
    case AtspiTree::State::indeterminate:
        return ATSPI_STATE_INDETERMINATE;
    }
    return ATSPI_STATE_INVALID;
}

// Decides which roles unnamedInteractive expects to have a name. A role missing here is not
// reported, but its children are still examined.
bool isInteractive(AtspiRole role) {
    switch (role) {
    case ATSPI_ROLE_PUSH_BUTTON:
    case ATSPI_ROLE_TOGGLE_BUTTON:
    case ATSPI_ROLE_CHECK_BOX:
    case ATSPI_ROLE_RADIO_BUTTON:
    case ATSPI_ROLE_COMBO_BOX:
    case ATSPI_ROLE_TEXT:
    case ATSPI_ROLE_ENTRY:
    case ATSPI_ROLE_PASSWORD_TEXT:
    case ATSPI_ROLE_LINK:
    case ATSPI_ROLE_LIST_ITEM:
    case ATSPI_ROLE_MENU_ITEM:
    case ATSPI_ROLE_CHECK_MENU_ITEM:
    case ATSPI_ROLE_RADIO_MENU_ITEM:
    case ATSPI_ROLE_SLIDER:
    case ATSPI_ROLE_SPIN_BUTTON:
        return true;
    default:
        return false;
    }
}

} // namespace

// Adopts the caller's reference without adding one, so the caller must own it and must not release
// it afterwards. The pointer must not be null: shared_ptr runs a custom deleter even for a null
// pointer passed with it, so callers test first.
AtspiTree::Element::Element(_AtspiAccessible* adopted)
    : m_object(adopted, [](_AtspiAccessible* object) { g_object_unref(object); }) {}

QString AtspiTree::Element::name() const {
    if (!raw()) return {};
    // libatspi may answer from its cache, so it is cleared to see a name changed since the last
    // read.
    atspi_accessible_clear_cache(raw());
    return takeString(atspi_accessible_get_name(raw(), nullptr));
}

QString AtspiTree::Element::role() const {
    return raw() ? takeString(atspi_accessible_get_role_name(raw(), nullptr)) : QString();
}

QString AtspiTree::Element::description() const {
    if (!raw()) return {};
    atspi_accessible_clear_cache(raw());
    return takeString(atspi_accessible_get_description(raw(), nullptr));
}

// False also covers an invalid element and a state set that could not be fetched, so it does not
// prove that the state was read and found unset.
bool AtspiTree::Element::has(State state) const {
    if (!raw()) return false;
    atspi_accessible_clear_cache(raw());
    AtspiStateSet* states = atspi_accessible_get_state_set(raw());
    if (!states) return false;
    const bool result = atspi_state_set_contains(states, stateType(state));
    g_object_unref(states);
    return result;
}

QList<AtspiTree::Element> AtspiTree::Element::children() const {
    QList<Element> list;
    if (!raw()) return list;
    atspi_accessible_clear_cache(raw());
    const gint count = atspi_accessible_get_child_count(raw(), nullptr);
    for (gint i = 0; i < count; ++i) {
        // The tree can change between the count and this call, so a child that is gone is skipped
        // and the list may be shorter than the count. Each reference obtained passes to its
        // Element.
        if (AtspiAccessible* child = atspi_accessible_get_child_at_index(raw(), i, nullptr))
            list.append(Element(child));
    }
    return list;
}

AtspiTree::Element AtspiTree::Element::parent() const {
    if (!raw()) return {};
    AtspiAccessible* parent = atspi_accessible_get_parent(raw(), nullptr);
    // The desktop frame holds the applications, so meeting it means this element is an
    // application's root. No Element adopts the reference here, so it is released by hand.
    if (parent && atspi_accessible_get_role(parent, nullptr) == ATSPI_ROLE_DESKTOP_FRAME) {
        g_object_unref(parent);
        return {};
    }
    return parent ? Element(parent) : Element();
}

// Climbs towards the application's root and prepends each step, so the outermost ancestor comes
// first, as in: frame "Main" > list > list item "One". An element without a name shows its role
// alone.
QString AtspiTree::Element::path() const {
    QStringList parts;
    // The loop releases each object it leaves, the first included, so it needs a reference of its
    // own; otherwise it would use up the one this Element holds.
    AtspiAccessible* object = raw() ? static_cast<AtspiAccessible*>(g_object_ref(raw())) : nullptr;
    for (int depth = 0; object && depth < 50; ++depth) {
        const QString name = takeString(atspi_accessible_get_name(object, nullptr));
        const QString role = takeString(atspi_accessible_get_role_name(object, nullptr));
        // Both values go in through one arg call, so a name that contains %1 or %2 is not taken
        // for a placeholder.
        parts.prepend(name.isEmpty() ? role : QStringLiteral("%1 \"%2\"").arg(role, name));
        AtspiAccessible* parent = atspi_accessible_get_parent(object, nullptr);
        g_object_unref(object);
        object = parent;
        if (object && atspi_accessible_get_role(object, nullptr) == ATSPI_ROLE_DESKTOP_FRAME) {
            g_object_unref(object);
            object = nullptr;
        }
    }
    // Still set only when the limit of 50 levels ended the climb; that last parent was never added
    // to the path.
    if (object) g_object_unref(object);
    return parts.join(QStringLiteral(" > "));
}

// Names keep the order of the action indexes, and one that cannot be read stays as an empty
// string, so positions still match.
QStringList AtspiTree::Element::actions() const {
    QStringList names;
    if (!raw()) return names;
    AtspiAction* action = atspi_accessible_get_action_iface(raw());
    if (!action) return names;
    const gint count = atspi_action_get_n_actions(action, nullptr);
    for (gint i = 0; i < count; ++i)
        names << takeString(atspi_action_get_action_name(action, i, nullptr));
    g_object_unref(action);
    return names;
}

bool AtspiTree::Element::doAction(const QString& name) const {
    if (!raw()) return false;
    AtspiAction* action = atspi_accessible_get_action_iface(raw());
    if (!action) return false;
    int index = -1;
    const gint count = atspi_action_get_n_actions(action, nullptr);
    // Setting the index ends the loop, so the first match wins. With the actions "Press" and
    // "ShowMenu", "showmenu" gives 1 and an empty name gives 0; without a match the index stays -1
    // and nothing is called.
    for (gint i = 0; i < count && index < 0; ++i) {
        if (name.isEmpty() ||
            takeString(atspi_action_get_action_name(action, i, nullptr)).compare(name, Qt::CaseInsensitive) ==
                0)
            index = i;
    }
    const bool done = index >= 0 && atspi_action_do_action(action, index, nullptr);
    g_object_unref(action);
    return done;
}

// Absent means the element has no Text interface; an element that has one but holds no text gives
// an empty string.
std::optional<QString> AtspiTree::Element::text() const {
    if (!raw()) return std::nullopt;
    atspi_accessible_clear_cache(raw());
    AtspiText* text = atspi_accessible_get_text_iface(raw());
    if (!text) return std::nullopt;
    const gint length = atspi_text_get_character_count(text, nullptr);
    const QString content = takeString(atspi_text_get_text(text, 0, length, nullptr));
    g_object_unref(text);
    return content;
}

bool AtspiTree::Element::setText(const QString& content) const {
    if (!raw()) return false;
    AtspiEditableText* editable = atspi_accessible_get_editable_text_iface(raw());
    if (!editable) return false;
    // The temporary UTF-8 array lives until the end of this statement, so its pointer stays valid
    // throughout the call.
    const bool done = atspi_editable_text_set_text_contents(editable, content.toUtf8().constData(), nullptr);
    g_object_unref(editable);
    return done;
}

bool AtspiTree::Element::grabFocus() const {
    if (!raw()) return false;
    AtspiComponent* component = atspi_accessible_get_component_iface(raw());
    if (!component) return false;
    const bool done = atspi_component_grab_focus(component, nullptr);
    g_object_unref(component);
    return done;
}

std::optional<double> AtspiTree::Element::value() const {
    if (!raw()) return std::nullopt;
    AtspiValue* value = atspi_accessible_get_value_iface(raw());
    if (!value) return std::nullopt;
    // Any number, 0 included, can be a real value, so only the GError tells a failed read apart.
    GError* error = nullptr;
    const double current = atspi_value_get_current_value(value, &error);
    g_object_unref(value);
    if (error) {
        g_error_free(error);
        return std::nullopt;
    }
    return current;
}

// Passes the number on without a range check; value() shows what the element made of it.
bool AtspiTree::Element::setValue(double number) const {
    if (!raw()) return false;
    AtspiValue* value = atspi_accessible_get_value_iface(raw());
    if (!value) return false;
    const bool done = atspi_value_set_current_value(value, number, nullptr);
    g_object_unref(value);
    return done;
}

// State shared with libatspi's C callback, which receives this object's address as its user data.
// It must therefore keep its address and outlive the registration.
struct AtspiTree::FocusWatch::Listener {
    AtspiEventListener* listener = nullptr;
    // The elements that gained the focus, oldest first, each with a reference.
    std::deque<AtspiAccessible*> gained;

    static void received(AtspiEvent* event, void* data) {
        auto* self = static_cast<Listener*>(data);
        // A detail of 1 means the state was gained and 0 that it was lost. The event is freed
        // below together with its hold on the source, so the queue takes its own reference.
        if (event->detail1 == 1 && event->source)
            self->gained.push_back(static_cast<AtspiAccessible*>(g_object_ref(event->source)));
        g_boxed_free(ATSPI_TYPE_EVENT, event);
    }
};

// When a step fails, m_listener stays null, which isListening() reports and which turns the other
// methods into no-ops. Moving the unique_ptr at the end leaves the Listener at the address already
// given to libatspi.
AtspiTree::FocusWatch::FocusWatch() {
    if (!startAtspi()) return;
    auto listener = std::make_unique<Listener>();
    listener->listener = atspi_event_listener_new(&Listener::received, listener.get(), nullptr);
    if (!listener->listener) return;
    if (!atspi_event_listener_register(listener->listener, "object:state-changed:focused", nullptr)) {
        g_object_unref(listener->listener);
        return;
    }
    m_listener = std::move(listener);
}

AtspiTree::FocusWatch::~FocusWatch() {
    if (!m_listener) return;
    // Deregistering comes first because clear() still runs the main context; the Listener itself
    // is freed only after this body, when the callback can no longer need it.
    atspi_event_listener_deregister(m_listener->listener, "object:state-changed:focused", nullptr);
    g_object_unref(m_listener->listener);
    clear();
}

void AtspiTree::FocusWatch::clear() {
    if (!m_listener) return;
    // Events already on their way belong to the past as well.
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    // The queue holds raw pointers, so emptying it alone would leak their references.
    for (AtspiAccessible* element : m_listener->gained)
        g_object_unref(element);
    m_listener->gained.clear();
}

// Takes focus changes oldest first and drops those of other processes for good, so one watch
// cannot serve two processes in turn. Changes queued behind a match wait for the next call. The
// deadline is checked after the queue, so even a wait of 0 ms makes one full pass.
std::optional<AtspiTree::Element> AtspiTree::FocusWatch::next(qint64 pid, int milliseconds) {
    if (!m_listener) return std::nullopt;
    const QDeadlineTimer deadline(milliseconds);
    for (;;) {
        // libatspi hears the bus through GLib's default main context.
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        while (!m_listener->gained.empty()) {
            // Adopts the queue's reference, so the pop must not release it; an element of another
            // process is released when this variable goes out of scope.
            Element element(m_listener->gained.front());
            m_listener->gained.pop_front();
            if (qint64(atspi_accessible_get_process_id(element.raw(), nullptr)) == pid) return element;
        }
        if (deadline.hasExpired()) return std::nullopt;
        QThread::msleep(10);
    }
}

std::optional<AtspiTree::Element> AtspiTree::application(qint64 pid, int milliseconds) {
    if (!startAtspi()) return std::nullopt;
    std::optional<Element> found;
    waitUntil(
        [&] {
            AtspiAccessible* desktop = atspi_get_desktop(0);
            if (!desktop) return false;
            // Without this, a cached list of children could hide an application that registers
            // during the wait.
            atspi_accessible_clear_cache(desktop);
            const gint count = atspi_accessible_get_child_count(desktop, nullptr);
            for (gint i = 0; i < count && !found; ++i) {
                AtspiAccessible* application = atspi_accessible_get_child_at_index(desktop, i, nullptr);
                if (!application) continue;
                // The reference goes either to the found Element or back to GLib; the loop stops
                // at the first match.
                if (qint64(atspi_accessible_get_process_id(application, nullptr)) == pid)
                    found = Element(application);
                else
                    g_object_unref(application);
            }
            g_object_unref(desktop);
            return found.has_value();
        },
        milliseconds);
    return found;
}

// Lists a parent before its children, the order find() relies on to pick the first match. An
// absent name accepts any element, while an empty one asks for elements without a name.
QList<AtspiTree::Element> AtspiTree::findAll(const Element& root, const QString& role,
                                             const std::optional<QString>& name) {
    QList<Element> found;
    int visited = 0;
    std::function<void(const Element&)> visit = [&](const Element& element) {
        // Matches found before the limit are still returned, so in a tree of more than 5000
        // elements an empty list does not prove absence.
        if (++visited > maxVisited) return;
        // The role is compared first, so the name is requested only from elements that already
        // match it.
        if (element.role() == role && (!name || element.name() == *name)) found.append(element);
        for (const Element& child : element.children())
            visit(child);
    };
    if (root.isValid()) visit(root);
    return found;
}

// Walks the whole tree again at each poll, so elements that appear later are found, but the root
// must already be valid because it is not looked up again. The time limit decides whether another
// walk starts; it does not interrupt one.
std::optional<AtspiTree::Element> AtspiTree::find(const Element& root, const QString& role,
                                                  const QString& name, int milliseconds) {
    std::optional<Element> found;
    waitUntil(
        [&] {
            const QList<Element> all = findAll(root, role, name);
            if (!all.isEmpty()) found = all.first();
            return found.has_value();
        },
        milliseconds);
    return found;
}

QStringList AtspiTree::unnamedInteractive(const Element& root) {
    // Qt 6.4's bridge never hands out a password field's own name; a screen reader then announces the
    // named group the field sits in, which is how the app labels it.
    const auto labelledByItsGroup = [](const Element& field) {
        AtspiAccessible* parent = atspi_accessible_get_parent(field.raw(), nullptr);
        if (!parent) return false;
        const AtspiRole role = atspi_accessible_get_role(parent, nullptr);
        // Only the direct parent counts. A password field in a panel named "Password" passes,
        // while one in a panel whose name is blank is reported.
        const bool labelled = (role == ATSPI_ROLE_GROUPING || role == ATSPI_ROLE_PANEL) &&
                              !takeString(atspi_accessible_get_name(parent, nullptr)).trimmed().isEmpty();
        g_object_unref(parent);
        return labelled;
    };
    QStringList unnamed;
    int visited = 0;
    std::function<void(const Element&)> visit = [&](const Element& element) {
        if (++visited > maxVisited) return;
        const AtspiRole role = atspi_accessible_get_role(element.raw(), nullptr);
        // A name made only of spaces counts as missing, since it gives a screen reader nothing to
        // say.
        if (isInteractive(role) && element.has(State::showing) && element.name().trimmed().isEmpty() &&
            !(role == ATSPI_ROLE_PASSWORD_TEXT && labelledByItsGroup(element)))
            unnamed << element.path();
        // Descends whatever the result above, because an unnamed control may sit under an element
        // that is named, hidden or not interactive.
        for (const Element& child : element.children())
            visit(child);
    };
    if (root.isValid()) visit(root);
    return unnamed;
}
