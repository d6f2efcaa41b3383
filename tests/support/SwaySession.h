#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

// A headless sway of its own, for tests that need a real wlroots compositor. Sway refuses to run as
// root, so it runs as nobody with a runtime folder of its own; clients started by the test (as root)
// reach it through the absolute path of its socket. Everything goes when the session does.
class SwaySession {
public:
    static bool installed();

    SwaySession();
    ~SwaySession();
    SwaySession(const SwaySession&) = delete;
    SwaySession& operator=(const SwaySession&) = delete;

    // The compositor answers on its Wayland and IPC sockets; when not, why is in `log()`.
    bool started() const { return !m_swaySocket.isEmpty(); }
    QString log() const;

    // Absolute path of the Wayland socket, good as WAYLAND_DISPLAY for any user allowed to reach it.
    QString waylandDisplay() const { return m_waylandDisplay; }
    QString swaySocket() const { return m_swaySocket; }
    // A folder of the test's own for files that clients write.
    QString folder() const { return m_folder.path(); }
    // For clients of this compositor: WAYLAND_DISPLAY, SWAYSOCK, a runtime folder of their own, and
    // DISPLAY only once XWayland's display is known (xDisplay()).
    QProcessEnvironment environment() const;

    // swaymsg with `arguments`; absent when it failed.
    std::optional<QByteArray> message(const QStringList& arguments) const;
    // A sway command ("[app_id=foo] focus"); whether sway carried it out.
    bool command(const QString& command) const;
    // Runs `line` through a shell as the compositor's own user, as a key binding would.
    bool exec(const QString& line) const { return command(QStringLiteral("exec ") + line); }

    // The window tree (swaymsg -t get_tree); empty when sway did not answer.
    QJsonObject tree() const;
    // Whether a window with that app id (or, for XWayland, X11 class) exists, and whether it has the
    // focus.
    bool hasWindow(const QString& appId) const;
    bool isFocused(const QString& appId) const;

    // XWayland's display, started on first use, with root let in; empty when it did not come up.
    QString xDisplay();

private:
    QString runtimePath() const;

    QTemporaryDir m_folder;
    QProcess m_sway;
    QString m_waylandDisplay;
    QString m_swaySocket;
    QString m_xDisplay;
};
