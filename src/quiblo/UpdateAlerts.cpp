#include "UpdateAlerts.h"

#include "AppVariant.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

std::unique_ptr<QMessageBox> makeBox(QMessageBox::Icon icon, const QString& text,
                                     const QString& informativeText) {
    // Created without a parent, so the unique_ptr is the only owner and the box goes away with it.
    auto box = std::make_unique<QMessageBox>();
    box->setWindowTitle(AppVariant::name());
    box->setIcon(icon);
    box->setText(text);
    box->setInformativeText(informativeText);
    // The version comes from the website: never read as markup.
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

std::unique_ptr<QMessageBox> withOK(std::unique_ptr<QMessageBox> box) {
    // The button belongs to the box, so the pointer from addButton needs no cleanup.
    box->setDefaultButton(box->addButton(QMessageBox::Ok));
    return box;
}

// The app has no window of its own in front: the alert brings itself there.
void run(QMessageBox& box) {
    // Shown first, because raising and activating act on a visible window. exec then runs a nested
    // event loop until the box closes, so timers and other events of the app can still fire before
    // this returns.
    box.show();
    box.raise();
    box.activateWindow();
    box.exec();
}

} // namespace

UpdateAlertDialogs::UpdateAlertDialogs(QUrl websiteBase, Install install, OpenURL open)
    : m_websiteBase(std::move(websiteBase)), m_install(std::move(install)), m_open(std::move(open)) {}

std::unique_ptr<QMessageBox> UpdateAlertDialogs::availableBox(const UpdateManifest& manifest) {
    const QString running = AppVariant::version();
    auto alert =
        manifest.critical
            ? makeBox(
                  QMessageBox::Warning,
                  //: Update alert for a release that fixes a critical problem
                  //% "Vazud %1 fixes an important problem"
                  qtTrId("Vazud %1 fixes an important problem").arg(manifest.version),
                  //: Update alert for a release that fixes a critical problem
                  //% "Please update now. You have Quiblo Vazud %1. Quiblo Vazud installs the update and opens again "
                  //% "in a moment. Your workspaces and settings stay."
                  qtTrId("Please update now. You have Quiblo Vazud %1. Quiblo Vazud installs the update "
                         "and opens again in a moment. Your workspaces and settings stay.")
                      .arg(running))
            : makeBox(
                  QMessageBox::Information,
                  //: Update alert
                  //% "Vazud %1 is available"
                  qtTrId("Vazud %1 is available").arg(manifest.version),
                  //: Update alert
                  //% "You have Quiblo Vazud %1. The update is free: Quiblo Vazud installs it and opens again in a "
                  //% "moment. Your workspaces and settings stay."
                  qtTrId("You have Quiblo Vazud %1. The update is free: Quiblo Vazud installs it and opens "
                         "again in a moment. Your workspaces and settings stay.")
                      .arg(running));

    QPushButton* update = alert->addButton(
        //: Update alert: installs the new version
        //% "Update"
        qtTrId("Update"), QMessageBox::AcceptRole);
    update->setObjectName(QStringLiteral("update"));
    if (manifest.notes) {
        QPushButton* notes =
            //: Update alert: opens the release notes
            //% "What's New"
            alert->addButton(qtTrId("What's New"), QMessageBox::ActionRole);
        notes->setObjectName(QStringLiteral("whatsNew"));
    }
    QPushButton* later =
        //: Update alert: closes it
        //% "Later"
        alert->addButton(qtTrId("Later"), QMessageBox::RejectRole);
    later->setObjectName(QStringLiteral("later"));
    alert->setDefaultButton(update);
    alert->setEscapeButton(later);
    return alert;
}

std::unique_ptr<QMessageBox> UpdateAlertDialogs::upToDateBox() {
    return withOK(
        makeBox(QMessageBox::Information,
                //% "Vazud is up to date"
                qtTrId("Vazud is up to date"),
                //% "You have the newest version, Quiblo Vazud %1."
                qtTrId("You have the newest version, Quiblo Vazud %1.").arg(AppVariant::version())));
}

std::unique_ptr<QMessageBox> UpdateAlertDialogs::checkFailedBox(const QUrl& websiteBase) {
    return withOK(makeBox(QMessageBox::Warning,
                          //% "Vazud could not check for updates"
                          qtTrId("Vazud could not check for updates"),
                          //: %1 is the host name of the maker's website
                          //% "%1 could not be reached. Check the internet connection and try again."
                          qtTrId("%1 could not be reached. Check the internet connection and try again.")
                              .arg(websiteBase.host())));
}

void UpdateAlertDialogs::available(const UpdateManifest& manifest) {
    const std::unique_ptr<QMessageBox> alert = availableBox(manifest);
    run(*alert);
    // The button belongs to the box, so alert has to stay alive until the answer has been read.
    const QAbstractButton* answer = alert->clickedButton();
    // Null when the box ended without a button; that is treated like Later, which matches neither
    // branch below.
    if (!answer) return;
    if (answer->objectName() == u"update") {
        // Either function may be empty, and calling an empty std::function throws
        // std::bad_function_call.
        if (m_install) m_install(manifest);
    } else if (answer->objectName() == u"whatsNew" && manifest.notes) {
        // The alert is already closed here, so choosing the notes neither installs the update nor
        // brings the question back.
        if (m_open) m_open(*manifest.notes);
    }
}

void UpdateAlertDialogs::upToDate() {
    // The temporary box lives until the end of this statement, so it outlasts the blocking run.
    run(*upToDateBox());
}

void UpdateAlertDialogs::checkFailed() {
    run(*checkFailedBox(m_websiteBase));
}
