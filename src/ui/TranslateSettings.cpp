#include "TranslateSettings.h"

#include "PreferencesStore.h"
#include "Translation.h"
#include "VoiceSettings.h"

#include <QVariantMap>

TranslateSettings::TranslateSettings(PreferencesStore& preferences, const QStringList& preferredLanguages,
                                     QObject* parent)
    : QObject(parent), m_preferences(preferences),
      m_defaultCode(Defaults::translateTarget(preferredLanguages)), m_currentIndex(storedIndex()) {
    // Another process (or settings sync) may change the target while the page is open.
    connect(&m_preferences, &PreferencesStore::changed, this, [this] {
        const int index = storedIndex();
        if (index == m_currentIndex) return;
        m_currentIndex = index;
        emit currentIndexChanged();
    });
}

QVariantList TranslateSettings::languages() {
    QVariantList list;
    for (const TargetLanguage& language : Translation::languages())
        list.append(QVariantMap{{QStringLiteral("name"), language.nativeName},
                                {QStringLiteral("code"), language.code}});
    return list;
}

int TranslateSettings::storedIndex() const {
    const QVariant stored = m_preferences.value(PreferenceKey::translateTarget);
    // A value that is not text matches no code.
    if (stored.isValid() && stored.typeId() != QMetaType::QString) return -1;
    const QString code = stored.isValid() ? stored.toString() : m_defaultCode;
    const QList<TargetLanguage>& all = Translation::languages();
    for (qsizetype i = 0; i < all.size(); ++i)
        if (all[i].code == code) return int(i);
    return -1;
}

void TranslateSettings::setCurrentIndex(int index) {
    const QList<TargetLanguage>& all = Translation::languages();
    if (index < 0 || index >= all.size()) return;
    m_preferences.setValue(PreferenceKey::translateTarget, all[index].code);
    if (index == m_currentIndex) return;
    m_currentIndex = index;
    emit currentIndexChanged();
}

QString TranslateSettings::title() {
    //: Settings › Translate: the target language row
    //% "Translate into"
    return qtTrId("Settings_TranslateInto");
}

QString TranslateSettings::intoNote() {
    //: Settings › Translate: first line under the target language
    //% "Speak in any language: Vazud recognizes it."
    return qtTrId("Settings_TranslateIntoNote");
}

QString TranslateSettings::note() {
    //: Settings › Translate: second line under the target language
    //% "When you let go of the keys, what you said is translated and typed. Translating is a second, "
    //% "small OpenAI request on your account."
    return qtTrId("Settings_TranslateNote");
}
