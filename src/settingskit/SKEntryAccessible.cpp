/*
 * Presents one pop-up entry to assistive technology as a leaf in the accessibility tree. The
 * factory creates the interface for a matching item; after that each answer is read live from the
 * item or from its attached Accessible object, so no copy can go stale. Both can be missing, the
 * item because it was destroyed while the interface still exists, so the methods check for null
 * before they use them.
 */
#include "SKEntryAccessible.h"

#include <QQuickItem>
#include <QQuickWindow>

SKEntryAccessible::SKEntryAccessible(QQuickItem* item) : QAccessibleObject(item) {}

QAccessibleInterface* SKEntryAccessible::factory(const QString& className, QObject* object) {
    // QML types are named after their file: "SKPopUpEntry_QMLTYPE_12".
    if (!className.startsWith(QLatin1String("SKPopUpEntry_QML"))) return nullptr;
    // An object of a matching class that is not an item gets null, the same answer as a class this
    // factory does not handle.
    auto* item = qobject_cast<QQuickItem*>(object);
    return item ? new SKEntryAccessible(item) : nullptr;
}

// The constructor takes only a QQuickItem, which is what makes the static cast valid. The result
// is null once the item has been destroyed, since QAccessibleObject tracks its object with a
// guarded pointer.
QQuickItem* SKEntryAccessible::item() const {
    return static_cast<QQuickItem*>(object());
}

// The attached object is a child of the item and its class is private to Qt Quick, so it is found
// by class name and then used through properties and invokeMethod alone.
QObject* SKEntryAccessible::attached() const {
    if (!object()) return nullptr;
    for (QObject* child : object()->children())
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0) return child;
    return nullptr;
}

QWindow* SKEntryAccessible::window() const {
    return item() ? item()->window() : nullptr;
}

QRect SKEntryAccessible::rect() const {
    if (!item() || !item()->window()) return {};
    return QRect(item()->mapToGlobal(QPointF(0, 0)).toPoint(), item()->size().toSize());
}

// The nearest ancestor that assistive technology sees: an item with an interface, or the window.
QAccessibleInterface* SKEntryAccessible::parent() const {
    // Walks up the visual parents, not the QObject parents. The window's content item is answered
    // with the window's own interface, which ends the walk; items without an interface are
    // skipped.
    if (!item()) return nullptr;
    QQuickWindow* window = item()->window();
    for (QQuickItem* up = item()->parentItem(); up; up = up->parentItem()) {
        if (window && up == window->contentItem()) return QAccessible::queryAccessibleInterface(window);
        if (QAccessibleInterface* found = QAccessible::queryAccessibleInterface(up)) return found;
    }
    return nullptr;
}

QAccessibleInterface* SKEntryAccessible::child(int) const {
    return nullptr;
}
int SKEntryAccessible::childCount() const {
    return 0;
}
int SKEntryAccessible::indexOfChild(const QAccessibleInterface*) const {
    return -1;
}

QString SKEntryAccessible::text(QAccessible::Text kind) const {
    QObject* properties = attached();
    if (!properties) return {};
    switch (kind) {
    case QAccessible::Name:
        return properties->property("name").toString();
    case QAccessible::Description:
        return properties->property("description").toString();
    default:
        return {};
    }
}

QAccessible::Role SKEntryAccessible::role() const {
    return QAccessible::ListItem;
}

QAccessible::State SKEntryAccessible::state() const {
    QAccessible::State state;
    // An entry counts as invisible when its item is gone, when it is in no window, or when the
    // window or the item is hidden.
    if (!item() || !item()->window() || !item()->window()->isVisible() || !item()->isVisible())
        state.invisible = true;
    if (item() && !item()->isEnabled()) state.disabled = true;
    if (QObject* properties = attached()) {
        // A property that does not exist reads as an invalid QVariant, whose toBool is false, so
        // the flag then stays off.
        state.selectable = properties->property("selectable").toBool();
        state.selected = properties->property("selected").toBool();
    }
    return state;
}

void* SKEntryAccessible::interface_cast(QAccessible::InterfaceType type) {
    // QAccessibleInterface::actionInterface asks through this cast, so without this branch
    // assistive technology would find no press action.
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return QAccessibleObject::interface_cast(type);
}

QStringList SKEntryAccessible::actionNames() const {
    return {pressAction()};
}

void SKEntryAccessible::doAction(const QString& action) {
    // The entry's own handler decides: a disabled entry refuses.
    if (action == pressAction() && attached()) QMetaObject::invokeMethod(attached(), "pressAction");
}

QStringList SKEntryAccessible::keyBindingsForAction(const QString&) const {
    return {};
}
