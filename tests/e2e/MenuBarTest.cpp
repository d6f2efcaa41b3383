#include "DictationApp.h"
#include "Eventually.h"
#include "ExternalKeyboard.h"
#include "MenuBarTestTray.h"
#include "X11Probe.h"

#include <gtest/gtest.h>

namespace {

constexpr int upKey = 111;
constexpr int returnKey = 36;
constexpr int downKey = 116;

// Opens the menu with a click on the tray icon; its frame once it shows.
std::optional<QRect> openMenu(const DictationApp& app) {
    std::optional<QRect> icon;
    if (!QTest::qWaitFor([&] { return (icon = embeddedTrayIcon(app.pid())).has_value(); }, 15000)) return {};
    X11Probe x11;
    x11.click(icon->center());
    if (!QTest::qWaitFor([&] { return app.capsule().has_value(); }, 15000)) return {};
    return app.capsule()->frame;
}

// The app's tray icon sits in the panel; a click on it opens the menu, whose last item ends the app.
// Qt keeps pop-up menus out of the accessibility tree, so the open menu is seen as the app's
// override-redirect window and driven with the keyboard it grabs.
TEST(MenuBarApp, ClickOnTrayIconOpensTheMenuAndQuitEndsTheApp) {
    DictationApp app;
    ASSERT_TRUE(app.start()) << "the app did not come up";

    ASSERT_FALSE(app.capsule()) << "a pop-up is open before the click";
    const std::optional<QRect> menu = openMenu(app);
    ASSERT_TRUE(menu) << "the icon did not show or its menu did not open";
    EXPECT_GT(menu->height(), 10 * 16) << "not a menu of ten items";

    // Up from no selection wraps to the last item.
    ASSERT_TRUE(ExternalKeyboard::sendOnCoreKeyboard(
        {{upKey, true}, {upKey, false}, {returnKey, true}, {returnKey, false}}));
    ASSERT_EVENTUALLY_WITHIN(!app.running(), 15000);
}

TEST(MenuBarApp, StartDictatingFromTheMenuShowsTheCapsule) {
    DictationApp app;
    ASSERT_TRUE(app.start()) << "the app did not come up";
    const std::optional<QRect> menu = openMenu(app);
    ASSERT_TRUE(menu) << "the menu did not open";

    ASSERT_TRUE(ExternalKeyboard::sendOnCoreKeyboard(
        {{downKey, true}, {downKey, false}, {returnKey, true}, {returnKey, false}}));
    ASSERT_EVENTUALLY_WITHIN(app.capsule() && app.capsule()->frame != *menu, 15000);
    EXPECT_LT(app.capsule()->frame.height(), menu->height());
    ASSERT_TRUE(app.running());
}

} // namespace
