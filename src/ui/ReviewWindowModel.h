#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class Review;

// What the review window shows and does: the form over the one `Review` of the process (what was typed
// stays through closing and reopening the window), the answer of the last send, and the done view once
// this installation has reviewed the app.
class ReviewWindowModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString windowTitle READ windowTitle CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT)

    // The stars: 0 for none, otherwise 1 to 5.
    Q_PROPERTY(int rating READ rating WRITE setRating NOTIFY ratingChanged)
    Q_PROPERTY(QString ratingLabel READ ratingLabel CONSTANT)
    // "3 of 5 stars"; empty while no star is chosen.
    Q_PROPERTY(QString ratingText READ ratingText NOTIFY ratingChanged)

    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString nameLabel READ nameLabel CONSTANT)
    Q_PROPERTY(QString namePlaceholder READ namePlaceholder CONSTANT)

    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString textLabel READ textLabel CONSTANT)
    Q_PROPERTY(QString textPlaceholder READ textPlaceholder CONSTANT)
    // "At least 20 characters" while the text is too short; empty otherwise.
    Q_PROPERTY(QString hint READ hint NOTIFY textChanged)
    // "37 / 800": the length the website will count.
    Q_PROPERTY(QString counter READ counter NOTIFY textChanged)
    Q_PROPERTY(bool counterTooLong READ counterTooLong NOTIFY textChanged)

    Q_PROPERTY(QString note READ note CONSTANT)
    Q_PROPERTY(QString howReviewsWorkTitle READ howReviewsWorkTitle CONSTANT)
    // What the last answer of the website means for the user; empty when there is nothing to say.
    Q_PROPERTY(QString message READ message NOTIFY outcomeChanged)

    Q_PROPERTY(bool isSending READ isSending NOTIFY isSendingChanged)
    Q_PROPERTY(bool canSend READ canSend NOTIFY canSendChanged)
    Q_PROPERTY(QString cancelTitle READ cancelTitle CONSTANT)
    Q_PROPERTY(QString sendTitle READ sendTitle CONSTANT)

    // The done view replaces the form once this installation has a review on the website.
    Q_PROPERTY(bool reviewSent READ reviewSent NOTIFY reviewSentChanged)
    Q_PROPERTY(QString doneTitle READ doneTitle NOTIFY doneChanged)
    Q_PROPERTY(QString doneText READ doneText NOTIFY doneChanged)
    Q_PROPERTY(QString doneButtonTitle READ doneButtonTitle CONSTANT)

public:
    // The language of the interface; `version` and `os` are what a review is sent with.
    struct Context {
        QUrl websiteBase;
        QString language;
        QString version;
        QString os;
        std::function<void(const QUrl&)> openURL;
    };

    ReviewWindowModel(Review& review, Context context, QObject* parent = nullptr);

    static QString windowTitle();
    static QString title();
    static QString subtitle();

    int rating() const;
    // Clamped to 1 to 5: a chosen rating never goes back to none.
    void setRating(int rating);
    static QString ratingLabel();
    QString ratingText() const;
    // The tooltip of star `number`.
    Q_INVOKABLE static QString starText(int number);
    // One star more, up to 5; one less, down to 1.
    Q_INVOKABLE void increment();
    Q_INVOKABLE void decrement();

    QString name() const;
    void setName(const QString& name);
    static QString nameLabel();
    static QString namePlaceholder();

    QString text() const;
    void setText(const QString& text);
    static QString textLabel();
    static QString textPlaceholder();
    QString hint() const;
    QString counter() const;
    bool counterTooLong() const;

    QString note() const;
    QString howReviewsWorkTitle() const;
    Q_INVOKABLE void openHowReviewsWork();
    QString message() const;

    bool isSending() const;
    bool canSend() const;
    static QString cancelTitle();
    static QString sendTitle();
    // Sends the form; nothing while it cannot be sent.
    Q_INVOKABLE void send();

    bool reviewSent() const;
    QString doneTitle() const;
    QString doneText() const;
    static QString doneButtonTitle();

    // Cancel, Done and Esc: the window goes away, the form stays.
    Q_INVOKABLE void close();

signals:
    void ratingChanged();
    void nameChanged();
    void textChanged();
    void outcomeChanged();
    void isSendingChanged();
    void canSendChanged();
    void reviewSentChanged();
    void doneChanged();
    void closeRequested();

private:
    QString host() const;

    Review& m_review;
    Context m_context;
};
