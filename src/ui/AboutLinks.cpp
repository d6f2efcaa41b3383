/*
 * Defines which links exist, how they are labelled and what following one does. The functions keep
 * no state: the caller passes the review permission, the website base and the callbacks each time.
 * Web links end in openURL with an address built from the language and the base, while Review and
 * Acknowledgements call a callback of their own.
 */
#include "AboutLinks.h"

#include "CoffeeLink.h"
#include "Localized.h"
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
    const char* const note = "About: a link in the Links group";
    switch (link) {
    case Link::Home:
        // Only this case reads websiteBase; a base without a host gives an empty title.
        return websiteBase.host();
    case Link::WhatsNew:
        return localized("What's New", "What's New", note);
    case Link::Support:
        return localized("Support", "Support", note);
    case Link::Review:
        return localized("Write a Review…", "Write a Review…", "About: opens the review window");
    case Link::Coffee:
        return localized("Buy Me a Coffee…", "Buy Me a Coffee…", note);
    case Link::Help:
        return localized("Help", "Help", note);
    case Link::Acknowledgements:
        return localized(
            "Acknowledgements", "Acknowledgements",
            "About button and window title; the open source software in the app and its licenses");
    }
    // Reached only for a value outside the enum, as the switch covers each enumerator.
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
