#include "portal/PortalDesktopAppearance.h"
#include "AccentColors.h"
#include "AppearanceModel.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QHash>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString portalService = "org.freedesktop.portal.Desktop";
const QString portalPath = "/org/freedesktop/portal/desktop";

// The settings portal as xdg-desktop-portal serves it: Read answers a variant inside a variant, or
// NotFound for a key it does not know.
class FakeSettingsPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    QHash<QString, QVariant> values;

    void change(const QString& group, const QString& key, const QVariant& value) {
        values.insert(group + '/' + key, value);
        emit SettingChanged(group, key, QDBusVariant(value));
    }

public slots:
    QDBusVariant Read(const QString& group, const QString& key) {
        const auto it = values.constFind(group + '/' + key);
        if (it == values.cend()) {
            sendErrorReply("org.freedesktop.portal.Error.NotFound", "Requested setting not found");
            return {};
        }
        return QDBusVariant(QVariant::fromValue(QDBusVariant(*it)));
    }

signals:
    void SettingChanged(const QString& group, const QString& key, const QDBusVariant& value);
};

template <typename Condition> bool waitUntil(Condition condition) {
    for (int i = 0; i < 200 && !condition(); ++i)
        QTest::qWait(10);
    return condition();
}

class PortalDesktopAppearanceTest : public testing::Test {
protected:
    void SetUp() override {
        if (!QDBusConnection::sessionBus().isConnected()) GTEST_SKIP() << "no D-Bus session bus";
    }
    void TearDown() override {
        if (!served) return;
        portalBus.unregisterObject(portalPath);
        portalBus.unregisterService(portalService);
        QDBusConnection::disconnectFromBus(portalBus.name());
    }

    // The portal answers on a connection of its own, so calls really travel through the bus.
    void servePortal() {
        portalBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "fakeSettingsPortal");
        ASSERT_TRUE(portalBus.registerService(portalService));
        ASSERT_TRUE(portalBus.registerObject(
            portalPath, &portal, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
        served = true;
    }

    FakeSettingsPortal portal;
    QDBusConnection portalBus{QString()};
    bool served = false;
};

TEST_F(PortalDesktopAppearanceTest, ReadsAndFollowsTheColourSchemeAndAnimationSwitch) {
    portal.values.insert("org.freedesktop.appearance/color-scheme", 1u);
    portal.values.insert("org.gnome.desktop.interface/enable-animations", false);
    servePortal();

    PortalDesktopAppearance desktop(QDBusConnection::sessionBus());
    ASSERT_TRUE(waitUntil([&] {
        return desktop.colorScheme() == ColorScheme::dark && desktop.animationsEnabled().has_value();
    }));
    EXPECT_EQ(desktop.animationsEnabled(), false);

    portal.change("org.freedesktop.appearance", "color-scheme", 2u);
    EXPECT_TRUE(waitUntil([&] { return desktop.colorScheme() == ColorScheme::light; }));
    portal.change("org.freedesktop.appearance", "color-scheme", 0u);
    EXPECT_TRUE(waitUntil([&] { return desktop.colorScheme() == ColorScheme::noPreference; }));
    portal.change("org.gnome.desktop.interface", "enable-animations", true);
    EXPECT_TRUE(waitUntil([&] { return desktop.animationsEnabled() == true; }));
    // KDE publishes its animation speed as text; 0 turns animations off.
    portal.change("org.kde.kdeglobals.KDE", "AnimationDurationFactor", "0");
    EXPECT_TRUE(waitUntil([&] { return desktop.animationsEnabled() == false; }));
}

TEST_F(PortalDesktopAppearanceTest, WithoutAPortalTheDesktopStatesNothing) {
    PortalDesktopAppearance desktop(QDBusConnection::sessionBus());
    QTest::qWait(200);
    EXPECT_EQ(desktop.colorScheme(), ColorScheme::noPreference);
    EXPECT_EQ(desktop.animationsEnabled(), std::nullopt);
}

TEST_F(PortalDesktopAppearanceTest, SystemAppearanceRecoloursTheApplication) {
    portal.values.insert("org.freedesktop.appearance/color-scheme", 2u);
    servePortal();
    const QPalette original = QGuiApplication::palette();

    PortalDesktopAppearance desktop(QDBusConnection::sessionBus());
    AppearanceModel model(desktop);
    model.apply(Appearance::system);
    ASSERT_TRUE(waitUntil([&] { return desktop.colorScheme() == ColorScheme::light; }));
    EXPECT_EQ(QGuiApplication::palette().color(QPalette::Highlight), AppVariant::accentColor().light);
    EXPECT_EQ(QGuiApplication::palette().color(QPalette::HighlightedText), AppVariant::onAccentColor().light);

    portal.change("org.freedesktop.appearance", "color-scheme", 1u);
    EXPECT_TRUE(waitUntil([&] { return model.dark(); }));
    EXPECT_EQ(QGuiApplication::palette().color(QPalette::Highlight), AppVariant::accentColor().dark);
    EXPECT_LT(QGuiApplication::palette().color(QPalette::Window).lightness(), 128);

    model.apply(Appearance::light);
    EXPECT_EQ(QGuiApplication::palette().color(QPalette::Highlight), AppVariant::accentColor().light);
    EXPECT_GT(QGuiApplication::palette().color(QPalette::Window).lightness(), 128);
    QGuiApplication::setPalette(original);
}

} // namespace

#include "PortalDesktopAppearanceTest.moc"
