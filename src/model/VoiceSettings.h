#pragma once

#include "Shortcut.h"
#include "Translation.h"

#include <QString>
#include <QStringList>

class PreferencesStore;

// Keys of the preferences that the dictation core owns.
namespace PreferenceKey {
inline const QString appearance = QStringLiteral("appearance");
inline const QString shortcutMode = QStringLiteral("shortcutMode");
inline const QString dictateShortcut = QStringLiteral("dictateShortcut");
inline const QString translateShortcut = QStringLiteral("translateShortcut");
inline const QString microphone = QStringLiteral("microphone");
inline const QString showWords = QStringLiteral("showWords");
inline const QString translateTarget = QStringLiteral("translateTarget");
inline const QString spokenLanguage = QStringLiteral("spokenLanguage");
inline const QString shownWelcome = QStringLiteral("shownWelcome");
// Whether the app has said that the desktop shows no tray icons.
inline const QString shownTrayNote = QStringLiteral("shownTrayNote");
inline const QString askedAccessibility = QStringLiteral("askedAccessibility");
// What the desktop's remote-desktop portal gave back so that the next start types without asking the
// user again. Not a secret, but never logged.
inline const QString remoteDesktopRestoreToken = QStringLiteral("remoteDesktopRestoreToken");
} // namespace PreferenceKey

// One consistent snapshot of the dictation settings. Reading never fails: anything missing or
// malformed falls back to its default.
struct VoiceSettings {
    ShortcutMode mode = ShortcutMode::hold;
    Shortcut dictate{TriggerKey::rightOption, false};
    Shortcut translate{TriggerKey::rightOption, true};
    // Pulse source name; empty means the server's default source.
    QString microphone;
    bool showWords = false;
    TargetLanguage target = Translation::target(std::nullopt);
    QString spokenLanguage = QStringLiteral("auto");

    static VoiceSettings read(const PreferencesStore& store);

    friend bool operator==(const VoiceSettings&, const VoiceSettings&) = default;
};

namespace Defaults {
// Registers the fallback values of the dictation settings; they answer reads but are never written.
void registerDefaults(PreferencesStore& store, const QStringList& preferredLanguages);
// English speakers translate into Greek by default, everyone else into English.
QString translateTarget(const QStringList& preferredLanguages);
} // namespace Defaults

// The user's preferred interface languages, most preferred first (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG), as language tags such as "en-US".
QStringList preferredLanguages();
