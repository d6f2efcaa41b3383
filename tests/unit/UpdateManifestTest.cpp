#include "UpdateManifest.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(UpdateManifest, ReadsEveryField) {
    const auto full = UpdateManifest::read(R"({
        "version": "1.4", "build": 140, "download": "https://example.org/voice/download",
        "file": "https://example.org/files/vazud-1.4.tar.gz", "notes": "https://example.org/voice/whats-new",
        "critical": true, "minimum_os": "2.31", "released": "2026-03-01", "size": 31457280
    })");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->version, "1.4");
    EXPECT_EQ(full->build, 140);
    EXPECT_EQ(full->download, QUrl("https://example.org/voice/download"));
    EXPECT_EQ(full->file, QUrl("https://example.org/files/vazud-1.4.tar.gz"));
    EXPECT_EQ(full->notes, QUrl("https://example.org/voice/whats-new"));
    EXPECT_TRUE(full->critical);
    EXPECT_EQ(full->minimumOS, "2.31");
    EXPECT_EQ(full->fallback(), QUrl("https://example.org/files/vazud-1.4.tar.gz"));

    // Optional keys may be missing or null.
    const auto minimal = UpdateManifest::read(
        R"({"version": "1.4", "build": 140, "download": "https://example.org/d", "notes": null, "critical": null})");
    ASSERT_TRUE(minimal);
    EXPECT_EQ(*minimal, (UpdateManifest{"1.4", 140, QUrl("https://example.org/d"), std::nullopt, std::nullopt,
                                        false, std::nullopt}));
    EXPECT_EQ(minimal->fallback(), QUrl("https://example.org/d"));

    // JSON has one kind of number: a whole one is a build number however it is written.
    const auto written = UpdateManifest::read(
        R"({"version": "1.4", "build": 140.0, "download": "https://example.org/d", "critical": false})");
    ASSERT_TRUE(written);
    EXPECT_EQ(written->build, 140);
    const auto largest = UpdateManifest::read(
        R"({"version": "1.4", "build": 9223372036854775807, "download": "https://example.org/d"})");
    ASSERT_TRUE(largest);
    EXPECT_EQ(largest->build, std::numeric_limits<qint64>::max());
}

TEST(UpdateManifest, AnythingButAValidManifestIsAbsent) {
    const char* const cases[] = {
        "",
        "not json",
        "[1, 2]",
        R"("a string")",
        "null",
        R"({"version": "1.4", "build": 140, "download": "https://example.org/d")",
        // A required key missing.
        R"({"build": 140, "download": "https://example.org/d"})",
        R"({"version": "1.4", "download": "https://example.org/d"})",
        R"({"version": "1.4", "build": 140})",
        R"({"version": null, "build": 140, "download": "https://example.org/d"})",
        // Wrong types.
        R"({"version": 1.4, "build": 140, "download": "https://example.org/d"})",
        R"({"version": "1.4", "build": "140", "download": "https://example.org/d"})",
        R"({"version": "1.4", "build": 140.5, "download": "https://example.org/d"})",
        R"({"version": "1.4", "build": true, "download": "https://example.org/d"})",
        R"({"version": "1.4", "build": 140, "download": 5})",
        R"({"version": "1.4", "build": 140, "download": "https://example.org/d", "critical": "yes"})",
        R"({"version": "1.4", "build": 140, "download": "https://example.org/d", "critical": 1})",
        R"({"version": "1.4", "build": 140, "download": "https://example.org/d", "minimum_os": 2.31})",
        R"({"version": "1.4", "build": 140, "download": "https://example.org/d", "notes": ["https://a.b"]})",
        // Numbers beyond 64 bits.
        R"({"version": "1.4", "build": 9223372036854775808, "download": "https://example.org/d"})",
        R"({"version": "1.4", "build": 1e30, "download": "https://example.org/d"})",
        R"({"version": "1.4", "build": -1e300, "download": "https://example.org/d"})",
        // Addresses that are not web addresses.
        R"({"version": "1.4", "build": 140, "download": ""})",
        R"({"version": "1.4", "build": 140, "download": "http://exa mple.org/d"})",
        R"({"version": "1.4", "build": 140, "download": "/voice/download"})",
        R"({"version": "1.4", "build": 140, "download": "file:///home/user/evil.desktop"})",
        R"j({"version": "1.4", "build": 140, "download": "javascript:alert(1)"})j",
        R"({"version": "1.4", "build": 140, "download": "https://example.org/d", "file": "ftp://example.org/f"})",
        R"({"version": "1.4", "build": 140, "download": "https://example.org/d", "notes": "https://"})",
    };
    for (const char* json : cases)
        EXPECT_FALSE(UpdateManifest::read(json)) << json;

    // Megabytes of text: a valid object padded with white space, and one with a huge field.
    const QByteArray valid = R"({"version": "1.4", "build": 140, "download": "https://example.org/d"})";
    ASSERT_TRUE(UpdateManifest::read(valid));
    EXPECT_FALSE(UpdateManifest::read(valid + QByteArray(4 * 1024 * 1024, ' ')));
    EXPECT_FALSE(UpdateManifest::read(R"({"version": ")" + QByteArray(4 * 1024 * 1024, '1') +
                                      R"(", "build": 140, "download": "https://example.org/d"})"));
}

TEST(UpdateManifest, NewerWhenTheBuildIsHigherAndTheSystemNewEnough) {
    struct Case {
        qint64 build;
        std::optional<QString> minimumOS;
        qint64 running;
        std::array<int, 3> system;
        bool newer;
    };
    const Case cases[] = {
        {141, std::nullopt, 140, {2, 36, 0}, true},
        {140, std::nullopt, 140, {2, 36, 0}, false},
        {139, std::nullopt, 140, {2, 36, 0}, false},
        {141, "14.2", 140, {14, 1, 5}, false},
        {141, "14.2", 140, {14, 2, 0}, true},
        {141, "15", 140, {15, 0, 1}, true},
        {141, "14.x", 140, {14, 0, 0}, true},
        {141, "14.x", 140, {13, 9, 9}, false},
        {141, "2.36", 140, {2, 36, 0}, true},
        {141, "2.37", 140, {2, 36, 0}, false},
        // Empty parts are dropped, parts past the third ignored.
        {141, "2..36", 140, {2, 36, 0}, true},
        {141, "2.36.0.9", 140, {2, 36, 0}, true},
        {141, "", 140, {0, 0, 0}, true},
        // Compared as numbers, not text.
        {141, "2.4", 140, {2, 36, 0}, true},
        {141, "10", 140, {9, 99, 99}, false},
        // Not a number that fits: counts as 0, like any other part that is not a plain number.
        {141, "99999999999999999999", 140, {2, 36, 0}, true},
        {141, std::nullopt, std::numeric_limits<qint64>::max(), {2, 36, 0}, false},
    };
    for (const Case& c : cases) {
        UpdateManifest manifest;
        manifest.build = c.build;
        manifest.minimumOS = c.minimumOS;
        EXPECT_EQ(manifest.isNewer(c.running, c.system), c.newer)
            << c.build << " minimum " << c.minimumOS.value_or("none").toStdString() << " on " << c.system[0]
            << "." << c.system[1] << "." << c.system[2];
    }
}

} // namespace
