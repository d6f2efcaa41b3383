#include "ReviewSettingsSection.h"

#include "Review.h"

#include <utility>

ReviewSettingsSection::ReviewSettingsSection(Review& review, QString host, std::function<void()> showReview,
                                             QObject* parent)
    : QObject(parent), m_review(review), m_host(std::move(host)), m_showReview(std::move(showReview)) {
    // Connects signal to signal; `review` is kept by reference and must outlive this section.
    connect(&m_review, &Review::reviewSentChanged, this, &ReviewSettingsSection::reviewSentChanged);
}

bool ReviewSettingsSection::reviewSent() const {
    return m_review.reviewSent();
}

QString ReviewSettingsSection::header() {
    //: Settings › General: section header
    //% "Review Vazud"
    return qtTrId("Review Vazud");
}

QString ReviewSettingsSection::writeTitle() {
    //: Settings › General › Review: opens the review window
    //% "Write a Review…"
    return qtTrId("Write a Review…");
}

QString ReviewSettingsSection::sentTitle() {
    //: Review window, menu command and Settings once this installation has reviewed the app
    //% "Review Sent"
    return qtTrId("Review Sent");
}

QString ReviewSettingsSection::footnote() const {
    //: Settings › General › Review; %1 is the maker's website host name
    //% "Reviews appear on %1 after they are checked. Each installation can send one review."
    return qtTrId("Reviews appear on %1 after they are checked. Each installation can send one review.")
        .arg(m_host);
}

// The flag is checked again at the click, so a button still on screen after the review was sent
// opens nothing. An empty `showReview` is allowed too.
void ReviewSettingsSection::writeReview() {
    if (!m_review.reviewSent() && m_showReview) m_showReview();
}
