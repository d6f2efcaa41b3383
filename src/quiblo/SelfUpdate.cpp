/*
 * Drives an update from the user's request to the relaunch, as the driver an Updater reports back
 * to. install() makes the updater on first use and hands it the manifest; the updater's callbacks
 * then set the phase in m_progress and swap the stored callbacks behind cancel() and quit().
 * show() and close() keep the panel's signals paired through m_panelShown. A failure ends in
 * failed(), which replaces the panel with an alert offering the manifest's fallback download.
 */
#include "SelfUpdate.h"

#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

SelfUpdate::SelfUpdate(UpdaterFactory makeUpdater, UrlOpener openUrl, QString websiteHost, QObject* parent)
    : QObject(parent), m_makeUpdater(std::move(makeUpdater)), m_openUrl(std::move(openUrl)),
      m_websiteHost(std::move(websiteHost)) {
    m_presentAlert = [this] {
        QMessageBox* alert = fallbackAlert(m_websiteHost, m_fallback, m_openUrl);
        alert->open();
        alert->raise();
        alert->activateWindow();
    };
}

SelfUpdate::~SelfUpdate() = default;

void SelfUpdate::install(const UpdateManifest& manifest) {
    m_fallback = manifest.fallback();
    if (m_panelShown) return bringToFront();
    if (!m_updater) {
        // The updater is kept only once start() has returned an empty string, so after a failed
        // start the next install() makes a new one.
        std::unique_ptr<Updater> updater = m_makeUpdater ? m_makeUpdater(*this) : nullptr;
        if (!updater || !updater->start().isEmpty()) return failed();
        m_updater = std::move(updater);
    }
    // Shown before the check begins, so that a failure reported from within checkForUpdates()
    // finds a panel to close.
    show({SelfUpdateProgress::Phase::preparing, std::nullopt});
    m_updater->checkForUpdates(manifest);
}

void SelfUpdate::cancel() {
    // Moved out first because close() clears m_cancellation; it runs last, when the panel's state
    // is already reset.
    std::function<void()> cancellation = std::move(m_cancellation);
    close();
    if (cancellation) cancellation();
}

void SelfUpdate::quit() {
    if (m_retryQuitting) m_retryQuitting();
}

void SelfUpdate::failed() {
    close();
    if (m_presentAlert) m_presentAlert();
}

QMessageBox* SelfUpdate::fallbackAlert(const QString& websiteHost, const std::optional<QUrl>& fallback,
                                       const UrlOpener& openUrl) {
    auto* alert = new QMessageBox;
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->setWindowModality(Qt::ApplicationModal);
    alert->setIcon(QMessageBox::Warning);
    //% "Vazud could not install the update"
    alert->setText(qtTrId("Vazud could not install the update"));
    alert->setInformativeText(
        //% "Download it from %1 instead and install it again. Your workspaces and settings stay."
        qtTrId("Download it from %1 instead, then drag the new Quiblo Vazud from the disk image to "
               "Applications. Your workspaces and settings stay..linux")
            .arg(websiteHost));
    QPushButton* download =
        //: Update alert: downloads the new version
        //% "Download"
        alert->addButton(qtTrId("Download"), QMessageBox::AcceptRole);
    //% "Cancel"
    QPushButton* cancel = alert->addButton(qtTrId("Cancel"), QMessageBox::RejectRole);
    alert->setDefaultButton(download);
    alert->setEscapeButton(cancel);
    // Both values are copied into the slot because the alert has no parent and stays open after
    // this function returns.
    QObject::connect(download, &QPushButton::clicked, alert, [fallback, openUrl] {
        if (fallback && openUrl) openUrl(*fallback);
    });
    return alert;
}

void SelfUpdate::show(const SelfUpdateProgress::Phase& phase) {
    m_progress.setPhase(phase);
    if (m_panelShown) return;
    m_panelShown = true;
    emit showPanel();
}

void SelfUpdate::close() {
    // The state is reset before the signal, so a slot that calls install() again starts with the
    // panel closed.
    const bool wasShown = m_panelShown;
    m_panelShown = false;
    m_cancellation = nullptr;
    m_retryQuitting = nullptr;
    if (wasShown) emit closePanel();
}

void SelfUpdate::checkStarted(std::function<void()> cancel) {
    m_cancellation = std::move(cancel);
    show({SelfUpdateProgress::Phase::preparing, std::nullopt});
}

void SelfUpdate::updateFailed(const QString&, std::function<void()> acknowledge) {
    if (acknowledge) acknowledge();
    failed();
}

void SelfUpdate::downloadStarted(std::function<void()> cancel) {
    m_cancellation = std::move(cancel);
    m_expectedLength = 0;
    m_receivedLength = 0;
    show(SelfUpdateProgress::Phase::downloadingWith(std::nullopt));
}

void SelfUpdate::downloadExpectedLength(quint64 bytes) {
    m_expectedLength = bytes;
    show(SelfUpdateProgress::Phase::downloadingWith(0.0));
}

void SelfUpdate::downloadReceived(quint64 bytes) {
    m_receivedLength += bytes;
    // `bytes` is the newest portion, not the total: with 1000 expected, two calls of 250 give 0.5,
    // and anything past 1000 stays at 1.0. Without an expected length the phase carries no
    // fraction.
    if (m_expectedLength > 0)
        show(SelfUpdateProgress::Phase::downloadingWith(
            std::min(double(m_receivedLength) / double(m_expectedLength), 1.0)));
    else
        show(SelfUpdateProgress::Phase::downloadingWith(std::nullopt));
}

void SelfUpdate::extractionStarted() {
    // Once unpacking starts, cancel() has no callback left to run and just closes the panel.
    m_cancellation = nullptr;
    show({SelfUpdateProgress::Phase::installing, std::nullopt});
}

void SelfUpdate::extractionProgress(double) {
    show({SelfUpdateProgress::Phase::installing, std::nullopt});
}

void SelfUpdate::installing(bool applicationTerminated, std::function<void()> retryTerminate) {
    // Kept after use, so quit() can ask again until close() clears it.
    m_retryQuitting = std::move(retryTerminate);
    show({applicationTerminated ? SelfUpdateProgress::Phase::installing
                                : SelfUpdateProgress::Phase::waitingToQuit,
          std::nullopt});
}

void SelfUpdate::installedAndRelaunched(std::function<void()> acknowledge) {
    if (acknowledge) acknowledge();
    close();
}

void SelfUpdate::bringToFront() {
    if (m_panelShown) emit raisePanel();
}
