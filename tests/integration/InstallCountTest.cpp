#include "InstallCount.h"
#include "AppVariant.h"
#include "FakeWebsite.h"
#include "ManualClock.h"
#include "MemoryPreferences.h"
#include "SuggestFeature.h"
#include "SystemVersion.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

const QString machine = "0123456789abcdef0123456789abcdef";
const QString installID = "a4df9f3e-9446-4712-8a4e-d8ef480adf32";

QDateTime utc(int day, int hour, int minute) {
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute), Qt::UTC);
}

class InstallCountTest : public testing::Test {
protected:
    std::unique_ptr<InstallCount> makeCount(bool mayCount = true) {
        auto count = std::make_unique<InstallCount>(preferences, clock, http, QUrl(site.base()), mayCount);
        count->machineID = [] { return std::optional<QString>(machine); };
        return count;
    }

    // Runs one look of the report and waits until it is over.
    void sendIfDue(InstallCount& count, const QDateTime& now) {
        bool finished = false;
        count.sendIfDue(now, [&] { finished = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 20000));
    }

    // Waits until the look started by the schedule has finished and the next one is planned.
    void waitForNextLook() {
        ASSERT_TRUE(QTest::qWaitFor([&] { return clock.hasWait(3600s); }, 20000));
    }

    int reports() const { return int(site.requests(FakeWebsite::installsPath).size()); }
    QVariant countedDay() const { return preferences.values.value("installationCountedDay"); }

    FakeWebsite site;
    ManualClock clock;
    MemoryPreferences preferences;
    QNetworkAccessManager http;
};

TEST_F(InstallCountTest, ReportOnTheWire) {
    auto count = makeCount();
    sendIfDue(*count, utc(1, 12, 0));
    const auto received = site.requests(FakeWebsite::installsPath);
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].target, "/api/v1/installs");
    EXPECT_EQ(received[0].header("content-type"), "application/json");
    EXPECT_EQ(received[0].header("cookie"), "");
    EXPECT_EQ(received[0].body, R"({"install":")" + installID.toUtf8() + R"(","os":")" +
                                    SystemVersion::distribution().toUtf8() +
                                    R"(","platform":"linux","product":"voice","version":")" +
                                    AppVariant::version().toUtf8() + R"("})");
    EXPECT_EQ(countedDay(), "2026-03-01");
}

TEST_F(InstallCountTest, OnceEachUtcDay) {
    auto count = makeCount();
    sendIfDue(*count, utc(1, 23, 59));
    sendIfDue(*count, utc(2, 0, 1));
    EXPECT_EQ(reports(), 2);
    sendIfDue(*count, utc(2, 23, 58));
    EXPECT_EQ(reports(), 2);
    EXPECT_EQ(countedDay(), "2026-03-02");
}

TEST_F(InstallCountTest, ScheduleLooksAfterAMinuteThenHourly) {
    clock.setNow(utc(1, 23, 58));
    auto count = makeCount();
    count->start();
    clock.advance(59s);
    EXPECT_FALSE(clock.hasWait(3600s));
    clock.advance(1s);
    waitForNextLook();
    EXPECT_EQ(reports(), 1);
    EXPECT_EQ(countedDay(), "2026-03-01");

    // 00:59 the next day: a new UTC day.
    clock.advance(3600s);
    waitForNextLook();
    EXPECT_EQ(reports(), 2);
    EXPECT_EQ(countedDay(), "2026-03-02");

    // The rest of that day is counted already.
    for (int hour = 0; hour < 22; ++hour) {
        clock.advance(3600s);
        waitForNextLook();
    }
    EXPECT_EQ(reports(), 2);
}

TEST_F(InstallCountTest, StartingAgainReplacesTheSchedule) {
    site.setAnswer(FakeWebsite::installsPath, {201, "{}", "application/json", 300ms});
    auto count = makeCount();
    count->start();
    clock.advance(60s);
    // Started again while the first look's report is on its way: only the new schedule goes on.
    count->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return countedDay().isValid(); }, 20000));
    EXPECT_EQ(clock.pendingCount(), 1);
    EXPECT_TRUE(clock.hasWait(60s));
    clock.advance(60s);
    EXPECT_TRUE(clock.hasWait(3600s));
    EXPECT_EQ(clock.pendingCount(), 1);
    EXPECT_EQ(reports(), 1);
}

TEST_F(InstallCountTest, AnyAnswerCountsTheDayButNoAnswerIsRetriedAnHourLater) {
    site.setAnswer(FakeWebsite::installsPath, {500, "oops", "text/plain"});
    auto count = makeCount();
    sendIfDue(*count, utc(1, 12, 0));
    EXPECT_EQ(countedDay(), "2026-03-01");

    preferences.values.clear();
    site.setAnswer(FakeWebsite::installsPath, {200, "", "text/plain", 0ms, true});
    count->start();
    clock.advance(60s);
    waitForNextLook();
    // Sent once: not again at once by the network layer either.
    const int dropped = reports();
    EXPECT_EQ(dropped, 2);
    EXPECT_FALSE(countedDay().isValid());

    site.setAnswer(FakeWebsite::installsPath, {201, "{}"});
    clock.advance(3599s);
    EXPECT_EQ(reports(), dropped);
    clock.advance(1s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return countedDay() == QVariant("2026-03-01"); }, 20000));
    EXPECT_EQ(reports(), dropped + 1);
}

TEST_F(InstallCountTest, OneReportOnItsWayAtATime) {
    site.setAnswer(FakeWebsite::installsPath, {201, "{}", "application/json", 300ms});
    auto count = makeCount();
    int finished = 0;
    count->sendIfDue(utc(1, 12, 0), [&] { ++finished; });
    count->sendIfDue(utc(1, 12, 0), [&] { ++finished; });
    EXPECT_EQ(finished, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished == 2; }, 20000));
    EXPECT_EQ(reports(), 1);
}

// Nothing is sent when the user switched counting off or the run is offline; a report that does go out
// afterwards proves that nothing was queued before it.
TEST_F(InstallCountTest, NothingIsSentWhenOffOrOffline) {
    preferences.values["countInstallation"] = false;
    auto off = makeCount();
    auto offline = makeCount(false);
    EXPECT_FALSE(off->isOn());
    off->start();
    offline->start();
    // Each step ends on a look, so a report would go out at the end of a step (before the idle time-out
    // of its request could pass on the clock).
    clock.advance(60s);
    for (int hour = 0; hour < 72; ++hour)
        clock.advance(3600s);
    offline->sendIfDue(utc(5, 12, 0));
    EXPECT_EQ(site.connections(), 0);

    // Counting turned back on: the next hourly look sends, the offline one still nothing.
    off->setOn(true);
    clock.advance(3600s);
    waitForNextLook();
    ASSERT_EQ(reports(), 1);
    EXPECT_EQ(site.connections(), 1);
}

TEST_F(InstallCountTest, SwitchIsStoredAndObserved) {
    preferences.values["countInstallation"] = "no";
    auto count = makeCount();
    EXPECT_TRUE(count->isOn());
    QSignalSpy changed(count.get(), &InstallCount::isOnChanged);
    count->setOn(false);
    EXPECT_EQ(preferences.values.value("countInstallation"), QVariant(false));
    EXPECT_EQ(changed.count(), 1);
    // Another process (or settings sync) turns it back on.
    preferences.setValue("countInstallation", true);
    EXPECT_TRUE(count->isOn());
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(InstallCountTest, SuggestFeatureOpensTheIdeasPageForThisInstallation) {
    auto count = makeCount();
    QList<QUrl> opened;
    SuggestFeature::open(*count, "fr", [&](const QUrl& url) { opened.append(url); });
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toString(), site.base() + "/fr/ideas/new?app=voice#install=" + installID);
    EXPECT_EQ(site.connections(), 0);
}

} // namespace
