/*
 * Checks the small value types behind a shortcut: a trigger key with or without Shift, and the
 * mode in which it is used. The tests cover the full list of shortcuts, their texts and titles,
 * the JSON form in both directions, and equality together with hashing. Stored forms are compared
 * with literal strings, since a round trip alone would still pass if reading and writing changed
 * together.
 */
#include "Shortcut.h"
#include "ShortcutPrinters.h"

#include <QJsonDocument>
#include <QSet>

#include <gtest/gtest.h>

namespace {

constexpr TriggerKey rightOption = TriggerKey::rightOption;
constexpr TriggerKey rightCommand = TriggerKey::rightCommand;
constexpr TriggerKey rightControl = TriggerKey::rightControl;

// Malformed text gives an empty object, which fromJson() refuses as well, so a case in the invalid
// list proves its point only while its literal is valid JSON.
QJsonObject parse(const char* json) {
    return QJsonDocument::fromJson(json).object();
}

TEST(Shortcut, allListsEachKeyWithoutThenWithShift) {
    // Lists compare position by position, so the order is part of what is checked.
    const QList<Shortcut> expected = {{rightOption, false}, {rightOption, true},   {rightCommand, false},
                                      {rightCommand, true}, {rightControl, false}, {rightControl, true}};
    EXPECT_EQ(Shortcut::all(), expected);
}

// The text is built from the key's raw name, the title from the name shown to the user:
// rightOption is titled "Right Alt" and rightCommand "Right Super".
TEST(Shortcut, textAndTitleOfEveryShortcut) {
    struct Case {
        Shortcut shortcut;
        const char* text;
        const char* title;
    };
    const Case cases[] = {
        {{rightOption, false}, "rightOption", "Right Alt"},
        {{rightOption, true}, "shift+rightOption", "Shift + Right Alt"},
        {{rightCommand, false}, "rightCommand", "Right Super"},
        {{rightCommand, true}, "shift+rightCommand", "Shift + Right Super"},
        {{rightControl, false}, "rightControl", "Right Ctrl"},
        {{rightControl, true}, "shift+rightControl", "Shift + Right Ctrl"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.shortcut.text().toStdString(), c.text);
        EXPECT_EQ(c.shortcut.title().toStdString(), c.title);
    }
}

TEST(Shortcut, jsonHasExactlyKeyAndShift) {
    // Comparing the compact text also catches an extra key. QJsonObject sorts its keys, so "key"
    // precedes "shift".
    EXPECT_EQ(
        QJsonDocument(Shortcut{rightCommand, true}.toJson()).toJson(QJsonDocument::Compact).toStdString(),
        R"({"key":"rightCommand","shift":true})");
    EXPECT_EQ(
        QJsonDocument(Shortcut{rightControl, false}.toJson()).toJson(QJsonDocument::Compact).toStdString(),
        R"({"key":"rightControl","shift":false})");
}

TEST(Shortcut, jsonRoundTripsEveryShortcut) {
    for (const Shortcut& shortcut : Shortcut::all()) {
        EXPECT_EQ(Shortcut::fromJson(shortcut.toJson()), shortcut);
    }
}

TEST(Shortcut, jsonNeedsBothKeysWithTheirTypes) {
    // Nothing is converted: "true", 1 and null are no booleans, and the key name must match in
    // case. The combined form "shift+rightOption" belongs to text() and is no key name.
    const char* invalid[] = {
        R"({})",
        R"({"key":"rightOption"})",
        R"({"shift":true})",
        R"({"key":"rightOption","shift":"true"})",
        R"({"key":"rightOption","shift":1})",
        R"({"key":"rightOption","shift":null})",
        R"({"key":61,"shift":false})",
        R"({"key":"RightOption","shift":false})",
        R"({"key":"leftOption","shift":false})",
        R"({"key":"shift+rightOption","shift":false})",
    };
    for (const char* json : invalid) {
        EXPECT_EQ(Shortcut::fromJson(parse(json)), std::nullopt) << json;
    }
    // Unknown keys are skipped and order is free.
    EXPECT_EQ(Shortcut::fromJson(parse(R"({"shift":true,"key":"rightControl","extra":1})")),
              (Shortcut{rightControl, true}));
}

TEST(Shortcut, equalityAndHashCoverBothFields) {
    EXPECT_EQ((Shortcut{rightCommand, true}), (Shortcut{rightCommand, true}));
    EXPECT_NE((Shortcut{rightCommand, true}), (Shortcut{rightCommand, false}));
    EXPECT_NE((Shortcut{rightCommand, true}), (Shortcut{rightControl, true}));
    EXPECT_EQ(qHash(Shortcut{rightControl, true}), qHash(Shortcut{rightControl, true}));

    const QList<Shortcut> all = Shortcut::all();
    // A QSet works even when hashes collide, so the set of shortcuts below would not notice a hash
    // that leaves out a field. Six different hashes for six shortcuts do show it.
    QSet<size_t> hashes;
    for (const Shortcut& shortcut : all)
        hashes.insert(qHash(shortcut));
    EXPECT_EQ(hashes.size(), 6);

    const QSet<Shortcut> set(all.begin(), all.end());
    EXPECT_EQ(set.size(), 6);
    for (const Shortcut& shortcut : all) {
        EXPECT_TRUE(set.contains(shortcut)) << shortcut.text().toStdString();
    }
}

TEST(TriggerKey, rawValuesMatchExactly) {
    // Going through rawValue() and back must give the same key, while a wrong case or an empty
    // text gives no key at all.
    for (TriggerKey key : {rightOption, rightCommand, rightControl}) {
        EXPECT_EQ(triggerKeyFromRawValue(rawValue(key)), key);
    }
    EXPECT_EQ(triggerKeyFromRawValue("RightOption"), std::nullopt);
    EXPECT_EQ(triggerKeyFromRawValue(""), std::nullopt);
}

TEST(ShortcutMode, storedTextsAndTitles) {
    // The raw values are the words that stand under shortcuts.mode in a settings file, so changing
    // one would orphan saved settings.
    EXPECT_EQ(rawValue(ShortcutMode::hold).toStdString(), "hold");
    EXPECT_EQ(rawValue(ShortcutMode::toggle).toStdString(), "toggle");
    EXPECT_EQ(title(ShortcutMode::hold).toStdString(), "Hold to talk");
    EXPECT_EQ(title(ShortcutMode::toggle).toStdString(), "Press once to start, again to stop");
}

} // namespace
