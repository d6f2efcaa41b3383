#include "InsertionTarget.h"
#include "TypingTarget.h"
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

} // namespace
