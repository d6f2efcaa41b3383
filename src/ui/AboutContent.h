#pragma once

#include "AboutLinks.h"

#include <QObject>
#include <QString>
#include <QVariantList>

// What the settings about page and the About window show: the app's name and version, what it does,
// its links and the privacy promise.
class AboutContent : public QObject {
    Q_OBJECT
    // The app's name without its leading "Quiblo ".
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString versionLine READ versionLine CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    // Whether this installation may still write a review; the review links come and go with it.
    Q_PROPERTY(bool canReview READ canReview WRITE setCanReview NOTIFY canReviewChanged)
    Q_PROPERTY(QString linksTitle READ linksTitle CONSTANT)
    // The page's links in order, each a map of "title", "symbol" (empty for none) and "link".
    Q_PROPERTY(QVariantList links READ links NOTIFY canReviewChanged)
    Q_PROPERTY(QString privacyTitle READ privacyTitle CONSTANT)
    Q_PROPERTY(QString privacyHeadline READ privacyHeadline CONSTANT)
    Q_PROPERTY(QString privacyText READ privacyText CONSTANT)
    Q_PROPERTY(QString privacyLinkTitle READ privacyLinkTitle CONSTANT)
    Q_PROPERTY(QString privacyLinkSymbol READ privacyLinkSymbol CONSTANT)
    Q_PROPERTY(QString legal READ legal CONSTANT)
    // The About window.
    Q_PROPERTY(QString windowTitle READ windowTitle CONSTANT)
    Q_PROPERTY(QString familyLine READ familyLine CONSTANT)
    Q_PROPERTY(QString settingsTitle READ settingsTitle CONSTANT)
    Q_PROPERTY(QString acknowledgementsTitle READ acknowledgementsTitle CONSTANT)
    // The window's row of links, each a map of "title", "link" and "isButton" (true for the review,
    // which opens a window of the app rather than a page).
    Q_PROPERTY(QVariantList windowLinks READ windowLinks NOTIFY canReviewChanged)

public:
    AboutContent(AboutLinks::Actions actions, bool canReview, QObject* parent = nullptr);

    // "1.4 (212)": the version and the build number, "1.0.0" and 1 standing in for a missing one (a build
    // number of 0 is none).
    static QString versionLine(const QString& version, qint64 build);
    // "Quiblo Vazud" -> "Vazud".
    static QString shortName(const QString& name);

    QString name() const;
    QString versionLine() const;
    static QString description();
    bool canReview() const { return m_canReview; }
    void setCanReview(bool canReview);
    static QString linksTitle();
    QVariantList links() const;
    static QString privacyTitle();
    static QString privacyHeadline();
    static QString privacyText();
    static QString privacyLinkTitle();
    static QString privacyLinkSymbol();
    static QString legal();
    QString windowTitle() const;
    static QString familyLine();
    static QString settingsTitle();
    static QString acknowledgementsTitle();
    QVariantList windowLinks() const;

    // Follows the link at `index` of `links` / `windowLinks`.
    Q_INVOKABLE void activate(int index);
    Q_INVOKABLE void activateWindowLink(int index);
    Q_INVOKABLE void openPrivacy();
    Q_INVOKABLE void showSettings();
    Q_INVOKABLE void showAcknowledgements();

signals:
    void canReviewChanged();

private:
    QList<AboutLinks::Link> windowLinkList() const;

    AboutLinks::Actions m_actions;
    bool m_canReview;
};
