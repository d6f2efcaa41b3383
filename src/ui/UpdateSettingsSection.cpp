#include "UpdateSettingsSection.h"

#include "Localized.h"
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
        return localized(
                   "Vazud %1", "Vazud %1",
                   "Settings › General › Updates: the running version, before any check; %1 is the version")
            .arg(m_runningVersion);
    return localized("Vazud %1 is up to date. Checked %2.", "Vazud %1 is up to date. Checked %2.",
                     "Settings › General › Updates: %1 is the running version, %2 the time of the last check")
        .arg(m_runningVersion, m_locale.toString(lastChecked.toLocalTime().time(), QLocale::ShortFormat));
}

QString UpdateSettingsSection::availableText() const {
    if (!m_updates.hasUpdate()) return {};
    return localized("Vazud %1 is available", "Vazud %1 is available",
                     "Settings › General › Updates: %1 is the new version")
        .arg(m_updates.availableVersion());
}

QString UpdateSettingsSection::header() {
    return localized("Updates", "Updates", "Settings › General: section header");
}

QString UpdateSettingsSection::switchTitle() {
    return localized("Check for updates automatically", "Check for updates automatically",
                     "Settings › General › Updates: switch for the daily check");
}

QString UpdateSettingsSection::checkTitle() {
    return localized("Check Now", "Check Now", "Settings › General › Updates: checks for a new version");
}

QString UpdateSettingsSection::installTitle() {
    return localized("Update Now", "Update Now", "Settings › General › Updates: installs the new version");
}

QString UpdateSettingsSection::footnote() const {
    return localized("Quiblo Vazud asks %1 once a day whether there is a new version. The request contains "
                     "nothing about you or this computer.",
                     "Quiblo Vazud asks %1 once a day whether there is a new version. The request contains "
                     "nothing about you or this computer.",
                     "Settings › General › Updates: footnote; %1 is the maker's website host name")
        .arg(m_host);
}

void UpdateSettingsSection::checkNow() {
    m_updates.check(true);
}

void UpdateSettingsSection::install() {
    if (m_updates.available() && m_install) m_install(*m_updates.available());
}
