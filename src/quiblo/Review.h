#pragma once

#include "Clock.h"
#include "InstallPing.h"
#include "ReviewForm.h"
#include "WebsiteRequest.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class PreferencesStore;
class QNetworkAccessManager;

// The review form: one review per installation, sent with the installation's anonymous ID. What the
// user wrote stays until the website has the review.
class Review : public QObject {
    Q_OBJECT
    Q_PROPERTY(int rating READ rating WRITE setRating NOTIFY ratingChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool isSending READ isSending NOTIFY isSendingChanged)
    Q_PROPERTY(std::optional<ReviewForm::Outcome> outcome READ outcome NOTIFY outcomeChanged)
    Q_PROPERTY(bool reviewSent READ reviewSent NOTIFY reviewSentChanged)
    Q_PROPERTY(std::optional<ReviewForm::Field> problem READ problem NOTIFY problemChanged)

public:
    // Sends a review to `url`; calls `answered` once with the HTTP answer, or nothing when none came.
    using Transport =
        std::function<void(const QUrl& url, const WebsiteRequest::Options& request,
                           std::function<void(std::optional<WebsiteRequest::Answer>)> answered)>;

    Review(PreferencesStore& preferences, Clock& clock, QNetworkAccessManager& http, const QUrl& base,
           QObject* parent = nullptr);

    // Posts through a WebsiteRequest; replaced by tests.
    Transport transport;
    // The machine identifier the installation ID is made from; replaced by tests.
    std::function<std::optional<QString>()> machineID = [] { return InstallPing::machineID(); };

    int rating() const { return m_rating; }
    void setRating(int rating);
    QString name() const { return m_name; }
    void setName(const QString& name);
    QString text() const { return m_text; }
    void setText(const QString& text);
    bool isSending() const { return m_sending; }
    std::optional<ReviewForm::Outcome> outcome() const { return m_outcome; }
    bool reviewSent() const { return m_reviewSent; }
    void setReviewSent(bool sent);
    // The first thing the user still has to mend: the rating, then the name, then the text.
    std::optional<ReviewForm::Field> problem() const;

    // Sends the form with the app `version`, the system version `os` and the interface `language`.
    // False, and nothing is sent, when this installation has reviewed already, a review is on its way or
    // the form has a problem; otherwise `finished` follows with the outcome.
    bool send(const QString& version, const QString& os, const QString& language);

signals:
    void ratingChanged();
    void nameChanged();
    void textChanged();
    void isSendingChanged();
    void outcomeChanged();
    void reviewSentChanged();
    void problemChanged();
    void finished(const ReviewForm::Outcome& outcome);

private:
    void answered(const ReviewForm::Outcome& outcome);
    // Runs `change` and tells observers when it changed the problem.
    template <typename Change> void changeForm(Change change);

    PreferencesStore& m_preferences;
    QUrl m_base;
    int m_rating = 0;
    QString m_name;
    QString m_text;
    bool m_sending = false;
    std::optional<ReviewForm::Outcome> m_outcome;
    bool m_reviewSent;
};

// What the review window says about an outcome.
namespace ReviewView {

// Empty for a review that arrived (or was there already) and when there is no outcome. `host` is the
// maker's website host name.
QString message(const std::optional<ReviewForm::Outcome>& outcome, const QString& host);

} // namespace ReviewView
