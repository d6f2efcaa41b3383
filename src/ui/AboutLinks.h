#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

// The links of the About page and the About window.
namespace AboutLinks {
Q_NAMESPACE

// In the order the settings page lists them. Capitalised, as QML reads only such enum values.
enum class Link { Home, WhatsNew, Support, Review, Coffee, Help, Acknowledgements };
Q_ENUM_NS(Link)

// Where the links lead: pages of the maker's website in the interface language, or windows of the app.
struct Actions {
    QUrl websiteBase;
    QString language;
    std::function<void(const QUrl&)> openURL;
    std::function<void()> showReview;
    std::function<void()> showAcknowledgements;
    std::function<void()> showSettings;
};

// Every link in order, without `Review` when this installation cannot review (any more).
QList<Link> shown(bool canReview);
// `Home` is the website's host name, shown as it is.
QString title(Link link, const QUrl& websiteBase);
// "arrow.up.right" for a link to a web page; empty for one that opens a window of the app.
QString symbol(Link link);
void activate(Link link, const Actions& actions);

} // namespace AboutLinks
