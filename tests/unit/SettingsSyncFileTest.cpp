/*
 * Pins down how a settings file is read, merged and written back. The decode cases fix which bytes
 * are refused, with which ReadError, and what becomes of the modified date in accepted ones. The
 * merge cases build a new root from an old one plus fresh settings and mostly compare it whole, so
 * a lost or added key fails the test. The last cases send a merged root through encode and decode
 * again, and check the path made from a folder and an app name. Times come from utc(), so no
 * result depends on the running clock.
 */
#include "SettingsSyncFile.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

using SettingsSyncFile::ReadError;

// Text that does not parse, or is no JSON object, comes out as an empty object without an error,
// so a typo in a literal does not fail here.
QJsonObject object(const char* json) {
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// Every time falls on the same day, 1 March 2025, so the cases only differ in the time of day. The
// milliseconds let a case show whether a fraction is kept.
QDateTime utc(int h, int m, int s, int ms = 0) {
    return QDateTime(QDate(2025, 3, 1), QTime(h, m, s, ms), Qt::UTC);
}

struct DecodeCase {
    // Becomes the last part of the gtest test name, so it has to be unique in the list and hold
    // only letters, digits or underscores.
    const char* name;
    const char* bytes;
    // Empty means that the bytes must be accepted.
    std::optional<ReadError> error;
};

// gtest finds this overload through the argument's namespace. Without it a failure would print the
// raw bytes of the struct.
void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.name;
}

class DecodeTest : public testing::TestWithParam<DecodeCase> {};

// decode() answers with either a ReadError or Contents. The check of the alternative has to stop
// the test before std::get, which throws when the other one is held.
TEST_P(DecodeTest, AcceptsOrRefusesTheWholeFile) {
    const auto result = SettingsSyncFile::decode(QByteArray(GetParam().bytes), QStringLiteral("voice"));
    if (GetParam().error) {
        ASSERT_TRUE(std::holds_alternative<ReadError>(result));
        EXPECT_EQ(std::get<ReadError>(result), *GetParam().error);
    } else {
        ASSERT_TRUE(std::holds_alternative<SettingsSyncFile::Contents>(result));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeTest,
    testing::Values(DecodeCase{"OwnApp", R"({"app":"voice","format":1})", std::nullopt},
                    DecodeCase{"NoApp", R"({"format":1})", std::nullopt},
                    DecodeCase{"AppNotText", R"({"app":7})", std::nullopt},
                    DecodeCase{"OtherApp", R"({"app":"notes","format":1,"modified":"2025-03-01T09:30:00Z"})",
                               ReadError::otherApp},
                    DecodeCase{"AppOtherCase", R"({"app":"Voice"})", ReadError::otherApp},
                    DecodeCase{"OtherAppBeforeFormat", R"({"app":"notes","format":2})", ReadError::otherApp},
                    DecodeCase{"NewerFormat", R"({"app":"voice","format":2})", ReadError::newerFormat},
                    DecodeCase{"NewerFormatWritten2Point0", R"({"format":2.0})", ReadError::newerFormat},
                    DecodeCase{"FormatZero", R"({"format":0})", std::nullopt},
                    DecodeCase{"NoFormat", R"({"app":"voice"})", std::nullopt},
                    DecodeCase{"FormatAsText", R"({"format":"2"})", std::nullopt},
                    DecodeCase{"FormatNotWhole", R"({"format":1.5})", std::nullopt},
                    DecodeCase{"Array", R"([{"app":"voice"}])", ReadError::unreadable},
                    DecodeCase{"NotJson", "settings: yes", ReadError::unreadable},
                    DecodeCase{"Truncated", R"({"app":"voice",)", ReadError::unreadable},
                    DecodeCase{"Empty", "", ReadError::unreadable}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

// A date needs a day, a time and a zone to count. One that fails this does not make the file
// unreadable: decode() still returns Contents, with modified left empty.
TEST(SettingsSyncFileTest, ReadsTheModifiedDateOnlyFromAnInternetDateTime) {
    const struct {
        const char* value;
        std::optional<QDateTime> date;
    } cases[] = {
        {R"("2025-03-01T09:30:00Z")", utc(9, 30, 0)},
        {R"("2025-03-01T09:30:00.250Z")", utc(9, 30, 0, 250)},
        {R"("2025-03-01T11:30:00+02:00")", utc(9, 30, 0)},
        {R"("2025-03-01T09:30:00")", std::nullopt}, // no time zone
        {R"("2025-03-01")", std::nullopt},
        {R"("yesterday at noon")", std::nullopt},
        {R"("2025-13-01T09:30:00Z")", std::nullopt},
        {"1740821400", std::nullopt},
        {"null", std::nullopt},
    };
    for (const auto& c : cases) {
        // The value goes in as raw JSON, so text cases bring their own quotes, while 1740821400
        // and null arrive as a number and a null.
        const QByteArray bytes = QByteArray(R"({"app":"voice","modified":)") + c.value + "}";
        const auto result = SettingsSyncFile::decode(bytes, QStringLiteral("voice"));
        ASSERT_TRUE(std::holds_alternative<SettingsSyncFile::Contents>(result)) << c.value;
        // QDateTime compares moments, not spelling, so 11:30 at +02:00 equals 09:30 UTC.
        EXPECT_EQ(std::get<SettingsSyncFile::Contents>(result).modified, c.date) << c.value;
    }
}

TEST(SettingsSyncFileTest, MergeKeepsEverythingItDoesNotOwn) {
    // As written by the app on the other systems, with keys from a newer version.
    const QJsonObject root = object(R"({
        "app": "voice", "format": 1, "modified": "2025-01-01T00:00:00Z",
        "future_key": {"nested": [1, "two", null, 9007199254740993]},
        "writer": {"system": "mac", "version": "3.1", "sync_id": "OLD", "hostname": "studio"},
        "settings": {"appearance": "dark", "mac.only.thing": true, "shortcuts.mode": "toggle"},
        "system_settings": {
            "mac": {"hotkey.left": "option", "menu": {"icon": "mono"}},
            "windows": {"x": 1},
            "linux": {"kept": "yes"},
            "haiku": []
        }
    })");
    // The new settings are laid over the old ones key by key: shortcuts.mode turns from toggle to
    // hold, capsule.show_words is added and appearance stays. The time carries 900 ms, yet the
    // file must say 09:30:00Z, so the fraction is cut off and not rounded up.
    const QJsonObject result = SettingsSyncFile::merged(
        root, QStringLiteral("voice"), object(R"({"shortcuts.mode": "hold", "capsule.show_words": false})"),
        object(R"({"own": "value"})"), utc(9, 30, 0, 900), QStringLiteral("0.1.0"),
        QStringLiteral("0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0"));

    // In writer, the system, version and sync_id are replaced, but the hostname, which merged() is
    // not given, stays.
    const QJsonObject expected = object(R"({
        "app": "voice", "format": 1, "modified": "2025-03-01T09:30:00Z",
        "future_key": {"nested": [1, "two", null, 9007199254740993]},
        "writer": {"system": "linux", "version": "0.1.0", "sync_id": "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0",
                   "hostname": "studio"},
        "settings": {"appearance": "dark", "mac.only.thing": true, "shortcuts.mode": "hold",
                     "capsule.show_words": false},
        "system_settings": {
            "mac": {"hotkey.left": "option", "menu": {"icon": "mono"}},
            "windows": {"x": 1},
            "linux": {"kept": "yes", "own": "value"},
            "haiku": []
        }
    })");
    // Key order plays no part in this comparison. The number checked next is 2^53 + 1, the first
    // whole number a double cannot hold; stored as a double it would end in 992.
    EXPECT_EQ(result, expected) << QJsonDocument(result).toJson().toStdString();
    // Large integers keep every digit through a read and a write.
    EXPECT_EQ(result.value("future_key").toObject().value("nested").toArray().at(3).toInteger(),
              9007199254740993);
}

TEST(SettingsSyncFileTest, MergeReplacesWrongTypesAndFillsAnEmptyFile) {
    // With an empty root every section has to be created, including an empty entry for each of the
    // three systems. An empty version is written as "" and does not drop the key.
    const QJsonObject fromNothing =
        SettingsSyncFile::merged({}, QStringLiteral("voice"), object(R"({"appearance": "light"})"), {},
                                 utc(9, 30, 0), QString(), QStringLiteral("ID"));
    EXPECT_EQ(fromNothing, object(R"({
        "app": "voice", "format": 1, "modified": "2025-03-01T09:30:00Z",
        "writer": {"system": "linux", "version": "", "sync_id": "ID"},
        "settings": {"appearance": "light"},
        "system_settings": {"mac": {}, "windows": {}, "linux": {}}
    })"));

    // Each section of the wrong type is replaced by an object: the text in writer, the array in
    // settings and the number under linux. The missing windows entry is added.
    const QJsonObject wrongTypes = SettingsSyncFile::merged(
        object(
            R"({"format": 0, "app": 3, "writer": "me", "settings": [1], "system_settings": {"linux": 5, "mac": "m"}})"),
        QStringLiteral("voice"), {}, {}, utc(9, 30, 0), QString(), QStringLiteral("ID"));
    EXPECT_EQ(wrongTypes.value("writer").toObject().value("system"), QStringLiteral("linux"));
    // An empty object is not the same as an absent value, so this also fails if the key is
    // missing.
    EXPECT_EQ(wrongTypes.value("settings"), QJsonObject());
    // Another system's entry is never ours to repair.
    EXPECT_EQ(wrongTypes.value("system_settings"), object(R"({"linux": {}, "mac": "m", "windows": {}})"));
}

TEST(SettingsSyncFileTest, EncodesReadablyAndReadsBack) {
    const QJsonObject root =
        SettingsSyncFile::merged({}, QStringLiteral("voice"), object(R"({"b": "a/b", "a": true})"), {},
                                 utc(9, 30, 0), QString(), QStringLiteral("ID"));
    // The output has a space after each colon, leaves the slash unescaped and sorts the keys, so
    // "a" comes before "b" although the literal above lists "b" first.
    const QByteArray bytes = SettingsSyncFile::encode(root);
    EXPECT_TRUE(bytes.contains("\"b\": \"a/b\"")) << bytes.toStdString();
    EXPECT_LT(bytes.indexOf("\"a\": true"), bytes.indexOf("\"b\": \"a/b\""));
    const auto read = SettingsSyncFile::decode(bytes, QStringLiteral("voice"));
    ASSERT_TRUE(std::holds_alternative<SettingsSyncFile::Contents>(read));
    EXPECT_EQ(std::get<SettingsSyncFile::Contents>(read).root, root);
    // Equal only because the time given to merged() is a whole second; a fraction would not come
    // back.
    EXPECT_EQ(std::get<SettingsSyncFile::Contents>(read).modified, utc(9, 30, 0));
}

TEST(SettingsSyncFileTest, FileLiesInTheSubfolderNamedAfterTheApp) {
    // The second argument becomes the file name, voice.json, in a subfolder of the sync folder.
    // The path is spelled out in full because a changed one would miss files that already lie in a
    // user's folder.
    EXPECT_EQ(SettingsSyncFile::path(QStringLiteral("/home/u/Dropbox"), QStringLiteral("voice")),
              QStringLiteral("/home/u/Dropbox/Quiblo Settings/voice.json"));
}

} // namespace
