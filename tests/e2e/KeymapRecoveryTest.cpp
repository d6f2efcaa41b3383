#include "DictationApp.h"
#include "ExternalKeyboard.h"
#include "TypingTarget.h"
#include "X11Probe.h"
#include "x11/X11WindowSystem.h"

#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <vector>

namespace {

using K = ExternalKeyboard;

// Characters no keymap has: typing them keeps keycodes remapped from the first piece to the last.
QString longText() {
    QString text;
    for (char32_t c = 0x4e00; c < 0x4e00 + 2000; ++c)
        text += QString::fromUcs4(&c, 1);
    return text;
}

class KeymapAfterTheAppEnds : public testing::Test, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        windows = X11WindowSystem::open();
        ASSERT_TRUE(windows) << "no X display";
        ASSERT_TRUE(waitForWindowManager());
        ASSERT_TRUE(x11.isOpen());
    }

    std::vector<unsigned long> keyboardMapping() const { return x11.keyboardMapping(); }

    std::unique_ptr<DictationApp> launch() {
        DictationApp::Options options;
        options.server.transcription = longText();
        auto app = std::make_unique<DictationApp>(options);
        FakeOpenAI::Realtime script;
        script.transcripts = {QStringLiteral("live words")};
        app->server().setRealtime(script);
        EXPECT_TRUE(app->start()) << "the app did not come up";
        return app;
    }

    std::unique_ptr<X11WindowSystem> windows;
    X11Probe x11;
};

// The app is ended while it types a long text with remapped keycodes. SIGTERM lets it finish and put
// the keymap back on its way out; after SIGKILL the next start puts it back.
TEST_P(KeymapAfterTheAppEnds, IsRestored) {
    const int signal = GetParam();
    const auto before = keyboardMapping();
    auto app = launch();
    ASSERT_TRUE(app->running());
    TypingTarget target("keymap", DictationApp::targetEnvironment());
    ASSERT_TRUE(target.started());
    ASSERT_TRUE(waitForActive(*windows, target.window()));

    ASSERT_TRUE(DictationApp::press(K::altR));
    ASSERT_TRUE(app->waitForCapsule()) << "no capsule after the key went down";
    QThread::msleep(1000);
    ASSERT_TRUE(DictationApp::release(K::altR));
    ASSERT_TRUE(QTest::qWaitFor([&] { return keyboardMapping() != before; }, 30000)) << "typing never began";
    ASSERT_EQ(::kill(pid_t(app->pid()), signal), 0);
    // After SIGTERM the app first types the rest of the long text, which under the sanitizers takes
    // over 20 s on a loaded machine.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !app->running(); }, 90000)) << "the app did not end";

    if (signal == SIGKILL) {
        EXPECT_NE(keyboardMapping(), before) << "killed after typing was done: the text is too short";
        app = launch();
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return keyboardMapping() == before; }, 10000));
    if (signal == SIGTERM) {
        EXPECT_EQ(target.waitForText(longText()).size(), longText().size());
    }
}

INSTANTIATE_TEST_SUITE_P(E2E, KeymapAfterTheAppEnds, testing::Values(SIGKILL, SIGTERM),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == SIGKILL ? "killed" : "terminated";
                         });

} // namespace
