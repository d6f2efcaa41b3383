#include "AppVariant.h"
#include "MemoryPreferences.h"

#include <gtest/gtest.h>

namespace {

TEST(AppVariant, BuildNumberIsADecimalIntegerOrZero) {
    // One sign and leading zeros are accepted; spaces, other bases and trailing text are not. A
    // value one past either qint64 limit gives 0 instead of being held at the limit. Since "0" and
    // bad text give the same result, callers cannot tell them apart.
    const std::pair<QString, qint64> cases[] = {
        {"1234", 1234},
        {"+12", 12},
        {"-5", -5},
        {"007", 7},
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {"9223372036854775808", 0},
        {"-9223372036854775809", 0},
        {"99999999999999999999", 0},
        {"12a", 0},
        {" 12", 0},
        {"12 ", 0},
        {"", 0},
        {"+", 0},
        {"-", 0},
        {"1.0", 0},
        {"0x1F", 0},
        {QString::fromUtf8("\u0661\u0662"), 0}, // Arabic-Indic digits
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(AppVariant::buildNumber(text), expected) << text.toStdString();
}

TEST(AppVariant, IdentityComesFromTheBuild) {
    EXPECT_EQ(AppVariant::name(), "Quiblo Vazud");
    EXPECT_FALSE(AppVariant::version().isEmpty());
    EXPECT_TRUE(AppVariant::copyright().contains(QStringLiteral("Quiblo")));
}

TEST(AppVariant, OfflineValueReadsLikeABoolean) {
    // Leading blanks, one sign and zeros are passed over, and the next character decides: Y, T or
    // a digit from 1 to 9 means true. So "000Yes" is true, while "-0" and "+-1" are false. The
    // type matters too: the text "1" and a real true count, the integer 1 does not.
    const std::pair<QVariant, bool> cases[] = {
        {"YES", true},    {"yes", true},       {"true", true},  {"T", true},   {"1", true},
        {"  y", true},    {"\t\n1", true},     {"+0001", true}, {"-1", true},  {"9", true},
        {"000Yes", true}, {true, true},        {"NO", false},   {"no", false}, {"false", false},
        {"0", false},     {"000", false},      {"-0", false},   {"", false},   {"   ", false},
        {"x1", false},    {"0x1", false},      {"+-1", false},  {"on", false}, {false, false},
        {1, false},       {QVariant(), false},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(AppVariant::readsAsTrue(value), expected) << value.toString().toStdString();
}

TEST(AppVariant, OnlyTheLaunchArgumentMakesARunOffline) {
    MemoryPreferences preferences;
    EXPECT_FALSE(AppVariant::isOffline(preferences));

    // With both a stored value and a default saying yes, the run still has to be online.
    preferences.values.insert("quibloOffline", true);
    preferences.defaults.insert("quibloOffline", "YES");
    EXPECT_FALSE(AppVariant::isOffline(preferences));

    preferences.arguments.insert("quibloOffline", "YES");
    EXPECT_TRUE(AppVariant::isOffline(preferences));
    preferences.arguments.insert("quibloOffline", "NO");
    EXPECT_FALSE(AppVariant::isOffline(preferences));
}

} // namespace
