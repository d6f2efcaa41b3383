#include "WaylandWindowSystem.h"

#include "WaylandConnection.h"
#include "WaylandKeySink.h"
#include "x11/X11WindowSystem.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

// What the compositor calls this app's windows: Wayland windows carry the desktop file name as their
// app id; XWayland windows are reported by their X11 class, which Qt takes from the application name
// (or, without one, the program's name with a capital first letter).
bool isOwnAppId(const QString& appId) {
    if (appId.isEmpty()) return false;
    QString desktopFileName = QGuiApplication::desktopFileName();
    if (desktopFileName.endsWith(QLatin1String(".desktop"))) desktopFileName.chop(8);
    if (appId == desktopFileName) return true;
    QString className = QCoreApplication::applicationName();
    if (className.isEmpty()) {
        className = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        if (!className.isEmpty()) className[0] = className[0].toUpper();
    }
    return appId == className;
}

// Whether an X window of that WM_CLASS may be the toplevel the compositor reports with that app id.
// Compositors report an X window's class (some its instance name) as its app id.
bool mayBeTheToplevel(const QStringList& xClass, const QString& appId) {
    return appId.isEmpty() || xClass.isEmpty() || xClass.contains(appId);
}

constexpr int xWindowShift = 32;
constexpr quint64 toplevelMask = 0xffffffffu;

} // namespace

std::unique_ptr<WindowSystem> WaylandWindowSystem::open(QString* unavailable) {
    std::shared_ptr<WaylandConnection> connection = WaylandConnection::connect(unavailable);
    if (!connection) return nullptr;
    const bool xDisplayNamed = !qEnvironmentVariableIsEmpty("DISPLAY");
    std::unique_ptr<X11WindowSystem> xwayland = xDisplayNamed ? X11WindowSystem::open() : nullptr;
    return std::unique_ptr<WindowSystem>(
        new WaylandWindowSystem(std::move(connection), xDisplayNamed, std::move(xwayland)));
}

WaylandWindowSystem::WaylandWindowSystem(std::shared_ptr<WaylandConnection> connection, bool xDisplayNamed,
                                         std::unique_ptr<X11WindowSystem> xwayland)
    : m_connection(std::move(connection)), m_xDisplayNamed(xDisplayNamed), m_xwayland(std::move(xwayland)) {}

WaylandWindowSystem::~WaylandWindowSystem() = default;

std::optional<WaylandWindowSystem::Focus> WaylandWindowSystem::focus() {
    if (!m_connection->tracksToplevels() || !m_connection->roundtrip()) return std::nullopt;
    const auto* toplevel = m_connection->activated();
    if (!toplevel || toplevel->id > toplevelMask) return std::nullopt;
    Focus focus{toplevel->id, toplevel->appId};
    if (!m_xwayland) {
        if (m_xDisplayNamed) return std::nullopt;
        return focus;
    }

    // Asked after the compositor's events were read: the X side of the same focus change was sent
    // to XWayland first.
    if (const auto x = m_xwayland->activeWindow()) {
        if (!m_xwayland->hasKeyboardFocus(x->window) || x->window > toplevelMask ||
            !mayBeTheToplevel(m_xwayland->windowClass(x->window), toplevel->appId))
            return std::nullopt;
        focus.xWindow = x->window;
        focus.xPid = x->pid;
        return focus;
    }
    // No X window has the focus. The toplevel could still be one whose X focus has not been set yet.
    for (const quint64 client : m_xwayland->clientWindows()) {
        if (mayBeTheToplevel(m_xwayland->windowClass(client), toplevel->appId)) return std::nullopt;
    }
    return focus;
}

std::optional<ActiveWindow> WaylandWindowSystem::activeWindow() {
    const auto focused = focus();
    if (!focused) return std::nullopt;
    ActiveWindow window;
    window.window = focused->toplevel | (focused->xWindow << xWindowShift);
    window.pid = focused->xPid;
    if (isOwnAppId(focused->appId)) window.pid = qint32(QCoreApplication::applicationPid());
    return window;
}

bool WaylandWindowSystem::modifiersHeld() {
    // XWayland lets go of every key when its windows lose the focus, so this is only ever true while
    // one of them has it.
    return m_xwayland && m_xwayland->modifiersHeld();
}

std::unique_ptr<KeyEventSink> WaylandWindowSystem::keyEventSink(quint64 window) {
    if (m_connection->failed()) return nullptr;
    const quint64 xWindow = window >> xWindowShift;
    if (xWindow == 0) return std::make_unique<WaylandKeySink>(m_connection, window);
    // XTest types to the X input focus only, and checks before each burst that it is still there.
    return m_xwayland ? m_xwayland->keyEventSink(xWindow) : nullptr;
}

void WaylandWindowSystem::restoreKeymapLeftovers() {
    if (m_xwayland) m_xwayland->restoreKeymapLeftovers();
}
