/*
 * Maps each settings section to its title and symbol, lists the sections in sidebar order and
 * turns a case name back into a section. The functions keep no state; the settings window builds
 * its sidebar list by walking all() and asking for title and symbol of each.
 */
#include "SettingsSection.h"

#include "Localized.h"

#include <QMetaEnum>

namespace SettingsSections {

QString title(SettingsSection section) {
    switch (section) {
    case SettingsSection::general:
        return localized("Settings_TabGeneral", "General",
                         "Settings sidebar and header: the general section");
    case SettingsSection::translate:
        return localized("Settings_TabTranslate", "Translate",
                         "Settings sidebar and header: the translation section");
    case SettingsSection::openAI:
        return localized("Settings_TabOpenAI", "OpenAI", "Settings sidebar and header: the API key section");
    case SettingsSection::privacy:
        return localized("Settings_TabPrivacy", "Privacy",
                         "Settings sidebar and header: the privacy section");
    case SettingsSection::about:
        return localized("Settings_TabAbout", "About", "Settings sidebar and header: the about section");
    }
    // Reached only by a value outside the enum, such as one cast from an unknown integer.
    return {};
}

QString symbol(SettingsSection section) {
    switch (section) {
    case SettingsSection::general:
        return QStringLiteral("gearshape");
    case SettingsSection::translate:
        return QStringLiteral("character.bubble");
    case SettingsSection::openAI:
        return QStringLiteral("key");
    case SettingsSection::privacy:
        return QStringLiteral("hand.raised");
    case SettingsSection::about:
        return QStringLiteral("info.circle");
    }
    return {};
}

QList<SettingsSection> all() {
    // Written out by hand: a new enum case stays out of the sidebar until it is added here too.
    return {SettingsSection::general, SettingsSection::translate, SettingsSection::openAI,
            SettingsSection::privacy, SettingsSection::about};
}

std::optional<SettingsSection> fromName(const QString& name) {
    bool ok = false;
    // The lookup is case-sensitive: "openAI" gives 2, the third case, while "OpenAI" clears `ok`.
    // The flag decides, since 0 is a valid value (general).
    const int value = QMetaEnum::fromType<SettingsSection>().keyToValue(name.toLatin1().constData(), &ok);
    if (!ok) return std::nullopt;
    return static_cast<SettingsSection>(value);
}

} // namespace SettingsSections
