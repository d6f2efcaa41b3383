/*
 * Drives the settings section that offers to write a review or notes that one was sent. The sent
 * state is read from the Review object on request and its change signal is passed on, so no copy
 * here can go stale.
 */
#include "ReviewSettingsSection.h"

#include "Localized.h"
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
    return localized("Review Vazud", "Review Vazud", "Settings › General: section header");
}

QString ReviewSettingsSection::writeTitle() {
    return localized("Write a Review…", "Write a Review…",
                     "Settings › General › Review: opens the review window");
}

QString ReviewSettingsSection::sentTitle() {
    return localized("Review Sent", "Review Sent",
                     "Review window, menu command and Settings once this installation has reviewed the app");
}

QString ReviewSettingsSection::footnote() const {
    return localized("Reviews appear on %1 after they are checked. Each installation can send one review.",
                     "Reviews appear on %1 after they are checked. Each installation can send one review.",
                     "Settings › General › Review; %1 is the maker's website host name")
        .arg(m_host);
}

// The flag is checked again at the click, so a button still on screen after the review was sent
// opens nothing. An empty `showReview` is allowed too.
void ReviewSettingsSection::writeReview() {
    if (!m_review.reviewSent() && m_showReview) m_showReview();
}
