#include "CapsulePlacement.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using CapsulePlacement::frame;
using CapsulePlacement::screenIndex;

// Two 1000 × 800 screens side by side; the second starts at x = 1000.
const QList<QRect> twoScreens{QRect(0, 0, 1000, 800), QRect(1000, 0, 1000, 800)};

struct ScreenCase {
    const char* name;
    QList<QRect> screens;
    std::optional<QRect> window;
    QPoint pointer;
    std::optional<qsizetype> expected;
};

class ScreenIndex : public testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenIndex, PicksTheWorkingScreen) {
    const ScreenCase& c = GetParam();
    EXPECT_EQ(screenIndex(c.screens, c.window, c.pointer), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenIndex,
    testing::Values(
        ScreenCase{"NoScreens", {}, QRect(0, 0, 100, 100), QPoint(10, 10), std::nullopt},
        // 300 px of the window lie on the second screen, 100 on the first, the pointer on the first.
        ScreenCase{"LargerOverlapWinsOverThePointer", twoScreens, QRect(900, 100, 400, 300), QPoint(10, 10),
                   1},
        ScreenCase{"EqualOverlapsChooseTheEarlierScreen", twoScreens, QRect(800, 100, 400, 300),
                   QPoint(1500, 10), 0},
        ScreenCase{"WindowOnNoScreenFallsBackToThePointer", twoScreens, QRect(5000, 5000, 300, 200),
                   QPoint(1500, 400), 1},
        ScreenCase{"NoWindowFollowsThePointer", twoScreens, std::nullopt, QPoint(1999, 799), 1},
        ScreenCase{"EmptyWindowFollowsThePointer", twoScreens, QRect(1200, 100, 0, 0), QPoint(10, 10), 0},
        ScreenCase{"PointerOutsideEveryScreenGivesTheFirst", twoScreens, std::nullopt, QPoint(-50, 300), 0},
        ScreenCase{"WindowAndPointerNowhereGiveTheFirst", twoScreens, QRect(-900, -900, 100, 100),
                   QPoint(2500, 900), 0}),
    [](const testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

struct FrameCase {
    const char* name;
    QRect available;
    QSize size;
    QRect expected;
};

class Frame : public testing::TestWithParam<FrameCase> {};

TEST_P(Frame, SitsCentred12PixelsAboveTheBottom) {
    const FrameCase& c = GetParam();
    EXPECT_EQ(frame(c.available, c.size), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Frame,
    testing::Values(
        FrameCase{"Pill", QRect(0, 0, 1440, 875), QSize(200, 44), QRect(620, 819, 200, 44)},
        FrameCase{"Card", QRect(0, 0, 1440, 875), QSize(380, 90), QRect(530, 773, 380, 90)},
        // An available area below a top panel and right of a second screen.
        FrameCase{"OffsetArea", QRect(1440, 25, 1440, 850), QSize(200, 44), QRect(2060, 819, 200, 44)},
        // Half a pixel off centre rounds away from zero.
        FrameCase{"HalfPixelRoundsUp", QRect(0, 0, 1441, 875), QSize(200, 44), QRect(621, 819, 200, 44)},
        FrameCase{"HalfPixelLeftOfOriginRoundsAwayFromZero", QRect(-1001, 0, 1001, 800), QSize(200, 44),
                  QRect(-601, 744, 200, 44)},
        // Narrower than the card and its margins: the left edge of the area wins.
        FrameCase{"NarrowScreenClampsToTheLeftEdge", QRect(0, 0, 300, 600), QSize(380, 90),
                  QRect(0, 498, 380, 90)},
        FrameCase{"NarrowOffsetScreenKeepsItsLeftEdge", QRect(2000, 0, 300, 600), QSize(380, 90),
                  QRect(2000, 498, 380, 90)},
        // Too narrow for both margins: the right one is kept (410 − 390 − 12 = 8).
        FrameCase{"RightMarginWinsOverTheLeft", QRect(0, 0, 410, 600), QSize(390, 90),
                  QRect(8, 498, 390, 90)}),
    [](const testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

} // namespace
