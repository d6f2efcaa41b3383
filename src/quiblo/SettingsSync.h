#pragma once

#include "Clock.h"

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class PreferencesStore;
class QMessageBox;
class QWindow;

// One setting that takes part in sync.
struct SyncedSetting {
    // `shared`: the same value on every system, under the file's "settings"; `system`: this system's own,
    // under "system_settings".
    enum class Scope { shared, system };

    QString key;
    Scope scope = Scope::shared;
    // The current local value, or nothing.
    std::function<std::optional<QJsonValue>()> read;
    // A value from the file: stored locally when the setting accepts it, ignored otherwise.
    std::function<void(const QJsonValue&)> write;
};

// The engine's own preference keys.
namespace SettingsSyncKey {
inline const QString enabled = QStringLiteral("settingsSync.enabled");
// The "modified" stamp of the file version this computer last applied or wrote.
inline const QString lastModified = QStringLiteral("settingsSync.lastModified");
inline const QString syncID = QStringLiteral("settingsSync.syncID");
// The chosen folder. Another system's "settingsSync.folderBookmark" means nothing here and is ignored.
inline const QString folderPath = QStringLiteral("settingsSync.folderPath");
} // namespace SettingsSyncKey

// Keeps a list of settings in the shared settings file of a folder the user chose: local changes are
// written two seconds after the last of them, and a file stamped later than what this computer last
// applied or wrote is applied. The newest change wins; an unusable file is never written over. Every
// delay runs on the injected clock, and everything runs on the main thread.
class SettingsSync : public QObject {
    Q_OBJECT
    Q_PROPERTY(StatusKind statusKind READ statusKind NOTIFY statusChanged)
    Q_PROPERTY(QDateTime syncedAt READ syncedAt NOTIFY statusChanged)
    Q_PROPERTY(QString folder READ folder NOTIFY folderChanged)
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY enabledChanged)

public:
    enum class StatusKind { synced, off, waitingForFolder, unreadable };
    Q_ENUM(StatusKind)

    struct Status {
        StatusKind kind = StatusKind::off;
        // When the last successful read or write finished; only for `synced`.
        QDateTime date;
        friend bool operator==(const Status&, const Status&) = default;
    };

    // The answer to the question asked when the chosen folder already holds this app's settings.
    enum class FolderChoice { useFolder, useThisComputer, cancel };

    struct Config {
        // Names the file and fills its "app" field.
        QString app;
        // Shown in the question of `enable`.
        QString name;
        // Written as the writer's version.
        QString version;
        QList<SyncedSetting> settings;
        // Runs after settings from the file were stored locally.
        std::function<void()> onApply;
    };

    static constexpr std::chrono::milliseconds writeDelay{2000};
    static constexpr std::chrono::milliseconds pollInterval{300'000};
    // A larger file is not a settings file; it is treated as unreadable and left alone.
    static constexpr qint64 maxFileSize = 1024 * 1024;

    // `store` and `clock` must outlive the engine.
    SettingsSync(PreferencesStore& store, Clock& clock, QObject* parent = nullptr);
    ~SettingsSync() override;

    static SettingsSync& shared();
    static void setShared(SettingsSync* sync);

    // Once, at launch.
    void start(Config config);

    // Reads the file and applies it when it is newer than what this computer last applied or wrote.
    // Also what the app does when its settings window or tray menu is shown.
    void readIfNewer();
    // Writes this computer's settings into the file now.
    void write();
    // Reads, then writes unless the folder is missing or the file unusable.
    void syncNow();
    // Writes after `writeDelay`, starting the delay again on every call.
    void scheduleWrite();
    // Switches sync on with a folder the user just chose; asks first when the folder already holds
    // settings. The question stays above `window`; cancelling it changes nothing, the folder included.
    void enable(const QString& folder, QWindow* window = nullptr);
    // Switches sync off; the folder stays remembered.
    void disable();
    // Stops polling and watching and, when enabled, reads and starts them again.
    void restart();

    Status status() const { return m_status; }
    StatusKind statusKind() const { return m_status.kind; }
    QDateTime syncedAt() const { return m_status.date; }
    // Empty when none was chosen.
    QString folder() const { return m_folder; }
    bool isEnabled() const;

    // Asks the user; by default shows `useFolderSettingsDialog` application-modal and waits for it.
    std::function<FolderChoice(const QString& appName, QWindow* window)> askUseFolderSettings;
    // The question, configured but not shown.
    static std::unique_ptr<QMessageBox> useFolderSettingsDialog(const QString& appName, QWindow* parent);
    // What the button that closed the dialog means; closing it any other way cancels.
    static FolderChoice choice(const QMessageBox& dialog);

signals:
    void statusChanged();
    void folderChanged();
    void enabledChanged();
    // Settings from the file were stored locally.
    void applied();

private:
    enum class FileState { missing, notReadable, tooLarge, read };
    struct FileRead {
        FileState state;
        QByteArray bytes;
    };

    QString resolveFolder() const;
    void storeFolder(const QString& folder);
    bool folderExists() const;
    QString filePath() const;
    FileRead readFile() const;
    QJsonObject snapshot() const;
    void apply(const QJsonObject& root);
    void preferencesChanged();
    void setStatus(Status status);
    void setStatus(StatusKind kind) { setStatus(Status{kind, {}}); }
    void armPoll();
    void watch();
    QString ensureSyncID();
    void notifyEnabled();

    PreferencesStore& m_store;
    Clock& m_clock;
    Config m_config;
    Status m_status;
    QString m_folder;
    bool m_wasEnabled = false;
    QJsonObject m_lastSnapshot;
    bool m_isApplying = false;
    // A write failed because the folder was missing or not writable: the next read that finds the
    // folder again writes, so that changes made meanwhile reach the file.
    bool m_unwritten = false;
    std::unique_ptr<Clock::Wait> m_pendingWrite;
    std::unique_ptr<Clock::Wait> m_poll;
    // The poll wait that fired last; it is still running its callback when the next one is armed.
    std::unique_ptr<Clock::Wait> m_firedPoll;
    QFileSystemWatcher m_watcher;
};
