/*
 * Runs a SyncSettingsGroup on a real SettingsSync engine, with preferences in memory, a clock that
 * moves only when told to, and a temporary folder as home. Each test changes the engine, the file
 * or the preferences, then checks the texts, flags and signals of the group. The group follows the
 * engine and the passing of time while it is showing, so setShowing() and clock.advance() drive
 * much of what is seen.
 */
#include "SyncSettingsGroup.h"

#include "Eventually.h"
#include "ManualClock.h"
#include "MemoryPreferences.h"
#include "SettingsSync.h"
#include "SettingsSyncFile.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

using Kind = SettingsSync::StatusKind;

class SyncSettingsGroupTest : public testing::Test {
protected:
    SyncSettingsGroupTest() {
        // The home folder is a folder of the test's own, so that "~" is predictable.
        savedHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        // Answers at once in favour of the folder, so that no test waits for a window.
        sync.askUseFolderSettings = [](const QString&, QWindow*) {
            return SettingsSync::FolderChoice::useFolder;
        };
        // The one setting that is synced. It reads from and writes to the store, so a value
        // arriving from the file can be checked there.
        SyncedSetting appearance{QStringLiteral("appearance"), SyncedSetting::Scope::shared,
                                 [this]() -> std::optional<QJsonValue> {
                                     return QJsonValue(store.value(QStringLiteral("appearance")).toString());
                                 },
                                 [this](const QJsonValue& value) {
                                     store.setValue(QStringLiteral("appearance"), value.toString());
                                 }};
        sync.start(
            {QStringLiteral("voice"), QStringLiteral("Vazud"), QStringLiteral("0.1.0"), {appearance}, {}});
        folder = QDir(home.path()).filePath(QStringLiteral("Nextcloud"));
        QDir().mkpath(folder);
    }
    // The environment belongs to the whole process, and the temporary home is deleted with the
    // fixture, so later tests must not be left pointing at it.
    ~SyncSettingsGroupTest() override { qputenv("HOME", savedHome); }

    QString file() const { return SettingsSyncFile::path(folder, QStringLiteral("voice")); }
    // Creates the subfolder first, so it also works before the engine has written there. The file
    // is closed on return, which puts the bytes on disk before the next sync reads them.
    void putFile(const QByteArray& bytes) const {
        QDir(folder).mkpath(SettingsSyncFile::folderName);
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    QTemporaryDir home;
    QByteArray savedHome;
    QString folder;
    MemoryPreferences store;
    ManualClock clock;
    // Members are built in the order of declaration and destroyed in reverse. The store and the
    // clock have to stand before the engine, and the engine before the group that uses it.
    SettingsSync sync{store, clock};
    SyncSettingsGroup group{sync, clock};
};

TEST_F(SyncSettingsGroupTest, StatusAgesWhileShownAndRestsOffScreen) {
    sync.enable(folder);
    ASSERT_EQ(sync.status().kind, Kind::synced);
    QSignalSpy changes(&group, &SyncSettingsGroup::statusChanged);

    clock.advance(90s);
    EXPECT_EQ(changes.count(), 0) << "nothing runs for a group nobody sees";

    group.setShowing(true);
    // Showing reads the folder, which stamps the status anew.
    EXPECT_EQ(group.statusText(), QStringLiteral("Last synced now"));
    // Drops the signals caused by showing, so the counts below start at zero. The text then
    // changes only at whole minutes: nothing at 59 s, once at 60 s and again at 120 s.
    changes.clear();
    clock.advance(59s);
    EXPECT_EQ(changes.count(), 0);
    clock.advance(1s);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(group.statusText(), QStringLiteral("Last synced 1 minute ago"));
    clock.advance(60s);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(group.statusText(), QStringLiteral("Last synced 2 minutes ago"));

    group.setShowing(false);
    changes.clear();
    // To the next whole minute, before the engine's own poll.
    clock.advance(60s);
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(SyncSettingsGroupTest, UnreadableOnlyForADamagedFile) {
    group.setShowing(true);
    sync.enable(folder);
    EXPECT_FALSE(group.unreadable());

    QSignalSpy changes(&group, &SyncSettingsGroup::statusChanged);
    putFile("{ not json");
    group.syncNow();
    EXPECT_TRUE(group.unreadable());
    EXPECT_EQ(group.statusText(), QStringLiteral("Couldn't read the settings in the folder"));
    EXPECT_GE(changes.count(), 1);

    // A folder that is gone is something to wait for, not damage, so the unreadable state has to
    // clear.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    group.syncNow();
    EXPECT_FALSE(group.unreadable());
    EXPECT_EQ(group.statusText(), QStringLiteral("Waiting for the folder"));

    group.setOn(false);
    EXPECT_FALSE(group.unreadable());
    EXPECT_EQ(group.statusText(), QString());
}

TEST_F(SyncSettingsGroupTest, ComingOnScreenFollowsTheEngineThenReadsANewerFile) {
    // Sync went on without this group's switch, and another computer wrote since.
    sync.enable(folder);
    // Makes the switch read "off" while the engine keeps running. The key is then put back without
    // another refresh, which leaves only the switch out of date.
    store.remove(SettingsSyncKey::enabled);
    group.syncSwitch().refresh();
    store.setValue(SettingsSyncKey::enabled, true);
    ASSERT_FALSE(group.isOn());
    // Dated 60 s after the clock's present time, so the file counts as newer than what the engine
    // wrote when it was enabled.
    QJsonObject root{{"app", "voice"},
                     {"format", 1},
                     {"modified", SettingsSyncFile::formatDate(clock.now().addSecs(60))},
                     {"settings", QJsonObject{{"appearance", "dark"}}}};
    putFile(SettingsSyncFile::encode(root));
    QSignalSpy on(&group, &SyncSettingsGroup::isOnChanged);

    // One call has to do both: bring the switch in line with the engine, then read the folder,
    // which carries "dark" into the store.
    group.setShowing(true);
    EXPECT_TRUE(group.isOn());
    EXPECT_EQ(on.count(), 1);
    EXPECT_EQ(store.value(QStringLiteral("appearance")).toString(), QStringLiteral("dark"));
}

TEST_F(SyncSettingsGroupTest, ChosenFolderShowsHomeAsTildeWithTheWholePathBeside) {
    std::function<void(std::optional<QString>)> answer;
    // Keeps the callback instead of opening a window, so the test can choose the folder itself.
    group.syncSwitch().chooser = [&](const QString&, QWindow*,
                                     std::function<void(std::optional<QString>)> done) {
        answer = std::move(done);
    };
    QSignalSpy folderChanges(&group, &SyncSettingsGroup::folderChanged);
    EXPECT_EQ(group.folderText(), QString());

    group.setOn(true);
    // The chooser may be called only after setOn() has returned, so the test waits until the
    // callback has arrived.
    ASSERT_EVENTUALLY(answer);
    answer(folder);
    EXPECT_TRUE(group.isOn());
    // Works because HOME points at the temporary folder in which Nextcloud was created;
    // folderPath() keeps the full path.
    EXPECT_EQ(group.folderText(), QStringLiteral("~/Nextcloud"));
    EXPECT_EQ(group.folderPath(), folder);
    EXPECT_GE(folderChanges.count(), 1);
}

} // namespace
