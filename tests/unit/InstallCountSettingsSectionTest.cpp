/*
 * Checks a settings section that shows and copies the installation's ID, switches counting on and
 * off and opens web pages. It sits on an InstallCount with preferences kept in memory and a clock
 * the tests move by hand, so no test has to wait. Copying and opening go through callbacks given
 * to the constructor, which here append to lists.
 */
#include "InstallCountSettingsSection.h"
#include "InstallCount.h"
#include "InstallPing.h"
#include "ManualClock.h"
#include "MemoryPreferences.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

class InstallCountSettingsSectionTest : public testing::Test {
protected:
    InstallCountSettingsSectionTest() {
        // A fixed identifier keeps the ID independent of the computer running the tests.
        count.machineID = [] { return std::optional<QString>(QStringLiteral("0123456789abcdef")); };
    }

    // Declaration order matters: count is built from the four members above it, and section from
    // count and clock.
    MemoryPreferences preferences;
    ManualClock clock;
    QNetworkAccessManager http;
    const QUrl base{QStringLiteral("https://quiblo.example")};
    InstallCount count{preferences, clock, http, base, true};
    QStringList copied;
    QList<QUrl> opened;
    InstallCountSettingsSection section{count, clock, QStringLiteral("de"),
                                        [this](const QString& text) { copied.append(text); },
                                        [this](const QUrl& url) { opened.append(url); }};
};

TEST_F(InstallCountSettingsSectionTest, CopiedShowsForOneAndAHalfSecondsFromTheLastPress) {
    QSignalSpy titleChanged(&section, &InstallCountSettingsSection::copyTitleChanged);
    EXPECT_EQ(section.copyTitle(), QStringLiteral("Copy"));

    section.copy();
    EXPECT_EQ(copied, QStringList{count.install()});
    EXPECT_EQ(section.copyTitle(), QStringLiteral("Copied"));

    clock.advance(1000ms);
    section.copy();
    // The second press, at 1000 ms, starts the 1500 ms again. The title still reads Copied at 2499
    // ms and changes at 2500 ms; the first press alone would have ended it at 1500 ms.
    clock.advance(1499ms);
    EXPECT_EQ(section.copyTitle(), QStringLiteral("Copied"));
    clock.advance(1ms);
    EXPECT_EQ(section.copyTitle(), QStringLiteral("Copy"));
    EXPECT_EQ(copied.size(), 2);
    // One change to Copied and one back. The second press leaves the title as it was, so it
    // signals nothing.
    EXPECT_EQ(titleChanged.count(), 2);
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST_F(InstallCountSettingsSectionTest, TurningCountingOffAddsTheReviewNoteAndKeepsTheRowsWorking) {
    QSignalSpy notesChanged(&section, &InstallCountSettingsSection::notesChanged);
    ASSERT_EQ(section.notes().size(), 2);
    EXPECT_TRUE(section.notes()[0].contains(QStringLiteral("tells quiblo.example")));

    section.setOn(false);
    EXPECT_FALSE(count.isOn());
    EXPECT_EQ(preferences.values.value(QStringLiteral("countInstallation")), false);
    EXPECT_EQ(notesChanged.count(), 1);
    ASSERT_EQ(section.notes().size(), 3);
    EXPECT_EQ(section.notes()[2],
              QStringLiteral("Reviews on the website need Count this installation turned on."));

    // The ID can still be copied with counting off.
    section.copy();
    EXPECT_EQ(copied, QStringList{section.install()});

    section.setOn(true);
    EXPECT_EQ(section.notes().size(), 2);
}

TEST_F(InstallCountSettingsSectionTest, LinksCarryThisInstallationAndTheInterfaceLanguage) {
    EXPECT_EQ(section.reviewTitle(), QStringLiteral("Write a Review on quiblo.example"));
    section.writeReview();
    section.suggestFeature();
    EXPECT_EQ(opened, (QList<QUrl>{InstallPing::reviewPageURL(count.install(), QStringLiteral("de"), base),
                                   InstallPing::ideasURL(count.install(), QStringLiteral("de"), base)}));
}

} // namespace
