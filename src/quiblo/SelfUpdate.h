#pragma once

#include "SelfUpdateProgress.h"
#include "UpdateManifest.h"
#include "Updater.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QMessageBox;

// Installs a new build when the user accepts an update: drives the updater as its user interface and
// turns its reports into progress phases. The progress window listens to `showPanel`, `raisePanel` and
// `closePanel`. When the updater cannot start or fails, an alert offers the manual download.
class SelfUpdate : public QObject, private UpdaterDriver {
    Q_OBJECT
    Q_PROPERTY(SelfUpdateProgress* progress READ progress CONSTANT)

public:
    using UpdaterFactory = std::function<std::unique_ptr<Updater>(UpdaterDriver& driver)>;
    using UrlOpener = std::function<void(const QUrl&)>;
    // Shows the fallback alert; the default builds it with `fallbackAlert` and opens it.
    using AlertPresenter = std::function<void()>;

    // `websiteHost` is named in the fallback alert.
    SelfUpdate(UpdaterFactory makeUpdater, UrlOpener openUrl, QString websiteHost, QObject* parent = nullptr);
    ~SelfUpdate() override;

    SelfUpdateProgress* progress() { return &m_progress; }
    bool panelShown() const { return m_panelShown; }
    const std::optional<QUrl>& fallback() const { return m_fallback; }

    void install(const UpdateManifest& manifest);
    // The window's "Cancel": stops a check or download that can still be stopped.
    Q_INVOKABLE void cancel();
    // The window's "Restart Vazud": asks the updater to try quitting the app again.
    Q_INVOKABLE void quit();
    // Closes the window and offers the manual download.
    void failed();

    void setAlertPresenter(AlertPresenter present) { m_presentAlert = std::move(present); }

    // The alert offering the manual download: "Download" opens `fallback` with `openUrl`, "Cancel"
    // (Escape) does nothing. Application-modal; the caller opens it. It deletes itself when closed.
    static QMessageBox* fallbackAlert(const QString& websiteHost, const std::optional<QUrl>& fallback,
                                      const UrlOpener& openUrl);

signals:
    void showPanel();
    void raisePanel();
    void closePanel();

private:
    void show(const SelfUpdateProgress::Phase& phase);
    void close();

    bool allowsAutomaticChecks() override { return false; }
    void checkStarted(std::function<void()> cancel) override;
    Choice updateFound(const UpdateManifest&) override { return Choice::install; }
    void updateFailed(const QString& error, std::function<void()> acknowledge) override;
    void downloadStarted(std::function<void()> cancel) override;
    void downloadExpectedLength(quint64 bytes) override;
    void downloadReceived(quint64 bytes) override;
    void extractionStarted() override;
    void extractionProgress(double) override;
    Choice readyToInstall() override { return Choice::install; }
    void installing(bool applicationTerminated, std::function<void()> retryTerminate) override;
    void installedAndRelaunched(std::function<void()> acknowledge) override;
    void bringToFront() override;
    void dismiss() override { close(); }

    SelfUpdateProgress m_progress;
    UpdaterFactory m_makeUpdater;
    UrlOpener m_openUrl;
    QString m_websiteHost;
    AlertPresenter m_presentAlert;
    std::unique_ptr<Updater> m_updater;
    bool m_panelShown = false;
    std::optional<QUrl> m_fallback;
    std::function<void()> m_cancellation;
    std::function<void()> m_retryQuitting;
    quint64 m_expectedLength = 0;
    quint64 m_receivedLength = 0;
};
