#pragma once

#include "AtspiTree.h"

#include <QRect>
#include <QStringList>

#include <optional>

// Where on the screen the tray host shows the icon that process `pid` embedded into it; absent while
// there is none or the host has not yet made room for it on the screen. Xlib's headers stay out of the tests.
std::optional<QRect> embeddedTrayIcon(qint64 pid);

// The tray menu of another process, used as a screen reader user uses it: a click on the icon opens
// it, the arrow keys move through it while the reader announces each row, Return chooses.
class TrayMenu {
public:
    // What the reader finds in the open menu, in order.
    struct Rows {
        // Each row's accessible name, "-" for a separator.
        QStringList titles;
        // The names of the rows that are not enabled.
        QStringList disabled;
    };

    // `focus` must have been listening since before the app started.
    TrayMenu(qint64 pid, AtspiTree::FocusWatch& focus) : m_pid(pid), m_focus(focus) {}

    // Clicks the icon and moves the keyboard into the menu; false when no row ever took the focus.
    bool open();
    // The rows of the open menu: the focused row's siblings.
    Rows rows() const;
    // Moves down to the row named `title` and chooses it; false when the keyboard never reached it.
    bool choose(const QString& title);
    // Closes the menu with Escape.
    bool close();

private:
    // Presses Down and waits for the row it moves to.
    bool down(int milliseconds);

    qint64 m_pid;
    AtspiTree::FocusWatch& m_focus;
    AtspiTree::Element m_focused;
};
