#include "SettingsHost.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

SettingsHost::SettingsHost() : m_environment(QProcessEnvironment::systemEnvironment()) {
    m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
    m_environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    m_process.setReadChannel(QProcess::StandardOutput);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

SettingsHost::~SettingsHost() {
    if (m_process.state() == QProcess::NotRunning) return;
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

bool SettingsHost::start() {
    m_process.setProcessEnvironment(m_environment);
    m_process.start(QStringLiteral(VAZUD_SETTINGS_HOST_PATH), {});
    if (!m_process.waitForStarted(10000)) return false;
    return readLine(20000) == QStringLiteral("ready");
}

bool SettingsHost::quit() {
    if (m_process.state() != QProcess::Running) return false;
    const bool answered = send(QStringLiteral("quit")) == QStringLiteral("bye");
    return m_process.waitForFinished(10000) && answered && m_process.exitCode() == 0;
}

std::optional<QString> SettingsHost::send(const QString& command, int milliseconds) {
    if (m_process.state() != QProcess::Running) return std::nullopt;
    m_process.write((command + QLatin1Char('\n')).toUtf8());
    m_process.waitForBytesWritten(5000);
    return readLine(milliseconds);
}

unsigned long SettingsHost::show(const QString& section) {
    const std::optional<QString> answer =
        send(section.isEmpty() ? QStringLiteral("show") : QStringLiteral("show ") + section);
    if (!answer || !answer->startsWith(QLatin1String("shown "))) return 0;
    return answer->mid(6).toULong();
}

std::optional<QString> SettingsHost::readLine(int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!m_process.canReadLine()) {
        if (m_process.state() != QProcess::Running || deadline.hasExpired()) return std::nullopt;
        m_process.waitForReadyRead(int(qMax<qint64>(1, qMin<qint64>(deadline.remainingTime(), 500))));
    }
    return QString::fromUtf8(m_process.readLine()).trimmed();
}

bool SettingsHost::makeWindowTall() {
    // Taller than the test screen: the window manager leaves a requested size alone. What a previous
    // start stored stays.
    const QString folder = m_config.path() + QStringLiteral("/quiblo-vazud");
    QFile file(folder + QStringLiteral("/preferences.json"));
    QJsonObject preferences;
    if (file.open(QIODevice::ReadOnly)) preferences = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    preferences.insert(QStringLiteral("settingsWindowFrame"), QStringLiteral("0,0,780,2600"));
    return QDir().mkpath(folder) && file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(QJsonDocument(preferences).toJson()) > 0;
}
