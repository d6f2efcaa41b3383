#include "SelfUpdate.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using Phase = SelfUpdateProgress::Phase;

// An updater that does nothing by itself; the test plays its part through the driver it was given.
class ScriptedUpdater final : public Updater {
public:
    explicit ScriptedUpdater(QString startError) : startError(std::move(startError)) {}
    QString start() override { return startError; }
    void checkForUpdates(const UpdateManifest& manifest) override { checks.push_back(manifest); }

    QString startError;
    std::vector<UpdateManifest> checks;
};

class SelfUpdateTest : public testing::Test {
protected:
    SelfUpdateTest() {
        selfUpdate.setAlertPresenter([this] { ++alerts; });
    }

    UpdateManifest manifest(bool withFile = true) {
        UpdateManifest m;
        m.version = "1.4";
        m.build = 14;
        m.download = QUrl("https://quiblo.app/download");
        if (withFile) m.file = QUrl("https://quiblo.app/files/vazud-14.tar.gz");
        return m;
    }

    Phase phase() { return selfUpdate.progress()->phase(); }

    QString startError;
    int created = 0;
    ScriptedUpdater* updater = nullptr;
    UpdaterDriver* driver = nullptr;
    std::vector<QUrl> opened;
    int alerts = 0;
    SelfUpdate selfUpdate{[this](UpdaterDriver& d) {
                              ++created;
                              driver = &d;
                              auto made = std::make_unique<ScriptedUpdater>(startError);
                              updater = made.get();
                              return made;
                          },
                          [this](const QUrl& url) { opened.push_back(url); }, "quiblo.app"};
};

TEST_F(SelfUpdateTest, PhasesAreEqualByCaseAndFractionAndAnEqualPhaseNotifiesNobody) {
    EXPECT_EQ(Phase(), (Phase{Phase::preparing, 0.5})); // a fraction only counts when downloading
    EXPECT_EQ(Phase::downloadingWith(std::nullopt), Phase::downloadingWith(std::nullopt));
    EXPECT_NE(Phase::downloadingWith(std::nullopt), Phase::downloadingWith(0.0));
    EXPECT_NE(Phase::downloadingWith(0.25), Phase::downloadingWith(0.5));

    SelfUpdateProgress progress;
    QSignalSpy changed(&progress, &SelfUpdateProgress::phaseChanged);
    progress.setPhase({});
    progress.setPhase(Phase::downloadingWith(0.5));
    progress.setPhase(Phase::downloadingWith(0.5));
    progress.setPhase({Phase::waitingToQuit, std::nullopt});
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(progress.statusText(), "Quiblo Vazud needs to quit to finish. Then click Restart Vazud.");
}

TEST_F(SelfUpdateTest, ARunThroughEveryStepEndsWithTheWindowClosed) {
    QSignalSpy shown(&selfUpdate, &SelfUpdate::showPanel);
    QSignalSpy closed(&selfUpdate, &SelfUpdate::closePanel);
    selfUpdate.install(manifest());
    ASSERT_EQ(created, 1);
    ASSERT_EQ(updater->checks.size(), 1u);
    EXPECT_EQ(updater->checks[0], manifest());
    EXPECT_EQ(phase(), Phase());
    EXPECT_TRUE(selfUpdate.panelShown());
    EXPECT_FALSE(driver->allowsAutomaticChecks());

    driver->checkStarted([] {});
    EXPECT_EQ(driver->updateFound(manifest()), UpdaterDriver::Choice::install);
    driver->downloadStarted([] {});
    EXPECT_EQ(phase(), Phase::downloadingWith(std::nullopt));
    driver->downloadReceived(100); // no length yet: the bar stays indeterminate
    EXPECT_EQ(phase(), Phase::downloadingWith(std::nullopt));
    driver->downloadExpectedLength(1000);
    EXPECT_EQ(phase(), Phase::downloadingWith(0.0));
    driver->downloadReceived(400);
    EXPECT_EQ(phase(), Phase::downloadingWith(0.5));
    driver->downloadReceived(900); // more than announced
    EXPECT_EQ(phase(), Phase::downloadingWith(1.0));
    driver->extractionStarted();
    driver->extractionProgress(0.5);
    EXPECT_EQ(phase().kind, Phase::installing);
    EXPECT_EQ(driver->readyToInstall(), UpdaterDriver::Choice::install);

    int retried = 0;
    driver->installing(false, [&] { ++retried; });
    EXPECT_EQ(phase().kind, Phase::waitingToQuit);
    selfUpdate.quit();
    EXPECT_EQ(retried, 1);
    driver->installing(true, [&] { ++retried; });
    EXPECT_EQ(phase().kind, Phase::installing);

    int acknowledged = 0;
    driver->installedAndRelaunched([&] { ++acknowledged; });
    EXPECT_EQ(acknowledged, 1);
    EXPECT_FALSE(selfUpdate.panelShown());
    selfUpdate.quit(); // the retry action went with the window
    EXPECT_EQ(retried, 1);
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(alerts, 0);
}

TEST_F(SelfUpdateTest, UpdateTwiceOnlyBringsTheWindowToTheFrontAndTheUpdaterIsReused) {
    QSignalSpy raised(&selfUpdate, &SelfUpdate::raisePanel);
    selfUpdate.install(manifest());
    selfUpdate.install(manifest());
    EXPECT_EQ(raised.count(), 1);
    EXPECT_EQ(updater->checks.size(), 1u);

    driver->dismiss();
    selfUpdate.install(manifest());
    EXPECT_EQ(created, 1);
    EXPECT_EQ(updater->checks.size(), 2u);
}

TEST_F(SelfUpdateTest, CancelCallsTheUpdatersActionOnceAndNotAfterExtractionStarted) {
    int cancelled = 0;
    selfUpdate.install(manifest());
    driver->downloadStarted([&] { ++cancelled; });
    selfUpdate.cancel();
    selfUpdate.cancel();
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(selfUpdate.panelShown());

    selfUpdate.install(manifest());
    driver->downloadStarted([&] { ++cancelled; });
    driver->extractionStarted();
    selfUpdate.cancel();
    EXPECT_EQ(cancelled, 1);
}

TEST_F(SelfUpdateTest, FailuresCloseTheWindowAndOfferTheManualDownload) {
    struct Case {
        const char* name;
        bool withFile;
        QString startError;
        QUrl fallback;
    };
    const Case cases[] = {
        {"updater fails", true, "", QUrl("https://quiblo.app/files/vazud-14.tar.gz")},
        {"no file in the manifest", false, "", QUrl("https://quiblo.app/download")},
        {"updater cannot start", true, "not installed per user",
         QUrl("https://quiblo.app/files/vazud-14.tar.gz")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startError = c.startError;
        SelfUpdate subject{[this](UpdaterDriver& d) {
                               driver = &d;
                               auto made = std::make_unique<ScriptedUpdater>(startError);
                               updater = made.get();
                               return made;
                           },
                           nullptr, "quiblo.app"};
        int shownAlerts = 0;
        subject.setAlertPresenter([&] { ++shownAlerts; });
        QSignalSpy closed(&subject, &SelfUpdate::closePanel);
        subject.install(manifest(c.withFile));
        if (c.startError.isEmpty()) {
            EXPECT_TRUE(subject.panelShown());
            int acknowledged = 0;
            driver->updateFailed("bad signature", [&] { ++acknowledged; });
            EXPECT_EQ(acknowledged, 1);
            EXPECT_EQ(closed.count(), 1);
        }
        EXPECT_FALSE(subject.panelShown());
        EXPECT_EQ(shownAlerts, 1);
        EXPECT_EQ(subject.fallback(), c.fallback);
    }
}

} // namespace
