#include "FakeWebsite.h"
#include "ManualClock.h"
#include "MemoryPreferences.h"
#include "Review.h"
#include "ReviewSettingsSection.h"
#include "UpdateAlerts.h"
#include "UpdateSettingsSection.h"
#include "Updates.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

// Readable failure messages.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

constexpr qint64 runningBuild = 140;

class CountingAlerts final : public UpdateAlerts {
public:
    void available(const UpdateManifest&) override { ++shown; }
    void upToDate() override { ++shown; }
    void checkFailed() override { ++shown; }
    int shown = 0;
};

QByteArray manifest(qint64 build) {
    return R"({"version": "1.5", "build": )" + QByteArray::number(build) +
           R"(, "download": "https://example.org/voice/download", "critical": false})";
}

class UpdateSettingsSectionTest : public testing::Test {
protected:
    UpdateSettingsSectionTest() {
        clock.setNow(QDateTime(QDate(2026, 3, 1), QTime(21, 5)));
        preferences.values.insert(QStringLiteral("checkForUpdates"), false);
        updates.reloadSettings();
    }

    void checkNow() {
        section.checkNow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !updates.isChecking(); }, 20000)) << "the check never ended";
    }

    FakeWebsite site;
    ManualClock clock;
    QNetworkAccessManager http;
    MemoryPreferences preferences;
    CountingAlerts alerts;
    Updates updates{preferences, clock, http, QUrl(site.base()), false, runningBuild, {2, 36, 0}, alerts};
    QList<UpdateManifest> installed;
    UpdateSettingsSection section{updates, QStringLiteral("1.4"), QStringLiteral("quiblo.example"),
                                  [this](const UpdateManifest& manifest) { installed.append(manifest); },
                                  QLocale(QLocale::English, QLocale::UnitedKingdom)};
};

TEST_F(UpdateSettingsSectionTest, TheStatusFollowsTheChecks) {
    QSignalSpy checking(&section, &UpdateSettingsSection::isCheckingChanged);
    QSignalSpy status(&section, &UpdateSettingsSection::statusChanged);
    QSignalSpy found(&section, &UpdateSettingsSection::hasUpdateChanged);
    EXPECT_EQ(section.status(), QStringLiteral("Vazud 1.4"));
    EXPECT_FALSE(section.hasUpdate());
    EXPECT_EQ(section.availableText(), QString());

    site.setAnswer(FakeWebsite::manifestPath, {200, manifest(runningBuild)});
    section.checkNow();
    EXPECT_TRUE(section.isChecking());
    // A second press while the check runs starts nothing more.
    section.checkNow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !section.isChecking(); }, 20000));
    EXPECT_EQ(checking.count(), 2);
    EXPECT_EQ(site.requests(FakeWebsite::manifestPath).size(), 1);
    EXPECT_EQ(status.count(), 1);
    EXPECT_EQ(section.status(), QStringLiteral("Vazud 1.4 is up to date. Checked 21:05."));
    EXPECT_EQ(alerts.shown, 1) << "a check the user asked for tells its outcome";

    site.setAnswer(FakeWebsite::manifestPath, {200, manifest(runningBuild + 1)});
    checkNow();
    EXPECT_TRUE(section.hasUpdate());
    EXPECT_EQ(section.availableText(), QStringLiteral("Vazud 1.5 is available"));
    section.install();
    ASSERT_EQ(installed.size(), 1);
    EXPECT_EQ(installed[0].build, runningBuild + 1);

    // A later check that finds nothing newer takes the update away again.
    site.setAnswer(FakeWebsite::manifestPath, {404, {}});
    checkNow();
    EXPECT_FALSE(section.hasUpdate());
    EXPECT_EQ(found.count(), 2);
    section.install();
    EXPECT_EQ(installed.size(), 1) << "nothing to install";
}

TEST_F(UpdateSettingsSectionTest, TheSwitchIsTheStoredSetting) {
    QSignalSpy changed(&section, &UpdateSettingsSection::checksAutomaticallyChanged);
    EXPECT_FALSE(section.checksAutomatically());
    section.setChecksAutomatically(true);
    EXPECT_TRUE(updates.checksAutomatically());
    EXPECT_EQ(preferences.values.value(QStringLiteral("checkForUpdates")), true);

    preferences.values.insert(QStringLiteral("checkForUpdates"), false);
    updates.reloadSettings();
    EXPECT_FALSE(section.checksAutomatically());
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(UpdateSettingsSectionTest, TextsNameTheWebsite) {
    EXPECT_EQ(section.header(), QStringLiteral("Updates"));
    EXPECT_EQ(section.switchTitle(), QStringLiteral("Check for updates automatically"));
    EXPECT_EQ(section.checkTitle(), QStringLiteral("Check Now"));
    EXPECT_EQ(section.installTitle(), QStringLiteral("Update Now"));
    EXPECT_TRUE(section.footnote().startsWith(QStringLiteral("Quiblo Vazud asks quiblo.example once a day")));
}

TEST(ReviewSettingsSectionTest, TheButtonGivesWayToTheNoteOnceTheReviewIsSent) {
    MemoryPreferences preferences;
    ManualClock clock;
    QNetworkAccessManager http;
    Review review(preferences, clock, http, QUrl(QStringLiteral("https://quiblo.example")));
    int opened = 0;
    ReviewSettingsSection section(review, QStringLiteral("quiblo.example"), [&] { ++opened; });
    QSignalSpy sent(&section, &ReviewSettingsSection::reviewSentChanged);

    EXPECT_EQ(section.header(), QStringLiteral("Review Vazud"));
    EXPECT_EQ(section.writeTitle(), QStringLiteral("Write a Review…"));
    EXPECT_EQ(section.sentTitle(), QStringLiteral("Review Sent"));
    EXPECT_EQ(section.footnote(),
              QStringLiteral("Reviews appear on quiblo.example after they are checked. Each "
                             "installation can send one review."));

    EXPECT_FALSE(section.reviewSent());
    section.writeReview();
    EXPECT_EQ(opened, 1);

    review.setReviewSent(true);
    EXPECT_TRUE(section.reviewSent());
    EXPECT_EQ(sent.count(), 1);
    section.writeReview();
    EXPECT_EQ(opened, 1);
}

} // namespace
