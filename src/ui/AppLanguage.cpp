/*
 * Keeps the user's language choice in the preferences and finds the languages on offer by scanning
 * the catalogue folder. set() writes the value that current() reads back, while launched() holds
 * on to its first answer. available() depends on the catalogues present and not on the stored
 * choice.
 */
#include "AppLanguage.h"

#include "PreferencesStore.h"
#include "Translation.h"

#include <QDir>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

AppLanguage::AppLanguage(PreferencesStore& preferences, QString catalogues)
    : m_preferences(preferences), m_catalogues(std::move(catalogues)) {}

QString AppLanguage::current() const {
    const QVariant stored = m_preferences.value(QString::fromLatin1(preferenceKey));
    if (stored.typeId() != QMetaType::QStringList) return {};
    const QStringList list = stored.toStringList();
    return list.isEmpty() ? QString() : list.first();
}

void AppLanguage::set(const QString& code) {
    const QString key = QString::fromLatin1(preferenceKey);
    if (code.isEmpty())
        m_preferences.remove(key);
    else
        m_preferences.setValue(key, QStringList{code});
}

// The value freezes on the first call and not at construction, so the language of the start has to
// be asked for before set() stores another.
QString AppLanguage::launched() const {
    if (!m_launched) m_launched = current();
    return *m_launched;
}

QList<AppLanguage::Choice> AppLanguage::available() const {
    static const QRegularExpression catalogue(
        QStringLiteral("^quiblo-vazud_([A-Za-z]{2,3}(?:[_-][A-Za-z0-9]+)*)\\.qm$"));
    QList<Choice> choices;
    const QStringList files = QDir(m_catalogues).entryList({QStringLiteral("*.qm")}, QDir::Files);
    for (const QString& file : files) {
        // A file named quiblo-vazud_pt_BR.qm gives the code pt_BR; a name that does not match as a
        // whole is skipped.
        const QRegularExpressionMatch match = catalogue.match(file);
        if (!match.hasMatch()) continue;
        const QString code = match.captured(1);
        // The translation table names its languages as their speakers do; Qt knows the others.
        QString name;
        for (const TargetLanguage& language : Translation::languages())
            if (language.code == code) name = language.nativeName;
        if (name.isEmpty()) {
            // QLocale falls back to the C locale for a code it does not know, and the bare code
            // then serves as the name.
            const QLocale locale(code);
            name = locale.language() == QLocale::C ? code : locale.nativeLanguageName();
        }
        choices.append({code, name});
    }
    std::sort(choices.begin(), choices.end(),
              [](const Choice& a, const Choice& b) { return a.code < b.code; });
    return choices;
}
