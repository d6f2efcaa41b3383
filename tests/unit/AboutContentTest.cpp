/*
 * Pins which links the About window offers, what each one does when activated, and how the version
 * and name lines are worded. The AboutLinks tests pass a set of callbacks that append to local
 * lists, so an activation is judged by what landed in those lists. The AboutContent tests go
 * through the object instead, reading its link lists back as variant maps and activating entries
 * by index. Those indexes refer to the list as currently shown, so they move when the review
 * permission changes.
 */
#include "AboutContent.h"
#include "AboutLinks.h"
#include "CoffeeLink.h"
#include "Website.h"

#include <QSignalSpy>
#include <QVariantMap>
#include <gtest/gtest.h>

using AboutLinks::Link;

namespace {

const QUrl base(QStringLiteral("https://quiblo.example"));

// A map without a "title" key yields an empty string rather than being skipped, so a broken entry
// still shows up as a mismatch at its own position.
QStringList titles(const QVariantList& links) {
    QStringList list;
    for (const QVariant& link : links)
        list.append(link.toMap().value(QStringLiteral("title")).toString());
    return list;
}

TEST(AboutLinks, ReviewIsLeftOutOnceTheInstallationHasReviewed) {
    const QList<Link> all{Link::Home,   Link::WhatsNew, Link::Support,         Link::Review,
                          Link::Coffee, Link::Help,     Link::Acknowledgements};
    EXPECT_EQ(AboutLinks::shown(true), all);
    QList<Link> withoutReview = all;
    // Index 3 is Review in the list above and has to follow if that list is reordered. The other
    // six must keep their order.
    withoutReview.removeAt(3);
    EXPECT_EQ(AboutLinks::shown(false), withoutReview);
}

TEST(AboutLinks, WebLinksCarryTheArrowAndOpenTheirPageWindowLinksOpenTheWindow) {
    QList<QUrl> opened;
    QStringList windows;
    // The last three callbacks take no arguments, so a mixed-up pair would still compile. The
    // distinct words they record show which one ran.
    const AboutLinks::Actions actions{base,
                                      QStringLiteral("fr"),
                                      [&](const QUrl& url) { opened.append(url); },
                                      [&] { windows.append(QStringLiteral("review")); },
                                      [&] { windows.append(QStringLiteral("acknowledgements")); },
                                      [&] { windows.append(QStringLiteral("settings")); }};
    const QString fr = QStringLiteral("fr");
    // A case has either a url or a window: an absent url marks a link that opens a window of the
    // app.
    struct Case {
        Link link;
        std::optional<QUrl> url;
        QString window;
    };
    const Case cases[] = {
        {Link::Home, Website::url(Website::Page::home, fr, base), {}},
        {Link::WhatsNew, Website::url(Website::Page::whatsNew, fr, base), {}},
        {Link::Support, Website::url(Website::Page::support, fr, base), {}},
        {Link::Review, std::nullopt, QStringLiteral("review")},
        {Link::Coffee, CoffeeLink::url(fr, base), {}},
        {Link::Help, Website::url(Website::Page::help, fr, base), {}},
        {Link::Acknowledgements, std::nullopt, QStringLiteral("acknowledgements")},
    };
    for (const Case& c : cases) {
        // Both lists start empty for each link, so the comparisons below see the effect of this
        // one activation only.
        opened.clear();
        windows.clear();
        AboutLinks::activate(c.link, actions);
        SCOPED_TRACE(int(c.link));
        EXPECT_EQ(AboutLinks::symbol(c.link), c.url ? QStringLiteral("arrow.up.right") : QString());
        // Comparing whole lists also proves the negative: a web link opens no window, a window
        // link opens no page, and nothing is opened twice.
        EXPECT_EQ(opened, c.url ? QList<QUrl>{*c.url} : QList<QUrl>{});
        EXPECT_EQ(windows, c.window.isEmpty() ? QStringList() : QStringList{c.window});
    }
    // The home link is titled with the host of the base address, without its scheme.
    EXPECT_EQ(AboutLinks::title(Link::Home, base), QStringLiteral("quiblo.example"));
}

TEST(AboutContent, VersionLineFallsBackForMissingValues) {
    // The two fallbacks work independently: an empty version becomes 1.0.0 and a build of 0
    // becomes 1, so "2.0" with 0 gives "2.0 (1)" and an empty version with 7 gives "1.0.0 (7)".
    const std::tuple<QString, qint64, QString> cases[] = {
        {QStringLiteral("2.0"), 15, QStringLiteral("2.0 (15)")},
        {QStringLiteral("1.4"), 212, QStringLiteral("1.4 (212)")},
        {QString(), 0, QStringLiteral("1.0.0 (1)")},
        {QStringLiteral("2.0"), 0, QStringLiteral("2.0 (1)")},
        {QString(), 7, QStringLiteral("1.0.0 (7)")},
    };
    for (const auto& [version, build, line] : cases)
        EXPECT_EQ(AboutContent::versionLine(version, build), line);
}

TEST(AboutContent, NameDropsTheFamilyName) {
    EXPECT_EQ(AboutContent::shortName(QStringLiteral("Quiblo Vazud")), QStringLiteral("Vazud"));
    EXPECT_EQ(AboutContent::shortName(QStringLiteral("Vazud Beta")), QStringLiteral("Vazud Beta"));
    // Empty actions are enough here because no link is activated.
    const AboutContent content({}, true);
    EXPECT_EQ(content.windowTitle(), QStringLiteral("About Vazud"));
    EXPECT_TRUE(content.versionLine().startsWith(QStringLiteral("Version ")));
}

TEST(AboutContent, ReviewLinksFollowWhetherTheInstallationMayReview) {
    QList<QUrl> opened;
    QStringList windows;
    // The last two callbacks are left empty, so this test must not activate the acknowledgements
    // link or anything that opens the settings.
    AboutContent content({base,
                          QString(),
                          [&](const QUrl& url) { opened.append(url); },
                          [&] { windows.append(QStringLiteral("review")); },
                          {},
                          {}},
                         true);
    EXPECT_EQ(content.links().size(), 7);
    // The window shows five of the seven links in an order of its own, with Help ahead of Support
    // and Review last.
    EXPECT_EQ(
        titles(content.windowLinks()),
        (QStringList{QStringLiteral("quiblo.example"), QStringLiteral("What's New"), QStringLiteral("Help"),
                     QStringLiteral("Support"), QStringLiteral("Write a Review")}));
    EXPECT_TRUE(content.windowLinks().last().toMap().value(QStringLiteral("isButton")).toBool());
    // Counts in windowLinks(), where Review is at 4. In links() the same entry sits at 3.
    content.activateWindowLink(4);
    EXPECT_EQ(windows, QStringList{QStringLiteral("review")});

    QSignalSpy changed(&content, &AboutContent::canReviewChanged);
    // One change shortens both lists, from seven to six and from five to four, with a single
    // notification.
    content.setCanReview(false);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(titles(content.links()),
              (QStringList{QStringLiteral("quiblo.example"), QStringLiteral("What's New"),
                           QStringLiteral("Support"), QStringLiteral("Buy Me a Coffee…"),
                           QStringLiteral("Help"), QStringLiteral("Acknowledgements")}));
    EXPECT_EQ(content.windowLinks().size(), 4);

    // Indexes follow the list as shown: the fourth link is now the coffee page.
    content.activate(3);
    // Six links remain, at indexes 0 to 5, so 6 is just past the end and must be ignored: only the
    // coffee and privacy pages appear in the list below.
    content.activate(6);
    content.openPrivacy();
    EXPECT_EQ(opened, (QList<QUrl>{CoffeeLink::url(QString(), base),
                                   Website::url(Website::Page::privacy, QString(), base)}));
}

} // namespace
