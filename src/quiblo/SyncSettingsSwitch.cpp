#include "SyncSettingsSwitch.h"

#include "SettingsSync.h"

#include <QFileDialog>
#include <QFileInfo>

SyncSettingsSwitch::SyncSettingsSwitch(SettingsSync& sync, QObject* parent)
    : QObject(parent), m_sync(sync), m_isOn(sync.isEnabled()) {}

void SyncSettingsSwitch::set(bool on) {
    if (on) {
        if (!m_sync.isEnabled()) {
            // The switch follows the engine once the chooser closes.
            choose([this](const QString& folder) { enableWith(folder); });
            return;
        }
        // The engine is already on, so this only brings a lagging m_isOn up to date.
        setOn(true);
        return;
    }
    if (m_sync.isEnabled()) m_sync.disable();
    // Read back instead of set to false, so the switch shows what the engine reports after
    // disable.
    setOn(m_sync.isEnabled());
}

void SyncSettingsSwitch::changeFolder() {
    choose([this](const QString& folder) { enableWith(folder); });
}

void SyncSettingsSwitch::enableWith(const QString& folder) {
    m_sync.enable(folder, m_window);
}

void SyncSettingsSwitch::refresh() {
    if (!m_isChoosing) setOn(m_sync.isEnabled());
}

void SyncSettingsSwitch::choose(std::function<void(const QString&)> then) {
    // A request made while a chooser is pending or open is dropped, and its callback is not
    // called.
    if (m_isChoosing) return;
    // Set before the call is queued, so a second request in the same event already meets the check
    // above.
    setChoosing(true);
    setOn(m_sync.isEnabled());
    const QString start = existingFolder(m_sync.folder()).value_or(QString());
    // After the current event, so that the switch's own event finishes first.
    QMetaObject::invokeMethod(
        this,
        [this, start, then = std::move(then)] {
            // The answer may come long after this lambda has returned, so the callback holds a
            // weak pointer and does nothing if the switch is gone; that also protects the raw this
            // inside then. The queued call needs no such check, because Qt drops it when its
            // context object is destroyed.
            chooser(start, m_window, [self = QPointer(this), then](std::optional<QString> folder) {
                if (!self) return;
                // Cleared before then runs, so that then could open another chooser without being
                // dropped.
                self->setChoosing(false);
                if (folder) then(*folder);
                // Runs after a cancel too; after a choice it shows whether the engine is really
                // on.
                self->setOn(self->m_sync.isEnabled());
            });
        },
        Qt::QueuedConnection);
}

std::optional<QString> SyncSettingsSwitch::existingFolder(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).isDir()) return std::nullopt;
    return path;
}

void SyncSettingsSwitch::folderPanel(const QString& start, QWindow* window,
                                     std::function<void(std::optional<QString>)> done) {
    auto* dialog = new QFileDialog(nullptr, QString(), start);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // A file dialog has no message line; its title carries the explanation. The key keeps the other
    // systems' wording; on Linux the folder is one a sync client keeps.
    dialog->setWindowTitle(
        //: Settings sync: the folder panel's message
        //% "Choose a folder that Nextcloud, Syncthing or Dropbox keeps in step. The settings go into its "
        //% "Quiblo Settings folder."
        qtTrId("Choose a folder in iCloud Drive, OneDrive or Dropbox. The settings go into "
               "its Quiblo Settings folder."));
    dialog->setLabelText(QFileDialog::Accept,
                         //: Button of the folder chooser
                         //% "Use This Folder"
                         qtTrId("Use This Folder"));
    if (window && window->isVisible()) {
        dialog->winId();
        dialog->windowHandle()->setTransientParent(window);
        dialog->setWindowModality(Qt::WindowModal);
    } else {
        dialog->setWindowModality(Qt::ApplicationModal);
    }
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, done = std::move(done)](int result) {
        const QStringList chosen = dialog->selectedFiles();
        if (result == QDialog::Accepted && !chosen.isEmpty())
            done(chosen.first());
        else
            done(std::nullopt);
    });
    dialog->open();
}

void SyncSettingsSwitch::setOn(bool on) {
    if (on == m_isOn) return;
    m_isOn = on;
    emit onChanged();
}

void SyncSettingsSwitch::setChoosing(bool choosing) {
    if (choosing == m_isChoosing) return;
    m_isChoosing = choosing;
    emit choosingChanged();
}

namespace {

// "now", "3 minutes ago", "yesterday", "4 days ago".
QString relative(const QDateTime& date, const QDateTime& now) {
    const qint64 seconds = date.secsTo(now);
    //: A moment in the past: just now
    //% "now"
    if (seconds < 60) return qtTrId("Relative_Now");
    if (seconds < 3600) {
        const qint64 minutes = seconds / 60;
        //: A moment in the past
        //% "1 minute ago"
        if (minutes == 1) return qtTrId("Relative_MinuteAgo");
        //: A moment in the past; %1 is a number
        //% "%1 minutes ago"
        return qtTrId("Relative_MinutesAgo").arg(minutes);
    }
    const qint64 days = date.toUTC().date().daysTo(now.toUTC().date());
    if (days == 0 || seconds < 6 * 3600) {
        const qint64 hours = seconds / 3600;
        //: A moment in the past
        //% "1 hour ago"
        if (hours == 1) return qtTrId("Relative_HourAgo");
        //: A moment in the past; %1 is a number
        //% "%1 hours ago"
        return qtTrId("Relative_HoursAgo").arg(hours);
    }
    //: A moment in the past
    //% "yesterday"
    if (days == 1) return qtTrId("Relative_Yesterday");
    //: A moment in the past; %1 is a number
    //% "%1 days ago"
    return qtTrId("Relative_DaysAgo").arg(days);
}

} // namespace

QString SyncSettingsSwitch::statusText(const SettingsSync::Status& status, const QDateTime& now) {
    switch (status.kind) {
    case SettingsSync::StatusKind::synced:
        //: Settings › General › Sync Settings: status, e.g. Last synced 2 minutes ago
        //% "Last synced %1"
        return qtTrId("Last synced %1").arg(relative(status.date, now));
    case SettingsSync::StatusKind::off:
        return {};
    case SettingsSync::StatusKind::waitingForFolder:
        //: Settings › General › Sync Settings: status when the folder is missing or offline
        //% "Waiting for the folder"
        return qtTrId("Waiting for the folder");
    case SettingsSync::StatusKind::unreadable:
        //: Settings › General › Sync Settings: status when the file is invalid
        //% "Couldn't read the settings in the folder"
        return qtTrId("Couldn't read the settings in the folder");
    }
    return {};
}

QString SyncSettingsSwitch::folderText(const QString& folder, const QString& home) {
    // With an empty home, every path starting with "/" would match below and gain a "~"; with "/"
    // as home, the root folder itself would be shown as "~".
    if (!home.isEmpty() && home != QLatin1String("/")) {
        if (folder == home) return QStringLiteral("~");
        // The added slash keeps sibling folders out: for home /home/u, /home/u/x becomes ~/x but
        // /home/u2/x stays as it is.
        if (folder.startsWith(home + QLatin1Char('/'))) return QStringLiteral("~") + folder.mid(home.size());
    }
    return folder;
}
