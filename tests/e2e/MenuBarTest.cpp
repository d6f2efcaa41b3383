#include "DictationApp.h"
#include "Eventually.h"
#include "ExternalKeyboard.h"
#include "MenuBarTestTray.h"
#include "X11Probe.h"

#include <gtest/gtest.h>

namespace {

constexpr int upKey = 111;
constexpr int returnKey = 36;

// The app's tray icon sits in the panel; a click on it opens the menu, whose last item ends the app.
// Qt keeps pop-up menus out of the accessibility tree, so the open menu is seen as the app's
// override-redirect window and driven with the keyboard it grabs.
TEST(MenuBarApp, ClickOnTrayIconOpensTheMenuAndQuitEndsTheApp) {
    DictationApp app;
    ASSERT_TRUE(app.start()) << "the app did not come up";

    std::optional<QRect> icon;
    ASSERT_EVENTUALLY_WITHIN((icon = embeddedTrayIcon(app.pid())).has_value(), 15000);
    EXPECT_GT(icon->width(), 0);
    ASSERT_FALSE(app.capsule()) << "a pop-up is open before the click";

    X11Probe x11;
    ASSERT_TRUE(x11.isOpen());
    x11.click(icon->center());
    ASSERT_EVENTUALLY_WITHIN(app.capsule().has_value(), 15000);
    EXPECT_GT(app.capsule()->frame.height(), icon->height() * 5) << "not a menu of ten items";

    // Up from no selection wraps to the last item.
    ASSERT_TRUE(ExternalKeyboard::sendOnCoreKeyboard(
        {{upKey, true}, {upKey, false}, {returnKey, true}, {returnKey, false}}));
    ASSERT_EVENTUALLY_WITHIN(!app.running(), 15000);
}

} // namespace
