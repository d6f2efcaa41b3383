#include "LoginItem.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

// Readable failure messages.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

class LoginItemTest : public testing::Test {
protected:
    LoginItem::Setup setup(const QString& executable) const {
        return {folder.path() + QStringLiteral("/config/autostart"),
                folder.path() + QStringLiteral("/data/quiblo-vazud"), executable};
    }

    QByteArray entry() const {
        QFile file(folder.path() + QStringLiteral("/config/autostart/quiblo-vazud.desktop"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void writeEntry(const QByteArray& contents) const {
        QDir().mkpath(folder.path() + QStringLiteral("/config/autostart"));
        QFile file(folder.path() + QStringLiteral("/config/autostart/quiblo-vazud.desktop"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    QTemporaryDir folder;
};

TEST_F(LoginItemTest, EnablingWritesAnEntryThatStartsTheLauncher) {
    const QString root = folder.path() + QStringLiteral("/data/quiblo-vazud");
    struct Case {
        const char* name;
        QString executable;
        QByteArray exec;
    };
    const QList<Case> cases{
        {"a build of the install tree goes through `current`",
         root + QStringLiteral("/builds/1.4-140/bin/quiblo-vazud"),
         (root + QStringLiteral("/current/bin/quiblo-vazud")).toUtf8()},
        {"a plain path", QStringLiteral("/usr/bin/quiblo-vazud"), "/usr/bin/quiblo-vazud"},
        {"a file beside a build is not the launcher", root + QStringLiteral("/builds/1.4-140/quiblo-vazud"),
         (root + QStringLiteral("/builds/1.4-140/quiblo-vazud")).toUtf8()},
        {"spaces are quoted", QStringLiteral("/opt/My Apps/quiblo-vazud"), R"("/opt/My Apps/quiblo-vazud")"},
        // Quote-level escapes (\" \$ \\), then every backslash doubled by the string escapes.
        {"quotes, dollars and backslashes are escaped twice", QStringLiteral(R"(/opt/a"b$c\d/quiblo-vazud)"),
         R"("/opt/a\\"b\\$c\\\\d/quiblo-vazud")"},
        {"a percent sign is not a field code", QStringLiteral("/opt/100%/quiblo-vazud"),
         "/opt/100%%/quiblo-vazud"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoginItem item(setup(c.executable));
        ASSERT_FALSE(item.isEnabled());

        EXPECT_EQ(item.setEnabled(true), QString());
        const QByteArray written = entry();
        EXPECT_TRUE(written.startsWith("[Desktop Entry]\n")) << written.toStdString();
        EXPECT_TRUE(written.contains("\nExec=" + c.exec + "\n")) << written.toStdString();
        for (const char* line :
             {"Type=Application", "Name=Quiblo Vazud", "Icon=quiblo-vazud", "X-GNOME-Autostart-enabled=true"})
            EXPECT_TRUE(written.contains(QByteArray("\n") + line + "\n")) << line;
        // Reading the entry back finds the same program, however it was quoted.
        EXPECT_TRUE(item.isEnabled());

        EXPECT_EQ(item.setEnabled(false), QString());
        EXPECT_FALSE(QFile::exists(item.entryPath()));
        EXPECT_FALSE(item.isEnabled());
        EXPECT_EQ(item.setEnabled(false), QString()) << "removing what is not there is not a failure";
    }
}

TEST_F(LoginItemTest, OnlyAnActiveEntryForThisLauncherReadsAsOn) {
    struct Case {
        const char* name;
        QByteArray contents;
        bool enabled;
    };
    const QList<Case> cases{
        {"ours", "[Desktop Entry]\nType=Application\nExec=/usr/bin/quiblo-vazud\n", true},
        {"ours, with arguments and spacing",
         "# note\n[Desktop Entry]\nExec = /usr/bin/quiblo-vazud --quiet\n", true},
        {"hidden", "[Desktop Entry]\nExec=/usr/bin/quiblo-vazud\nHidden=true\n", false},
        {"switched off for GNOME",
         "[Desktop Entry]\nExec=/usr/bin/quiblo-vazud\nX-GNOME-Autostart-enabled=false\n", false},
        {"another program", "[Desktop Entry]\nExec=/usr/bin/other\n", false},
        {"the key outside the entry group", "[Desktop Action x]\nExec=/usr/bin/quiblo-vazud\n", false},
        {"not a desktop entry", "Exec=/usr/bin/quiblo-vazud\n", false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeEntry(c.contents);
        LoginItem item(setup(QStringLiteral("/usr/bin/quiblo-vazud")));
        EXPECT_EQ(item.isEnabled(), c.enabled);
        EXPECT_EQ(item.startAtLogin(), c.enabled);
    }
}

TEST_F(LoginItemTest, APathThatWouldBreakTheFileIsRefused) {
    for (const QString& executable :
         {QStringLiteral("/opt/a\nExec=/bin/evil/quiblo-vazud"), QStringLiteral("/opt/a\rb/quiblo-vazud"),
          QStringLiteral("quiblo-vazud")}) {
        LoginItem item(setup(executable));
        EXPECT_FALSE(item.setEnabled(true).isEmpty());
        EXPECT_FALSE(QFile::exists(item.entryPath()));
        EXPECT_FALSE(item.isEnabled());
    }
}

TEST_F(LoginItemTest, TheToggleShowsWhatIsOnDiskWhenWritingFails) {
    // The autostart folder cannot be made: a file stands where it belongs.
    QDir().mkpath(folder.path() + QStringLiteral("/config"));
    QFile blocker(folder.path() + QStringLiteral("/config/autostart"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    LoginItem item(setup(QStringLiteral("/usr/bin/quiblo-vazud")));
    QSignalSpy changed(&item, &LoginItem::startAtLoginChanged);
    EXPECT_FALSE(item.setEnabled(true).isEmpty());
    item.setStartAtLogin(true);
    EXPECT_FALSE(item.startAtLogin());
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(LoginItemTest, AReadOnlyFolderMakesEnablingFail) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    const QString autostart = folder.path() + QStringLiteral("/config/autostart");
    ASSERT_TRUE(QDir().mkpath(autostart));
    ASSERT_TRUE(QFile::setPermissions(autostart, QFile::ReadOwner | QFile::ExeOwner));

    LoginItem item(setup(QStringLiteral("/usr/bin/quiblo-vazud")));
    EXPECT_FALSE(item.setEnabled(true).isEmpty());
    EXPECT_FALSE(item.isEnabled());
    QFile::setPermissions(autostart, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(LoginItemTest, TheToggleFollowsTheDisk) {
    LoginItem item(setup(QStringLiteral("/usr/bin/quiblo-vazud")));
    QSignalSpy changed(&item, &LoginItem::startAtLoginChanged);
    item.setStartAtLogin(true);
    EXPECT_TRUE(item.startAtLogin());
    EXPECT_TRUE(item.isEnabled());

    // Someone else switched the entry off; the page reads it again when shown.
    writeEntry("[Desktop Entry]\nExec=/usr/bin/quiblo-vazud\nHidden=true\n");
    item.reload();
    EXPECT_FALSE(item.startAtLogin());

    // Turning it on again replaces the switched-off entry.
    item.setStartAtLogin(true);
    EXPECT_TRUE(item.startAtLogin());
    EXPECT_FALSE(entry().contains("Hidden"));
    item.setStartAtLogin(false);
    EXPECT_FALSE(item.startAtLogin());
    EXPECT_EQ(changed.count(), 4);
}

} // namespace
