#pragma once

#include "UpdateManifest.h"

#include <QUrl>

#include <functional>
#include <memory>

class QMessageBox;

// What the update check tells the user. Each call shows a modal alert and returns when it is closed.
class UpdateAlerts {
public:
    virtual ~UpdateAlerts() = default;

    // A newer build: install it, read its notes, or later.
    virtual void available(const UpdateManifest& manifest) = 0;
    // The check the user asked for found nothing newer.
    virtual void upToDate() = 0;
    // The check the user asked for did not get an answer it could use.
    virtual void checkFailed() = 0;
};

// The alerts as the desktop's own message boxes.
class UpdateAlertDialogs final : public UpdateAlerts {
public:
    using Install = std::function<void(const UpdateManifest&)>;
    using OpenURL = std::function<void(const QUrl&)>;

    // `websiteBase` names the host the check asks; `install` starts installing a build; `open` shows
    // a page in the browser.
    UpdateAlertDialogs(QUrl websiteBase, Install install, OpenURL open);

    void available(const UpdateManifest& manifest) override;
    void upToDate() override;
    void checkFailed() override;

    // The boxes, configured but not shown. The buttons of the update box are named "update",
    // "whatsNew" and "later" (object names) so that the answer can be told apart.
    static std::unique_ptr<QMessageBox> availableBox(const UpdateManifest& manifest);
    static std::unique_ptr<QMessageBox> upToDateBox();
    static std::unique_ptr<QMessageBox> checkFailedBox(const QUrl& websiteBase);

private:
    QUrl m_websiteBase;
    Install m_install;
    OpenURL m_open;
};
