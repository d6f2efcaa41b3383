#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

// The rules of a review on the maker's website: what the form accepts, what is sent, and what the
// website's answer means. Lengths count code points, so an emoji made of two counts two.
namespace ReviewForm {

// Where reviews go on the maker's website.
inline constexpr char endpoint[] = "/api/v1/reviews";

// The fields of a review, as the website names them in a refusal.
enum class Field { install, product, platform, version, os, rating, name, text, lang };

QString wireName(Field field);
std::optional<Field> fieldNamed(const QString& wireName);

struct Outcome {
    enum class Kind { invalid, sent, alreadySent, tooMany, unreachable };

    Outcome(Kind kind = Kind::unreachable, std::optional<Field> field = std::nullopt)
        : kind(kind), field(field) {}

    Kind kind;
    // The refused field, when the website named one it knows (only for `invalid`).
    std::optional<Field> field;

    bool operator==(const Outcome&) const = default;
};

// The name with every run of white space made one space and none at either end.
QString cleanName(const QString& name);
// The text without white space at either end.
QString cleanText(const QString& text);
// Number of code points.
qsizetype length(const QString& text);

// 2 to 60 code points once cleaned, and no control character.
bool isValidName(const QString& name);
// 20 to 800 code points once cleaned.
bool isValidText(const QString& text);

// The website's answer (no status when none came) as an outcome.
Outcome outcome(std::optional<int> status, const QByteArray& data);

struct Submission {
    QString install;
    int rating = 0;
    QString name;
    QString text;
    QString version;
    QString os;
    // The interface language; left out when empty or longer than 10 code points.
    QString language;
};

// The request body: a compact JSON object with its keys sorted, each field cleaned and cut as the
// website expects.
QByteArray body(const Submission& submission);

// The support page's part about reviews, in the interface `language`.
QUrl howReviewsWork(const QString& language, const QUrl& base);

} // namespace ReviewForm
