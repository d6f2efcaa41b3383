#include "VoiceSettings.h"

#include "PreferencesStore.h"

#include <QLocale>

namespace {

Shortcut readShortcut(const PreferencesStore& store, const QString& key, Shortcut fallback) {
    QString text = store.string(key).value_or(QString());
    const bool shift = text.startsWith(QLatin1String("shift+"));
    if (shift) text.remove(0, 6);
    const std::optional<TriggerKey> trigger = triggerKeyFromRawValue(text);
    if (!trigger) return fallback;
    return {*trigger, shift};
}

} // namespace

VoiceSettings VoiceSettings::read(const PreferencesStore& store) {
    const VoiceSettings defaults;
    VoiceSettings settings;
    settings.dictate = readShortcut(store, PreferenceKey::dictateShortcut, defaults.dictate);
    settings.translate = readShortcut(store, PreferenceKey::translateShortcut, defaults.translate);
    if (settings.dictate == settings.translate) {
        settings.dictate = defaults.dictate;
        settings.translate = defaults.translate;
    }
    settings.mode = store.string(PreferenceKey::shortcutMode) == QLatin1String("toggle")
                        ? ShortcutMode::toggle
                        : ShortcutMode::hold;
    settings.microphone = store.string(PreferenceKey::microphone).value_or(QString());
    settings.showWords = store.isTrue(PreferenceKey::showWords);
    settings.target = Translation::target(store.string(PreferenceKey::translateTarget));
    const std::optional<QString> spoken = store.string(PreferenceKey::spokenLanguage);
    if (spoken && SpokenLanguage::valid(*spoken)) settings.spokenLanguage = *spoken;
    return settings;
}

namespace Defaults {

QString translateTarget(const QStringList& preferredLanguages) {
    const QString first = preferredLanguages.isEmpty() ? QStringLiteral("en") : preferredLanguages.first();
    return first.toLower().startsWith(QLatin1String("en")) ? QStringLiteral("el") : QStringLiteral("en");
}

void registerDefaults(PreferencesStore& store, const QStringList& preferredLanguages) {
    store.registerDefaults({
        {PreferenceKey::appearance, QStringLiteral("system")},
        {PreferenceKey::shortcutMode, QStringLiteral("hold")},
        {PreferenceKey::dictateShortcut, QStringLiteral("rightOption")},
        {PreferenceKey::translateShortcut, QStringLiteral("shift+rightOption")},
        {PreferenceKey::microphone, QString()},
        {PreferenceKey::showWords, false},
        {PreferenceKey::translateTarget, translateTarget(preferredLanguages)},
        {PreferenceKey::spokenLanguage, QStringLiteral("auto")},
    });
}

} // namespace Defaults

QStringList preferredLanguages() {
    QStringList languages = QLocale::system().uiLanguages();
    // The C locale states no preference at all.
    languages.removeIf(
        [](const QString& tag) { return tag == QLatin1String("C") || tag == QLatin1String("POSIX"); });
    return languages;
}
