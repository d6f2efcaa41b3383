#include "Updates.h"
#include "FakeWebsite.h"
#include "ManualClock.h"
#include "MemoryPreferences.h"
#include "UpdateAlerts.h"
#include "UpdateAnnouncement.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

// Readable failure messages.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

using namespace std::chrono_literals;

constexpr qint64 runningBuild = 140;
constexpr std::array<int, 3> system236{2, 36, 0};

// What the user was shown, one line per alert.
class RecordingAlerts final : public UpdateAlerts {
public:
    void available(const UpdateManifest& manifest) override {
        shown << QStringLiteral("available %1").arg(manifest.build);
    }
    void upToDate() override { shown << QStringLiteral("upToDate"); }
    void checkFailed() override { shown << QStringLiteral("checkFailed"); }

    // The alerts since the last call.
    QStringList take() { return std::exchange(shown, {}); }

    QStringList shown;
};

QByteArray manifest(qint64 build, bool critical = false, const char* minimumOS = nullptr) {
    QByteArray json = R"({"version": "1.5", "build": )" + QByteArray::number(build) +
                      R"(, "download": "https://example.org/voice/download", "critical": )" +
                      (critical ? "true" : "false");
    if (minimumOS) json += R"(, "minimum_os": ")" + QByteArray(minimumOS) + '"';
    return json + "}";
}

class UpdatesTest : public testing::Test {
protected:
    std::unique_ptr<Updates> launch(bool offline = false) {
        return std::make_unique<Updates>(preferences, clock, http, QUrl(site.base()), offline, runningBuild,
                                         system236, alerts);
    }

    void serve(const QByteArray& json) { site.setAnswer(FakeWebsite::manifestPath, {200, json}); }
    int fetches() const { return int(site.requests(FakeWebsite::manifestPath).size()); }

    // Checks run over the network in real time while the manual clock stands still.
    static void settle(const Updates& updates) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !updates.isChecking(); }, 20000)) << "the check never ended";
    }
    void advance(const Updates& updates, std::chrono::milliseconds by) {
        clock.advance(by);
        settle(updates);
    }
    // One scheduled tick after another, each allowed to finish before the clock moves on.
    void advanceHours(const Updates& updates, int hours) {
        for (int i = 0; i < hours; ++i)
            advance(updates, 1h);
    }

    FakeWebsite site;
    ManualClock clock;
    QNetworkAccessManager http;
    MemoryPreferences preferences;
    RecordingAlerts alerts;
};

TEST_F(UpdatesTest, TheManifestIsFetchedWithOnlyTheUserAgent) {
    serve(manifest(141));
    const auto updates = launch();
    QSignalSpy availableChanged(updates.get(), &Updates::availableChanged);
    updates->check(true);
    EXPECT_TRUE(updates->isChecking());
    settle(*updates);

    const auto received = site.requests();
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0].method, "GET");
    EXPECT_EQ(received[0].target, FakeWebsite::manifestPath);
    EXPECT_EQ(received[0].body, "");
    EXPECT_EQ(received[0].header("user-agent"), "Quiblo Vazud");
    // Qt's own transport headers are all that may come besides (the no-cache pair is how it asks
    // proxies for a fresh copy); nothing about the user.
    const QList<QByteArray> transport = {
        "host", "user-agent", "connection", "accept-encoding", "accept-language", "cache-control", "pragma"};
    for (const auto& [name, value] : received[0].headers)
        EXPECT_TRUE(transport.contains(name.toLower())) << name.toStdString() << ": " << value.toStdString();

    EXPECT_EQ(alerts.take(), QStringList{"available 141"});
    EXPECT_TRUE(updates->hasUpdate());
    EXPECT_EQ(updates->availableVersion(), "1.5");
    EXPECT_EQ(updates->available()->build, 141);
    EXPECT_EQ(availableChanged.size(), 1);
    EXPECT_EQ(updates->lastChecked(), clock.now());
}

TEST_F(UpdatesTest, WhatEachAnswerMeansToACheckTheUserAskedFor) {
    struct Case {
        const char* what;
        FakeWebsite::Answer answer;
        const char* alert;
        bool hasUpdate;
        bool counted;
    };
    const Case cases[] = {
        {"newer", {200, manifest(141)}, "available 141", true, true},
        {"same build", {200, manifest(runningBuild)}, "upToDate", false, true},
        {"system too old", {200, manifest(141, false, "2.37")}, "upToDate", false, true},
        {"no manifest", {404, "not here", "text/html"}, "upToDate", false, true},
        {"server error", {500, manifest(141)}, "checkFailed", false, false},
        {"redirect", {302, ""}, "checkFailed", false, false},
        {"not JSON", {200, "<html>maintenance</html>", "text/html"}, "checkFailed", false, false},
        {"wrong types",
         {200, R"({"version": "1.5", "build": "141", "download": "https://example.org/d"})"},
         "checkFailed",
         false,
         false},
        {"megabytes", {200, manifest(141) + QByteArray(3 * 1024 * 1024, ' ')}, "checkFailed", false, false},
        {"dropped", {200, manifest(141), "application/json", 0ms, true}, "checkFailed", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        site.setAnswer(FakeWebsite::manifestPath, c.answer);
        const auto updates = launch();
        updates->check(true);
        settle(*updates);
        EXPECT_EQ(alerts.take(), QStringList{c.alert});
        EXPECT_EQ(updates->hasUpdate(), c.hasUpdate);
        EXPECT_EQ(updates->lastChecked().isValid(), c.counted);
    }

    // A later check that finds nothing newer withdraws the update.
    serve(manifest(141));
    const auto updates = launch();
    updates->check(true);
    settle(*updates);
    EXPECT_TRUE(updates->hasUpdate());
    site.setAnswer(FakeWebsite::manifestPath, {404, ""});
    updates->check(false);
    settle(*updates);
    EXPECT_FALSE(updates->hasUpdate());
    EXPECT_EQ(alerts.take(), QStringList{"available 141"});
}

TEST_F(UpdatesTest, FirstCheckAMinuteAfterStartThenDailyAndFailuresRetriedHourly) {
    site.setAnswer(FakeWebsite::manifestPath, {500, ""});
    const auto updates = launch();
    // Starting again replaces the schedule.
    updates->start();
    updates->start();
    EXPECT_EQ(clock.pendingCount(), 1);
    advance(*updates, 59s);
    EXPECT_EQ(site.connections(), 0);
    advance(*updates, 1s);
    EXPECT_EQ(fetches(), 1);
    // An automatic check fails silently and leaves nothing marked as checked.
    EXPECT_TRUE(alerts.take().isEmpty());
    EXPECT_FALSE(updates->lastChecked().isValid());

    advance(*updates, 59min);
    EXPECT_EQ(fetches(), 1);
    site.setAnswer(FakeWebsite::manifestPath, {404, ""});
    advance(*updates, 1min);
    EXPECT_EQ(fetches(), 2);
    EXPECT_EQ(updates->lastChecked(), clock.now());

    advanceHours(*updates, 23);
    EXPECT_EQ(fetches(), 2);
    advanceHours(*updates, 1);
    EXPECT_EQ(fetches(), 3);
    EXPECT_TRUE(alerts.take().isEmpty());
}

TEST_F(UpdatesTest, ATickChecksAgainAfterTwentyThreeHoursFiftyNineMinutes) {
    site.setAnswer(FakeWebsite::manifestPath, {404, ""});
    const auto updates = launch();
    // Before any successful check every tick checks.
    updates->tick();
    settle(*updates);
    EXPECT_EQ(fetches(), 1);

    clock.advance(23h + 58min + 59s);
    updates->tick();
    settle(*updates);
    EXPECT_EQ(fetches(), 1);
    clock.advance(1s);
    updates->tick();
    settle(*updates);
    EXPECT_EQ(fetches(), 2);
}

TEST_F(UpdatesTest, AnOrdinaryUpdateIsAnnouncedOnceAlsoAcrossRelaunches) {
    serve(manifest(141));
    {
        const auto updates = launch();
        updates->start();
        advance(*updates, 60s);
        EXPECT_EQ(alerts.take(), QStringList{"available 141"});
        EXPECT_EQ(UpdateAnnouncement::read(preferences).announcedBuild, 141);
        EXPECT_FALSE(UpdateAnnouncement::read(preferences).criticalAlert);
        advanceHours(*updates, 24);
        EXPECT_EQ(fetches(), 2);
        EXPECT_TRUE(alerts.take().isEmpty());
    }
    const auto relaunched = launch();
    relaunched->start();
    advance(*relaunched, 60s);
    EXPECT_EQ(fetches(), 3);
    EXPECT_TRUE(relaunched->hasUpdate());
    EXPECT_TRUE(alerts.take().isEmpty());
    // Asked for, it is shown again; a newer build is news again.
    relaunched->check(true);
    settle(*relaunched);
    EXPECT_EQ(alerts.take(), QStringList{"available 141"});
    serve(manifest(142));
    advanceHours(*relaunched, 24);
    EXPECT_EQ(alerts.take(), QStringList{"available 142"});
}

TEST_F(UpdatesTest, ACriticalUpdateIsAnnouncedAtLaunchAndEveryFourHours) {
    serve(manifest(141, true));
    {
        const auto updates = launch();
        updates->start();
        advance(*updates, 60s);
        EXPECT_EQ(alerts.take(), QStringList{"available 141"});
        const UpdateAnnouncement stored = UpdateAnnouncement::read(preferences);
        EXPECT_EQ(stored.announcedBuild, 141);
        ASSERT_TRUE(stored.criticalAlert);
        EXPECT_EQ(*stored.criticalAlert, (UpdateAnnouncement::CriticalAlert{141, clock.now()}));

        advanceHours(*updates, 3);
        EXPECT_TRUE(alerts.take().isEmpty());
        advanceHours(*updates, 1);
        EXPECT_EQ(alerts.take(), QStringList{"available 141"});
        // The reminders come from memory: only the daily check asks the website.
        EXPECT_EQ(fetches(), 1);
        EXPECT_EQ(UpdateAnnouncement::read(preferences).criticalAlert->date, clock.now());

        // Asked for, it shows at any time.
        advance(*updates, 10min);
        updates->check(true);
        settle(*updates);
        EXPECT_EQ(alerts.take(), QStringList{"available 141"});
    }
    // Relaunched minutes after the last alert: the first check shows it all the same.
    clock.advance(5min);
    const auto relaunched = launch();
    relaunched->start();
    advance(*relaunched, 60s);
    EXPECT_EQ(alerts.take(), QStringList{"available 141"});
}

TEST_F(UpdatesTest, NoAutomaticRequestWhenTurnedOffOrOffline) {
    serve(manifest(141));
    preferences.setValue("checkForUpdates", false);
    {
        const auto updates = launch();
        EXPECT_FALSE(updates->checksAutomatically());
        updates->start();
        advance(*updates, 60s);
        advanceHours(*updates, 48);
        EXPECT_EQ(site.connections(), 0);
        // The user can still ask.
        updates->check(true);
        settle(*updates);
        EXPECT_EQ(fetches(), 1);
        EXPECT_EQ(alerts.take(), QStringList{"available 141"});
    }

    preferences.remove("checkForUpdates");
    const int before = site.connections();
    const auto offline = launch(true);
    EXPECT_TRUE(offline->checksAutomatically());
    offline->start();
    advance(*offline, 60s);
    advanceHours(*offline, 48);
    EXPECT_EQ(site.connections(), before);
    // Offline turns off the schedule only: what the user asks for is still done.
    offline->check(true);
    settle(*offline);
    EXPECT_EQ(fetches(), 2);
    EXPECT_EQ(alerts.take(), QStringList{"available 141"});
}

TEST_F(UpdatesTest, TheSwitchIsStoredAndItsChangesAnnounced) {
    const auto updates = launch();
    QSignalSpy changed(updates.get(), &Updates::checksAutomaticallyChanged);
    // Anything but a stored boolean reads as on.
    preferences.setValue("checkForUpdates", "no");
    EXPECT_TRUE(updates->checksAutomatically());
    updates->setChecksAutomatically(false);
    EXPECT_EQ(preferences.value("checkForUpdates"), QVariant(false));
    EXPECT_EQ(changed.size(), 1);
    updates->setChecksAutomatically(false);
    EXPECT_EQ(changed.size(), 1);
    // Settings sync wrote the key behind the model's back.
    preferences.setValue("checkForUpdates", true);
    updates->reloadSettings();
    EXPECT_EQ(changed.size(), 2);
    EXPECT_TRUE(updates->checksAutomatically());
}

TEST_F(UpdatesTest, ACheckWhileOneRunsDoesNothing) {
    site.setAnswer(FakeWebsite::manifestPath, {200, manifest(141), "application/json", 500ms});
    const auto updates = launch();
    updates->check(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fetches() == 1; }, 10000));
    updates->check(true);
    updates->tick();
    settle(*updates);
    EXPECT_EQ(fetches(), 1);
    // The automatic check that ran announces the update; the user's second one said nothing.
    EXPECT_EQ(alerts.take(), QStringList{"available 141"});
}

TEST_F(UpdatesTest, ASilentServerTimesOutAfterTwentySeconds) {
    site.setAnswer(FakeWebsite::manifestPath, {200, manifest(141), "application/json", 120s});
    const auto updates = launch();
    updates->check(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fetches() == 1; }, 10000));
    clock.advance(19s);
    QTest::qWait(50);
    EXPECT_TRUE(updates->isChecking());
    clock.advance(1s);
    settle(*updates);
    EXPECT_EQ(alerts.take(), QStringList{"checkFailed"});
}

TEST(UpdateAnnouncement, ReadsAndWritesItsThreeKeys) {
    MemoryPreferences preferences;
    EXPECT_EQ(UpdateAnnouncement::read(preferences), UpdateAnnouncement{});

    const QDateTime date(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
    UpdateAnnouncement{141, UpdateAnnouncement::CriticalAlert{141, date}}.write(preferences);
    EXPECT_EQ(preferences.values.value("announcedUpdateBuild"), QVariant(qint64(141)));
    EXPECT_EQ(preferences.values.value("criticalUpdateAlertBuild"), QVariant(qint64(141)));
    EXPECT_EQ(preferences.values.value("criticalUpdateAlertDate"), QVariant(date));
    EXPECT_EQ(UpdateAnnouncement::read(preferences),
              (UpdateAnnouncement{141, UpdateAnnouncement::CriticalAlert{141, date}}));

    // Without a date there is no critical alert, whatever the build key says.
    preferences.values.insert("criticalUpdateAlertDate", "2026-03-01T12:00:00Z");
    EXPECT_EQ(UpdateAnnouncement::read(preferences), (UpdateAnnouncement{141, std::nullopt}));

    UpdateAnnouncement{142, std::nullopt}.write(preferences);
    EXPECT_EQ(preferences.values.keys(), QStringList{"announcedUpdateBuild"});
    EXPECT_EQ(UpdateAnnouncement::read(preferences).announcedBuild, 142);
}

} // namespace
