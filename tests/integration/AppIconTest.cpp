#include "CapsuleController.h"

#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

const QStringList allIcons = {
    QStringLiteral(":/icons/quiblo-vazud.svg"),    QStringLiteral(":/icons/quiblo-vazud-symbolic.svg"),
    QStringLiteral(":/icons/TrayIcon-light.svg"),  QStringLiteral(":/icons/TrayIcon-dark.svg"),
    QStringLiteral(":/icons/SmallIcon-light.svg"), QStringLiteral(":/icons/SmallIcon-dark.svg"),
};

// The one-colour glyphs: themes and panels recolour them, so a second colour would show as a smear.
const QStringList glyphs = {
    QStringLiteral(":/icons/quiblo-vazud-symbolic.svg"), QStringLiteral(":/icons/TrayIcon-light.svg"),
    QStringLiteral(":/icons/TrayIcon-dark.svg"),         QStringLiteral(":/icons/SmallIcon-light.svg"),
    QStringLiteral(":/icons/SmallIcon-dark.svg"),
};

QImage render(const QString& path, int size) {
    QImageReader reader(path);
    reader.setScaledSize(QSize(size, size));
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// Pixels the eye sees as part of the drawing; the antialiased rim is left out, its colour is rounded.
template <typename Visit> void forEachSolidPixel(const QImage& image, Visit visit) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QColor colour = image.pixelColor(x, y); colour.alpha() >= 200) visit(colour);
}

int solidPixels(const QImage& image) {
    int count = 0;
    forEachSolidPixel(image, [&](const QColor&) { ++count; });
    return count;
}

double meanLightness(const QString& path) {
    const QImage image = render(path, 32);
    double sum = 0;
    int count = 0;
    forEachSolidPixel(image, [&](const QColor& colour) {
        sum += colour.lightnessF();
        ++count;
    });
    return count ? sum / count : -1;
}

} // namespace

TEST(AppIcon, EveryIconLoadsAsSvgAndDrawsSomethingAtSmallAndLargeSizes) {
    for (const QString& path : allIcons) {
        SCOPED_TRACE(path.toStdString());
        QImageReader reader(path);
        ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
        EXPECT_EQ(reader.format(), "svg");
        EXPECT_FALSE(QIcon(path).isNull());
        for (const int size : {16, 128}) {
            SCOPED_TRACE(size);
            const QImage image = render(path, size);
            ASSERT_EQ(image.size(), QSize(size, size));
            // Something to see, and not a filled square either.
            const int solid = solidPixels(image);
            EXPECT_GT(solid, size * size / 10);
            EXPECT_LT(solid, size * size);
            // Drawn through the icon engine, as windows and the tray use it.
            EXPECT_EQ(QIcon(path).pixmap(size, size).size(), QSize(size, size));
        }
    }
}

TEST(AppIcon, GlyphsAreOneColour) {
    const auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
               std::abs(a.blue() - b.blue()) <= 2;
    };
    for (const QString& path : glyphs) {
        SCOPED_TRACE(path.toStdString());
        const QImage image = render(path, 128);
        std::optional<QColor> first;
        int strays = 0;
        forEachSolidPixel(image, [&](const QColor& colour) {
            if (!first) first = colour;
            if (!near(colour, *first)) ++strays;
        });
        ASSERT_TRUE(first.has_value());
        EXPECT_EQ(strays, 0) << "first colour " << first->name().toStdString();
        // Themes recolour symbolic icons by replacing this grey.
        if (path.contains(QLatin1String("symbolic"))) {
            EXPECT_TRUE(near(*first, QColor(0xbe, 0xbe, 0xbe)));
        }
    }
}

TEST(AppIcon, LightAndDarkVariantsStandOutFromTheirBackgrounds) {
    // Each variant is named after the appearance it is drawn on: the -light glyph sits on a light
    // panel or capsule and must be dark, and the other way round.
    const struct {
        const char* light;
        const char* dark;
    } pairs[] = {
        {":/icons/TrayIcon-light.svg", ":/icons/TrayIcon-dark.svg"},
        {":/icons/SmallIcon-light.svg", ":/icons/SmallIcon-dark.svg"},
    };
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.light);
        const double onLight = meanLightness(QString::fromLatin1(pair.light));
        const double onDark = meanLightness(QString::fromLatin1(pair.dark));
        EXPECT_LT(onLight, 0.45);
        EXPECT_GT(onDark, 0.6);
    }
}

TEST(AppIcon, TheCapsuleShowsItsOwnSmallIcons) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs the X11 test session";
    // Without a window icon the capsule has no fallback, so only the shipped resources can fill these.
    ASSERT_TRUE(QGuiApplication::windowIcon().isNull());
    CapsuleController capsule;
    capsule.model()->setPhase(CapsuleModel::Phase::listening);
    capsule.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(capsule.panel()));
    const QQuickItem* root = capsule.panel()->rootObject();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->property("iconLight").toUrl(), QUrl(QStringLiteral("qrc:/icons/SmallIcon-light.svg")));
    EXPECT_EQ(root->property("iconDark").toUrl(), QUrl(QStringLiteral("qrc:/icons/SmallIcon-dark.svg")));
    capsule.hide(0);
}
