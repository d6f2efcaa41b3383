// The whole app in a wlroots session (a headless sway), driven as a user without keyboard access
// drives it: compositor bindings that run the command-line actions.
#include "DictationApp.h"
#include "Eventually.h"
#include "SwaySession.h"
#include "TypingTarget.h"
#include "VoiceSettings.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString spoken = QStringLiteral("Grüße aus Köln — Ελληνικά 日本語 👍🏽 done.");

QString contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A foot terminal that writes what it is typed to a file once it has said it is ready.
class Terminal {
public:
    Terminal(SwaySession& sway, const QString& appId)
        : m_file(sway.folder() + "/" + appId + ".typed"), m_ready(m_file + ".ready") {
        m_process.setProcessEnvironment(sway.environment());
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.start(
            "foot",
            {"--app-id", appId, "sh", "-c",
             QString("stty raw -echo icrnl; : > '%1'; : > '%2'; exec cat >> '%1'").arg(m_file, m_ready)});
    }
    ~Terminal() {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    bool ready() const { return QFile::exists(m_ready); }
    QString typed() const { return contents(m_file); }

private:
    QString m_file;
    QString m_ready;
    QProcess m_process;
};

int appends(FakeOpenAI& server, qsizetype index) {
    const QList<FakeOpenAI::SocketRecord> sockets = server.sockets();
    if (index >= sockets.size()) return 0;
    int count = 0;
    for (const FakeOpenAI::Frame& frame : sockets[index].received)
        if (frame.data.contains("input_audio_buffer.append")) ++count;
    return count;
}

// With XWayland the app's windows (the capsule among them) are X11 windows; without it they are
// Wayland windows and the capsule shows only its cards.
class WaylandDictation : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (!SwaySession::installed())
            GTEST_SKIP() << "sway is not installed (scripts/install-deps installs it)";
        m_sway = std::make_unique<SwaySession>();
        ASSERT_TRUE(m_sway->started()) << m_sway->log().toStdString();
        ASSERT_FALSE(m_sway->xDisplay().isEmpty()) << "XWayland did not start";
        // The app's own session: everything a user's sway session sets, the test desktop's sound and
        // session bus.
        m_environment = m_sway->environment();
        m_environment.insert("XDG_SESSION_TYPE", "wayland");
        m_environment.insert("XDG_CURRENT_DESKTOP", "sway");
        if (GetParam())
            m_environment.insert("DISPLAY", m_sway->xDisplay());
        else
            m_environment.remove("DISPLAY");
        m_environment.insert("PULSE_SERVER",
                             "unix:" + qEnvironmentVariable("XDG_RUNTIME_DIR") + "/pulse/native");
        m_environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        m_environment.remove("QUIBLO_KEY_SOURCE");
        m_environment.remove("QUIBLO_WINDOW_SYSTEM");
    }

    std::unique_ptr<DictationApp> startApp() {
        DictationApp::Options options;
        options.server.transcription = spoken;
        // The sway session has no tray host; the note about it would open the settings window.
        options.preferences.insert(PreferenceKey::shownTrayNote, true);
        const QProcessEnvironment session = m_environment;
        options.environment = [session](QProcessEnvironment& environment) { environment = session; };
        auto app = std::make_unique<DictationApp>(options);
        if (!app->start()) return nullptr;
        return app;
    }

    // What a compositor binding runs; true when it exited with status 0.
    bool action(const QString& option) {
        QProcess process;
        QProcessEnvironment environment = m_environment;
        // Qt 6.4's Wayland platform leaves some of its protocol objects behind at exit, which the
        // sanitizer build would report as the command failing. The app's own Wayland code is checked
        // for leaks by the typing tests.
        if (!GetParam()) {
            const QString options = qEnvironmentVariable("ASAN_OPTIONS");
            environment.insert("ASAN_OPTIONS",
                               options.isEmpty() ? "detect_leaks=0" : options + ":detect_leaks=0");
        }
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(QStringLiteral(VAZUD_APP_PATH), {option});
        return process.waitForFinished(15000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

    // Starts a dictation and waits until the realtime connection has audio enough for a final pass.
    bool dictate(DictationApp& app) {
        const qsizetype index = app.server().sockets().size();
        if (!action("--dictate")) return false;
        return QTest::qWaitFor([&] { return appends(app.server(), index) >= 2; }, 20000);
    }

    bool focused(const QString& appId) {
        return QTest::qWaitFor([&] { return m_sway->isFocused(appId); }, 20000);
    }

    std::unique_ptr<SwaySession> m_sway;
    QProcessEnvironment m_environment;
};

TEST_P(WaylandDictation, CommandLineActionsTypeIntoWaylandWindowsAndNeverIntoTheWrongOne) {
    const auto app = startApp();
    ASSERT_TRUE(app) << "the app did not start in the sway session";

    // Into a terminal: every script, exactly.
    Terminal terminal(*m_sway, "vazud-terminal");
    ASSERT_EVENTUALLY_WITHIN(terminal.ready(), 20000);
    ASSERT_TRUE(focused("vazud-terminal"));
    ASSERT_TRUE(dictate(*app));
    ASSERT_TRUE(action("--finish"));
    ASSERT_EVENTUALLY_WITHIN(terminal.typed() == spoken, 20000);
    EXPECT_EQ(terminal.typed(), spoken);

    // Into a Qt line edit that is a Wayland client.
    QProcessEnvironment waylandClient = m_sway->environment();
    waylandClient.insert("QT_QPA_PLATFORM", "wayland");
    waylandClient.remove("DISPLAY");
    TypingTarget edit("vazud-line-edit", waylandClient);
    ASSERT_TRUE(edit.started());
    ASSERT_TRUE(focused("typing-helper"));
    ASSERT_TRUE(dictate(*app));
    ASSERT_TRUE(action("--finish"));
    EXPECT_EQ(edit.waitForText(spoken, 20000), spoken);
    EXPECT_EQ(app->transcriptionRequests(), 2);

    // Cancelled: nothing is typed and no final pass is asked for.
    edit.clear();
    ASSERT_TRUE(dictate(*app));
    ASSERT_TRUE(action("--cancel"));
    ASSERT_EVENTUALLY_WITHIN(app->server().sockets().last().ended, 15000);
    EXPECT_EQ(app->transcriptionRequests(), 2);
    EXPECT_EQ(edit.text(), QString());

    // The focus moves to another window before the text is ready: nothing is typed anywhere, and the
    // card offers the text.
    ASSERT_TRUE(dictate(*app));
    Terminal other(*m_sway, "vazud-other");
    ASSERT_EVENTUALLY_WITHIN(other.ready(), 20000);
    ASSERT_TRUE(focused("vazud-other"));
    ASSERT_TRUE(action("--finish"));
    EXPECT_TRUE(app->waitForAccessibleText("Vazud can't type here", 20000))
        << app->accessibleTexts().join(" | ").toStdString();
    EXPECT_EQ(app->transcriptionRequests(), 3);
    EXPECT_EQ(other.typed(), QString());
    EXPECT_EQ(edit.text(), QString());
    EXPECT_TRUE(app->running());
}

INSTANTIATE_TEST_SUITE_P(Sessions, WaylandDictation, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "WithXWayland" : "WithoutXWayland"; });

} // namespace
