#include "AboutLinks.h"

#include "CoffeeLink.h"
#include "Website.h"

namespace AboutLinks {

// Callers use positions in this list as indexes, so a change of order changes what an index means.
// Without Review, the links after it move up by one: Coffee goes from 4 to 3.
QList<Link> shown(bool canReview) {
    QList<Link> links{Link::Home,   Link::WhatsNew, Link::Support,         Link::Review,
                      Link::Coffee, Link::Help,     Link::Acknowledgements};
    if (!canReview) links.removeOne(Link::Review);
    return links;
}

QString title(Link link, const QUrl& websiteBase) {
    switch (link) {
    case Link::Home:
        return websiteBase.host();
    case Link::WhatsNew:
        //: About: a link in the Links group
        //% "What's New"
        return qtTrId("What's New");
    case Link::Support:
        //: About: a link in the Links group
        //% "Support"
        return qtTrId("Support");
    case Link::Review:
        //: About: opens the review window
        //% "Write a Review…"
        return qtTrId("Write a Review…");
    case Link::Coffee:
        //: About: a link in the Links group
        //% "Buy Me a Coffee…"
        return qtTrId("Buy Me a Coffee…");
    case Link::Help:
        //: About: a link in the Links group
        //% "Help"
        return qtTrId("Help");
    case Link::Acknowledgements:
        //: About button and window title; the open source software in the app and its licenses
        //% "Acknowledgements"
        return qtTrId("Acknowledgements");
    }
    return QString();
}

QString symbol(Link link) {
    // These two must stay the links that activate answers with a window callback instead of
    // openURL, or the arrow would promise a web page that does not open.
    if (link == Link::Review || link == Link::Acknowledgements) return QString();
    return QStringLiteral("arrow.up.right");
}

void activate(Link link, const Actions& actions) {
    // Web links pass through here, so a missing openURL is handled in one place and the link then
    // does nothing.
    const auto open = [&](const QUrl& url) {
        if (actions.openURL) actions.openURL(url);
    };
    const auto page = [&](Website::Page page) {
        open(Website::url(page, actions.language, actions.websiteBase));
    };
    switch (link) {
    case Link::Home:
        return page(Website::Page::home);
    case Link::WhatsNew:
        return page(Website::Page::whatsNew);
    case Link::Support:
        return page(Website::Page::support);
    case Link::Review:
        if (actions.showReview) actions.showReview();
        return;
    case Link::Coffee:
        return open(CoffeeLink::url(actions.language, actions.websiteBase));
    case Link::Help:
        return page(Website::Page::help);
    case Link::Acknowledgements:
        if (actions.showAcknowledgements) actions.showAcknowledgements();
        return;
    }
}

} // namespace AboutLinks
