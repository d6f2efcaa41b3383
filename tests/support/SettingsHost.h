#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <optional>

// The settings-host program (the real settings window in a process of its own) with preferences in a
// folder of its own that outlives restarts. Commands and their answers are lines.
class SettingsHost {
public:
    SettingsHost();
    ~SettingsHost();
    SettingsHost(const SettingsHost&) = delete;
    SettingsHost& operator=(const SettingsHost&) = delete;

    // The environment of the next start; XDG_CONFIG_HOME and accessibility are already set.
    QProcessEnvironment& environment() { return m_environment; }
    QString configPath() const { return m_config.path(); }

    // Before the start: the settings window opens tall enough for the whole General page, so that its
    // lower groups are in view without scrolling (what is scrolled away does not read as showing).
    bool makeWindowTall();

    // Starts the host and waits for it to listen. False when it did not come up.
    bool start();
    // Asks it to quit and waits for it to end.
    bool quit();
    bool running() const { return m_process.state() == QProcess::Running; }
    qint64 pid() const { return m_process.processId(); }

    // Sends one command line and returns the answer line; absent when none came in time.
    std::optional<QString> send(const QString& command, int milliseconds = 20000);
    // "show" or "show <section>"; the settings window's X window id, 0 when it failed.
    unsigned long show(const QString& section = {});

    // The next line the host prints, such as one it prints unasked; absent when none came in time.
    std::optional<QString> readLine(int milliseconds = 20000);

private:
    QTemporaryDir m_config;
    QProcessEnvironment m_environment;
    QProcess m_process;
};
