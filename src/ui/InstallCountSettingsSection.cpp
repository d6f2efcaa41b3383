#include "InstallCountSettingsSection.h"

#include "InstallCount.h"
#include "InstallPing.h"
#include "SuggestFeature.h"

#include <utility>

InstallCountSettingsSection::InstallCountSettingsSection(InstallCount& count, Clock& clock,
                                                         const QString& language, Copy copyText,
                                                         OpenURL openURL, QObject* parent)
    : QObject(parent), m_count(count), m_clock(clock), m_language(language), m_copyText(std::move(copyText)),
      m_openURL(std::move(openURL)) {
    // The notes are built from the switch state, so they change along with it. setOn emits nothing
    // itself and relies on this connection.
    connect(&m_count, &InstallCount::isOnChanged, this, [this] {
        emit isOnChanged();
        emit notesChanged();
    });
}

bool InstallCountSettingsSection::isOn() const {
    return m_count.isOn();
}

void InstallCountSettingsSection::setOn(bool on) {
    m_count.setOn(on);
}

QString InstallCountSettingsSection::install() const {
    return m_count.install();
}

QString InstallCountSettingsSection::host() const {
    return m_count.base().host();
}

QString InstallCountSettingsSection::copyTitle() const {
    if (m_isCopied)
        //: Settings › General: the Copy button for the installation ID, for a moment after copying
        //% "Copied"
        return qtTrId("Copied");
    //: Settings › General: copies the installation ID
    //% "Copy"
    return qtTrId("Copy");
}

QStringList InstallCountSettingsSection::notes() const {
    return InstallCountView::notes(host(), m_count.isOn());
}

QString InstallCountSettingsSection::switchTitle() {
    //: Settings › Privacy: switch that allows the daily installation report
    //% "Count this installation"
    return qtTrId("Count this installation");
}

QString InstallCountSettingsSection::installTitle() {
    //: Settings › General: the installation's ID, under Count this installation
    //% "Installation ID"
    return qtTrId("Installation ID");
}

QString InstallCountSettingsSection::reviewTitle() const {
    //: Settings › General: opens the review page on %1 (the website's host name) for this installation
    //% "Write a Review on %1"
    return qtTrId("Write a Review on %1").arg(host());
}

QString InstallCountSettingsSection::suggestTitle() {
    //: Settings › General: opens the suggest-a-feature page for this installation
    //% "Suggest a Feature…"
    return qtTrId("Suggest a Feature…");
}

void InstallCountSettingsSection::copy() {
    if (m_copyText) m_copyText(install());
    // Replacing the wait cancels the earlier one, so a second press starts the period anew.
    m_copiedWait = m_clock.wait(copiedPeriod, this, [this] {
        m_isCopied = false;
        emit copyTitleChanged();
    });
    // The title already says "Copied", so a second press only moves its end: presses at 0 and 1000
    // ms bring "Copy" back at 2500 ms.
    if (m_isCopied) return;
    m_isCopied = true;
    emit copyTitleChanged();
}

void InstallCountSettingsSection::writeReview() {
    // The ID and base address are read at the press, while the language is the one given at
    // construction.
    if (m_openURL) m_openURL(InstallPing::reviewPageURL(install(), m_language, m_count.base()));
}

void InstallCountSettingsSection::suggestFeature() {
    SuggestFeature::open(m_count, m_language, m_openURL);
}
