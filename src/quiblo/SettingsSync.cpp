/*
 * Keeps a set of local settings and one JSON file in step, in both directions. Local edits arrive
 * through `preferencesChanged`, which compares snapshots and schedules `write`; edits from
 * elsewhere arrive through the folder watcher or the poll, which call `readIfNewer` and from there
 * `apply`. The stored `lastModified` stamp decides whether the file has something new, so a
 * successful write and an applied read both update it. `start` has to come first, because it
 * supplies the settings list and the name of the file. Switching sync on or off ends in `restart`,
 * which rebuilds the poll and the watch.
 */
#include "SettingsSync.h"

#include "PreferencesStore.h"
#include "SettingsSyncFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QUuid>
#include <QWindow>

namespace {

// Not owned. The destructor clears it, so the pointer does not outlive the instance it names.
SettingsSync* sharedSync = nullptr;

// Keeps a shared and a system setting with the same key apart in a snapshot: "theme" becomes
// "s.theme" or "m.theme".
QString snapshotPrefix(SyncedSetting::Scope scope) {
    return scope == SyncedSetting::Scope::shared ? QStringLiteral("s.") : QStringLiteral("m.");
}

// Rounds down, also before 1970: -1 ms gives (-1 - 999) / 1000 = -1, where plain division would
// give 0, a later time. The file holds whole seconds, so a stamp rounded here compares equal after
// being read back.
QDateTime wholeSecond(const QDateTime& date) {
    const qint64 ms = date.toMSecsSinceEpoch();
    return QDateTime::fromSecsSinceEpoch(ms >= 0 ? ms / 1000 : (ms - 999) / 1000, Qt::UTC);
}

// Dynamic property that carries a `FolderChoice` as an int on the dialog's buttons, so `choice`
// depends neither on translated labels nor on button roles.
const char* choiceProperty = "folderChoice";

} // namespace

SettingsSync::SettingsSync(PreferencesStore& store, Clock& clock, QObject* parent)
    : QObject(parent), m_store(store), m_clock(clock) {
    askUseFolderSettings = [](const QString& appName, QWindow* window) {
        const std::unique_ptr<QMessageBox> dialog = useFolderSettingsDialog(appName, window);
        dialog->exec();
        return choice(*dialog);
    };
    // This computer's own writes also trigger the watcher. By then the file's stamp equals the
    // stored one, so the read applies nothing.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { readIfNewer(); });
    connect(&m_store, &PreferencesStore::changed, this, &SettingsSync::preferencesChanged);
}

SettingsSync::~SettingsSync() {
    // Another instance may have been set as shared in the meantime; that one must stay.
    if (sharedSync == this) sharedSync = nullptr;
}

SettingsSync& SettingsSync::shared() {
    Q_ASSERT(sharedSync);
    return *sharedSync;
}

void SettingsSync::setShared(SettingsSync* sync) {
    sharedSync = sync;
}

void SettingsSync::start(Config config) {
    m_config = std::move(config);
    m_folder = resolveFolder();
    emit folderChanged();
    // Baseline for `preferencesChanged`: values already present at launch do not count as a
    // change.
    m_lastSnapshot = snapshot();
    restart();
}

// A folder that is chosen but currently missing still counts as enabled; reads and writes then
// report `waitingForFolder` instead of `off`.
bool SettingsSync::isEnabled() const {
    return m_store.isTrue(SettingsSyncKey::enabled) && !m_folder.isEmpty();
}

QString SettingsSync::resolveFolder() const {
    const QString path = m_store.string(SettingsSyncKey::folderPath).value_or(QString());
    // A relative path would depend on where the app happened to be started.
    if (path.isEmpty() || QDir::isRelativePath(path)) return {};
    return QDir::cleanPath(path);
}

void SettingsSync::storeFolder(const QString& folder) {
    m_store.setValue(SettingsSyncKey::folderPath, QDir::cleanPath(QDir(folder).absolutePath()));
    const QString resolved = resolveFolder();
    if (resolved == m_folder) return;
    m_folder = resolved;
    emit folderChanged();
}

bool SettingsSync::folderExists() const {
    return !m_folder.isEmpty() && QFileInfo(m_folder).isDir();
}

QString SettingsSync::filePath() const {
    return SettingsSyncFile::path(m_folder, m_config.app);
}

SettingsSync::FileRead SettingsSync::readFile() const {
    QFile file(filePath());
    if (!file.exists()) return {FileState::missing, {}};
    if (!file.open(QIODevice::ReadOnly)) return {FileState::notReadable, {}};
    // One byte more than the limit is enough to recognise a larger file without loading it whole:
    // 1,048,576 bytes pass, 1,048,577 are too many.
    QByteArray bytes = file.read(maxFileSize + 1);
    if (bytes.size() > maxFileSize) return {FileState::tooLarge, {}};
    // A failed `read` returns an empty or short array, so only the error state tells it from a
    // file that really is that short.
    if (file.error() != QFileDevice::NoError) return {FileState::notReadable, {}};
    return {FileState::read, std::move(bytes)};
}

// Settings without a value are left out, so gaining or losing a value also makes two snapshots
// differ.
QJsonObject SettingsSync::snapshot() const {
    QJsonObject values;
    for (const SyncedSetting& setting : m_config.settings) {
        if (const std::optional<QJsonValue> value = setting.read())
            values.insert(snapshotPrefix(setting.scope) + setting.key, *value);
    }
    return values;
}

void SettingsSync::restart() {
    m_poll.reset();
    if (!m_watcher.directories().isEmpty()) m_watcher.removePaths(m_watcher.directories());
    notifyEnabled();
    if (!isEnabled()) {
        // A change still waiting out its delay is not written once sync is off.
        m_pendingWrite.reset();
        setStatus(StatusKind::off);
        return;
    }
    readIfNewer();
    armPoll();
    // Only inside a folder that is there: creating a missing one would put the settings on the disk
    // where an unmounted drive or a cloud folder should be.
    if (folderExists()) QDir(m_folder).mkdir(SettingsSyncFile::folderName);
    // Comes after `mkdir`, since a folder that does not exist cannot be watched.
    watch();
}

void SettingsSync::armPoll() {
    // Overwriting `m_poll` directly would destroy the wait whose callback is making this call.
    // Parked here, it lives until the next arming replaces it.
    m_firedPoll = std::move(m_poll);
    m_poll = m_clock.wait(pollInterval, this, [this] {
        readIfNewer();
        armPoll();
    });
}

void SettingsSync::watch() {
    // Qt drops a watched folder that disappears; this arms it again once it is back.
    if (!isEnabled()) return;
    const QString subfolder = SettingsSyncFile::subfolder(m_folder);
    if (!m_watcher.directories().contains(subfolder) && QFileInfo(subfolder).isDir())
        m_watcher.addPath(subfolder);
}

void SettingsSync::readIfNewer() {
    if (!isEnabled()) return;
    if (!folderExists()) {
        setStatus(StatusKind::waitingForFolder);
        return;
    }
    const FileRead file = readFile();
    switch (file.state) {
    case FileState::missing:
        // No file yet, so this computer's settings become its first content.
        write();
        return;
    case FileState::notReadable:
        // Present but not readable yet, for example not downloaded by the cloud client.
        setStatus(StatusKind::waitingForFolder);
        return;
    case FileState::tooLarge:
        setStatus(StatusKind::unreadable);
        return;
    case FileState::read:
        break;
    }
    const auto decoded = SettingsSyncFile::decode(file.bytes, m_config.app);
    const auto* contents = std::get_if<SettingsSyncFile::Contents>(&decoded);
    if (!contents || !contents->modified) {
        setStatus(StatusKind::unreadable);
        return;
    }
    const QVariant last = m_store.value(SettingsSyncKey::lastModified);
    // Without a stored stamp the file is applied whatever its date. With 09:30:00 stored, a file
    // stamped 09:30:00 is skipped and one stamped 09:30:01 is applied.
    if (last.typeId() != QMetaType::QDateTime || *contents->modified > last.toDateTime()) {
        apply(contents->root);
        m_store.setValue(SettingsSyncKey::lastModified, *contents->modified);
    }
    setStatus(Status{StatusKind::synced, m_clock.now()});
    watch();
    // Runs after `apply`, so where a newer file has a value, that value wins over the local change
    // that could not be written.
    if (m_unwritten) write();
}

// A section that is missing or not an object counts as empty, which leaves the local values in
// that scope alone.
void SettingsSync::apply(const QJsonObject& root) {
    const QJsonValue settingsValue = root.value(QStringLiteral("settings"));
    const QJsonObject shared = settingsValue.isObject() ? settingsValue.toObject() : QJsonObject();
    const QJsonValue systems = root.value(QStringLiteral("system_settings"));
    const QJsonValue ownValue =
        systems.isObject() ? systems.toObject().value(SettingsSyncFile::systemName) : QJsonValue();
    const QJsonObject own = ownValue.isObject() ? ownValue.toObject() : QJsonObject();

    // Storing values makes the preferences report changes. The flag keeps `preferencesChanged`
    // from scheduling a write of what was just read, and it also covers `onApply` and the
    // listeners of `applied`.
    m_isApplying = true;
    for (const SyncedSetting& setting : m_config.settings) {
        const QJsonObject& source = setting.scope == SyncedSetting::Scope::shared ? shared : own;
        const QJsonValue value = source.value(setting.key);
        if (value.isUndefined() || value.isNull()) continue;
        const std::optional<QJsonValue> current = setting.read();
        if (current && *current == value) continue;
        setting.write(value);
    }
    // Read back rather than copied from the file, because a setting may ignore a value it does not
    // accept.
    m_lastSnapshot = snapshot();
    if (m_config.onApply) m_config.onApply();
    emit applied();
    m_isApplying = false;
}

// Reads the file again before writing, so that the new values are merged into its current content
// and keys of other systems are kept.
void SettingsSync::write() {
    if (!isEnabled()) return;
    if (!folderExists()) {
        m_unwritten = true;
        setStatus(StatusKind::waitingForFolder);
        return;
    }
    QJsonObject root;
    std::optional<QDateTime> existingDate;
    const FileRead file = readFile();
    switch (file.state) {
    case FileState::missing:
        break;
    case FileState::notReadable:
        // Writing now would replace content we have not seen, other systems' settings among it.
        m_unwritten = true;
        setStatus(StatusKind::waitingForFolder);
        return;
    case FileState::tooLarge:
        setStatus(StatusKind::unreadable);
        return;
    case FileState::read: {
        const auto decoded = SettingsSyncFile::decode(file.bytes, m_config.app);
        const auto* contents = std::get_if<SettingsSyncFile::Contents>(&decoded);
        // A file without a valid date is as unusable for writing as for reading.
        if (!contents || !contents->modified) {
            setStatus(StatusKind::unreadable);
            return;
        }
        root = contents->root;
        existingDate = contents->modified;
        break;
    }
    }

    QJsonObject shared;
    QJsonObject system;
    for (const SyncedSetting& setting : m_config.settings) {
        if (const std::optional<QJsonValue> value = setting.read())
            (setting.scope == SyncedSetting::Scope::shared ? shared : system).insert(setting.key, *value);
    }
    // The stamp always grows, even when this computer's clock runs behind the last writer's.
    QDateTime modified = wholeSecond(m_clock.now());
    // With the clock at 10:00:05 and a file stamped 10:00:09.400, the new stamp is 10:00:10.
    // Without this step, other computers would take the file for old and skip it.
    if (existingDate && *existingDate >= modified) modified = wholeSecond(*existingDate).addSecs(1);

    const QJsonObject merged = SettingsSyncFile::merged(root, m_config.app, shared, system, modified,
                                                        m_config.version, ensureSyncID());
    if (!QDir(m_folder).mkpath(SettingsSyncFile::folderName)) {
        m_unwritten = true;
        setStatus(StatusKind::waitingForFolder);
        return;
    }
    // A temporary file in the same folder, renamed over the old one: a cloud client never sees half a file.
    QSaveFile out(filePath());
    // Where no temporary file can be created, `open` then fails instead of overwriting the
    // settings file in place.
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly) || out.write(SettingsSyncFile::encode(merged)) < 0 || !out.commit()) {
        m_unwritten = true;
        setStatus(StatusKind::waitingForFolder);
        return;
    }
    m_unwritten = false;
    // Stored after the commit succeeded; a failed write leaves the old stamp, so the file is still
    // judged by what was really applied or written.
    m_store.setValue(SettingsSyncKey::lastModified, modified);
    setStatus(Status{StatusKind::synced, m_clock.now()});
    watch();
}

void SettingsSync::syncNow() {
    if (!isEnabled()) return;
    readIfNewer();
    // `readIfNewer` returns nothing, so the status shows how it ended. Reading first takes in
    // newer values before the local ones are written.
    if (m_status.kind != StatusKind::unreadable && m_status.kind != StatusKind::waitingForFolder) write();
}

void SettingsSync::scheduleWrite() {
    // Replacing the wait drops the previous one: changes at 0 s and 1.5 s lead to a single write
    // at 3.5 s.
    m_pendingWrite = m_clock.wait(writeDelay, this, [this] { write(); });
}

void SettingsSync::preferencesChanged() {
    notifyEnabled();
    if (!isEnabled() || m_isApplying) return;
    const QJsonObject now = snapshot();
    // The store also reports preferences that take no part in sync; those leave the snapshot equal
    // and cause no write.
    if (now == m_lastSnapshot) return;
    m_lastSnapshot = now;
    scheduleWrite();
}

QString SettingsSync::ensureSyncID() {
    const std::optional<QString> stored = m_store.string(SettingsSyncKey::syncID);
    if (stored && !stored->isEmpty()) return *stored;
    const QString created = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    m_store.setValue(SettingsSyncKey::syncID, created);
    return created;
}

void SettingsSync::enable(const QString& folder, QWindow* window) {
    if (folder.isEmpty()) return;
    const QString chosen = QDir::cleanPath(QDir(folder).absolutePath());
    ensureSyncID();
    std::optional<FolderChoice> answer;
    // The file's presence alone raises the question; its content is not checked here.
    if (QFileInfo::exists(SettingsSyncFile::path(chosen, m_config.app))) {
        answer = askUseFolderSettings(m_config.name, window);
        // Nothing changes, the folder included: sync must not go on writing into a folder the user just
        // declined.
        if (answer == FolderChoice::cancel) return;
    }
    storeFolder(chosen);
    // Changes made while sync was off are written (or replaced) below; the switch itself must not count
    // as one and schedule another write.
    m_lastSnapshot = snapshot();
    m_store.setValue(SettingsSyncKey::enabled, true);
    // With no stamp, the read in `restart` applies the folder's settings even if they are older
    // than the last sync. In the other cases a successful `write` stores a new stamp first, so
    // that read finds nothing newer.
    m_store.remove(SettingsSyncKey::lastModified);
    // Also true when no question was asked, because an empty `answer` differs from `useFolder`.
    if (answer != FolderChoice::useFolder) write();
    restart();
}

void SettingsSync::disable() {
    m_store.setValue(SettingsSyncKey::enabled, false);
    restart();
}

void SettingsSync::setStatus(Status status) {
    // The date is compared too, so a later sync notifies again although the kind is still
    // `synced`.
    if (status == m_status) return;
    m_status = status;
    emit statusChanged();
}

// The enabled state is derived from the switch and the folder, so it is compared with the last
// announced value to signal real changes only.
void SettingsSync::notifyEnabled() {
    const bool enabled = isEnabled();
    if (enabled == m_wasEnabled) return;
    m_wasEnabled = enabled;
    emit enabledChanged();
}

std::unique_ptr<QMessageBox> SettingsSync::useFolderSettingsDialog(const QString& appName, QWindow* parent) {
    auto dialog = std::make_unique<QMessageBox>();
    dialog->setWindowModality(Qt::ApplicationModal);
    // The settings window is a Qt Quick window: the question stays above it as its transient.
    if (parent) {
        // Forces the native window into existence; before that, `windowHandle` returns null.
        dialog->winId();
        dialog->windowHandle()->setTransientParent(parent);
    }
    dialog->setIcon(QMessageBox::Question);
    //: Settings sync: turning it on with a folder that has this app's settings
    //% "Settings for %1 are already in this folder."
    dialog->setText(qtTrId("Settings for %1 are already in this folder.").arg(appName));
    //: Settings sync: apply the settings in the folder
    //% "Use Folder Settings"
    QPushButton* useFolder = dialog->addButton(qtTrId("Use Folder Settings"), QMessageBox::AcceptRole);
    useFolder->setProperty(choiceProperty, int(FolderChoice::useFolder));
    QPushButton* useComputer =
        //: Settings sync: overwrite the folder with this computer's settings
        //% "Use This Computer's Settings"
        dialog->addButton(qtTrId("Use This Computer's Settings"), QMessageBox::DestructiveRole);
    useComputer->setProperty(choiceProperty, int(FolderChoice::useThisComputer));
    dialog->addButton(QMessageBox::Cancel);
    dialog->setDefaultButton(useFolder);
    return dialog;
}

SettingsSync::FolderChoice SettingsSync::choice(const QMessageBox& dialog) {
    const QAbstractButton* clicked = dialog.clickedButton();
    if (!clicked) return FolderChoice::cancel;
    const QVariant answer = clicked->property(choiceProperty);
    // The Cancel button carries no property, so it ends here as `cancel`.
    return answer.isValid() ? FolderChoice(answer.toInt()) : FolderChoice::cancel;
}
