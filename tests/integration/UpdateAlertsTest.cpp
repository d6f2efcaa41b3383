#include "UpdateAlerts.h"
#include "AppVariant.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

// Readable failure messages.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

using Names = QStringList;

// The box as assistive technology reads it: its texts and its buttons, in their order.
struct Reading {
    Names texts;
    Names buttons;
};

void read(QAccessibleInterface* node, Reading& reading) {
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        const QString name = child->text(QAccessible::Name);
        if (child->role() == QAccessible::PushButton)
            reading.buttons << name;
        else if (child->role() == QAccessible::StaticText && !name.isEmpty())
            reading.texts << name;
        read(child, reading);
    }
}

Reading read(QMessageBox& box) {
    Reading reading;
    read(QAccessible::queryAccessibleInterface(&box), reading);
    return reading;
}

UpdateManifest manifest(bool critical, bool notes) {
    UpdateManifest manifest;
    manifest.version = "1.5";
    manifest.build = 150;
    manifest.download = QUrl("https://example.org/voice/download");
    if (notes) manifest.notes = QUrl("https://example.org/voice/whats-new");
    manifest.critical = critical;
    return manifest;
}

// Which button a key press on the shown box chooses.
QString answerTo(QMessageBox& box, Qt::Key key) {
    box.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
    QTest::keyClick(&box, key);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !box.isVisible(); }, 5000));
    return box.clickedButton() ? box.clickedButton()->text().remove(u'&') : QString();
}

TEST(UpdateAlerts, TheUpdateBoxOffersUpdateNotesAndLater) {
    const QString running = AppVariant::version();
    const auto ordinary = UpdateAlertDialogs::availableBox(manifest(false, true));
    const Reading reading = read(*ordinary);
    EXPECT_EQ(reading.texts, (Names{"Vazud 1.5 is available",
                                    "You have Quiblo Vazud " + running +
                                        ". The update is free: Quiblo Vazud installs it and opens again in a "
                                        "moment. Your workspaces and settings stay."}));
    EXPECT_EQ(reading.buttons, (Names{"Update", "What's New", "Later"}));
    EXPECT_EQ(ordinary->icon(), QMessageBox::Information);
    EXPECT_EQ(answerTo(*ordinary, Qt::Key_Escape), "Later");
    EXPECT_EQ(answerTo(*UpdateAlertDialogs::availableBox(manifest(false, true)), Qt::Key_Return), "Update");

    const auto critical = UpdateAlertDialogs::availableBox(manifest(true, false));
    EXPECT_EQ(
        read(*critical).texts,
        (Names{"Vazud 1.5 fixes an important problem",
               "Please update now. You have Quiblo Vazud " + running +
                   ". Quiblo Vazud installs the update and opens again in a moment. Your workspaces and "
                   "settings stay."}));
    // Without notes there is nothing to read, and Later is the second button.
    EXPECT_EQ(read(*critical).buttons, (Names{"Update", "Later"}));
    EXPECT_EQ(critical->icon(), QMessageBox::Warning);
    EXPECT_EQ(answerTo(*critical, Qt::Key_Escape), "Later");
}

TEST(UpdateAlerts, TheVersionFromTheWebsiteIsNeverMarkup) {
    UpdateManifest marked = manifest(false, false);
    marked.version = "<b>1.5</b>";
    const auto box = UpdateAlertDialogs::availableBox(marked);
    EXPECT_EQ(read(*box).texts.value(0), "Vazud <b>1.5</b> is available");
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
}

TEST(UpdateAlerts, UpToDateAndFailureHaveOneOKButton) {
    const auto upToDate = UpdateAlertDialogs::upToDateBox();
    const Reading fine = read(*upToDate);
    EXPECT_EQ(fine.texts, (Names{"Vazud is up to date", "You have the newest version, Quiblo Vazud " +
                                                            AppVariant::version() + "."}));
    EXPECT_EQ(fine.buttons, Names{"OK"});
    EXPECT_EQ(answerTo(*upToDate, Qt::Key_Return), "OK");

    const auto failed = UpdateAlertDialogs::checkFailedBox(QUrl("https://quiblo.example:8443"));
    const Reading failure = read(*failed);
    EXPECT_EQ(failure.texts,
              (Names{"Vazud could not check for updates",
                     "quiblo.example could not be reached. Check the internet connection and try again."}));
    EXPECT_EQ(failure.buttons, Names{"OK"});
    EXPECT_EQ(answerTo(*failed, Qt::Key_Escape), "OK");
}

// Presses `button` in the next modal box once it is shown.
void press(const QString& button) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        for (QAbstractButton* candidate : box->buttons())
            if (candidate->text() == button) candidate->click();
        poll->deleteLater();
    });
    poll->start(20);
}

TEST(UpdateAlerts, UpdateInstallsAndWhatsNewOpensTheNotes) {
    QList<UpdateManifest> installed;
    QList<QUrl> opened;
    UpdateAlertDialogs alerts(
        QUrl("https://quiblo.example"), [&](const UpdateManifest& m) { installed << m; },
        [&](const QUrl& url) { opened << url; });
    const UpdateManifest offered = manifest(false, true);

    press("Update");
    alerts.available(offered);
    EXPECT_EQ(installed, QList<UpdateManifest>{offered});
    EXPECT_TRUE(opened.isEmpty());

    press("What's New");
    alerts.available(offered);
    EXPECT_EQ(opened, QList<QUrl>{*offered.notes});

    press("Later");
    alerts.available(offered);
    EXPECT_EQ(installed.size(), 1);
    EXPECT_EQ(opened.size(), 1);
}

} // namespace
