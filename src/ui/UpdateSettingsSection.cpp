#include "UpdateSettingsSection.h"

#include "Updates.h"

#include <utility>

UpdateSettingsSection::UpdateSettingsSection(Updates& updates, QString runningVersion, QString host,
                                             Install install, QLocale locale, QObject* parent)
    : QObject(parent), m_updates(updates), m_runningVersion(std::move(runningVersion)),
      m_host(std::move(host)), m_install(std::move(install)), m_locale(std::move(locale)) {
    connect(&m_updates, &Updates::checksAutomaticallyChanged, this,
            &UpdateSettingsSection::checksAutomaticallyChanged);
    connect(&m_updates, &Updates::availableChanged, this, &UpdateSettingsSection::hasUpdateChanged);
    connect(&m_updates, &Updates::isCheckingChanged, this, &UpdateSettingsSection::isCheckingChanged);
    connect(&m_updates, &Updates::lastCheckedChanged, this, &UpdateSettingsSection::statusChanged);
}

bool UpdateSettingsSection::checksAutomatically() const {
    return m_updates.checksAutomatically();
}

void UpdateSettingsSection::setChecksAutomatically(bool on) {
    m_updates.setChecksAutomatically(on);
}

bool UpdateSettingsSection::hasUpdate() const {
    return m_updates.hasUpdate();
}

bool UpdateSettingsSection::isChecking() const {
    return m_updates.isChecking();
}

QString UpdateSettingsSection::status() const {
    const QDateTime lastChecked = m_updates.lastChecked();
    if (!lastChecked.isValid())
        //: Settings › General › Updates: the running version, before any check; %1 is the version
        //% "Vazud %1"
        return qtTrId("Vazud %1").arg(m_runningVersion);
    //: Settings › General › Updates: %1 is the running version, %2 the time of the last check
    //% "Vazud %1 is up to date. Checked %2."
    return qtTrId("Vazud %1 is up to date. Checked %2.")
        .arg(m_runningVersion, m_locale.toString(lastChecked.toLocalTime().time(), QLocale::ShortFormat));
}

QString UpdateSettingsSection::availableText() const {
    if (!m_updates.hasUpdate()) return {};
    //: Settings › General › Updates: %1 is the new version
    //% "Vazud %1 is available"
    return qtTrId("Vazud %1 is available").arg(m_updates.availableVersion());
}

QString UpdateSettingsSection::header() {
    //: Settings › General: section header
    //% "Updates"
    return qtTrId("Updates");
}

QString UpdateSettingsSection::switchTitle() {
    //: Settings › General › Updates: switch for the daily check
    //% "Check for updates automatically"
    return qtTrId("Check for updates automatically");
}

QString UpdateSettingsSection::checkTitle() {
    //: Settings › General › Updates: checks for a new version
    //% "Check Now"
    return qtTrId("Check Now");
}

QString UpdateSettingsSection::installTitle() {
    //: Settings › General › Updates: installs the new version
    //% "Update Now"
    return qtTrId("Update Now");
}

QString UpdateSettingsSection::footnote() const {
    //: Settings › General › Updates: footnote; %1 is the maker's website host name
    //% "Quiblo Vazud asks %1 once a day whether there is a new version. The request contains nothing "
    //% "about you or this computer."
    return qtTrId("Quiblo Vazud asks %1 once a day whether there is a new version. The request contains "
                  "nothing about you or this computer.")
        .arg(m_host);
}

void UpdateSettingsSection::checkNow() {
    m_updates.check(true);
}

void UpdateSettingsSection::install() {
    if (m_updates.available() && m_install) m_install(*m_updates.available());
}
