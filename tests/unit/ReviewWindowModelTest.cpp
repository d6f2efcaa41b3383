#include "ReviewWindowModel.h"
#include "ManualClock.h"
#include "MemoryPreferences.h"
#include "Review.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSignalSpy>

#include <gtest/gtest.h>

// Readable failure messages.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

using Answered = std::function<void(std::optional<WebsiteRequest::Answer>)>;

const QString validText = QStringLiteral("Types what I say, in any window.");

// The window's model over a review whose requests are held here until the test answers them.
class ReviewWindowModelTest : public testing::Test {
protected:
    ReviewWindowModelTest() {
        review.transport = [this](const QUrl&, const WebsiteRequest::Options& request, Answered answered) {
            bodies << request.body;
            pending = std::move(answered);
        };
        review.machineID = [] { return std::optional<QString>(QStringLiteral("0123456789abcdef")); };
    }

    void fill() {
        model.setRating(4);
        model.setName(QStringLiteral("Anna K."));
        model.setText(validText);
    }
    void answer(int status) { std::exchange(pending, nullptr)(WebsiteRequest::Answer{status, "{}"}); }

    MemoryPreferences preferences;
    ManualClock clock;
    QNetworkAccessManager http;
    Review review{preferences, clock, http, QUrl(QStringLiteral("https://quiblo.example"))};
    QList<QUrl> opened;
    ReviewWindowModel model{review,
                            {QUrl(QStringLiteral("https://quiblo.example")), QStringLiteral("de"),
                             QStringLiteral("1.4.2"), QStringLiteral("debian 12"),
                             [this](const QUrl& url) { opened << url; }}};
    QList<QByteArray> bodies;
    Answered pending;
};

TEST_F(ReviewWindowModelTest, CounterAndHintCountWhatTheWebsiteCounts) {
    const struct {
        QString text;
        QString counter;
        bool hint;
        bool tooLong;
    } cases[] = {
        {QString(), "0 / 800", true, false},
        {"\n\n " + QString(19, u'a') + " \n\n", "19 / 800", true, false},
        {QString(20, u'a'), "20 / 800", false, false},
        // A flag is two code points.
        {QString(18, u'a') + QStringLiteral("🇩🇪"), "20 / 800", false, false},
        {QString(800, u'a'), "800 / 800", false, false},
        {QString(801, u'a'), "801 / 800", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.size());
        model.setText(c.text);
        EXPECT_EQ(model.counter(), c.counter);
        EXPECT_EQ(model.hint(), c.hint ? QStringLiteral("At least 20 characters") : QString());
        EXPECT_EQ(model.counterTooLong(), c.tooLong);
    }
}

TEST_F(ReviewWindowModelTest, StarsStayFromOneToFive) {
    EXPECT_EQ(model.ratingText(), QString());
    model.decrement();
    EXPECT_EQ(model.rating(), 1);
    for (int i = 0; i < 6; ++i)
        model.increment();
    EXPECT_EQ(model.rating(), 5);
    EXPECT_EQ(model.ratingText(), QStringLiteral("5 of 5 stars"));
    model.setRating(0);
    EXPECT_EQ(model.rating(), 1);
    model.setRating(3);
    EXPECT_EQ(model.ratingText(), QStringLiteral("3 of 5 stars"));
    EXPECT_EQ(ReviewWindowModel::starText(2), QStringLiteral("2 of 5 stars"));
}

TEST_F(ReviewWindowModelTest, SendsOnceWithTheAppsVersionSystemAndLanguage) {
    QSignalSpy canSendChanged(&model, &ReviewWindowModel::canSendChanged);
    EXPECT_FALSE(model.canSend());
    model.send();
    EXPECT_TRUE(bodies.isEmpty());

    fill();
    EXPECT_TRUE(model.canSend());
    model.send();
    EXPECT_TRUE(model.isSending());
    EXPECT_FALSE(model.canSend());
    model.send();
    ASSERT_EQ(bodies.size(), 1);
    const QJsonObject body = QJsonDocument::fromJson(bodies[0]).object();
    EXPECT_EQ(body.value(QStringLiteral("version")).toString(), QStringLiteral("1.4.2"));
    EXPECT_EQ(body.value(QStringLiteral("os")).toString(), QStringLiteral("debian 12"));
    EXPECT_EQ(body.value(QStringLiteral("lang")).toString(), QStringLiteral("de"));

    // A refusal: the message names it, the form stays and may be sent again.
    answer(429);
    EXPECT_TRUE(model.message().startsWith(QStringLiteral("Too many reviews")));
    EXPECT_EQ(model.rating(), 4);
    EXPECT_TRUE(model.canSend());
    EXPECT_EQ(canSendChanged.count(), 3);

    model.send();
    answer(201);
    EXPECT_TRUE(model.reviewSent());
    EXPECT_FALSE(model.canSend());
    EXPECT_EQ(model.message(), QString());
    EXPECT_EQ(model.doneTitle(), QStringLiteral("Thank you for your review"));
    EXPECT_EQ(model.doneText(), QStringLiteral("It appears on quiblo.example once it is checked."));
}

TEST_F(ReviewWindowModelTest, DoneViewOfAnInstallationThatReviewedBefore) {
    fill();
    model.send();
    answer(409);
    EXPECT_TRUE(model.reviewSent());
    EXPECT_EQ(model.doneTitle(), QStringLiteral("Review Sent"));
    EXPECT_EQ(model.doneText(), QStringLiteral("You've already reviewed Quiblo Vazud from this installation. "
                                               "Each installation can send one review."));

    // After a relaunch there is no outcome, only the flag.
    Review relaunched(preferences, clock, http, QUrl(QStringLiteral("https://quiblo.example")));
    ReviewWindowModel again(relaunched, {});
    EXPECT_TRUE(again.reviewSent());
    EXPECT_EQ(again.doneTitle(), QStringLiteral("Review Sent"));
}

TEST_F(ReviewWindowModelTest, HowReviewsWorkOpensTheSupportPageInTheInterfaceLanguage) {
    model.openHowReviewsWork();
    EXPECT_EQ(opened, QList<QUrl>{ReviewForm::howReviewsWork(
                          QStringLiteral("de"), QUrl(QStringLiteral("https://quiblo.example")))});
    EXPECT_TRUE(model.note().contains(QStringLiteral("publicly on quiblo.example once checked")));
}

} // namespace
