/*
 * Checks the addresses built for the website, the coffee link and the install pages by comparing
 * whole strings, so a change in folder, path, query or fragment shows up as a failure. The link
 * tests pass a language tag and an explicit origin, which keeps the expected text independent of
 * the configured base. The later tests cover how that base is chosen: from an environment object
 * filled in by the test, or else the built-in default. The tests share only two constants and can
 * run in any order.
 */
#include "Website.h"
#include "CoffeeLink.h"
#include "InstallPing.h"

#include <gtest/gtest.h>

namespace {

// Has no trailing slash; the expected strings supply the one before the path.
const QUrl origin("https://example.org");
// Digits, letters and hyphens need no percent-encoding, so the value shows up unchanged after
// "#install=" in the expected links.
const QString install = "3f2a-9bc0-77de";

// One input tag followed by five expected addresses. All fields are QString and the rows are
// filled by position, so two swapped addresses would still compile.
struct LanguageCase {
    QString language;
    QString whatsNew;
    QString home;
    QString coffee;
    QString ideas;
    QString review;
};

TEST(Website, LinksCarryTheLanguageFolder) {
    // English with or without a region, bare "zh" and the empty tag expect no language folder.
    // Other tags keep their region or script in lower case, so "zh-Hant" gives "zh-hant/".
    const LanguageCase cases[] = {
        {"en", "https://example.org/voice/whats-new", "https://example.org/voice/",
         "https://example.org/#coffee", "https://example.org/ideas/new?app=voice#install=3f2a-9bc0-77de",
         "https://example.org/voice/review#install=3f2a-9bc0-77de"},
        {"en-GB", "https://example.org/voice/whats-new", "https://example.org/voice/",
         "https://example.org/#coffee", "https://example.org/ideas/new?app=voice#install=3f2a-9bc0-77de",
         "https://example.org/voice/review#install=3f2a-9bc0-77de"},
        {"de", "https://example.org/de/voice/whats-new", "https://example.org/de/voice/",
         "https://example.org/de/#coffee",
         "https://example.org/de/ideas/new?app=voice#install=3f2a-9bc0-77de",
         "https://example.org/de/voice/review#install=3f2a-9bc0-77de"},
        // The coffee link only lower-cases, so the underscore finds no page there.
        {"pt_BR", "https://example.org/pt-br/voice/whats-new", "https://example.org/pt-br/voice/",
         "https://example.org/#coffee",
         "https://example.org/pt-br/ideas/new?app=voice#install=3f2a-9bc0-77de",
         "https://example.org/pt-br/voice/review#install=3f2a-9bc0-77de"},
        {"pt-BR", "https://example.org/pt-br/voice/whats-new", "https://example.org/pt-br/voice/",
         "https://example.org/pt-br/#coffee",
         "https://example.org/pt-br/ideas/new?app=voice#install=3f2a-9bc0-77de",
         "https://example.org/pt-br/voice/review#install=3f2a-9bc0-77de"},
        {"zh-Hant", "https://example.org/zh-hant/voice/whats-new", "https://example.org/zh-hant/voice/",
         "https://example.org/zh-hant/#coffee",
         "https://example.org/zh-hant/ideas/new?app=voice#install=3f2a-9bc0-77de",
         "https://example.org/zh-hant/voice/review#install=3f2a-9bc0-77de"},
        {"zh", "https://example.org/voice/whats-new", "https://example.org/voice/",
         "https://example.org/#coffee", "https://example.org/ideas/new?app=voice#install=3f2a-9bc0-77de",
         "https://example.org/voice/review#install=3f2a-9bc0-77de"},
        {"", "https://example.org/voice/whats-new", "https://example.org/voice/",
         "https://example.org/#coffee", "https://example.org/ideas/new?app=voice#install=3f2a-9bc0-77de",
         "https://example.org/voice/review#install=3f2a-9bc0-77de"},
    };
    for (const LanguageCase& c : cases) {
        // Names the row in failure messages, as the expectations below carry on after a mismatch
        // and look alike for every language.
        SCOPED_TRACE(c.language.toStdString());
        EXPECT_EQ(Website::url(Website::Page::whatsNew, c.language, origin).toString(), c.whatsNew);
        EXPECT_EQ(Website::url(Website::Page::home, c.language, origin).toString(), c.home);
        EXPECT_EQ(CoffeeLink::url(c.language, origin).toString(), c.coffee);
        // The query must come before the fragment: in "?app=voice#install=...", anything after the
        // "#" would no longer count as query.
        EXPECT_EQ(InstallPing::ideasURL(install, c.language, origin).toString(), c.ideas);
        EXPECT_EQ(InstallPing::reviewPageURL(install, c.language, origin).toString(), c.review);
    }
}

TEST(Website, EveryPageHasItsPath) {
    const std::pair<Website::Page, QString> cases[] = {
        {Website::Page::home, "https://example.org/voice/"},
        {Website::Page::whatsNew, "https://example.org/voice/whats-new"},
        {Website::Page::privacy, "https://example.org/voice/privacy"},
        {Website::Page::support, "https://example.org/support"},
        {Website::Page::help, "https://example.org/ja/voice/help"},
    };
    // Only help is requested in "ja", so its row alone expects a language folder; the others use
    // "en". Support also sits outside "voice/".
    for (const auto& [page, expected] : cases)
        EXPECT_EQ(Website::url(page, page == Website::Page::help ? "ja" : "en", origin).toString(), expected);
    // An origin that already ends in a slash must not produce "//support".
    EXPECT_EQ(Website::url(Website::Page::support, "", QUrl("https://example.org/")).toString(),
              "https://example.org/support");
}

TEST(Website, SitePrefixEndsWithASlashOrIsEmpty) {
    // The prefix carries its own slash so that a path can follow directly: "el/" plus "voice/"
    // gives "el/voice/", and an empty prefix leaves "voice/".
    EXPECT_EQ(InstallPing::sitePrefix("zh_Hans"), "zh-hans/");
    EXPECT_EQ(InstallPing::sitePrefix("EL"), "el/");
    EXPECT_EQ(InstallPing::sitePrefix("en-US"), "");
    EXPECT_EQ(InstallPing::sitePrefix(""), "");
}

TEST(Website, BaseCanBeMovedToAnotherOriginThroughTheEnvironment) {
    const std::pair<QString, QString> cases[] = {
        {"https://staging.example.org", "https://staging.example.org"},
        {"https://staging.example.org/", "https://staging.example.org"},
        {"https://staging.example.org:8443", "https://staging.example.org:8443"},
        {"http://127.0.0.1:8123", "http://127.0.0.1:8123"},
        {"http://localhost:8123/", "http://localhost:8123"},
        {"http://[::1]:8123", "http://[::1]:8123"},
        // Installation IDs and reviews must not travel in the clear to another machine.
        {"http://staging.example.org", Website::defaultBase().toString()},
        {"ftp://example.org", Website::defaultBase().toString()},
        {"https://example.org/staging", Website::defaultBase().toString()},
        {"https://user:pw@example.org", Website::defaultBase().toString()},
        {"https://example.org/?x=1", Website::defaultBase().toString()},
        {"example.org", Website::defaultBase().toString()},
        {"", Website::defaultBase().toString()},
    };
    for (const auto& [configured, expected] : cases) {
        // A new object for each row keeps values from carrying over and leaves the real process
        // environment untouched.
        QProcessEnvironment environment;
        environment.insert("QUIBLO_WEBSITE_BASE", configured);
        EXPECT_EQ(Website::base(environment).toString(), expected) << configured.toStdString();
    }
    // Here the variable is absent, unlike the last row, where it is set but empty; both lead to
    // the default.
    EXPECT_EQ(Website::base(QProcessEnvironment()), Website::defaultBase());
}

TEST(Website, BuiltInBaseIsASecureOrigin) {
    // Tests the shape, not the exact address, so the default host can change freely. Even a lone
    // trailing slash would fail, since the path would then be "/".
    const QUrl base = Website::defaultBase();
    EXPECT_EQ(base.scheme(), "https");
    EXPECT_FALSE(base.host().isEmpty());
    EXPECT_TRUE(base.path().isEmpty());
}

} // namespace
