#include "ReviewForm.h"
#include "Review.h"

#include <gtest/gtest.h>

namespace {

using ReviewForm::Field;
using ReviewForm::Outcome;
using Kind = ReviewForm::Outcome::Kind;

// A flag is two code points (and four UTF-16 units).
const QString flag = QString::fromUtf8("\U0001F1E9\U0001F1EA");

QString repeated(const QString& piece, int times) {
    QString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST(ReviewForm, NameRules) {
    const struct {
        QString name;
        bool valid;
        QString cleaned;
    } cases[] = {
        {"  Anna \n K.  ", true, "Anna K."},
        {"Anna\t\tK.", true, "Anna K."},
        {"A", false, "A"},
        {"  A \n", false, "A"},
        {"   ", false, ""},
        {"Al", true, "Al"},
        {repeated("a", 60), true, repeated("a", 60)},
        {repeated("a", 61), false, repeated("a", 61)},
        {flag, true, flag},
        {repeated(flag, 30), true, repeated(flag, 30)},
        {repeated(flag, 30) + "a", false, repeated(flag, 30) + "a"},
        {repeated("a", 59) + flag, false, repeated("a", 59) + flag},
        {repeated("a", 58) + flag, true, repeated("a", 58) + flag},
        {QString("An") + QChar(0x07) + "na", false, QString("An") + QChar(0x07) + "na"},
        {QString("Anna") + QChar(0x7f), false, QString("Anna") + QChar(0x7f)},
        // Unicode white space separates words like a space does.
        {QString("Anna") + QChar(0x2028) + QChar(0x00a0) + "K.", true, "Anna K."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReviewForm::isValidName(c.name), c.valid) << c.name.toStdString();
        EXPECT_EQ(ReviewForm::cleanName(c.name), c.cleaned) << c.name.toStdString();
    }
}

TEST(ReviewForm, TextRules) {
    const struct {
        QString text;
        bool valid;
    } cases[] = {
        {"\n\n  " + repeated("x", 19) + "  \n\n", false},
        {"\n\n  " + repeated("x", 20) + "  \n\n", true},
        {repeated("x", 10) + "\n\n" + repeated("x", 8), true},
        {repeated("x", 800), true},
        {repeated("x", 801), false},
        {" " + repeated("x", 800) + "\n", true},
        {repeated(flag, 10), true},
        {repeated(flag, 9) + "x", false},
        {repeated(flag, 400), true},
        {repeated(flag, 400) + "x", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReviewForm::isValidText(c.text), c.valid) << c.text.left(40).toStdString();
    EXPECT_EQ(ReviewForm::cleanText("\n \t Good app.\nReally. \n\n"), "Good app.\nReally.");
}

TEST(ReviewForm, OutcomeOfEachAnswer) {
    const struct {
        std::optional<int> status;
        QByteArray body;
        Outcome outcome;
    } cases[] = {
        {std::nullopt, "", {Kind::unreachable}},
        {200, "", {Kind::sent}},
        {201, R"({"id":7})", {Kind::sent}},
        {400, R"({"field":"lang"})", {Kind::invalid, Field::lang}},
        {400, R"({"field":"name","error":"too short"})", {Kind::invalid, Field::name}},
        {400, "", {Kind::invalid}},
        {400, "field=name", {Kind::invalid}},
        {400, R"({"field":"colour"})", {Kind::invalid}},
        {400, R"({"field":3})", {Kind::invalid}},
        {400, R"(["rating"])", {Kind::invalid}},
        {409, "", {Kind::alreadySent}},
        {429, "", {Kind::tooMany}},
        {500, "", {Kind::unreachable}},
        {302, "", {Kind::unreachable}},
        {404, "", {Kind::unreachable}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReviewForm::outcome(c.status, c.body), c.outcome)
            << c.status.value_or(0) << " " << c.body.toStdString();
}

TEST(ReviewForm, BodyCleansAndCutsEveryField) {
    ReviewForm::Submission review{"a4df9f3e-9446-4712-8a4e-d8ef480adf32",
                                  4,
                                  "  Anna \n K.  ",
                                  "\n\n  Types what I say, quickly.  \n",
                                  repeated("1", 25),
                                  repeated("o", 45),
                                  "pt-BR"};
    EXPECT_EQ(
        ReviewForm::body(review),
        QByteArray(R"({"install":"a4df9f3e-9446-4712-8a4e-d8ef480adf32","lang":"pt-BR","name":"Anna K.",)") +
            R"("os":")" + QByteArray(40, 'o') + R"(","platform":"linux","product":"voice","rating":4,)" +
            R"("text":"Types what I say, quickly.","version":")" + QByteArray(20, '1') + R"("})");

    // The language is sent only with 1 to 10 code points.
    const struct {
        QString language;
        bool sent;
    } languages[] = {{"", false}, {"de", true}, {"zh-Hant-TW", true}, {"zh-Hant-TWX", false}};
    for (const auto& c : languages) {
        review.language = c.language;
        EXPECT_EQ(ReviewForm::body(review).contains(R"("lang":)"), c.sent) << c.language.toStdString();
    }

    // Cuts count code points and never split one.
    review.version = repeated("1", 18) + flag;
    review.os = repeated("o", 39) + flag;
    const QByteArray body = ReviewForm::body(review);
    EXPECT_TRUE(body.contains(R"("version":")" + QByteArray(18, '1') + flag.toUtf8() + '"'));
    // The flag's first half, U+1F1E9, whole.
    EXPECT_TRUE(body.contains(R"("os":")" + QByteArray(39, 'o') + "\xf0\x9f\x87\xa9" + '"'))
        << body.toStdString();
}

TEST(ReviewForm, HowReviewsWorkIsTheSupportPageInTheLanguage) {
    const QUrl base("https://example.org");
    EXPECT_EQ(ReviewForm::howReviewsWork("en", base).toString(), "https://example.org/support#reviews");
    EXPECT_EQ(ReviewForm::howReviewsWork("pt_BR", base).toString(),
              "https://example.org/pt-br/support#reviews");
}

TEST(ReviewView, MessageOfEachOutcome) {
    const QString host = "example.org";
    const struct {
        std::optional<Outcome> outcome;
        QString message;
    } cases[] = {
        {Outcome{Kind::invalid, Field::rating}, "Choose 1 to 5 stars."},
        {Outcome{Kind::invalid, Field::name}, "The name to show must be 2 to 60 characters, on one line."},
        {Outcome{Kind::invalid, Field::text}, "The review must be 20 to 800 characters."},
        {Outcome{Kind::invalid, Field::lang},
         "example.org did not accept the review (lang). Please try again later."},
        {Outcome{Kind::invalid}, "example.org did not accept the review (?). Please try again later."},
        {Outcome{Kind::tooMany},
         "Too many reviews were sent from this network. Please try again later; what you wrote stays here."},
        {Outcome{Kind::unreachable},
         "example.org could not be reached. Please try again later; what you wrote stays here."},
        {Outcome{Kind::sent}, ""},
        {Outcome{Kind::alreadySent}, ""},
        {std::nullopt, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReviewView::message(c.outcome, host), c.message) << c.message.toStdString();
    // A host name that looks like a placeholder is shown as it is.
    EXPECT_EQ(ReviewView::message(Outcome{Kind::invalid, Field::os}, "%2.example"),
              "%2.example did not accept the review (os). Please try again later.");
}

} // namespace
