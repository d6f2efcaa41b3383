#include "VoiceSettings.h"
#include "Appearance.h"
#include "MemoryPreferences.h"

#include <gtest/gtest.h>

namespace {

const Shortcut rightOption{TriggerKey::rightOption, false};
const Shortcut shiftRightOption{TriggerKey::rightOption, true};

VoiceSettings readWith(const QVariantMap& values) {
    MemoryPreferences store;
    Defaults::registerDefaults(store, {"en-US"});
    store.values = values;
    return VoiceSettings::read(store);
}

TEST(VoiceSettings, DefaultsAloneReadAsTheFactorySettings) {
    const VoiceSettings settings = readWith({});
    EXPECT_EQ(settings.mode, ShortcutMode::hold);
    EXPECT_EQ(settings.dictate, rightOption);
    EXPECT_EQ(settings.translate, shiftRightOption);
    EXPECT_EQ(settings.microphone, "");
    EXPECT_FALSE(settings.showWords);
    EXPECT_EQ(settings.target.code, "el");
    EXPECT_EQ(settings.spokenLanguage, "auto");
    EXPECT_EQ(settings, VoiceSettings());
}

TEST(VoiceSettings, RegisteredDefaultsAreNotUserValues) {
    MemoryPreferences store;
    Defaults::registerDefaults(store, {"de-CH"});
    EXPECT_TRUE(store.values.isEmpty());
    EXPECT_EQ(store.defaults.size(), 8);
    EXPECT_EQ(store.value("translateTarget"), "en");
    EXPECT_FALSE(store.value("shownWelcome").isValid());
    EXPECT_FALSE(store.value("askedAccessibility").isValid());
}

struct ShortcutCase {
    QVariant dictate;
    QVariant translate;
    Shortcut expectedDictate;
    Shortcut expectedTranslate;
};

TEST(VoiceSettings, ShortcutsFallBackAndNeverCollide) {
    const Shortcut rightCommand{TriggerKey::rightCommand, false};
    const Shortcut shiftRightCommand{TriggerKey::rightCommand, true};
    const Shortcut rightControl{TriggerKey::rightControl, false};
    const ShortcutCase cases[] = {
        {"shift+rightCommand", "rightCommand", shiftRightCommand, rightCommand},
        {"rightControl", "rightControl", rightOption, shiftRightOption},
        {"shift+leftOption", "rightControl", rightOption, rightControl},
        {"shift+", "rightCommand", rightOption, rightCommand},
        {"RightOption", "rightCommand", rightOption, rightCommand},
        {" rightCommand", "rightControl", rightOption, rightControl},
        {"shift+rightOption", "something else", rightOption, shiftRightOption},
        {42, true, rightOption, shiftRightOption},
        {"rightCommand", QVariant(), rightCommand, shiftRightOption},
    };
    for (const ShortcutCase& c : cases) {
        QVariantMap values;
        if (c.dictate.isValid()) values["dictateShortcut"] = c.dictate;
        if (c.translate.isValid()) values["translateShortcut"] = c.translate;
        const VoiceSettings settings = readWith(values);
        EXPECT_EQ(settings.dictate, c.expectedDictate) << c.dictate.toString().toStdString();
        EXPECT_EQ(settings.translate, c.expectedTranslate) << c.translate.toString().toStdString();
    }
}

TEST(VoiceSettings, OtherValuesFallBack) {
    EXPECT_EQ(readWith({{"shortcutMode", "toggle"}}).mode, ShortcutMode::toggle);
    EXPECT_EQ(readWith({{"shortcutMode", "Toggle"}}).mode, ShortcutMode::hold);
    EXPECT_EQ(readWith({{"shortcutMode", true}}).mode, ShortcutMode::hold);

    EXPECT_EQ(readWith({{"microphone", "alsa_input.usb-mic"}}).microphone, "alsa_input.usb-mic");
    EXPECT_EQ(readWith({{"microphone", 7}}).microphone, "");

    EXPECT_TRUE(readWith({{"showWords", true}}).showWords);
    EXPECT_FALSE(readWith({{"showWords", "true"}}).showWords);
    EXPECT_FALSE(readWith({{"showWords", 1}}).showWords);

    EXPECT_EQ(readWith({{"translateTarget", "pt-BR"}}).target.englishName, "Brazilian Portuguese");
    EXPECT_EQ(readWith({{"translateTarget", "xx"}}).target.code, "el");
    EXPECT_EQ(readWith({{"translateTarget", 3}}).target.code, "el");

    EXPECT_EQ(readWith({{"spokenLanguage", "zh-Hant"}}).spokenLanguage, "zh-Hant");
    EXPECT_EQ(readWith({{"spokenLanguage", "zh-hant"}}).spokenLanguage, "auto");
    EXPECT_EQ(readWith({{"spokenLanguage", "xx"}}).spokenLanguage, "auto");
}

TEST(VoiceSettings, LaunchArgumentsAreReadLikeStoredStrings) {
    MemoryPreferences store;
    Defaults::registerDefaults(store, {});
    store.arguments["shortcutMode"] = "toggle";
    store.values["shortcutMode"] = "hold";
    EXPECT_EQ(VoiceSettings::read(store).mode, ShortcutMode::toggle);
}

TEST(VoiceSettings, DefaultTargetFollowsTheFirstPreferredLanguage) {
    const struct {
        QStringList languages;
        const char* target;
    } cases[] = {
        {{}, "el"},        {{"EN-GB"}, "el"},       {{"en"}, "el"},
        {{"de-CH"}, "en"}, {{"de-CH", "en"}, "en"}, {{"pt-BR", "en-US"}, "en"},
        {{"eng-x"}, "el"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Defaults::translateTarget(c.languages), c.target) << c.languages.join(',').toStdString();
    }
}

TEST(Appearance, StoredTextsAndUnknownValues) {
    for (Appearance a : {Appearance::system, Appearance::light, Appearance::dark}) {
        EXPECT_EQ(appearanceFromRawValue(rawValue(a)), a);
    }
    EXPECT_EQ(appearanceFromRawValue(QString("Dark")), Appearance::system);
    EXPECT_EQ(appearanceFromRawValue(QVariant()), Appearance::system);
    EXPECT_EQ(title(Appearance::dark), "Dark");
}

} // namespace
