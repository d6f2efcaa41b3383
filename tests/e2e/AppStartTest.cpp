#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(AppStart, StartsAndStaysUpWithoutWritingPreferences) {
    QTemporaryDir config;
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", config.path());
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.start(VAZUD_APP_PATH, {});
    ASSERT_TRUE(app.waitForStarted(5000));

    // A crash at start-up shows within a second or two.
    EXPECT_FALSE(app.waitForFinished(2000)) << "exit code " << app.exitCode();
    EXPECT_EQ(app.state(), QProcess::Running);
    // Registered defaults answer reads but are never written.
    EXPECT_FALSE(QFile::exists(config.filePath("quiblo-vazud/preferences.json")));

    app.terminate();
    EXPECT_TRUE(app.waitForFinished(5000));
}

} // namespace
