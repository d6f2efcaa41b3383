#include "InsertionTarget.h"
#include "TypingTarget.h"
#include "X11Probe.h"
#include "atspi/AtspiAccessibility.h"
#include "x11/X11WindowSystem.h"

#include <QTest>

#include <gtest/gtest.h>

#include <signal.h>

namespace {

// A hung application must not hold up a key press: what has the focus is known from the focus
// events before anyone asks.
TEST(AtspiFocus, TheFocusedElementOfAStoppedApplicationIsKnownWithoutAskingIt) {
    auto windows = X11WindowSystem::open();
    ASSERT_TRUE(windows) << "no X display";
    ASSERT_TRUE(waitForWindowManager());
    auto atspi = AtspiAccessibility::open();
    if (!atspi) GTEST_SKIP() << "no accessibility bus";

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    TypingTarget app("accessible", environment);
    ASSERT_TRUE(app.started());
    ASSERT_TRUE(waitForActive(*windows, app.window()));
    // The focus event comes in through the event loop.
    ASSERT_TRUE(waitForTrackedFocus(*atspi, app));
    EXPECT_FALSE(atspi->passwordFocused()) << "a line edit is no password field";

    ASSERT_EQ(kill(app.pid(), SIGSTOP), 0);
    const std::optional<InsertionTarget> target = InsertionTarget::capture(*windows, *atspi);
    const bool password = atspi->passwordFocused();
    kill(app.pid(), SIGCONT);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->pid, app.pid());
    EXPECT_TRUE(target->element.has_value());
    EXPECT_FALSE(password);
}

// An application in front before anyone listened announces nothing until its next change.
TEST(AtspiFocus, TheApplicationInFrontBeforeListeningIsKnown) {
    auto windows = X11WindowSystem::open();
    ASSERT_TRUE(windows) << "no X display";
    ASSERT_TRUE(waitForWindowManager());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    TypingTarget app("accessible", environment);
    ASSERT_TRUE(app.started());
    ASSERT_TRUE(waitForActive(*windows, app.window()));

    auto atspi = AtspiAccessibility::open();
    if (!atspi) GTEST_SKIP() << "no accessibility bus";
    atspi->followActiveProcess();
    EXPECT_TRUE(QTest::qWaitFor([&] { return atspi->focusedProcess() == app.pid(); }, 10000));
}

// Where the window system cannot name the active window, the accessibility service does; a window of
// an application that takes no part must not leave the one before it looking focused.
TEST(AtspiFocus, TheFocusedProcessFollowsTheActiveWindow) {
    auto windows = X11WindowSystem::open();
    ASSERT_TRUE(windows) << "no X display";
    ASSERT_TRUE(waitForWindowManager());
    auto atspi = AtspiAccessibility::open();
    if (!atspi) GTEST_SKIP() << "no accessibility bus";

    QProcessEnvironment accessible = QProcessEnvironment::systemEnvironment();
    accessible.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    TypingTarget app("accessible", accessible);
    ASSERT_TRUE(app.started());
    ASSERT_TRUE(waitForActive(*windows, app.window()));
    ASSERT_TRUE(waitForTrackedFocus(*atspi, app));
    ASSERT_TRUE(QTest::qWaitFor([&] { return atspi->focusedProcess() == app.pid(); }, 10000));

    QProcessEnvironment silent = QProcessEnvironment::systemEnvironment();
    silent.remove("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
    TypingTarget other("silent", silent);
    ASSERT_TRUE(other.started());
    ASSERT_TRUE(waitForActive(*windows, other.window()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return atspi->focusedProcess() != app.pid(); }, 10000))
        << "still names the application whose window went to the back";
    const auto focused = atspi->focusedProcess();
    EXPECT_TRUE(!focused || *focused == other.pid());

    X11Probe probe;
    probe.activate(app.window());
    ASSERT_TRUE(waitForActive(*windows, app.window()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return atspi->focusedProcess() == app.pid(); }, 10000));
}

} // namespace
