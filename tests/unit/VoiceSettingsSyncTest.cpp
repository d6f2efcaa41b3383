#include "VoiceSettingsSync.h"

#include "MemoryPreferences.h"
#include "VoiceSettings.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

const SyncedSetting& find(const QList<SyncedSetting>& settings, const QString& key) {
    for (const SyncedSetting& setting : settings)
        if (setting.key == key) return setting;
    throw std::runtime_error("no such setting");
}

TEST(VoiceSettingsSyncTest, SyncsTheEightSharedSettingsInOrder) {
    MemoryPreferences store;
    QStringList keys;
    for (const SyncedSetting& setting : VoiceSettingsSync::settings(store, {})) {
        keys << setting.key;
        EXPECT_EQ(setting.scope, SyncedSetting::Scope::shared) << setting.key.toStdString();
    }
    EXPECT_EQ(keys, QStringList({"appearance", "shortcuts.mode", "shortcuts.dictate", "shortcuts.translate",
                                 "translate.target", "dictation.language", "capsule.show_words",
                                 "updates.check_automatically"}));
}

TEST(VoiceSettingsSyncTest, ReadsTheLocalValueOrItsFallback) {
    const struct {
        const char* key;
        const char* localKey;
        QVariant local;
        QJsonValue read;
    } cases[] = {
        {"appearance", "appearance", {}, "system"},
        {"appearance", "appearance", "dark", "dark"},
        {"appearance", "appearance", "Dark", "system"},
        {"shortcuts.mode", "shortcutMode", "toggle", "toggle"},
        {"shortcuts.mode", "shortcutMode", true, "hold"},
        {"shortcuts.dictate", "dictateShortcut", {}, "rightOption"},
        {"shortcuts.dictate", "dictateShortcut", "shift+rightControl", "shift+rightControl"},
        {"shortcuts.dictate", "dictateShortcut", "shift+leftControl", "rightOption"},
        {"shortcuts.translate", "translateShortcut", {}, "shift+rightOption"},
        {"shortcuts.translate", "translateShortcut", "rightCommand", "rightCommand"},
        {"translate.target", "translateTarget", "zh-Hant", "zh-Hant"},
        {"translate.target", "translateTarget", "zh-hant", "el"},
        {"dictation.language", "spokenLanguage", {}, "auto"},
        {"dictation.language", "spokenLanguage", "ja", "ja"},
        {"dictation.language", "spokenLanguage", "xx", "auto"},
        {"capsule.show_words", "showWords", {}, false},
        {"capsule.show_words", "showWords", true, true},
        {"capsule.show_words", "showWords", "true", false},
        {"updates.check_automatically", "checkForUpdates", {}, true},
        {"updates.check_automatically", "checkForUpdates", false, false},
        {"updates.check_automatically", "checkForUpdates", qint64(0), true},
    };
    for (const auto& c : cases) {
        MemoryPreferences store;
        if (c.local.isValid()) store.values.insert(c.localKey, c.local);
        const auto settings = VoiceSettingsSync::settings(store, {QStringLiteral("en-US")});
        EXPECT_EQ(find(settings, c.key).read(), c.read) << c.key << " " << c.local.toString().toStdString();
    }
}

TEST(VoiceSettingsSyncTest, TranslationTargetFallsBackByPreferredLanguage) {
    const struct {
        QStringList languages;
        const char* fallback;
    } cases[] = {{{}, "el"}, {{"EN-GB", "de"}, "el"}, {{"de-CH", "en"}, "en"}};
    for (const auto& c : cases) {
        MemoryPreferences store;
        store.values.insert(PreferenceKey::translateTarget, QStringLiteral("klingon"));
        const auto settings = VoiceSettingsSync::settings(store, c.languages);
        EXPECT_EQ(find(settings, "translate.target").read(), QJsonValue(c.fallback));
    }
}

TEST(VoiceSettingsSyncTest, StoresOnlyValuesTheSettingAccepts) {
    const struct {
        const char* key;
        const char* localKey;
        QJsonValue fromFile;
        QVariant stored; // invalid: the local value stays as it was
    } cases[] = {
        {"appearance", "appearance", "light", "light"},
        {"appearance", "appearance", "blue", {}},
        {"shortcuts.mode", "shortcutMode", "toggle", "toggle"},
        {"shortcuts.mode", "shortcutMode", "Toggle", {}},
        {"shortcuts.dictate", "dictateShortcut", "shift+rightCommand", "shift+rightCommand"},
        {"shortcuts.dictate", "dictateShortcut", "shift+leftCommand", {}},
        {"shortcuts.dictate", "dictateShortcut", "Shift+rightOption", {}},
        {"shortcuts.dictate", "dictateShortcut", "shift+", {}},
        {"shortcuts.dictate", "dictateShortcut", true, {}},
        {"shortcuts.translate", "translateShortcut", "rightControl", "rightControl"},
        {"shortcuts.translate", "translateShortcut", QJsonArray{"rightControl"}, {}},
        {"translate.target", "translateTarget", "pt-BR", "pt-BR"},
        {"translate.target", "translateTarget", "pt-br", {}},
        {"translate.target", "translateTarget", "auto", {}},
        {"dictation.language", "spokenLanguage", "auto", "auto"},
        {"dictation.language", "spokenLanguage", "ko", "ko"},
        {"dictation.language", "spokenLanguage", 7, {}},
        {"capsule.show_words", "showWords", true, true},
        {"capsule.show_words", "showWords", 1, {}},
        {"capsule.show_words", "showWords", "true", {}},
        {"updates.check_automatically", "checkForUpdates", false, false},
        {"updates.check_automatically", "checkForUpdates", 0, {}},
    };
    for (const auto& c : cases) {
        MemoryPreferences store;
        const QString sentinel = QStringLiteral("local");
        store.values.insert(c.localKey, sentinel);
        const auto settings = VoiceSettingsSync::settings(store, {});
        find(settings, c.key).write(c.fromFile);
        const QVariant expected = c.stored.isValid() ? c.stored : QVariant(sentinel);
        EXPECT_EQ(store.values.value(c.localKey), expected)
            << c.key << " <- " << c.fromFile.toVariant().toString().toStdString();
    }
}

TEST(VoiceSettingsSyncTest, ApplyHandsTheStoredSettingsOn) {
    MemoryPreferences store;
    store.values.insert(PreferenceKey::appearance, QStringLiteral("dark"));
    store.values.insert(PreferenceKey::dictateShortcut, QStringLiteral("rightControl"));
    std::optional<Appearance> appearance;
    std::optional<VoiceSettings> hotkeys;
    int updates = 0;
    VoiceSettingsSync::apply(store, {[&](Appearance a) { appearance = a; },
                                     [&](const VoiceSettings& s) { hotkeys = s; }, [&] { ++updates; }});
    EXPECT_EQ(appearance, Appearance::dark);
    ASSERT_TRUE(hotkeys);
    EXPECT_EQ(hotkeys->dictate, (Shortcut{TriggerKey::rightControl, false}));
    EXPECT_EQ(updates, 1);
}

} // namespace
