#pragma once

#include "Appearance.h"
#include "SettingsSync.h"

#include <QStringList>

#include <functional>

class PreferencesStore;
struct VoiceSettings;

// The dictation settings that travel through the shared settings file, each checked before it is
// stored: a value the local setting does not accept is ignored and never reaches the preferences.
namespace VoiceSettingsSync {

// The update checker's switch; owned by the update check, synced from here.
inline const QString checkForUpdatesKey = QStringLiteral("checkForUpdates");

// The eight synced settings, all shared between systems, in file order. The fallback of the translation
// target follows `preferredLanguages` as it is now. `store` must outlive the list.
QList<SyncedSetting> settings(PreferencesStore& store, const QStringList& preferredLanguages);

// Where settings taken from the file must be handed on so that they take effect.
struct Targets {
    std::function<void(Appearance)> appearance;
    std::function<void(const VoiceSettings&)> hotkeys;
    // The automatic-check switch may have changed: the update checker re-reads its settings.
    std::function<void()> updates;
};

// Re-applies what the file may have changed; meant as the engine's after-apply hook.
void apply(const PreferencesStore& store, const Targets& targets);

} // namespace VoiceSettingsSync
