#include "SwaySession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QThread>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// nobody: sway will not run as root.
constexpr uid_t swayUser = 65534;
constexpr gid_t swayGroup = 65534;

bool waitFor(const std::function<bool()>& condition, int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(20);
    }
    return true;
}

// The windows of the tree, tiled and floating, and what they are called.
void forEachWindow(const QJsonObject& node, const std::function<void(const QJsonObject&)>& visit) {
    if (node.contains(QLatin1String("pid")) &&
        node.value(QLatin1String("type")) != QLatin1String("workspace"))
        visit(node);
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue child : node.value(QLatin1String(children)).toArray())
            forEachWindow(child.toObject(), visit);
    }
}

QString appIdOf(const QJsonObject& window) {
    const QString appId = window.value(QLatin1String("app_id")).toString();
    if (!appId.isEmpty()) return appId;
    return window.value(QLatin1String("window_properties"))
        .toObject()
        .value(QLatin1String("class"))
        .toString();
}

} // namespace

bool SwaySession::installed() {
    return !QStandardPaths::findExecutable(QStringLiteral("sway")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("swaymsg")).isEmpty();
}

SwaySession::SwaySession() {
    if (!m_folder.isValid() || !installed()) return;
    // The compositor's user must reach its runtime folder inside ours; nothing else of ours is its.
    ::chmod(QFile::encodeName(m_folder.path()).constData(), 0755);
    const QString runtime = runtimePath();
    const QString clientRuntime = m_folder.filePath(QStringLiteral("client-runtime"));
    QDir().mkpath(runtime);
    QDir().mkpath(clientRuntime);
    if (::chown(QFile::encodeName(runtime).constData(), swayUser, swayGroup) != 0) return;
    ::chmod(QFile::encodeName(runtime).constData(), 0700);
    ::chmod(QFile::encodeName(clientRuntime).constData(), 0700);

    const QString config = m_folder.filePath(QStringLiteral("sway-config"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write("output HEADLESS-1 resolution 1280x720\n");
    file.close();
    ::chmod(QFile::encodeName(config).constData(), 0644);

    m_sway.setProcessChannelMode(QProcess::MergedChannels);
    m_sway.setStandardOutputFile(m_folder.filePath(QStringLiteral("sway.log")));
    m_sway.start(QStringLiteral("setpriv"),
                 {QStringLiteral("--reuid=%1").arg(swayUser), QStringLiteral("--regid=%1").arg(swayGroup),
                  QStringLiteral("--clear-groups"), QStringLiteral("env"), QStringLiteral("-i"),
                  QStringLiteral("HOME=/tmp"), QStringLiteral("XDG_RUNTIME_DIR=") + runtime,
                  QStringLiteral("WLR_BACKENDS=headless"), QStringLiteral("WLR_LIBINPUT_NO_DEVICES=1"),
                  QStringLiteral("WLR_RENDERER=pixman"), QStringLiteral("sway"), QStringLiteral("-c"),
                  config});
    if (!m_sway.waitForStarted(10000)) return;

    QString waylandSocket;
    QString ipcSocket;
    const bool sockets = waitFor(
        [&] {
            if (m_sway.state() == QProcess::NotRunning) return true;
            const QDir dir(runtime);
            for (const QString& name : dir.entryList(QDir::System | QDir::Files)) {
                if (name.startsWith(QLatin1String("wayland-")) && !name.endsWith(QLatin1String(".lock")))
                    waylandSocket = dir.filePath(name);
                if (name.startsWith(QLatin1String("sway-ipc."))) ipcSocket = dir.filePath(name);
            }
            return !waylandSocket.isEmpty() && !ipcSocket.isEmpty();
        },
        20000);
    if (!sockets || m_sway.state() == QProcess::NotRunning) return;
    m_waylandDisplay = waylandSocket;
    m_swaySocket = ipcSocket;
    if (!waitFor(
            [&] {
                return message({QStringLiteral("-t"), QStringLiteral("get_version")}).has_value();
            },
            20000))
        m_swaySocket.clear();
}

SwaySession::~SwaySession() {
    if (m_sway.state() == QProcess::NotRunning) return;
    m_sway.terminate();
    if (!m_sway.waitForFinished(5000)) {
        m_sway.kill();
        m_sway.waitForFinished(5000);
    }
}

QString SwaySession::runtimePath() const {
    return m_folder.filePath(QStringLiteral("runtime"));
}

QString SwaySession::log() const {
    QFile file(m_folder.filePath(QStringLiteral("sway.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QProcessEnvironment SwaySession::environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), m_waylandDisplay);
    environment.insert(QStringLiteral("SWAYSOCK"), m_swaySocket);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                       m_folder.filePath(QStringLiteral("client-runtime")));
    // The test session's own X server is no display of this compositor's: X clients would not be its
    // windows, and the app would take that server's focus for XWayland's.
    if (m_xDisplay.isEmpty())
        environment.remove(QStringLiteral("DISPLAY"));
    else
        environment.insert(QStringLiteral("DISPLAY"), m_xDisplay);
    return environment;
}

std::optional<QByteArray> SwaySession::message(const QStringList& arguments) const {
    if (m_swaySocket.isEmpty()) return std::nullopt;
    QProcess swaymsg;
    swaymsg.setProcessEnvironment(environment());
    swaymsg.start(QStringLiteral("swaymsg"), QStringList{QStringLiteral("--raw")} + arguments);
    if (!swaymsg.waitForFinished(10000) || swaymsg.exitStatus() != QProcess::NormalExit ||
        swaymsg.exitCode() != 0)
        return std::nullopt;
    return swaymsg.readAllStandardOutput();
}

bool SwaySession::command(const QString& command) const {
    const auto reply = message({command});
    if (!reply) return false;
    const QJsonArray results = QJsonDocument::fromJson(*reply).array();
    if (results.isEmpty()) return false;
    for (const QJsonValue result : results) {
        if (!result.toObject().value(QLatin1String("success")).toBool()) return false;
    }
    return true;
}

QJsonObject SwaySession::tree() const {
    const auto reply = message({QStringLiteral("-t"), QStringLiteral("get_tree")});
    return reply ? QJsonDocument::fromJson(*reply).object() : QJsonObject();
}

bool SwaySession::hasWindow(const QString& appId) const {
    bool found = false;
    forEachWindow(tree(), [&](const QJsonObject& window) { found = found || appIdOf(window) == appId; });
    return found;
}

bool SwaySession::isFocused(const QString& appId) const {
    bool focused = false;
    forEachWindow(tree(), [&](const QJsonObject& window) {
        focused = focused || (appIdOf(window) == appId && window.value(QLatin1String("focused")).toBool());
    });
    return focused;
}

QString SwaySession::xDisplay() {
    if (!m_xDisplay.isEmpty() || !started()) return m_xDisplay;
    // Written by the compositor's user, into the one folder it may write.
    const QString note = runtimePath() + QStringLiteral("/x-display");
    exec(QStringLiteral("sh -c 'xhost +si:localuser:root >/dev/null 2>&1 && echo \"$DISPLAY\" > %1'")
             .arg(note));
    waitFor(
        [&] {
            QFile file(note);
            if (!file.open(QIODevice::ReadOnly)) return false;
            m_xDisplay = QString::fromUtf8(file.readAll()).trimmed();
            return !m_xDisplay.isEmpty();
        },
        20000);
    return m_xDisplay;
}
