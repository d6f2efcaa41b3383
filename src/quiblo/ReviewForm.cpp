#include "ReviewForm.h"

#include "Website.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace ReviewForm {

namespace {

constexpr Field allFields[] = {Field::install, Field::product, Field::platform, Field::version, Field::os,
                               Field::rating,  Field::name,    Field::text,     Field::lang};

// The first `count` code points of `text`; a surrogate pair is never split.
QString cut(const QString& text, qsizetype count) {
    qsizetype units = 0;
    for (qsizetype points = 0; points < count && units < text.size(); ++points)
        units += text[units].isHighSurrogate() && units + 1 < text.size() && text[units + 1].isLowSurrogate()
                     ? 2
                     : 1;
    return text.left(units);
}

} // namespace

QString wireName(Field field) {
    switch (field) {
    case Field::install:
        return QStringLiteral("install");
    case Field::product:
        return QStringLiteral("product");
    case Field::platform:
        return QStringLiteral("platform");
    case Field::version:
        return QStringLiteral("version");
    case Field::os:
        return QStringLiteral("os");
    case Field::rating:
        return QStringLiteral("rating");
    case Field::name:
        return QStringLiteral("name");
    case Field::text:
        return QStringLiteral("text");
    case Field::lang:
        return QStringLiteral("lang");
    }
    return {};
}

std::optional<Field> fieldNamed(const QString& name) {
    for (Field field : allFields)
        if (wireName(field) == name) return field;
    return std::nullopt;
}

qsizetype length(const QString& text) {
    qsizetype count = 0;
    for ([[maybe_unused]] char32_t point : QStringView(text).toUcs4())
        ++count;
    return count;
}

QString cleanName(const QString& name) {
    QStringList pieces;
    QString piece;
    for (char32_t point : name.toUcs4()) {
        if (QChar::isSpace(point)) {
            if (!piece.isEmpty()) pieces.append(std::exchange(piece, QString()));
        } else {
            piece += QString::fromUcs4(&point, 1);
        }
    }
    if (!piece.isEmpty()) pieces.append(piece);
    return pieces.join(u' ');
}

QString cleanText(const QString& text) {
    const QList<uint> points = text.toUcs4();
    qsizetype first = 0;
    qsizetype end = points.size();
    while (first < end && QChar::isSpace(points[first]))
        ++first;
    while (end > first && QChar::isSpace(points[end - 1]))
        --end;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData() + first), end - first);
}

bool isValidName(const QString& name) {
    const QString cleaned = cleanName(name);
    const qsizetype count = length(cleaned);
    if (count < 2 || count > 60) return false;
    for (char32_t point : cleaned.toUcs4())
        if (QChar::category(point) == QChar::Other_Control) return false;
    return true;
}

bool isValidText(const QString& text) {
    const qsizetype count = length(cleanText(text));
    return count >= 20 && count <= 800;
}

Outcome outcome(std::optional<int> status, const QByteArray& data) {
    using Kind = Outcome::Kind;
    if (!status) return {Kind::unreachable};
    switch (*status) {
    case 200:
    case 201:
        return {Kind::sent};
    case 400: {
        const QJsonValue field = QJsonDocument::fromJson(data).object().value(QLatin1String("field"));
        return {Kind::invalid, field.isString() ? fieldNamed(field.toString()) : std::nullopt};
    }
    case 409:
        return {Kind::alreadySent};
    case 429:
        return {Kind::tooMany};
    default:
        return {Kind::unreachable};
    }
}

QByteArray body(const Submission& submission) {
    // QJsonObject keeps its keys sorted, which is the order the body is written in.
    QJsonObject review{
        {QStringLiteral("install"), submission.install},
        {QStringLiteral("name"), cleanName(submission.name)},
        {QStringLiteral("os"), cut(submission.os, 40)},
        {QStringLiteral("platform"), QStringLiteral("linux")},
        {QStringLiteral("product"), QStringLiteral("voice")},
        {QStringLiteral("rating"), submission.rating},
        {QStringLiteral("text"), cleanText(submission.text)},
        {QStringLiteral("version"), cut(submission.version, 20)},
    };
    if (const qsizetype count = length(submission.language); count >= 1 && count <= 10)
        review.insert(QStringLiteral("lang"), submission.language);
    return QJsonDocument(review).toJson(QJsonDocument::Compact);
}

QUrl howReviewsWork(const QString& language, const QUrl& base) {
    QUrl page = Website::url(Website::Page::support, language, base);
    page.setFragment(QStringLiteral("reviews"));
    return page;
}

} // namespace ReviewForm
