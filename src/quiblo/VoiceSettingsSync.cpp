#include "VoiceSettingsSync.h"

#include "PreferencesStore.h"
#include "Shortcut.h"
#include "Translation.h"
#include "VoiceSettings.h"

namespace VoiceSettingsSync {

namespace {

using Accepts = std::function<bool(const QString&)>;

SyncedSetting text(PreferencesStore& store, const QString& key, const QString& localKey, Accepts accepts,
                   const QString& fallback) {
    return {key, SyncedSetting::Scope::shared,
            [&store, localKey, accepts, fallback]() -> std::optional<QJsonValue> {
                const std::optional<QString> stored = store.string(localKey);
                return QJsonValue(stored && accepts(*stored) ? *stored : fallback);
            },
            [&store, localKey, accepts](const QJsonValue& value) {
                if (value.isString() && accepts(value.toString())) store.setValue(localKey, value.toString());
            }};
}

SyncedSetting boolean(PreferencesStore& store, const QString& key, const QString& localKey, bool fallback) {
    return {key, SyncedSetting::Scope::shared,
            [&store, localKey, fallback]() -> std::optional<QJsonValue> {
                const QVariant stored = store.value(localKey);
                return QJsonValue(stored.typeId() == QMetaType::Bool ? stored.toBool() : fallback);
            },
            // A number such as 0 or 1 is not a boolean.
            [&store, localKey](const QJsonValue& value) {
                if (value.isBool()) store.setValue(localKey, value.toBool());
            }};
}

Accepts oneOf(QStringList values) {
    return [values = std::move(values)](const QString& value) { return values.contains(value); };
}

bool isShortcut(const QString& value) {
    const QString key = value.startsWith(QLatin1String("shift+")) ? value.mid(6) : value;
    return triggerKeyFromRawValue(key).has_value();
}

bool isTarget(const QString& code) {
    for (const TargetLanguage& language : Translation::languages())
        if (language.code == code) return true;
    return false;
}

} // namespace

QList<SyncedSetting> settings(PreferencesStore& store, const QStringList& preferredLanguages) {
    return {
        text(store, QStringLiteral("appearance"), PreferenceKey::appearance,
             oneOf({QStringLiteral("system"), QStringLiteral("light"), QStringLiteral("dark")}),
             QStringLiteral("system")),
        text(store, QStringLiteral("shortcuts.mode"), PreferenceKey::shortcutMode,
             oneOf({QStringLiteral("hold"), QStringLiteral("toggle")}), QStringLiteral("hold")),
        text(store, QStringLiteral("shortcuts.dictate"), PreferenceKey::dictateShortcut, isShortcut,
             QStringLiteral("rightOption")),
        text(store, QStringLiteral("shortcuts.translate"), PreferenceKey::translateShortcut, isShortcut,
             QStringLiteral("shift+rightOption")),
        text(store, QStringLiteral("translate.target"), PreferenceKey::translateTarget, isTarget,
             Defaults::translateTarget(preferredLanguages)),
        text(store, QStringLiteral("dictation.language"), PreferenceKey::spokenLanguage,
             SpokenLanguage::valid, QStringLiteral("auto")),
        boolean(store, QStringLiteral("capsule.show_words"), PreferenceKey::showWords, false),
        boolean(store, QStringLiteral("updates.check_automatically"), checkForUpdatesKey, true),
    };
}

void apply(const PreferencesStore& store, const Targets& targets) {
    if (targets.appearance)
        targets.appearance(appearanceFromRawValue(store.value(PreferenceKey::appearance)));
    if (targets.hotkeys) targets.hotkeys(VoiceSettings::read(store));
    if (targets.updates) targets.updates();
}

} // namespace VoiceSettingsSync
