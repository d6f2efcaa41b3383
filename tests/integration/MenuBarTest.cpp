#include "MenuBar.h"
#include "Eventually.h"
#include "FakeDesktopAppearance.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

#include <gtest/gtest.h>

namespace {

// A menu over state the test sets, recording which action each item ran.
class TrayMenu : public testing::Test {
protected:
    void SetUp() override {
        const auto record = [this](const char* name) { return [this, name] { calls.append(name); }; };
        bar = std::make_unique<MenuBar>(
            MenuBar::Actions{
                [this] { return running; }, [this] { return updateVersion; }, [this] { return reviewSent; },
                [this](VoiceAction action) {
                    calls.append(action == VoiceAction::dictate ? "start dictate" : "start translate");
                },
                record("finish"), record("settings"), record("check"), record("show update"),
                record("whats new"), record("review"), record("suggest"), record("coffee"), record("about"),
                record("quit")},
            appearance);
    }

    // The items as the menu shows them when it opens now; they live until it opens again.
    QList<QAction*> open() {
        emit bar->menu().aboutToShow();
        QList<QAction*> items;
        for (QAction* action : bar->menu().actions()) {
            if (!action->isSeparator()) items.append(action);
        }
        return items;
    }

    // Chooses item `row` and returns what it ran, once the menu would have closed.
    QStringList choose(int row) {
        calls.clear();
        open().at(row)->trigger();
        EXPECT_TRUE(calls.isEmpty()) << "ran while the menu was still open";
        QCoreApplication::processEvents();
        return calls;
    }

    FakeDesktopAppearance appearance;
    std::optional<VoiceAction> running;
    std::optional<QString> updateVersion;
    bool reviewSent = false;
    QStringList calls;
    std::unique_ptr<MenuBar> bar;
};

TEST_F(TrayMenu, DictationRowsWorkAsAPair) {
    EXPECT_EQ(choose(0), QStringList{"start dictate"});
    EXPECT_EQ(choose(1), QStringList{"start translate"});

    running = VoiceAction::translate;
    QList<QAction*> items = open();
    EXPECT_EQ(items[0]->text(), "Start Dictating");
    EXPECT_FALSE(items[0]->isEnabled());
    EXPECT_EQ(items[1]->text(), "Stop Translating");
    EXPECT_TRUE(items[1]->isEnabled());
    EXPECT_EQ(choose(1), QStringList{"finish"});

    running = VoiceAction::dictate;
    items = open();
    EXPECT_TRUE(items[0]->isEnabled());
    EXPECT_FALSE(items[1]->isEnabled());
    EXPECT_EQ(choose(0), QStringList{"finish"});
}

TEST_F(TrayMenu, EveryOtherItemRunsItsAction) {
    const QStringList expected = {"settings", "check",  "whats new", "review",
                                  "suggest",  "coffee", "about",     "quit"};
    ASSERT_EQ(open().size(), 10);
    for (int row = 2; row < 10; ++row) {
        EXPECT_TRUE(open()[row]->isEnabled()) << row;
        EXPECT_EQ(choose(row), QStringList{expected[row - 2]}) << row;
    }
}

TEST_F(TrayMenu, ReadsUpdateAndReviewStateEachTimeItOpens) {
    ASSERT_EQ(open()[3]->text(), "Check for Updates\u2026");
    updateVersion = "2.4.0";
    reviewSent = true;
    const QList<QAction*> items = open();
    EXPECT_EQ(items[3]->text(), "Update Available\u2026");
    EXPECT_EQ(items[5]->text(), "Review Sent");
    EXPECT_FALSE(items[5]->isEnabled());
    EXPECT_EQ(choose(3), QStringList{"show update"});
}

TEST_F(TrayMenu, IconIsNamedAndSuitsThePanel) {
    EXPECT_EQ(bar->trayIcon().toolTip(), "Vazud");
    EXPECT_EQ(bar->trayIcon().contextMenu(), &bar->menu());
    const auto looksLike = [this](const QString& path) {
        return bar->trayIcon().icon().pixmap(22).toImage() == QIcon(path).pixmap(22).toImage();
    };
    EXPECT_TRUE(looksLike(":/icons/TrayIcon-light.svg"));
    appearance.set(ColorScheme::dark);
    EXPECT_TRUE(looksLike(":/icons/TrayIcon-dark.svg"));
    appearance.set(ColorScheme::light);
    EXPECT_TRUE(looksLike(":/icons/TrayIcon-light.svg"));
}

} // namespace
