#include "SettingsSection.h"

#include <QMetaEnum>

namespace SettingsSections {

QString title(SettingsSection section) {
    switch (section) {
    case SettingsSection::general:
        //: Settings sidebar and header: the general section
        //% "General"
        return qtTrId("Settings_TabGeneral");
    case SettingsSection::translate:
        //: Settings sidebar and header: the translation section
        //% "Translate"
        return qtTrId("Settings_TabTranslate");
    case SettingsSection::openAI:
        //: Settings sidebar and header: the API key section
        //% "OpenAI"
        return qtTrId("Settings_TabOpenAI");
    case SettingsSection::privacy:
        //: Settings sidebar and header: the privacy section
        //% "Privacy"
        return qtTrId("Settings_TabPrivacy");
    case SettingsSection::about:
        //: Settings sidebar and header: the about section
        //% "About"
        return qtTrId("Settings_TabAbout");
    }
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
