#include "WaylandWindowSystem.h"

#include "WaylandConnection.h"
#include "WaylandKeySink.h"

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

} // namespace

std::unique_ptr<WindowSystem> WaylandWindowSystem::open(QString* unavailable) {
    std::shared_ptr<WaylandConnection> connection = WaylandConnection::connect(unavailable);
    if (!connection) return nullptr;
    return std::unique_ptr<WindowSystem>(new WaylandWindowSystem(std::move(connection)));
}

WaylandWindowSystem::WaylandWindowSystem(std::shared_ptr<WaylandConnection> connection)
    : m_connection(std::move(connection)) {}

WaylandWindowSystem::~WaylandWindowSystem() = default;

std::optional<ActiveWindow> WaylandWindowSystem::activeWindow() {
    if (!m_connection->tracksToplevels() || !m_connection->roundtrip()) return std::nullopt;
    const auto* toplevel = m_connection->activated();
    if (!toplevel) return std::nullopt;
    ActiveWindow window;
    window.window = toplevel->id;
    if (isOwnAppId(toplevel->appId)) window.pid = qint32(QCoreApplication::applicationPid());
    return window;
}

std::unique_ptr<KeyEventSink> WaylandWindowSystem::keyEventSink(quint64 window) {
    if (m_connection->failed()) return nullptr;
    return std::make_unique<WaylandKeySink>(m_connection, window);
}
