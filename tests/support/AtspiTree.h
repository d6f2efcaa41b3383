#pragma once

#include <QDeadlineTimer>
#include <QList>
#include <QString>
#include <QStringList>
#include <QThread>

#include <memory>
#include <optional>

// AT-SPI's GLib headers name struct members `signals`, which Qt defines as a keyword: they stay out.
struct _AtspiAccessible;

// Another process's windows as assistive technology sees them: elements with a role, a name and
// states, actions to do and text to set. Never point it at the test's own process (the calls would
// wait on the thread that has to answer them).
class AtspiTree {
public:
    enum class State {
        selected,
        enabled,
        focused,
        focusable,
        active,
        showing,
        checked,
        editable,
        indeterminate
    };

    // One accessible object; copies share it. Reads ask the application afresh each time.
    class Element {
    public:
        Element() = default;
        bool isValid() const { return m_object != nullptr; }

        QString name() const;
        // AT-SPI's role name: "push button", "list item", "heading", "frame", …
        QString role() const;
        QString description() const;
        bool has(State state) const;
        QList<Element> children() const;
        // Invalid for an application's root.
        Element parent() const;
        // The role and name of this element and of its ancestors, for messages.
        QString path() const;

        // Does the named action ("press", "click", "toggle"; matched without case), or the first one
        // the element offers when no name is given. False when there is no such action or it failed.
        bool doAction(const QString& action = {}) const;
        QStringList actions() const;
        // The element's text (Text interface); absent when it has none.
        std::optional<QString> text() const;
        // Replaces the whole text (EditableText interface); false when the element cannot be edited.
        bool setText(const QString& text) const;
        // Gives the element the keyboard focus (Component interface).
        bool grabFocus() const;
        // The current value of a slider, spin box or bar (Value interface); absent when it has none.
        std::optional<double> value() const;
        bool setValue(double value) const;

    private:
        friend class AtspiTree;
        explicit Element(_AtspiAccessible* adopted);
        _AtspiAccessible* raw() const { return m_object.get(); }
        std::shared_ptr<_AtspiAccessible> m_object;
    };

    // Follows the keyboard focus as a screen reader does, from the moment it is made: pop-up menus sit
    // in no window's tree, but each item the keyboard moves to announces that it gained the focus.
    // Register it before the application starts, so that the application knows from the outset that
    // someone listens.
    class FocusWatch {
    public:
        FocusWatch();
        ~FocusWatch();
        FocusWatch(const FocusWatch&) = delete;
        FocusWatch& operator=(const FocusWatch&) = delete;

        bool isListening() const { return m_listener != nullptr; }
        // The next element of process `pid` that gains the focus, waiting up to `milliseconds`.
        std::optional<Element> next(qint64 pid, int milliseconds = 5000);
        // Forgets the focus changes seen so far.
        void clear();

    private:
        struct Listener;
        std::unique_ptr<Listener> m_listener;
    };

    // The application object of process `pid`, waiting up to `milliseconds` for it to register.
    static std::optional<Element> application(qint64 pid, int milliseconds = 15000);

    // Every element under `root` (root included, depth first) with this role and, when given, name.
    static QList<Element> findAll(const Element& root, const QString& role,
                                  const std::optional<QString>& name = {});
    // The first such element, waiting up to `milliseconds` while the tree appears.
    static std::optional<Element> find(const Element& root, const QString& role, const QString& name,
                                       int milliseconds = 10000);

    // Interactive elements (buttons, toggles, check and radio boxes, combo boxes, texts, links, list and
    // menu items, sliders, spin buttons) that are showing and have no accessible name, as their paths.
    static QStringList unnamedInteractive(const Element& root);

    // Polls `condition` every 25 ms until it holds or `milliseconds` pass; processes no events.
    template <class Condition> static bool waitUntil(Condition condition, int milliseconds = 10000);
};

template <class Condition> bool AtspiTree::waitUntil(Condition condition, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(25);
    }
    return true;
}
