#include "Review.h"

#include "PreferencesStore.h"
#include "Website.h"

using namespace std::chrono_literals;
using ReviewForm::Field;
using ReviewForm::Outcome;

namespace {

const QString sentKey = QStringLiteral("reviewSent");

} // namespace

Review::Review(PreferencesStore& preferences, Clock& clock, QNetworkAccessManager& http, const QUrl& base,
               QObject* parent)
    : QObject(parent), m_preferences(preferences), m_base(base), m_reviewSent(preferences.isTrue(sentKey)) {
    transport = [this, &http, &clock](const QUrl& url, const WebsiteRequest::Options& request,
                                      std::function<void(std::optional<WebsiteRequest::Answer>)> answered) {
        WebsiteRequest::send(http, clock, url, request, this, std::move(answered));
    };
    connect(&m_preferences, &PreferencesStore::changed, this, [this] {
        const bool sent = m_preferences.isTrue(sentKey);
        if (sent == m_reviewSent) return;
        m_reviewSent = sent;
        emit reviewSentChanged();
    });
}

template <typename Change> void Review::changeForm(Change change) {
    const auto before = problem();
    change();
    if (problem() != before) emit problemChanged();
}

void Review::setRating(int rating) {
    if (rating == m_rating) return;
    changeForm([&] { m_rating = rating; });
    emit ratingChanged();
}

void Review::setName(const QString& name) {
    if (name == m_name) return;
    changeForm([&] { m_name = name; });
    emit nameChanged();
}

void Review::setText(const QString& text) {
    if (text == m_text) return;
    changeForm([&] { m_text = text; });
    emit textChanged();
}

void Review::setReviewSent(bool sent) {
    m_preferences.setValue(sentKey, sent);
    if (sent == m_reviewSent) return;
    m_reviewSent = sent;
    emit reviewSentChanged();
}

std::optional<Field> Review::problem() const {
    if (m_rating < 1 || m_rating > 5) return Field::rating;
    if (!ReviewForm::isValidName(m_name)) return Field::name;
    if (!ReviewForm::isValidText(m_text)) return Field::text;
    return std::nullopt;
}

bool Review::send(const QString& version, const QString& os, const QString& language) {
    if (m_reviewSent || m_sending || problem()) return false;
    m_sending = true;
    emit isSendingChanged();

    WebsiteRequest::Options request;
    request.method = "POST";
    request.headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
    request.body = ReviewForm::body(
        {InstallPing::install(m_preferences, machineID()), m_rating, m_name, m_text, version, os, language});
    request.idleTimeout = 20s;
    const QUrl url(Website::origin(m_base) + QLatin1String(ReviewForm::endpoint));
    transport(url, request, [self = QPointer<Review>(this)](std::optional<WebsiteRequest::Answer> answer) {
        if (!self) return;
        self->answered(answer ? ReviewForm::outcome(answer->status, answer->body)
                              : ReviewForm::outcome(std::nullopt, {}));
    });
    return true;
}

void Review::answered(const Outcome& outcome) {
    if (m_outcome != outcome) {
        m_outcome = outcome;
        emit outcomeChanged();
    }
    if (outcome.kind == Outcome::Kind::sent || outcome.kind == Outcome::Kind::alreadySent) {
        setReviewSent(true);
        setRating(0);
        setName(QString());
        setText(QString());
    }
    m_sending = false;
    emit isSendingChanged();
    emit finished(outcome);
}

namespace ReviewView {

QString message(const std::optional<Outcome>& outcome, const QString& host) {
    if (!outcome) return {};
    switch (outcome->kind) {
    case Outcome::Kind::invalid:
        if (outcome->field == Field::rating)
            //: Review window: the server refused the rating
            //% "Choose 1 to 5 stars."
            return qtTrId("Choose 1 to 5 stars.");
        if (outcome->field == Field::name)
            //: Review window: the server refused the name
            //% "The name to show must be 2 to 60 characters, on one line."
            return qtTrId("The name to show must be 2 to 60 characters, on one line.");
        if (outcome->field == Field::text)
            //: Review window: the server refused the text
            //% "The review must be 20 to 800 characters."
            return qtTrId("The review must be 20 to 800 characters.");
        //: Review window: the server refused a field the user cannot change, named in parentheses
        //% "%1 did not accept the review (%2). Please try again later."
        return qtTrId("%1 did not accept the review (%2). Please try again later.")
            .arg(host, outcome->field ? ReviewForm::wireName(*outcome->field) : QStringLiteral("?"));
    case Outcome::Kind::tooMany:
        //: Review window: the server's rate limit
        //% "Too many reviews were sent from this network. Please try again later; what you wrote stays here."
        return qtTrId(
            "Too many reviews were sent from this network. Please try again later; what you wrote stays "
            "here.");
    case Outcome::Kind::unreachable:
        //: Review window: no connection or a server error
        //% "%1 could not be reached. Please try again later; what you wrote stays here."
        return qtTrId("%1 could not be reached. Please try again later; what you wrote stays here.")
            .arg(host);
    case Outcome::Kind::sent:
    case Outcome::Kind::alreadySent:
        return {};
    }
    return {};
}

} // namespace ReviewView
