#include "AboutLinks.h"

#include "CoffeeLink.h"
#include "Localized.h"
#include "Website.h"

namespace AboutLinks {

QList<Link> shown(bool canReview) {
    QList<Link> links{Link::home, Link::whatsNew, Link::support, Link::review,
                      Link::coffee, Link::help, Link::acknowledgements};
    if (!canReview) links.removeOne(Link::review);
    return links;
}

QString title(Link link, const QUrl& websiteBase) {
    const char* const note = "About: a link in the Links group";
    switch (link) {
    case Link::home:
        return websiteBase.host();
    case Link::whatsNew:
        return localized("What's New", "What's New", note);
    case Link::support:
        return localized("Support", "Support", note);
    case Link::review:
        return localized("Write a Review…", "Write a Review…", "About: opens the review window");
    case Link::coffee:
        return localized("Buy Me a Coffee…", "Buy Me a Coffee…", note);
    case Link::help:
        return localized("Help", "Help", note);
    case Link::acknowledgements:
        return localized("Acknowledgements", "Acknowledgements",
                         "About button and window title; the open source software in the app and its licenses");
    }
    return QString();
}

QString symbol(Link link) {
    if (link == Link::review || link == Link::acknowledgements) return QString();
    return QStringLiteral("arrow.up.right");
}

void activate(Link link, const Actions& actions) {
    const auto open = [&](const QUrl& url) {
        if (actions.openURL) actions.openURL(url);
    };
    const auto page = [&](Website::Page page) { open(Website::url(page, actions.language, actions.websiteBase)); };
    switch (link) {
    case Link::home:
        return page(Website::Page::home);
    case Link::whatsNew:
        return page(Website::Page::whatsNew);
    case Link::support:
        return page(Website::Page::support);
    case Link::review:
        if (actions.showReview) actions.showReview();
        return;
    case Link::coffee:
        return open(CoffeeLink::url(actions.language, actions.websiteBase));
    case Link::help:
        return page(Website::Page::help);
    case Link::acknowledgements:
        if (actions.showAcknowledgements) actions.showAcknowledgements();
        return;
    }
}

} // namespace AboutLinks
