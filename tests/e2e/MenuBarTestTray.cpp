#include "MenuBarTestTray.h"
#include "TrayIcon.h"

#include "ExternalKeyboard.h"
#include "X11Probe.h"

#include <QDeadlineTimer>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// Depth first under `window`: the first of `pid`'s icons that the tray host has taken in.
std::optional<QRect> search(Display* display, ::Window window, qint64 pid) {
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return std::nullopt;
    std::optional<QRect> found;
    for (unsigned int i = 0; i < count && !found; ++i) {
        found = embeddedTrayIcon(display, children[i], pid);
        if (!found) found = search(display, children[i], pid);
    }
    if (children) XFree(children);
    return found;
}

} // namespace

std::optional<QRect> embeddedTrayIcon(qint64 pid) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return std::nullopt;
    std::optional<QRect> found = search(display, DefaultRootWindow(display), pid);
    const QRect screen(0, 0, DisplayWidth(display, DefaultScreen(display)),
                       DisplayHeight(display, DefaultScreen(display)));
    XCloseDisplay(display);
    // Taken in but not yet given room: the panel has not grown to show it.
    if (found && !screen.contains(*found)) return std::nullopt;
    return found;
}

namespace {

constexpr int downKey = 116;
constexpr int returnKey = 36;
constexpr int escapeKey = 9;

// The menu grabs the keyboard, so keys of the core keyboard reach it; the app never takes them for
// its shortcuts.
bool key(int keycode) {
    return ExternalKeyboard::sendOnCoreKeyboard({{keycode, true}, {keycode, false}});
}

} // namespace

bool TrayMenu::open() {
    const QDeadlineTimer deadline(30000);
    X11Probe x11;
    while (!deadline.hasExpired()) {
        // Asked afresh each round: icons of apps that just ended leave the tray late and the others move.
        const std::optional<QRect> icon = embeddedTrayIcon(m_pid);
        if (!icon) {
            QThread::msleep(50);
            continue;
        }
        m_focus.clear();
        x11.click(icon->center());
        // Until the menu has grabbed the keyboard a Down goes to the focused window, where it does
        // nothing that a row's focus could be mistaken for. A click the icon missed is made again.
        for (int attempt = 0; attempt < 3 && !deadline.hasExpired(); ++attempt)
            if (down(1000)) return true;
    }
    return false;
}

bool TrayMenu::down(int milliseconds) {
    m_focus.clear();
    if (!key(downKey)) return false;
    const QDeadlineTimer deadline(milliseconds);
    while (std::optional<AtspiTree::Element> element = m_focus.next(m_pid, int(deadline.remainingTime()))) {
        if (element->role() == QLatin1String("menu item")) {
            m_focused = *element;
            return true;
        }
    }
    return false;
}

TrayMenu::Rows TrayMenu::rows() const {
    Rows rows;
    for (const AtspiTree::Element& row : m_focused.parent().children()) {
        const bool separator = row.role() == QLatin1String("separator");
        rows.titles << (separator ? QStringLiteral("-") : row.name());
        if (!separator && !row.has(AtspiTree::State::enabled)) rows.disabled << row.name();
    }
    return rows;
}

bool TrayMenu::choose(const QString& title) {
    // Once round the menu and more: disabled rows and separators are passed over.
    for (int step = 0; step < 24; ++step) {
        if (m_focused.isValid() && m_focused.name() == title) return key(returnKey);
        if (!down(5000)) return false;
    }
    return false;
}

bool TrayMenu::close() {
    m_focused = {};
    return key(escapeKey);
}
