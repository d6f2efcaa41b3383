#include "SettingsWindow.h"
#include "AtspiTree.h"
#include "ExternalKeyboard.h"
#include "SettingsHost.h"
#include "TypingTarget.h"
#include "X11Probe.h"
#include "X11Window.h"

#include <QRect>

#include <gtest/gtest.h>

namespace {

using Element = AtspiTree::Element;

// X keycodes under the evdev rules.
constexpr int keyUp = 111, keyDown = 116, keyHome = 110, keyEnd = 115;

class SettingsWindowTest : public testing::Test {
protected:
    void SetUp() override { startHost(); }

    void startHost() {
        ASSERT_TRUE(host.start());
        const std::optional<Element> found = AtspiTree::application(host.pid());
        ASSERT_TRUE(found);
        app = *found;
    }

    // Shows the window and waits until its sidebar is in the accessible tree.
    unsigned long show(const QString& section = {}) {
        const unsigned long window = host.show(section);
        EXPECT_NE(window, 0u);
        EXPECT_TRUE(AtspiTree::find(app, QStringLiteral("list"), QStringLiteral("Settings")));
        return window;
    }

    // The names of the selected sidebar rows.
    QStringList selectedRows() const {
        QStringList names;
        for (const Element& row : AtspiTree::findAll(app, QStringLiteral("list item")))
            if (row.has(AtspiTree::State::selected)) names << row.name();
        return names;
    }
    QStringList headings() const {
        QStringList names;
        for (const Element& heading : AtspiTree::findAll(app, QStringLiteral("heading")))
            names << heading.name();
        return names;
    }
    // Waits until `title` is the one selected row and the header (the window's first heading; the page's
    // groups follow) shows it.
    bool showsSection(const QString& title) const {
        return AtspiTree::waitUntil(
            [&] { return selectedRows() == QStringList{title} && headings().value(0) == title; }, 10000);
    }
    std::string state() const {
        return QStringLiteral("selected %1, heading %2")
            .arg(selectedRows().join(QLatin1Char('/')), headings().join(QLatin1Char('/')))
            .toStdString();
    }
    // Waits until the window manager has made `window` the active window and the app knows it has the
    // focus: keys typed after that reach the window.
    bool waitForFocus(unsigned long window) const {
        return AtspiTree::waitUntil([&] {
            if (X11Probe().activeWindow() != window) return false;
            const QList<Element> frames = AtspiTree::findAll(app, QStringLiteral("frame"));
            return !frames.isEmpty() && frames.first().has(AtspiTree::State::active);
        });
    }
    Element row(const QString& title) const {
        return AtspiTree::find(app, QStringLiteral("list item"), title).value_or(Element());
    }

    SettingsHost host;
    Element app;
};

TEST_F(SettingsWindowTest, KeepsTheSectionAcrossClosingAndSwitchesOnRequest) {
    const unsigned long window = show();
    X11Window x(window);
    ASSERT_TRUE(AtspiTree::waitUntil([&] { return x.viewable(); }));
    EXPECT_TRUE(showsSection("General")) << state();
    EXPECT_EQ(AtspiTree::findAll(app, QStringLiteral("list item")).size(), 5);
    const QStringList unnamed = AtspiTree::unnamedInteractive(app);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QLatin1Char('\n')).toStdString();

    ASSERT_TRUE(row("Privacy").doAction());
    EXPECT_TRUE(showsSection("Privacy")) << state();

    // Esc closes; the window is shown active, so the key reaches it.
    ASSERT_TRUE(waitForFocus(window));
    ASSERT_TRUE(ExternalKeyboard::sendOnCoreKeyboard(
        {{ExternalKeyboard::escape, true}, {ExternalKeyboard::escape, false}}));
    EXPECT_TRUE(AtspiTree::waitUntil([&] { return !x.viewable(); }));

    // The same window comes back on the section the user left it on.
    EXPECT_EQ(show(), window);
    EXPECT_TRUE(AtspiTree::waitUntil([&] { return x.viewable(); }));
    EXPECT_TRUE(showsSection("Privacy")) << state();

    // A section asked for switches while the window is open ...
    show(QStringLiteral("openAI"));
    EXPECT_TRUE(showsSection("OpenAI")) << state();

    // ... and while it is closed (the header's Close button this time).
    const std::optional<Element> close = AtspiTree::find(app, QStringLiteral("push button"), "Close");
    ASSERT_TRUE(close);
    ASSERT_TRUE(row("About").doAction());
    ASSERT_TRUE(showsSection("About")) << state();
    ASSERT_TRUE(close->doAction());
    EXPECT_TRUE(AtspiTree::waitUntil([&] { return !x.viewable(); }));
    EXPECT_EQ(show(QStringLiteral("openAI")), window);
    EXPECT_TRUE(AtspiTree::waitUntil([&] { return x.viewable(); }));
    EXPECT_TRUE(showsSection("OpenAI")) << state();
}

TEST_F(SettingsWindowTest, SidebarKeysStopAtTheEnds) {
    const unsigned long window = show();
    ASSERT_TRUE(waitForFocus(window));
    // Pressing a row leaves the keyboard focus in the sidebar, as a click does.
    ASSERT_TRUE(row("General").doAction());
    const std::optional<Element> sidebar = AtspiTree::find(app, QStringLiteral("list"), "Settings");
    ASSERT_TRUE(sidebar);
    // As a screen reader moves the focus there, whatever a press did with it.
    sidebar->grabFocus();
    ASSERT_TRUE(AtspiTree::waitUntil([&] { return sidebar->has(AtspiTree::State::focused); }));

    const struct {
        int key;
        const char* expected;
    } steps[] = {
        {keyUp, "General"},                                               // nothing above the first
        {keyDown, "Translate"}, {keyEnd, "About"},    {keyDown, "About"}, // nothing below the last
        {keyUp, "Privacy"},     {keyHome, "General"},
    };
    for (const auto& step : steps) {
        ASSERT_TRUE(ExternalKeyboard::sendOnCoreKeyboard({{step.key, true}, {step.key, false}}));
        // A key that changes nothing gives nothing to wait for: the next step's answer shows that it
        // was handled in order, and the last step is a change.
        EXPECT_TRUE(showsSection(step.expected)) << "after key " << step.key << ": " << state();
    }
}

TEST_F(SettingsWindowTest, FrameIsBackAfterRestart) {
    const unsigned long window = show();
    QRect moved;
    {
        X11Window x(window);
        ASSERT_TRUE(AtspiTree::waitUntil([&] { return x.viewable(); }));
        EXPECT_EQ(x.frame().size(), SettingsWindow::defaultSize);
        const QRect wanted(137, 91, 850, 610);
        x.request(wanted);
        ASSERT_TRUE(AtspiTree::waitUntil([&] { return x.frame().size() == wanted.size(); })) << "no resize";
        ASSERT_TRUE(AtspiTree::waitUntil([&] { return x.frame() != QRect(); }));
        moved = x.frame();
    }
    ASSERT_TRUE(host.quit());

    startHost();
    const unsigned long again = show();
    X11Window x(again);
    ASSERT_TRUE(AtspiTree::waitUntil([&] { return x.viewable(); }));
    EXPECT_TRUE(AtspiTree::waitUntil([&] { return x.frame() == moved; }))
        << "was " << moved.x() << "," << moved.y() << " " << moved.width() << "x" << moved.height()
        << ", now " << x.frame().x() << "," << x.frame().y() << " " << x.frame().width() << "x"
        << x.frame().height();
}

TEST_F(SettingsWindowTest, RefusesToShrinkBelowTheMinimum) {
    X11Window x(show());
    ASSERT_TRUE(AtspiTree::waitUntil([&] { return x.viewable(); }));
    EXPECT_EQ(x.minimumSize(), SettingsWindow::minimumSize);

    x.resize({500, 300});
    // The window manager answers with the smallest size the hints allow.
    EXPECT_TRUE(AtspiTree::waitUntil([&] { return x.frame().size() == SettingsWindow::minimumSize; }))
        << x.frame().width() << "x" << x.frame().height();
}

TEST_F(SettingsWindowTest, TurnsBackFullScreen) {
    X11Window x(show());
    ASSERT_TRUE(AtspiTree::waitUntil([&] { return x.viewable(); }));
    const QRect before = x.frame();

    x.addState("_NET_WM_STATE_FULLSCREEN");
    // The window manager handles requests in order: once the second one shows, it has seen the first.
    x.addState("_NET_WM_STATE_ABOVE");
    ASSERT_TRUE(AtspiTree::waitUntil([&] { return x.hasState("_NET_WM_STATE_ABOVE"); }));
    EXPECT_TRUE(AtspiTree::waitUntil([&] {
        return !x.hasState("_NET_WM_STATE_FULLSCREEN") && x.frame() == before;
    })) << x.frame().width()
        << "x" << x.frame().height();
}

TEST_F(SettingsWindowTest, ComesForwardOverAnotherAppsWindow) {
    TypingTarget other(QStringLiteral("another app"));
    ASSERT_TRUE(other.started());
    X11Probe probe;
    probe.activate(other.window());
    ASSERT_TRUE(AtspiTree::waitUntil([&] { return probe.activeWindow() == other.window(); }));

    const unsigned long window = show();
    EXPECT_TRUE(AtspiTree::waitUntil([&] { return probe.activeWindow() == window; }));

    // Again once the window exists and hides behind the other one.
    probe.activate(other.window());
    ASSERT_TRUE(AtspiTree::waitUntil([&] { return probe.activeWindow() == other.window(); }));
    EXPECT_EQ(show(), window);
    EXPECT_TRUE(AtspiTree::waitUntil([&] { return probe.activeWindow() == window; }));
    // And from the taskbar's minimised state.
    X11Window x(window);
    x.iconify();
    ASSERT_TRUE(AtspiTree::waitUntil([&] { return !x.viewable(); }));
    EXPECT_EQ(show(), window);
    EXPECT_TRUE(AtspiTree::waitUntil([&] { return x.viewable() && probe.activeWindow() == window; }));
}

TEST(SettingsWindowFrame, SavedFrameWhileOnAScreenOtherwiseCentredWherePointerIs) {
    const QList<QRect> screens{QRect(0, 0, 1280, 800), QRect(1280, 0, 1920, 1080)};
    const QRect pointerScreen = screens[1];
    const QRect centred(1280 + (1920 - 780) / 2, (1080 - 560) / 2, 780, 560);
    const struct {
        const char* saved;
        QRect expected;
    } cases[] = {
        {"100,80,900,600", QRect(100, 80, 900, 600)},
        {"1400,50,800,500", QRect(1400, 50, 800, 500)},
        {"-300,-200,780,560", QRect(-300, -200, 780, 560)}, // partly on a screen is still on one
        {"100,80,300,200", QRect(100, 80, 720, 460)},       // never below the minimum
        {"5000,5000,780,560", centred},                     // the screen it was on is gone
        {"", centred},
        {"100,80,900", centred},
        {"a,b,c,d", centred},
        {"100,80,0,600", centred},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SettingsWindow::initialFrame(QString::fromLatin1(c.saved), screens, pointerScreen),
                  c.expected)
            << c.saved;
}

} // namespace
