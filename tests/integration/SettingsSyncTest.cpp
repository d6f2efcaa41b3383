/*
 * Tests the settings sync engine with two simulated computers that share one temporary folder. A
 * changed preference starts a wait on that computer's manual clock; when it runs out the settings
 * go to the shared file, and the other computer takes them over through its file watcher or its
 * next poll. Delays are therefore stepped exactly with advance(), while anything the watcher
 * delivers comes in real time and has to be waited for. The later tests put the on/off switch on
 * top of the same engine and check the texts it shows.
 */
#include "SettingsSync.h"

#include "Eventually.h"
#include "ManualClock.h"
#include "MemoryPreferences.h"
#include "Preferences.h"
#include "SettingsSyncFile.h"
#include "SyncSettingsSwitch.h"
#include "VoiceSettings.h"
#include "VoiceSettingsSync.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

using Kind = SettingsSync::StatusKind;

// One computer: its own preferences file, clock and engine.
struct Computer {
    // The defaults and the answer to the folder question are in place before start() runs. The
    // callbacks capture this, so a Computer must stay where it was built.
    explicit Computer(const QString& configFolder)
        : preferences(QDir(configFolder).filePath(QStringLiteral("preferences.json")),
                      {QStringLiteral("test")}),
          sync(preferences, clock) {
        Defaults::registerDefaults(preferences, {QStringLiteral("en-US")});
        // Stands in for the dialog: notes which name was asked about and returns the answer the
        // test has set.
        sync.askUseFolderSettings = [this](const QString& name, QWindow*) {
            asked << name;
            return answer;
        };
        // The last callback counts how often settings from the folder were applied, which lets
        // tests tell a read that changed something from one that did not.
        sync.start({QStringLiteral("voice"), QStringLiteral("Vazud"), QStringLiteral("0.1.0"),
                    VoiceSettingsSync::settings(preferences, {QStringLiteral("en-US")}),
                    [this] { ++applied; }});
    }

    QString value(const QString& key) const { return preferences.value(key).toString(); }

    // The order matters: sync is built with the clock and the preferences, so both must be
    // declared before it and are destroyed after it.
    ManualClock clock;
    Preferences preferences;
    SettingsSync sync;
    SettingsSync::FolderChoice answer = SettingsSync::FolderChoice::useFolder;
    QStringList asked;
    int applied = 0;
};

class SettingsSyncTest : public testing::Test {
protected:
    QString folder() const { return shared.path(); }
    QString file() const { return SettingsSyncFile::path(folder(), QStringLiteral("voice")); }

    // A missing file reads as empty bytes, and fileJson() and fileSetting() then give an empty
    // object and an empty string instead of failing.
    QByteArray fileBytes() const {
        QFile f(file());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QJsonObject fileJson() const { return QJsonDocument::fromJson(fileBytes()).object(); }
    QString fileSetting(const QString& key) const {
        return fileJson().value("settings").toObject().value(key).toString();
    }
    // Puts a file in the folder as another computer would. The subfolder is created first because
    // some tests call this before sync was ever enabled; the file is closed on return, so its
    // bytes are out by then.
    void putFile(const QByteArray& bytes) const {
        QDir(folder()).mkpath(SettingsSyncFile::folderName);
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // This is the stamp the computer remembers in its own preferences, not the one in the shared
    // file; the two differ while a newer file has not been read yet.
    QDateTime lastModified(const Computer& c) const {
        return c.preferences.value(SettingsSyncKey::lastModified).toDateTime();
    }

    // The folders are declared before the computers, so they exist when the computers are built
    // and are deleted only after them.
    QTemporaryDir shared;
    QTemporaryDir configA;
    QTemporaryDir configB;
    Computer a{configA.path()};
    Computer b{configB.path()};
};

TEST_F(SettingsSyncTest, AChangeIsWrittenAfterTheDelayAndAppliedOnTheOtherComputerByItsWatcher) {
    EXPECT_EQ(a.sync.status().kind, Kind::off);
    a.sync.enable(folder());
    EXPECT_TRUE(a.asked.isEmpty()) << "an empty folder needs no question";
    EXPECT_TRUE(QFile::exists(file()));
    EXPECT_EQ(a.sync.status(), (SettingsSync::Status{Kind::synced, a.clock.now()}));
    EXPECT_EQ(fileJson().value("writer").toObject().value("system"), QStringLiteral("linux"));

    // Differs from the "hold" in the folder, so the check below can tell whose setting won.
    b.preferences.setValue(PreferenceKey::shortcutMode, QStringLiteral("toggle"));
    b.sync.enable(folder());
    EXPECT_EQ(b.asked, QStringList{QStringLiteral("Vazud")});
    EXPECT_EQ(b.value(PreferenceKey::shortcutMode), QStringLiteral("hold"))
        << "the folder's settings were chosen";
    EXPECT_EQ(b.applied, 1);

    a.preferences.setValue(PreferenceKey::dictateShortcut, QStringLiteral("shift+rightControl"));
    a.preferences.setValue(PreferenceKey::microphone, QStringLiteral("usb-mic"));
    // The write delay is 2 seconds: after 1999 ms the file still holds the old shortcut, and 1 ms
    // later the new one.
    a.clock.advance(1999ms);
    EXPECT_EQ(fileSetting("shortcuts.dictate"), QStringLiteral("rightOption"));
    a.clock.advance(1ms);
    EXPECT_EQ(fileSetting("shortcuts.dictate"), QStringLiteral("shift+rightControl"));
    // The microphone is set but belongs to this computer alone, so it must not reach the file.
    EXPECT_FALSE(fileJson().value("settings").toObject().contains("microphone"));

    ASSERT_EVENTUALLY_WITHIN(b.value(PreferenceKey::dictateShortcut) == QStringLiteral("shift+rightControl"),
                             20000);
    // The first was on enabling, the second came through the watcher.
    EXPECT_EQ(b.applied, 2);
    EXPECT_NE(b.value(PreferenceKey::microphone), QStringLiteral("usb-mic"));
    EXPECT_FALSE(b.clock.hasWait(SettingsSync::writeDelay)) << "applying the file does not write it back";
    // A's own write woke its watcher too; its read finds its own stamp and applies nothing.
    QTest::qWait(200);
    EXPECT_EQ(a.applied, 0);
}

TEST_F(SettingsSyncTest, ChangesOnBothWithinOneSecondEndWithTheNewestStampOnBoth) {
    a.sync.enable(folder());
    b.sync.enable(folder());
    // B's clock runs an hour behind A's.
    a.clock.setNow(QDateTime(QDate(2026, 3, 1), QTime(12, 0, 0, 700), Qt::UTC));
    b.clock.setNow(QDateTime(QDate(2026, 3, 1), QTime(11, 0, 0, 200), Qt::UTC));

    a.preferences.setValue(PreferenceKey::dictateShortcut, QStringLiteral("rightControl"));
    b.preferences.setValue(PreferenceKey::dictateShortcut, QStringLiteral("rightCommand"));
    a.clock.advance(2s);
    const QDateTime first = lastModified(a);
    EXPECT_EQ(first, QDateTime(QDate(2026, 3, 1), QTime(12, 0, 2), Qt::UTC));
    b.clock.advance(2s); // before B has heard of A's write
    // B's own time is 11:00:02, which would look older than A's write. It therefore takes the
    // stamp found in the file plus one second, 12:00:03, and A will accept the file as newer.
    EXPECT_EQ(lastModified(b), first.addSecs(1)) << "the stamp grows although B's clock is behind";
    EXPECT_EQ(fileJson().value("modified"), QStringLiteral("2026-03-01T12:00:03Z"));

    ASSERT_EVENTUALLY_WITHIN(a.value(PreferenceKey::dictateShortcut) == QStringLiteral("rightCommand"),
                             20000);
    EXPECT_EQ(lastModified(a), first.addSecs(1));
    EXPECT_EQ(b.value(PreferenceKey::dictateShortcut), QStringLiteral("rightCommand"));
    EXPECT_EQ(fileSetting("shortcuts.dictate"), QStringLiteral("rightCommand"));

    // Two writes within the same second are stamped a second apart.
    b.sync.write();
    // No time has passed on B's clock, so again only the last stamp counts: 12:00:03 becomes
    // 12:00:04.
    EXPECT_EQ(lastModified(b), first.addSecs(2));
}

TEST_F(SettingsSyncTest, ReadsApplyOnlyNewerFilesAndAcceptedValues) {
    a.sync.enable(folder());
    const QDateTime stamp = lastModified(a);
    // Changes only the stamp and the settings and keeps the other entries, so the file stays valid
    // and just the age and the values are under test.
    const auto rewrite = [&](const QDateTime& modified, const char* settings) {
        QJsonObject root = fileJson();
        root.insert("modified", SettingsSyncFile::formatDate(modified));
        root.insert("settings", QJsonDocument::fromJson(settings).object());
        putFile(SettingsSyncFile::encode(root));
    };

    rewrite(stamp, R"({"shortcuts.mode": "toggle"})");
    // Moves the clock so that the status check below can see that a read which applies nothing
    // still renews the sync time.
    a.clock.advance(1s);
    a.sync.readIfNewer();
    EXPECT_EQ(a.value(PreferenceKey::shortcutMode), QStringLiteral("hold")) << "same stamp";
    EXPECT_EQ(a.sync.status(), (SettingsSync::Status{Kind::synced, a.clock.now()}));

    rewrite(stamp.addSecs(-60), R"({"shortcuts.mode": "toggle"})");
    a.sync.readIfNewer();
    EXPECT_EQ(a.value(PreferenceKey::shortcutMode), QStringLiteral("hold")) << "older stamp";

    // Sets a value other than the one a null might fall back to, and lets its write finish before
    // the file is replaced, so that no write is left waiting.
    a.preferences.setValue(PreferenceKey::showWords, true);
    a.clock.advance(2s);
    // Two good values are mixed with three bad ones: a shortcut with a capital "Shift", a null and
    // a number where a language code belongs. Each is judged by itself, so a bad one keeps the
    // current value without holding back the rest.
    rewrite(stamp.addSecs(60), R"({"shortcuts.mode": "toggle", "shortcuts.dictate": "Shift+rightOption",
        "capsule.show_words": null, "appearance": "dark", "translate.target": 1})");
    // No read is called here; the poll has to find the file.
    a.clock.advance(SettingsSync::pollInterval);
    EXPECT_EQ(a.value(PreferenceKey::shortcutMode), QStringLiteral("toggle"));
    EXPECT_EQ(a.value(PreferenceKey::appearance), QStringLiteral("dark"));
    EXPECT_EQ(a.value(PreferenceKey::dictateShortcut), QStringLiteral("rightOption"));
    EXPECT_EQ(a.preferences.value(PreferenceKey::showWords), QVariant(true));
    EXPECT_EQ(a.value(PreferenceKey::translateTarget), QStringLiteral("el"));
    // The file's stamp is taken over although some of its values were refused, so the same file is
    // not treated as new again.
    EXPECT_EQ(lastModified(a), stamp.addSecs(60));
    EXPECT_FALSE(a.clock.hasWait(SettingsSync::writeDelay));
}

TEST_F(SettingsSyncTest, FolderThatVanishesWaitsAndLosesNothing) {
    a.sync.enable(folder());
    const QString away = folder() + QStringLiteral("-unmounted");
    // Renaming the folder imitates a drive that is unmounted; its contents are intact when it
    // returns.
    ASSERT_TRUE(QDir().rename(folder(), away));

    a.clock.advance(SettingsSync::pollInterval);
    EXPECT_EQ(a.sync.status().kind, Kind::waitingForFolder);
    a.preferences.setValue(PreferenceKey::shortcutMode, QStringLiteral("toggle"));
    // The write comes due while the folder is away. It must neither create the folder nor forget
    // the change, which has to be written later.
    a.clock.advance(SettingsSync::writeDelay);
    EXPECT_EQ(a.sync.status().kind, Kind::waitingForFolder);
    a.sync.restart();
    EXPECT_FALSE(QFileInfo::exists(folder())) << "a missing folder is never created in its place";
    EXPECT_EQ(a.value(PreferenceKey::shortcutMode), QStringLiteral("toggle"));

    ASSERT_TRUE(QDir().rename(away, folder()));
    // One poll is enough both to notice that the folder is back and to write the change that was
    // waiting.
    a.clock.advance(SettingsSync::pollInterval);
    EXPECT_EQ(a.sync.status().kind, Kind::synced);
    EXPECT_EQ(fileSetting("shortcuts.mode"), QStringLiteral("toggle"))
        << "the change made meanwhile is written";

    // The watcher is armed again: another computer's change arrives without a poll.
    b.sync.enable(folder());
    b.preferences.setValue(PreferenceKey::appearance, QStringLiteral("light"));
    b.clock.advance(SettingsSync::writeDelay);
    // A's clock stands still from here on, so only the watcher can bring this change.
    ASSERT_EVENTUALLY_WITHIN(a.value(PreferenceKey::appearance) == QStringLiteral("light"), 20000);
}

TEST_F(SettingsSyncTest, UnwritableFolderWaits) {
    // A file where the subfolder should be: nothing can be written there.
    QFile blocker(SettingsSyncFile::subfolder(folder()));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    a.preferences.setValue(PreferenceKey::spokenLanguage, QStringLiteral("de"));
    a.sync.enable(folder());
    EXPECT_EQ(a.sync.status().kind, Kind::waitingForFolder);
    // The failed write leaves this computer's own setting as it was.
    EXPECT_EQ(a.value(PreferenceKey::spokenLanguage), QStringLiteral("de"));
}

TEST_F(SettingsSyncTest, DamagedFileIsNeverWrittenOver) {
    // In order: JSON that is cut off, another app's file, a format number other than 1, a stamp
    // that is not a date, and a well-formed file padded to more than twice the size limit.
    const QByteArray cases[] = {
        "{\"app\": \"voice\", \"settings\": ",
        R"({"app": "notes", "format": 1, "modified": "2026-03-01T09:30:00Z", "settings": {}})",
        R"({"app": "voice", "format": 2, "modified": "2026-03-01T09:30:00Z", "settings": {}})",
        R"({"app": "voice", "format": 1, "modified": "yesterday", "settings": {}})",
        R"({"app": "voice", "format": 1, "modified": "2026-03-01T09:30:00Z", "settings": {}, "pad": ")" +
            QByteArray(2 * SettingsSync::maxFileSize, 'x') + "\"}",
    };
    for (const QByteArray& damaged : cases) {
        // Only the first 80 bytes go into the message, which keeps the padded file out of the test
        // output.
        SCOPED_TRACE(damaged.left(80).toStdString());
        putFile(damaged);
        // Even the choice to use this computer's settings does not permit replacing a file that
        // cannot be read.
        a.answer = SettingsSync::FolderChoice::useThisComputer;
        a.sync.enable(folder());
        EXPECT_EQ(a.sync.status().kind, Kind::unreadable);
        // Flips the value instead of setting a fixed one, because the preferences carry over
        // between rounds and each round needs a real change. The delayed write, syncNow() and the
        // poll then each get a chance to touch the file.
        a.preferences.setValue(PreferenceKey::showWords, !a.preferences.isTrue(PreferenceKey::showWords));
        a.clock.advance(SettingsSync::writeDelay);
        a.sync.syncNow();
        a.clock.advance(SettingsSync::pollInterval);
        EXPECT_EQ(a.sync.status().kind, Kind::unreadable);
        EXPECT_EQ(fileBytes(), damaged);
        // Returns the engine to off, so the next file is met by a fresh enable().
        a.sync.disable();
    }
}

TEST_F(SettingsSyncTest, TurningOffStopsEverythingAndKeepsTheFolder) {
    a.sync.enable(folder());
    // Shows that something was scheduled, without which the zero after disable() would prove
    // nothing.
    EXPECT_GT(a.clock.pendingCount(), 0);
    a.sync.disable();
    EXPECT_EQ(a.sync.status().kind, Kind::off);
    EXPECT_EQ(a.clock.pendingCount(), 0);
    // The folder is remembered while sync is off; the switch uses it as the starting point of its
    // chooser.
    EXPECT_EQ(a.sync.folder(), folder());
    const QByteArray before = fileBytes();
    a.preferences.setValue(PreferenceKey::appearance, QStringLiteral("dark"));
    a.clock.advance(SettingsSync::pollInterval);
    EXPECT_EQ(fileBytes(), before);
}

TEST_F(SettingsSyncTest, QuestionOffersTheFolderOrThisComputer) {
    const struct {
        const char* button;
        SettingsSync::FolderChoice choice;
    } cases[] = {{"Use Folder Settings", SettingsSync::FolderChoice::useFolder},
                 {"Use This Computer's Settings", SettingsSync::FolderChoice::useThisComputer},
                 {"Cancel", SettingsSync::FolderChoice::cancel}};
    for (const auto& c : cases) {
        const std::unique_ptr<QMessageBox> dialog = SettingsSync::useFolderSettingsDialog("Vazud", nullptr);
        EXPECT_EQ(dialog->text(), QStringLiteral("Settings for Vazud are already in this folder."));
        EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
        QStringList texts;
        QAbstractButton* pressed = nullptr;
        // Goes through all the buttons without stopping at the match, because the number of texts
        // is checked as well.
        for (QAbstractButton* button : dialog->buttons()) {
            texts << button->text();
            if (button->text() == QLatin1String(c.button)) pressed = button;
        }
        EXPECT_EQ(texts.size(), 3) << texts.join(", ").toStdString();
        // Has to be fatal, since the button is clicked through this pointer below.
        ASSERT_TRUE(pressed) << texts.join(", ").toStdString();
        // Checked before the click: a dialog that is closed with no button pressed must count as
        // cancel.
        EXPECT_EQ(SettingsSync::choice(*dialog), SettingsSync::FolderChoice::cancel)
            << "closed without a button";
        pressed->click();
        EXPECT_EQ(SettingsSync::choice(*dialog), c.choice) << c.button;
    }
}

TEST_F(SettingsSyncTest, CancellingTheQuestionLeavesSyncOff) {
    // There is no format entry, and the file still counts as readable: the question is asked, and
    // choosing this computer's settings later replaces it.
    putFile(R"({"app": "voice", "modified": "2026-03-01T09:30:00Z", "settings": {"appearance": "dark"}})");
    const QByteArray before = fileBytes();
    a.answer = SettingsSync::FolderChoice::cancel;
    a.sync.enable(folder());
    EXPECT_FALSE(a.sync.isEnabled());
    EXPECT_EQ(a.sync.status().kind, Kind::off);
    EXPECT_EQ(fileBytes(), before);

    a.answer = SettingsSync::FolderChoice::useThisComputer;
    a.sync.enable(folder());
    // "system" is the value this computer had; the "dark" from the folder was not applied, and the
    // file now says "system" too.
    EXPECT_EQ(a.value(PreferenceKey::appearance), QStringLiteral("system"));
    EXPECT_EQ(fileSetting("appearance"), QStringLiteral("system"));

    // Declining another folder keeps syncing with this one.
    QTemporaryDir other;
    QDir(other.path()).mkpath(SettingsSyncFile::folderName);
    QFile otherFile(SettingsSyncFile::path(other.path(), QStringLiteral("voice")));
    ASSERT_TRUE(otherFile.open(QIODevice::WriteOnly));
    otherFile.write(before);
    // Closing writes the bytes out before the engine looks at the folder and lets the same object
    // be opened for reading at the end.
    otherFile.close();
    a.answer = SettingsSync::FolderChoice::cancel;
    a.sync.enable(other.path());
    // Cancelling must not switch folders halfway: the old one stays in use and receives the next
    // change, while the other file keeps its bytes.
    EXPECT_EQ(a.sync.folder(), folder());
    a.preferences.setValue(PreferenceKey::appearance, QStringLiteral("light"));
    a.clock.advance(SettingsSync::writeDelay);
    EXPECT_EQ(fileSetting("appearance"), QStringLiteral("light"));
    ASSERT_TRUE(otherFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(otherFile.readAll(), before);
}

TEST_F(SettingsSyncTest, SystemSettingsLiveUnderThisSystemsEntryOnly) {
    MemoryPreferences store;
    ManualClock clock;
    SettingsSync sync(store, clock);
    // Builds a setting that reads and writes the store under its own key. An unset key gives
    // nullopt, not a null value. The key is captured by copy because the callbacks outlive the
    // call; the store is captured by reference and must outlive the engine.
    const auto setting = [&](const QString& key, SyncedSetting::Scope scope) {
        return SyncedSetting{key, scope,
                             [&store, key]() -> std::optional<QJsonValue> {
                                 const QVariant v = store.value(key);
                                 if (!v.isValid()) return std::nullopt;
                                 return QJsonValue::fromVariant(v);
                             },
                             [&store, key](const QJsonValue& v) { store.setValue(key, v.toVariant()); }};
    };
    store.setValue("font", "mono");
    store.setValue("color", "red");
    sync.start(
        {"voice",
         "Vazud",
         "0.1.0",
         {setting("font", SyncedSetting::Scope::system), setting("color", SyncedSetting::Scope::shared)},
         {}});
    sync.enable(folder());
    const QJsonObject systems = fileJson().value("system_settings").toObject();
    EXPECT_EQ(systems.value("linux").toObject(), QJsonObject({{"font", "mono"}}));
    EXPECT_EQ(systems.value("mac").toObject(), QJsonObject());
    EXPECT_EQ(fileJson().value("settings").toObject(), QJsonObject({{"color", "red"}}));

    // Only unsynced keys change: nothing to write.
    store.setValue("window.width", 800);
    EXPECT_FALSE(clock.hasWait(SettingsSync::writeDelay));

    QJsonObject root = fileJson();
    // Later than the stamp the engine has just written, so the file counts as newer and is read.
    root.insert("modified", "2030-01-01T00:00:00Z");
    root.insert("system_settings", QJsonObject({{"mac", QJsonObject({{"font", "serif"}})},
                                                {"linux", QJsonObject({{"font", "sans"}})}}));
    putFile(SettingsSyncFile::encode(root));
    sync.readIfNewer();
    // The "linux" entry is applied and the "mac" one is not, although both carry the same key.
    EXPECT_EQ(store.value("font"), QVariant("sans"));
    store.setValue("font", "mono");
    clock.advance(SettingsSync::writeDelay);
    // Writing replaces only this system's entry; what another system stored has to survive.
    EXPECT_EQ(fileJson().value("system_settings").toObject().value("mac").toObject().value("font"),
              QStringLiteral("serif"));
    EXPECT_EQ(fileJson().value("system_settings").toObject().value("linux").toObject().value("font"),
              QStringLiteral("mono"));
    // The clock is behind the stamp of the file that was read, so the new stamp is that one plus a
    // second.
    EXPECT_EQ(fileJson().value("modified"), QStringLiteral("2030-01-01T00:00:01Z"));
}

// Replaces the folder chooser with one that notes its start folder and keeps the callback. A test
// plays the user by calling pending with a folder, or with nullopt to cancel.
class SyncSettingsSwitchTest : public SettingsSyncTest {
protected:
    SyncSettingsSwitchTest() {
        toggle.chooser = [this](const QString& start, QWindow*,
                                std::function<void(std::optional<QString>)> done) {
            starts << start;
            pending = std::move(done);
        };
    }

    SyncSettingsSwitch toggle{a.sync};
    QStringList starts;
    // Empty until the chooser has opened, so tests wait for an entry in starts before calling it.
    std::function<void(std::optional<QString>)> pending;
};

TEST_F(SyncSettingsSwitchTest, TurningOnAsksForAFolderOnceAndFollowsTheEngine) {
    // Two requests in a row, before the event loop runs, must lead to a single chooser.
    toggle.set(true);
    toggle.changeFolder();
    EXPECT_TRUE(starts.isEmpty()) << "the chooser opens after the current event";
    ASSERT_EVENTUALLY(starts.size() == 1);
    // Gives a second chooser time to appear, so that the check for exactly one entry means
    // something.
    QTest::qWait(50);
    EXPECT_EQ(starts, QStringList{QString()});
    EXPECT_TRUE(toggle.isChoosing());
    // Asking for a folder does not turn the switch on yet; it follows the engine, which is enabled
    // only when a folder is chosen.
    EXPECT_FALSE(toggle.isOn());

    pending(std::nullopt);
    EXPECT_FALSE(toggle.isChoosing());
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(QFileInfo::exists(SettingsSyncFile::subfolder(folder()))) << "cancelling writes nothing";

    toggle.set(true);
    ASSERT_EVENTUALLY(starts.size() == 2);
    pending(folder());
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(QFile::exists(file()));

    toggle.set(false);
    EXPECT_FALSE(toggle.isOn());
    EXPECT_EQ(a.sync.status().kind, Kind::off);
    toggle.set(true);
    ASSERT_EVENTUALLY(starts.size() == 3);
    EXPECT_EQ(starts.last(), folder()) << "the chooser opens at the folder chosen before";
    pending(std::nullopt);
    // The remembered folder alone does not turn sync on again; cancelling leaves it off.
    EXPECT_FALSE(toggle.isOn());
}

TEST_F(SyncSettingsSwitchTest, ChooserStartsAtItsDefaultWhenTheFolderIsGone) {
    const QString inner = QDir(folder()).filePath(QStringLiteral("cloud"));
    ASSERT_TRUE(QDir().mkpath(inner));
    a.sync.enable(inner);
    toggle.set(false);
    // The engine still remembers this folder, but it no longer exists, so the chooser gets an
    // empty start instead of a dead path.
    ASSERT_TRUE(QDir(inner).removeRecursively());
    toggle.set(true);
    ASSERT_EVENTUALLY(starts.size() == 1);
    EXPECT_EQ(starts.first(), QString());
}

TEST(SyncSettingsSwitchTextTest, StatusAndFolderAsTheRowShowsThem) {
    const QDateTime now(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
    // Minutes are rounded down, so 150 seconds give 2 minutes. Twelve hours before 09:00 is 21:00
    // on the previous day, which reads as yesterday although less than 24 hours have passed.
    const struct {
        SettingsSync::Status status;
        const char* text;
    } cases[] = {
        {{Kind::off, {}}, ""},
        {{Kind::waitingForFolder, {}}, "Waiting for the folder"},
        {{Kind::unreadable, {}}, "Couldn't read the settings in the folder"},
        {{Kind::synced, now.addSecs(-20)}, "Last synced now"},
        {{Kind::synced, now.addSecs(-60)}, "Last synced 1 minute ago"},
        {{Kind::synced, now.addSecs(-150)}, "Last synced 2 minutes ago"},
        {{Kind::synced, now.addSecs(-2 * 3600)}, "Last synced 2 hours ago"},
        {{Kind::synced, now.addSecs(-12 * 3600)}, "Last synced yesterday"},
        {{Kind::synced, now.addDays(-3)}, "Last synced 3 days ago"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SyncSettingsSwitch::statusText(c.status, now), QString::fromUtf8(c.text)) << c.text;

    EXPECT_EQ(SyncSettingsSwitch::folderText("/home/ann/Dropbox", "/home/ann"), QStringLiteral("~/Dropbox"));
    // This path merely begins with the same characters as the home folder and is not inside it, so
    // it must not be shortened to "~".
    EXPECT_EQ(SyncSettingsSwitch::folderText("/home/anna/Dropbox", "/home/ann"),
              QStringLiteral("/home/anna/Dropbox"));
    EXPECT_EQ(SyncSettingsSwitch::folderText("", "/home/ann"), QString());
}

} // namespace
