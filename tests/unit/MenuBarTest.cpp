#include "MenuBar.h"

#include <gtest/gtest.h>

namespace {

const QString sep = MenuBar::separator;

QStringList menu(const QString& dictate, const QString& translate, const QString& update,
                 const QString& review) {
    return {dictate,
            translate,
            sep,
            "Settings\u2026",
            update,
            "What\u2019s New",
            review,
            "Suggest a Feature\u2026",
            "Buy Me a Coffee\u2026",
            sep,
            "About Vazud",
            "Quit"};
}

struct TitlesCase {
    const char* name;
    std::optional<VoiceAction> running;
    std::optional<QString> updateVersion;
    bool canReview;
    QStringList expected;
};

TEST(MenuBar, TitlesFollowDictationUpdateAndReviewState) {
    const TitlesCase cases[] = {
        {"idle", std::nullopt, std::nullopt, true,
         menu("Start Dictating", "Start Translating", "Check for Updates\u2026", "Write a Review\u2026")},
        {"dictating", VoiceAction::dictate, std::nullopt, true,
         menu("Stop Dictating", "Start Translating", "Check for Updates\u2026", "Write a Review\u2026")},
        {"translating", VoiceAction::translate, std::nullopt, true,
         menu("Start Dictating", "Stop Translating", "Check for Updates\u2026", "Write a Review\u2026")},
        {"update known", std::nullopt, QString("2.4.0"), true,
         menu("Start Dictating", "Start Translating", "Update Available\u2026", "Write a Review\u2026")},
        // An empty version is still a known update.
        {"update without version", std::nullopt, QString(), true,
         menu("Start Dictating", "Start Translating", "Update Available\u2026", "Write a Review\u2026")},
        {"review sent", std::nullopt, std::nullopt, false,
         menu("Start Dictating", "Start Translating", "Check for Updates\u2026", "Review Sent")},
        {"all at once", VoiceAction::translate, QString("3.0"), false,
         menu("Start Dictating", "Stop Translating", "Update Available\u2026", "Review Sent")},
    };
    for (const TitlesCase& c : cases) {
        EXPECT_EQ(MenuBar::titles(c.running, c.updateVersion, c.canReview), c.expected) << c.name;
    }
}

TEST(MenuBar, TitlesUseTypographicPunctuation) {
    const QStringList titles = MenuBar::titles(std::nullopt, std::nullopt, true);
    for (const QString& title : titles) {
        EXPECT_FALSE(title.contains("...")) << title.toStdString();
        EXPECT_FALSE(title.contains('\'')) << title.toStdString();
    }
    EXPECT_EQ(titles.count(sep), 2);
}

} // namespace
