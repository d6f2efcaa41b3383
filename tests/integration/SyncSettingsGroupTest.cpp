#include "AtspiTree.h"
#include "SettingsHost.h"
#include "SettingsSyncFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Element = AtspiTree::Element;

// The sync group of the real settings window in the settings host, with the desktop's real folder
// chooser and the engine's real question, driven as a screen reader drives them.
class SyncSettingsGroupTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(host.makeWindowTall());
        ASSERT_TRUE(host.start());
        const std::optional<Element> found = AtspiTree::application(host.pid());
        ASSERT_TRUE(found);
        app = *found;
        settingsWindow = host.show(QStringLiteral("general"));
        ASSERT_NE(settingsWindow, 0ul);
        const std::optional<Element> toggle =
            AtspiTree::find(app, QStringLiteral("check box"), QStringLiteral("Keep settings in a folder"));
        ASSERT_TRUE(toggle);
        syncSwitch = *toggle;
    }

    // Another computer's settings in the folder.
    void putForeignSettings() const {
        ASSERT_TRUE(QDir(folder.path()).mkpath(SettingsSyncFile::folderName));
        QFile file(SettingsSyncFile::path(folder.path(), QStringLiteral("voice")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(SettingsSyncFile::encode(QJsonObject{{"app", "voice"},
                                                        {"format", 1},
                                                        {"modified", "2026-03-01T09:30:00Z"},
                                                        {"settings", QJsonObject{{"appearance", "dark"}}}}));
    }

    // The first showing element with this role and name, waiting for it.
    Element showing(const QString& role, const QString& name) const {
        Element found;
        AtspiTree::waitUntil(
            [&] {
                for (const Element& element : AtspiTree::findAll(app, role, name))
                    if (element.has(AtspiTree::State::showing)) {
                        found = element;
                        return true;
                    }
                return false;
            },
            20000);
        return found;
    }
    bool press(const QString& name) const {
        const Element button = showing(QStringLiteral("push button"), name);
        return button.isValid() && button.doAction();
    }
    bool gone(const QString& role, const QString& name) const {
        return AtspiTree::waitUntil(
            [&] {
                const QList<Element> all = AtspiTree::findAll(app, role, name);
                return std::none_of(all.cbegin(), all.cend(),
                                    [](const Element& e) { return e.has(AtspiTree::State::showing); });
            },
            20000);
    }

    // The host's preferences file as it is on disk now.
    QJsonObject storedPreferences() const {
        QFile file(host.configPath() + QStringLiteral("/quiblo-vazud/preferences.json"));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    // The X window that has the focus, and the window it is a transient of (0 for none).
    static unsigned long activeWindow() {
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")});
        xdotool.waitForFinished(10000);
        return QString::fromLatin1(xdotool.readAllStandardOutput()).trimmed().toULong();
    }
    static unsigned long transientFor(unsigned long window) {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), QString::number(window), QStringLiteral("WM_TRANSIENT_FOR")});
        xprop.waitForFinished(10000);
        const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("# (0x[0-9a-fA-F]+)"))
                                                  .match(QString::fromLatin1(xprop.readAllStandardOutput()));
        return match.hasMatch() ? match.captured(1).toULong(nullptr, 16) : 0;
    }
    // Waits for a window other than these to take the focus; 0 when none did.
    static unsigned long newActiveWindow(const QList<unsigned long>& others) {
        unsigned long active = 0;
        const bool found = AtspiTree::waitUntil(
            [&] {
                active = activeWindow();
                return active != 0 && !others.contains(active);
            },
            20000);
        return found ? active : 0;
    }

    // Opens the chooser by turning the switch on.
    Element openChooser() const {
        EXPECT_FALSE(syncSwitch.has(AtspiTree::State::checked));
        EXPECT_TRUE(syncSwitch.doAction(QStringLiteral("toggle")));
        return showing(QStringLiteral("push button"), QStringLiteral("Use This Folder"));
    }

    // A folder in the home folder, so that the row can write it with "~".
    QTemporaryDir folder{QDir::home().filePath(QStringLiteral("Sync-XXXXXX"))};
    SettingsHost host;
    Element app;
    unsigned long settingsWindow = 0;
    Element syncSwitch;
};

TEST_F(SyncSettingsGroupTest, FolderWithSettingsAsksOverTheWindowAndTheRowFollowsTheAnswer) {
    putForeignSettings();
    ASSERT_TRUE(openChooser().isValid());
    const unsigned long chooser = newActiveWindow({settingsWindow});
    ASSERT_NE(chooser, 0ul);
    EXPECT_EQ(transientFor(chooser), settingsWindow) << "the chooser belongs to the settings window";

    // The chooser says where the settings go, and its name field takes the folder.
    EXPECT_TRUE(
        showing(QStringLiteral("dialog"), QStringLiteral("Choose a folder that Nextcloud, Syncthing or "
                                                         "Dropbox keeps in step. The settings go into "
                                                         "its Quiblo Settings folder."))
            .isValid());
    const Element field = showing(QStringLiteral("text"), QStringLiteral("Directory:"));
    ASSERT_TRUE(field.setText(folder.path()));
    ASSERT_TRUE(press(QStringLiteral("Use This Folder")));

    // The engine's question, with its three answers, above the settings window.
    for (const QString button : {"Use Folder Settings", "Use This Computer's Settings", "Cancel"})
        EXPECT_TRUE(showing(QStringLiteral("push button"), button).isValid()) << button.toStdString();
    const unsigned long question = newActiveWindow({settingsWindow, chooser});
    ASSERT_NE(question, 0ul);
    EXPECT_EQ(transientFor(question), settingsWindow) << "the question belongs to the settings window";
    EXPECT_FALSE(syncSwitch.has(AtspiTree::State::checked)) << "on only once the engine is";

    ASSERT_TRUE(press(QStringLiteral("Use Folder Settings")));
    EXPECT_TRUE(AtspiTree::waitUntil([&] { return syncSwitch.has(AtspiTree::State::checked); }, 20000));
    const QString shown = QStringLiteral("~/") + QFileInfo(folder.path()).fileName();
    const Element path = showing(QStringLiteral("label"), shown);
    ASSERT_TRUE(path.isValid()) << "the folder row shows " << shown.toStdString();
    EXPECT_EQ(path.description(), folder.path());
    EXPECT_TRUE(showing(QStringLiteral("label"), QStringLiteral("Last synced now")).isValid());

    // What the engine stored is what the switch shows, and the folder's settings were applied.
    ASSERT_TRUE(AtspiTree::waitUntil([&] {
        const QJsonObject stored = storedPreferences();
        return stored.value("settingsSync.enabled").toBool() &&
               stored.value("settingsSync.folderPath").toString() == folder.path() &&
               stored.value("appearance").toString() == QLatin1String("dark");
    }));
}

TEST_F(SyncSettingsGroupTest, CancellingTheChooserLeavesTheSwitchOff) {
    ASSERT_TRUE(openChooser().isValid());
    ASSERT_TRUE(press(QStringLiteral("Cancel")));
    EXPECT_TRUE(gone(QStringLiteral("push button"), QStringLiteral("Use This Folder")));
    EXPECT_FALSE(syncSwitch.has(AtspiTree::State::checked));
    EXPECT_TRUE(gone(QStringLiteral("push button"), QStringLiteral("Choose…")));
    EXPECT_FALSE(storedPreferences().contains("settingsSync.enabled")) << "nothing was stored";
}

} // namespace
