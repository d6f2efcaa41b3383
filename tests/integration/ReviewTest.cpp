#include "Review.h"
#include "FakeWebsite.h"
#include "ManualClock.h"
#include "MemoryPreferences.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using ReviewForm::Field;
using ReviewForm::Outcome;
using Kind = ReviewForm::Outcome::Kind;

const QString reviewText = "\n  Types what I say, in any window.  \n\n";

class ReviewTest : public testing::Test {
protected:
    std::unique_ptr<Review> makeReview() {
        auto review = std::make_unique<Review>(preferences, clock, http, QUrl(site.base()));
        review->machineID = [] { return std::optional<QString>("0123456789abcdef0123456789abcdef"); };
        return review;
    }

    static void fill(Review& review) {
        review.setRating(4);
        review.setName("  Anna \n K.  ");
        review.setText(reviewText);
    }

    // Sends the filled form and waits for its outcome.
    Outcome sendAndWait(Review& review, const QString& language = "de") {
        QSignalSpy finished(&review, &Review::finished);
        EXPECT_TRUE(review.send("0.1.0", "debian 12", language));
        EXPECT_TRUE(finished.wait(20000));
        return finished.isEmpty() ? Outcome{} : finished.first().first().value<Outcome>();
    }

    FakeWebsite site;
    ManualClock clock;
    MemoryPreferences preferences;
    QNetworkAccessManager http;
};

TEST_F(ReviewTest, ReviewOnTheWire) {
    auto review = makeReview();
    fill(*review);
    EXPECT_EQ(review->problem(), std::nullopt);
    EXPECT_EQ(sendAndWait(*review, "pt-BR"), Outcome{Kind::sent});

    const auto received = site.requests(FakeWebsite::reviewsPath);
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].header("content-type"), "application/json");
    EXPECT_EQ(received[0].header("accept"), "application/json");
    EXPECT_EQ(received[0].header("cookie"), "");
    EXPECT_EQ(
        received[0].body,
        R"({"install":"a4df9f3e-9446-4712-8a4e-d8ef480adf32","lang":"pt-BR","name":"Anna K.","os":"debian 12",)"
        R"("platform":"linux","product":"voice","rating":4,"text":"Types what I say, in any window.",)"
        R"("version":"0.1.0"})");
}

TEST_F(ReviewTest, EachAnswerOfTheWebsite) {
    const struct {
        const char* what;
        FakeWebsite::Answer answer;
        Outcome outcome;
    } cases[] = {
        {"200", {200, "{}"}, {Kind::sent}},
        {"201", {201, "{}"}, {Kind::sent}},
        {"400 naming a field", {400, R"({"field":"lang"})"}, {Kind::invalid, Field::lang}},
        {"400 without a body", {400, "", "text/plain"}, {Kind::invalid}},
        {"409", {409, "{}"}, {Kind::alreadySent}},
        {"429", {429, "{}"}, {Kind::tooMany}},
        {"500", {500, "{}"}, {Kind::unreachable}},
        {"dropped", {200, "", "text/plain", 0ms, true}, {Kind::unreachable}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        preferences.values.clear();
        site.setAnswer(FakeWebsite::reviewsPath, c.answer);
        auto review = makeReview();
        fill(*review);
        const qsizetype before = site.requests(FakeWebsite::reviewsPath).size();
        EXPECT_EQ(sendAndWait(*review), c.outcome);
        // Exactly once, also when the connection drops before an answer.
        EXPECT_EQ(site.requests(FakeWebsite::reviewsPath).size(), before + 1);
        EXPECT_EQ(review->outcome(), c.outcome);
        EXPECT_FALSE(review->isSending());

        const bool arrived = c.outcome.kind == Kind::sent || c.outcome.kind == Kind::alreadySent;
        EXPECT_EQ(review->reviewSent(), arrived);
        EXPECT_EQ(preferences.isTrue("reviewSent"), arrived);
        // The form is emptied only once the website has the review; otherwise what was written stays.
        EXPECT_EQ(review->rating(), arrived ? 0 : 4);
        EXPECT_EQ(review->name(), arrived ? "" : "  Anna \n K.  ");
        EXPECT_EQ(review->text(), arrived ? "" : reviewText);
    }
}

TEST_F(ReviewTest, NoRequestWhileSendingAfterSentOrWithAProblem) {
    site.setAnswer(FakeWebsite::reviewsPath, {201, "{}", "application/json", 300ms});
    auto review = makeReview();
    QSignalSpy problemChanged(review.get(), &Review::problemChanged);
    EXPECT_EQ(review->problem(), Field::rating);
    EXPECT_FALSE(review->send("0.1.0", "debian 12", "de"));
    review->setRating(5);
    EXPECT_EQ(review->problem(), Field::name);
    review->setName("Anna");
    EXPECT_EQ(review->problem(), Field::text);
    EXPECT_FALSE(review->send("0.1.0", "debian 12", "de"));
    review->setText(reviewText);
    EXPECT_EQ(review->problem(), std::nullopt);
    EXPECT_EQ(problemChanged.count(), 3);

    QSignalSpy finished(review.get(), &Review::finished);
    EXPECT_TRUE(review->send("0.1.0", "debian 12", "de"));
    EXPECT_TRUE(review->isSending());
    EXPECT_FALSE(review->send("0.1.0", "debian 12", "de"));
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_TRUE(review->reviewSent());

    // Once sent, never again, also after a relaunch.
    auto relaunched = makeReview();
    EXPECT_TRUE(relaunched->reviewSent());
    fill(*relaunched);
    EXPECT_FALSE(relaunched->send("0.1.0", "debian 12", "de"));
    EXPECT_EQ(site.requests(FakeWebsite::reviewsPath).size(), 1);
    EXPECT_EQ(finished.count(), 1);
}

} // namespace
