#pragma once

#include <QObject>
#include <QString>

#include <optional>

// Starting the app when the user signs in: an XDG autostart entry, $XDG_CONFIG_HOME/autostart/
// quiblo-vazud.desktop. The entry on disk is the only state, so what the toggle shows is what the
// desktop will do at the next sign-in, not what was last asked for.
class LoginItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool startAtLogin READ startAtLogin WRITE setStartAtLogin NOTIFY startAtLoginChanged)
    Q_PROPERTY(QString title READ title CONSTANT)

public:
    struct Setup {
        // The folder the desktop reads autostart entries from.
        QString autostartFolder;
        // The per-user installation ($XDG_DATA_HOME/quiblo-vazud), whose `current` link survives updates.
        QString installRoot;
        // The running program's absolute path.
        QString executable;
    };

    static constexpr const char* fileName = "quiblo-vazud.desktop";

    // The folders from the environment (relative XDG folders are ignored, as the XDG spec says) and the
    // running program.
    static Setup forThisProcess();

    explicit LoginItem(Setup setup, QObject* parent = nullptr);

    QString entryPath() const;
    // The program the entry starts: through the installation's `current` link when this program is one
    // of its builds, so that the entry outlives an update; otherwise this program itself.
    QString launcher() const;
    // The Exec value for `program`, quoted and escaped for a desktop entry; none when the path cannot be
    // written into one (not absolute, or holding control characters such as a line break).
    static std::optional<QString> execValue(const QString& program);

    // Whether the entry exists, starts this app's launcher and is not switched off by Hidden=true or
    // X-GNOME-Autostart-enabled=false.
    bool isEnabled() const;
    // Writes the entry atomically, or removes it. Empty when it worked; otherwise why not.
    QString setEnabled(bool on);

    // The toggle: asks for `on`, then shows what the disk says.
    bool startAtLogin() const { return m_startAtLogin; }
    void setStartAtLogin(bool on);
    // Reads the disk again, e.g. when the page is shown, as the user may have changed the entry.
    Q_INVOKABLE void reload();

    static QString title();

signals:
    void startAtLoginChanged();

private:
    Setup m_setup;
    bool m_startAtLogin = false;
};
