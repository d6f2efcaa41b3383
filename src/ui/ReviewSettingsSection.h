#pragma once

#include <QObject>
#include <QString>

#include <functional>

class Review;

// The review section of the General page: a button that opens the review window until this
// installation has sent its one review, then a note that it has.
class ReviewSettingsSection : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool reviewSent READ reviewSent NOTIFY reviewSentChanged)
    Q_PROPERTY(QString header READ header CONSTANT)
    Q_PROPERTY(QString writeTitle READ writeTitle CONSTANT)
    Q_PROPERTY(QString sentTitle READ sentTitle CONSTANT)
    Q_PROPERTY(QString footnote READ footnote CONSTANT)

public:
    // `host` is the maker's website host name; `showReview` opens the review window.
    ReviewSettingsSection(Review& review, QString host, std::function<void()> showReview,
                          QObject* parent = nullptr);

    bool reviewSent() const;

    static QString header();
    static QString writeTitle();
    static QString sentTitle();
    QString footnote() const;

    // "Write a Review…"; nothing once the review was sent.
    Q_INVOKABLE void writeReview();

signals:
    void reviewSentChanged();

private:
    Review& m_review;
    QString m_host;
    std::function<void()> m_showReview;
};
