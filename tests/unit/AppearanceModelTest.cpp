/*
 * Checks how the chosen appearance and the desktop's colour scheme combine into one light or dark
 * mode, and what follows from it: the accent colours, the link style and the palette. A fake
 * desktop is handed to the model, and its set() plays the part of a live change that the model has
 * to pick up. Signal counts show that a change is announced only when the visible result differs.
 * Reduced motion comes from the desktop alone, apart from the chosen appearance.
 */
#include "AppearanceModel.h"
#include "AccentColors.h"
#include "FakeDesktopAppearance.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

const QColor accentLight(0x15, 0x5D, 0x87);
const QColor accentDark(0x79, 0xBA, 0xDB);

struct ResolutionCase {
    Appearance appearance;
    ColorScheme desktop;
    bool dark;
};

TEST(AppearanceModel, ResolvesLightOrDark) {
    // Light and Dark win over whatever the desktop says. System follows the desktop, and a desktop
    // without a preference counts as light.
    const ResolutionCase cases[] = {
        {Appearance::system, ColorScheme::dark, true},
        {Appearance::system, ColorScheme::light, false},
        {Appearance::system, ColorScheme::noPreference, false},
        {Appearance::light, ColorScheme::dark, false},
        {Appearance::light, ColorScheme::noPreference, false},
        {Appearance::dark, ColorScheme::light, true},
        {Appearance::dark, ColorScheme::noPreference, true},
    };
    for (const ResolutionCase& c : cases) {
        SCOPED_TRACE(rawValue(c.appearance).toStdString() + " on desktop " + std::to_string(int(c.desktop)));
        FakeDesktopAppearance desktop;
        // Written to the field before the model exists, so no change is announced and the model
        // has to read the current scheme itself.
        desktop.scheme = c.desktop;
        AppearanceModel model(desktop);
        model.apply(c.appearance);
        EXPECT_EQ(model.dark(), c.dark);
        EXPECT_EQ(model.accent(), c.dark ? accentDark : accentLight);
    }
}

TEST(AppearanceModel, SystemFollowsDesktopChangesAndTheOthersDoNot) {
    FakeDesktopAppearance desktop;
    AppearanceModel model(desktop);
    model.apply(Appearance::system);
    // Created after the first apply, so the counts below cover only later changes.
    QSignalSpy darkChanged(&model, &AppearanceModel::darkChanged);

    desktop.set(ColorScheme::dark);
    EXPECT_TRUE(model.dark());
    EXPECT_EQ(darkChanged.count(), 1);

    // Picking Dark while the desktop is dark changes nothing visible; System again keeps it dark.
    model.apply(Appearance::dark);
    // Both picks resolve to dark, as the desktop is dark, so the count stays at 1.
    model.apply(Appearance::system);
    EXPECT_TRUE(model.dark());
    EXPECT_EQ(model.accentText(), QColor(0x9A, 0xD4, 0xEF));
    EXPECT_EQ(darkChanged.count(), 1);

    model.apply(Appearance::light);
    EXPECT_FALSE(model.dark());
    // With Light picked, the desktop can change back and forth without any effect. The second
    // notification came from picking Light.
    desktop.set(ColorScheme::light);
    desktop.set(ColorScheme::dark);
    EXPECT_FALSE(model.dark());
    EXPECT_EQ(darkChanged.count(), 2);

    // The desktop was last set to dark, so returning to System turns dark at once, the third
    // change. Losing the preference then turns it light, the fourth.
    model.apply(Appearance::system);
    EXPECT_TRUE(model.dark());
    desktop.set(ColorScheme::noPreference);
    EXPECT_FALSE(model.dark());
    EXPECT_EQ(darkChanged.count(), 4);
}

TEST(AppearanceModel, ReduceMotionFollowsThePublishedAnimationSwitch) {
    FakeDesktopAppearance desktop;
    AppearanceModel model(desktop);
    QSignalSpy changed(&model, &AppearanceModel::reduceMotionChanged);
    EXPECT_FALSE(model.reduceMotion());

    // The second argument says whether animations are enabled. Enabled matches the starting state,
    // so it causes no notification.
    desktop.set(ColorScheme::noPreference, true);
    EXPECT_FALSE(model.reduceMotion());
    desktop.set(ColorScheme::noPreference, false);
    EXPECT_TRUE(model.reduceMotion());
    // Appearance does not touch it.
    model.apply(Appearance::dark);
    EXPECT_TRUE(model.reduceMotion());
    // An unknown switch counts as animations enabled. Of the three settings only the last two
    // change the result, hence a count of 2.
    desktop.set(ColorScheme::noPreference, std::nullopt);
    EXPECT_FALSE(model.reduceMotion());
    EXPECT_EQ(changed.count(), 2);
}

TEST(AppearanceModel, AccentColoursHaveTheirLightAndDarkValues) {
    FakeDesktopAppearance desktop;
    AppearanceModel model(desktop);
    model.apply(Appearance::light);
    EXPECT_EQ(model.accent(), accentLight);
    EXPECT_EQ(model.accentText(), QColor(0x12, 0x52, 0x79));
    EXPECT_EQ(model.onAccent(), QColor(Qt::white));
    EXPECT_EQ(model.kitOnAccent(), QColor(Qt::white));
    // The link style uses the accent's text shade, not the accent itself, and has to follow the
    // mode with it.
    EXPECT_EQ(model.linkStyle().color, model.accentText());
    EXPECT_EQ(model.linkStyle().cursorShape, Qt::PointingHandCursor);
    EXPECT_DOUBLE_EQ(model.linkStyle().opacity(true), 0.7);
    EXPECT_DOUBLE_EQ(model.linkStyle().opacity(false), 1.0);

    model.apply(Appearance::dark);
    EXPECT_EQ(model.accent(), accentDark);
    // The dark mode's accent is a pale colour, so what is drawn on it changes from white to near
    // black.
    EXPECT_EQ(model.onAccent(), QColor(0x10, 0x10, 0x10));
    EXPECT_EQ(model.kitOnAccent(), QColor(0x10, 0x10, 0x10));
    EXPECT_EQ(model.linkStyle().color, QColor(0x9A, 0xD4, 0xEF));
    EXPECT_EQ(AppVariant::accentColor().name, "VoiceAccent");
}

TEST(AppearanceModel, PaletteSelectsInAccentColoursAndMatchesTheMode) {
    // The arguments are, in order, window text, button, light, dark, mid, text, bright text, base
    // and window, so the window colour checked below is the last one, 236.
    QPalette lightTheme(Qt::black, QColor(230, 230, 230), QColor(250, 250, 250), QColor(120, 120, 120),
                        QColor(180, 180, 180), Qt::black, Qt::white, QColor(252, 252, 252),
                        QColor(236, 236, 236));

    // The desktop theme's own colours stay where it matches the mode.
    const QPalette light = AppearanceModel::palette(lightTheme, false);
    EXPECT_EQ(light.color(QPalette::Window), QColor(236, 236, 236));
    EXPECT_EQ(light.color(QPalette::Active, QPalette::Highlight), accentLight);
    // Selections keep the accent colour in a window without focus too.
    EXPECT_EQ(light.color(QPalette::Inactive, QPalette::Highlight), accentLight);
    EXPECT_EQ(light.color(QPalette::Active, QPalette::HighlightedText), QColor(Qt::white));
    EXPECT_EQ(light.color(QPalette::Active, QPalette::Link), QColor(0x12, 0x52, 0x79));

    const QPalette dark = AppearanceModel::palette(lightTheme, true);
    // Only the direction is fixed here: a light theme in dark mode must give a dark window with
    // light text, while the exact greys are left open.
    EXPECT_LT(dark.color(QPalette::Window).lightness(), 128);
    EXPECT_GT(dark.color(QPalette::Text).lightness(), 128);
    EXPECT_EQ(dark.color(QPalette::Active, QPalette::Highlight), accentDark);
    EXPECT_EQ(dark.color(QPalette::Active, QPalette::HighlightedText), QColor(0x10, 0x10, 0x10));

    // A dark desktop theme is kept for dark and replaced for light.
    EXPECT_EQ(AppearanceModel::palette(dark, true).color(QPalette::Window), dark.color(QPalette::Window));
    EXPECT_GT(AppearanceModel::palette(dark, false).color(QPalette::Window).lightness(), 128);
}

} // namespace
