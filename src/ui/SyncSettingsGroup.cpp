#include "SyncSettingsGroup.h"

#include "SettingsSync.h"

#include <QDir>

using namespace std::chrono_literals;

SyncSettingsGroup::SyncSettingsGroup(SettingsSync& sync, Clock& clock, QObject* parent)
    : QObject(parent), m_sync(sync), m_clock(clock), m_switch(sync) {
    connect(&m_switch, &SyncSettingsSwitch::onChanged, this, &SyncSettingsGroup::isOnChanged);
    connect(&m_sync, &SettingsSync::folderChanged, this, &SyncSettingsGroup::folderChanged);
    connect(&m_sync, &SettingsSync::statusChanged, this, [this] {
        emit statusChanged();
        armAging();
    });
}

SyncSettingsGroup::~SyncSettingsGroup() = default;

QString SyncSettingsGroup::title() {
    //: Settings › General: group title
    //% "Sync Settings"
    return qtTrId("Sync Settings");
}

QString SyncSettingsGroup::switchTitle() {
    //: Settings › General › Sync Settings: the switch that turns settings sync on
    //% "Keep settings in a folder"
    return qtTrId("Keep settings in a folder");
}

QString SyncSettingsGroup::folderTitle() {
    //: Settings › General › Sync Settings: the chosen folder
    //% "Folder"
    return qtTrId("Folder");
}

QString SyncSettingsGroup::chooseTitle() {
    //: Button: choose a folder
    //% "Choose…"
    return qtTrId("Choose…");
}

QString SyncSettingsGroup::syncNowTitle() {
    //: Settings › General › Sync Settings: read and write the settings now
    //% "Sync Now"
    return qtTrId("Sync Now");
}

QStringList SyncSettingsGroup::footer() {
    // The key keeps the other systems' wording; on Linux the folder is one a sync client keeps.
    //: Settings › General › Sync Settings: the note under the group
    //% "Use a folder that Nextcloud, Syncthing or Dropbox keeps in step to use the same settings on "
    //% "your other computers. The newest change wins."
    return {qtTrId("Use a folder in iCloud Drive, OneDrive or Dropbox to use the same settings on your "
                   "other computers. The newest change wins.")};
}

QString SyncSettingsGroup::folderText() const {
    return SyncSettingsSwitch::folderText(m_sync.folder(), QDir::homePath());
}

QString SyncSettingsGroup::folderPath() const {
    return m_sync.folder();
}

QString SyncSettingsGroup::statusText() const {
    return SyncSettingsSwitch::statusText(m_sync.status(), m_clock.now());
}

bool SyncSettingsGroup::unreadable() const {
    return m_sync.status().kind == SettingsSync::StatusKind::unreadable;
}

void SyncSettingsGroup::setShowing(bool showing) {
    if (showing == m_showing) return;
    m_showing = showing;
    emit showingChanged();
    if (m_showing) {
        shown();
        // The date may have aged while the group was off screen.
        emit statusChanged();
    }
    armAging();
}

void SyncSettingsGroup::shown() {
    m_switch.refresh();
    m_sync.readIfNewer();
}

void SyncSettingsGroup::syncNow() {
    m_sync.syncNow();
}

void SyncSettingsGroup::armAging() {
    const SettingsSync::Status status = m_sync.status();
    if (!m_showing || status.kind != SettingsSync::StatusKind::synced) {
        m_aging.reset();
        return;
    }
    // The relative date changes on whole minutes after the sync at the soonest: wake up then.
    const qint64 age = std::max<qint64>(0, status.date.msecsTo(m_clock.now()));
    const std::chrono::milliseconds untilNextMinute(60'000 - age % 60'000);
    m_aging = m_clock.wait(untilNextMinute, this, [this] {
        // The wait that fired is still running this callback: it is kept until the next one fires.
        m_firedAging = std::move(m_aging);
        emit statusChanged();
        armAging();
    });
}
