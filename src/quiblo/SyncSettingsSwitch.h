#pragma once

#include "SettingsSync.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWindow>

#include <functional>
#include <optional>

// The model behind the settings page's sync switch and its folder chooser. What the switch shows follows
// the engine, except while a chooser is open; turning it on without a folder asks for one first.
class SyncSettingsSwitch : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool on READ isOn WRITE set NOTIFY onChanged)
    Q_PROPERTY(bool choosing READ isChoosing NOTIFY choosingChanged)

public:
    // Shows a folder chooser opening at `start` (empty: the chooser's own default) above `window`, and
    // calls `done` once on the main thread with the chosen folder, or nothing when none was chosen.
    using Chooser = std::function<void(const QString& start, QWindow* window,
                                       std::function<void(std::optional<QString>)> done)>;

    // `sync` must outlive the switch.
    explicit SyncSettingsSwitch(SettingsSync& sync, QObject* parent = nullptr);

    bool isOn() const { return m_isOn; }
    bool isChoosing() const { return m_isChoosing; }

    // The settings window, held weakly; choosers and questions stay above it.
    void setWindow(QWindow* window) { m_window = window; }

    // Turns sync on (asking for a folder when there is none yet) or off.
    Q_INVOKABLE void set(bool on);
    // Chooses another folder, through the same question as turning sync on.
    Q_INVOKABLE void changeFolder();
    // Follows the engine again, unless a chooser is open.
    Q_INVOKABLE void refresh();
    // Shows the chooser, one at a time, after the current event; a chosen folder goes to `then`.
    void choose(std::function<void(const QString&)> then);

    // `path` when it names an existing folder.
    static std::optional<QString> existingFolder(const QString& path);
    // The desktop's folder chooser (Qt's file dialog, through the desktop portal where there is one).
    static void folderPanel(const QString& start, QWindow* window,
                            std::function<void(std::optional<QString>)> done);

    // The status line under the switch: "Last synced 2 minutes ago", "Waiting for the folder", ...;
    // empty while sync is off.
    static QString statusText(const SettingsSync::Status& status, const QDateTime& now);
    // The folder as the row shows it, the home folder written "~".
    static QString folderText(const QString& folder, const QString& home);

    Chooser chooser = folderPanel;

signals:
    void onChanged();
    void choosingChanged();

private:
    void setOn(bool on);
    void setChoosing(bool choosing);
    void enableWith(const QString& folder);

    SettingsSync& m_sync;
    bool m_isOn = false;
    bool m_isChoosing = false;
    QPointer<QWindow> m_window;
};
