/*
 * Checks that a settings host turns shortcut keys into printed command lines. Each case writes its
 * preferences under the host's config path, starts the host, sends key events and compares the
 * lines read back.
 */
#include "SettingsHost.h"
#include "ExternalKeyboard.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using K = ExternalKeyboard;

// The General page's tests see what its shortcut controls did through the host's hotkey monitor, which
// must listen and follow the stored shortcuts as the app's does.
TEST(SettingsHost, PrintsTheCommandsOfItsHotkeyMonitor) {
    struct Case {
        const char* name;
        QByteArray preferences;
        // In toggle mode four events, two full taps, must give the two lines that one hold of two
        // events gives by default.
        std::vector<K::Key> keys;
        QStringList lines;
    };
    const QList<Case> cases{
        {"the defaults",
         "{}",
         {{K::altR, true}, {K::altR, false}},
         {"command start dictate", "command finish dictate"}},
        {"stored toggle mode on Right Super for translate",
         R"({"shortcutMode": "toggle", "translateShortcut": "rightCommand"})",
         {{K::superR, true}, {K::superR, false}, {K::superR, true}, {K::superR, false}},
         {"command start translate", "command finish translate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsHost host;
        ASSERT_TRUE(QDir().mkpath(host.configPath() + QStringLiteral("/quiblo-vazud")));
        QFile file(host.configPath() + QStringLiteral("/quiblo-vazud/preferences.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.preferences);
        file.close();
        // The preferences are written and closed before the start, so the host finds the whole
        // file.
        ASSERT_TRUE(host.start());
        ASSERT_TRUE(K::send(c.keys));
        // value_or turns a missing line into a readable mismatch.
        for (const QString& line : c.lines)
            EXPECT_EQ(host.readLine().value_or("no line").toStdString(), line.toStdString());
        EXPECT_TRUE(host.quit());
    }
}

} // namespace
