#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleObject>
#include <QPointer>

class QQuickItem;

// What assistive technology sees of one entry of an open pop-up (SKPopUpEntry): a list item with the
// name, description and selection of its `Accessible` properties, read as disabled while the entry is
// disabled, and pressed through its `Accessible.onPressAction`. Qt Quick 6.4's own item interface never
// reports a disabled item as such, and a screen reader has to tell which shortcut cannot be chosen.
class SKEntryAccessible : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit SKEntryAccessible(QQuickItem* item);

    // The factory for QAccessible::installFactory: answers for SKPopUpEntry items only.
    static QAccessibleInterface* factory(const QString& className, QObject* object);

    QWindow* window() const override;
    QRect rect() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString& action) const override;

private:
    QQuickItem* item() const;
    // The item's `Accessible` attached object, which holds what the QML says of the entry.
    QObject* attached() const;
};
