#include "ReviewWindowModel.h"

#include "AppVariant.h"
#include "Review.h"
#include "ReviewForm.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// The text lengths the website accepts.
constexpr int shortestText = 20;
// Both limits count cleaned text and are inclusive: 20 and 800 characters are accepted lengths, 19
// and 801 are not.
constexpr int longestText = 800;

// The hint, the counter and the too-long check all measure through here, so they can't disagree
// about the same text.
qsizetype cleanLength(const QString& text) {
    return ReviewForm::length(ReviewForm::cleanText(text));
}

} // namespace

// `review` is kept by reference and must outlive this model. It also holds what was typed, so the
// text doesn't depend on this object's lifetime.
ReviewWindowModel::ReviewWindowModel(Review& review, Context context, QObject* parent)
    : QObject(parent), m_review(review), m_context(std::move(context)) {
    connect(&m_review, &Review::ratingChanged, this, &ReviewWindowModel::ratingChanged);
    connect(&m_review, &Review::nameChanged, this, &ReviewWindowModel::nameChanged);
    connect(&m_review, &Review::textChanged, this, &ReviewWindowModel::textChanged);
    connect(&m_review, &Review::outcomeChanged, this, &ReviewWindowModel::outcomeChanged);
    // A second signal from the same change: message() and the two done texts all depend on the
    // outcome.
    connect(&m_review, &Review::outcomeChanged, this, &ReviewWindowModel::doneChanged);
    connect(&m_review, &Review::isSendingChanged, this, &ReviewWindowModel::isSendingChanged);
    connect(&m_review, &Review::reviewSentChanged, this, &ReviewWindowModel::reviewSentChanged);

    // Whether Send is on follows the form, a running send and the flag; observers hear of real changes.
    auto sendable = std::make_shared<bool>(canSend());
    // The last announced value sits behind a shared pointer because this lambda is copied into
    // three connections. With a plain captured bool each copy would remember its own value and
    // they would drift apart.
    const auto update = [this, sendable] {
        // When a send starts, canSend() goes from true to false and is announced once. If the
        // review is then marked as sent, it is still false and nothing is announced.
        if (canSend() == *sendable) return;
        *sendable = canSend();
        emit canSendChanged();
    };
    // These three signals match the three states canSend() reads; a new condition there needs its
    // signal here as well.
    connect(&m_review, &Review::problemChanged, this, update);
    connect(&m_review, &Review::isSendingChanged, this, update);
    connect(&m_review, &Review::reviewSentChanged, this, update);
}

QString ReviewWindowModel::windowTitle() {
    //: Title of the review window
    //% "Write a Review"
    return qtTrId("Write a Review");
}

QString ReviewWindowModel::title() {
    //: Review window: title
    //% "Review Vazud"
    return qtTrId("Review Vazud");
}

QString ReviewWindowModel::subtitle() {
    //: Review window: under the title; %1 is the app's name
    //% "Tell others what you think of %1."
    return qtTrId("Tell others what you think of %1.").arg(AppVariant::name());
}

int ReviewWindowModel::rating() const {
    return m_review.rating();
}

// Anything outside 1 to 5 is pulled to the nearer end, so a rating once set can't be taken back to
// 0 through this setter.
void ReviewWindowModel::setRating(int rating) {
    m_review.setRating(std::clamp(rating, 1, 5));
}

QString ReviewWindowModel::ratingLabel() {
    //: Review window: accessibility label of the stars
    //% "Rating"
    return qtTrId("Rating");
}

// A rating of 0 means no stars were chosen yet and gives an empty text instead of "0 of 5 stars".
QString ReviewWindowModel::ratingText() const {
    return rating() > 0 ? starText(rating()) : QString();
}

QString ReviewWindowModel::starText(int number) {
    //: Review window: tooltip of a star; %1 is its number
    //% "%1 of 5 stars"
    return qtTrId("%1 of 5 stars").arg(number);
}

// Relies on the clamp in setRating(): from 0 it gives 1, and at 5 the 6 asked for becomes 5 again.
void ReviewWindowModel::increment() {
    setRating(rating() + 1);
}

// At 1 the 0 asked for becomes 1 again. From no rating at all, -1 is asked for and the result is
// also 1, so either step gives a first star.
void ReviewWindowModel::decrement() {
    setRating(rating() - 1);
}

QString ReviewWindowModel::name() const {
    return m_review.name();
}

// No signal is sent from here: observers hear of the change when the Review reports it.
void ReviewWindowModel::setName(const QString& name) {
    m_review.setName(name);
}

QString ReviewWindowModel::nameLabel() {
    //: Review window: label of the name field
    //% "Name to show"
    return qtTrId("Name to show");
}

QString ReviewWindowModel::namePlaceholder() {
    //: Review window: placeholder of the name field
    //% "For example, Anna K."
    return qtTrId("For example, Anna K.");
}

QString ReviewWindowModel::text() const {
    return m_review.text();
}

void ReviewWindowModel::setText(const QString& text) {
    m_review.setText(text);
}

QString ReviewWindowModel::textLabel() {
    //: Review window: label of the text field
    //% "Your review"
    return qtTrId("Your review");
}

QString ReviewWindowModel::textPlaceholder() {
    //: Review window: placeholder of the text
    //% "What do you like, and what could be better?"
    return qtTrId("What do you like, and what could be better?");
}

QString ReviewWindowModel::hint() const {
    // Too short is all the hint is about: a text that is too long shows in the counter.
    if (cleanLength(text()) >= shortestText) return {};
    //: Review window: under the text, while it is too short; %1 is the smallest length
    //% "At least %1 characters"
    return qtTrId("At least %1 characters").arg(shortestText);
}

// Counts the cleaned text, so the number can differ from the raw characters in the field. It keeps
// counting past the limit, as in "801 / 800", where counterTooLong() turns true.
QString ReviewWindowModel::counter() const {
    return QStringLiteral("%1 / %2").arg(cleanLength(text())).arg(longestText);
}

bool ReviewWindowModel::counterTooLong() const {
    return cleanLength(text()) > longestText;
}

QString ReviewWindowModel::note() const {
    //: Review window: above the buttons; %1 is the maker's website host name
    //% "Your name, rating and text will appear publicly on %1 once checked. The review is sent with "
    //% "this installation's anonymous number, the app version and the name and version of your Linux "
    //% "distribution. Each installation can send one review, and it can't be changed afterwards."
    return qtTrId("Your name, rating and text will appear publicly on %1 once checked. The review is sent "
                  "with this installation's anonymous number, the app version and the name and version of "
                  "your Linux distribution. Each installation can send one review, and it can't be changed "
                  "afterwards.")
        .arg(host());
}

QString ReviewWindowModel::howReviewsWorkTitle() const {
    //: Review window: link to the support page about reviews on the maker's website
    //% "How reviews work"
    return qtTrId("How reviews work");
}

// The page is chosen by the context's language and website. Without an `openURL` callback the link
// does nothing.
void ReviewWindowModel::openHowReviewsWork() {
    if (m_context.openURL)
        m_context.openURL(ReviewForm::howReviewsWork(m_context.language, m_context.websiteBase));
}

QString ReviewWindowModel::message() const {
    return ReviewView::message(m_review.outcome(), host());
}

bool ReviewWindowModel::isSending() const {
    return m_review.isSending();
}

// Send is off for good once a review was sent, off for the moment while one is under way, and off
// as long as the Review reports a problem with the form.
bool ReviewWindowModel::canSend() const {
    return !m_review.reviewSent() && !m_review.isSending() && !m_review.problem();
}

QString ReviewWindowModel::cancelTitle() {
    //: Review window: closes the window; what was written stays
    //% "Cancel"
    return qtTrId("Cancel");
}

QString ReviewWindowModel::sendTitle() {
    //: Review window: sends the review
    //% "Send Review"
    return qtTrId("Send Review");
}

// Rating, name and text aren't passed, as the setters have already put them into the Review.
void ReviewWindowModel::send() {
    m_review.send(m_context.version, m_context.os, m_context.language);
}

bool ReviewWindowModel::reviewSent() const {
    return m_review.reviewSent();
}

QString ReviewWindowModel::doneTitle() const {
    const auto outcome = m_review.outcome();
    if (outcome && outcome->kind == ReviewForm::Outcome::Kind::sent)
        //: Review window: after sending
        //% "Thank you for your review"
        return qtTrId("Thank you for your review");
    //: Review window, menu command and Settings once this installation has reviewed the app
    //% "Review Sent"
    return qtTrId("Review Sent");
}

QString ReviewWindowModel::doneText() const {
    const auto outcome = m_review.outcome();
    if (outcome && outcome->kind == ReviewForm::Outcome::Kind::sent)
        //: Review window: after sending; %1 is the maker's website host name
        //% "It appears on %1 once it is checked."
        return qtTrId("It appears on %1 once it is checked.").arg(host());
    //: Review window: this installation reviewed the app before; %1 is the app's name
    //% "You've already reviewed %1 from this installation. Each installation can send one review."
    return qtTrId("You've already reviewed %1 from this installation. Each installation can send one review.")
        .arg(AppVariant::name());
}

QString ReviewWindowModel::doneButtonTitle() {
    //: Review window: closes the window after the review was sent
    //% "Done"
    return qtTrId("Done");
}

// Just asks: whoever shows the window has to listen for the signal and close it. The Review isn't
// touched, so what was written stays.
void ReviewWindowModel::close() {
    emit closeRequested();
}

// Gives the bare host name for the texts, without scheme, port or path; it is empty if the website
// URL has no host.
QString ReviewWindowModel::host() const {
    return m_context.websiteBase.host();
}
