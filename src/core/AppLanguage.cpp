/*
 * Keeps the user's interface language as a one-element list in the preferences, finds the
 * languages that have a catalogue in a folder, and installs the translators for one run. Catalogue
 * file names join the parts of a code with underscores, while stored choices and the reported
 * language use hyphens. English is installed first and the chosen catalogue after it, because Qt
 * asks the translator installed last before the others.
 */
#include "AppLanguage.h"

#include "PreferencesStore.h"
#include "Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTranslator>

#include <algorithm>
#include <utility>

namespace {

const QString cataloguePrefix = QStringLiteral("quiblo-vazud_");

// "quiblo-vazud_pt_BR.qm" -> "pt-BR"; empty for a file that is no catalogue of the app.
QString codeOfFile(const QString& file) {
    static const QRegularExpression catalogue(
        QStringLiteral("^quiblo-vazud_([A-Za-z]{2,3}(?:[_-][A-Za-z0-9]+)*)\\.qm$"));
    const QRegularExpressionMatch match = catalogue.match(file);
    return match.hasMatch() ? match.captured(1).replace(u'_', u'-') : QString();
}

} // namespace

AppLanguage::AppLanguage(PreferencesStore& preferences, QString catalogues)
    : m_preferences(preferences), m_catalogues(std::move(catalogues)) {}

QString AppLanguage::current() const {
    return choiceIn(m_preferences.value(QString::fromLatin1(preferenceKey)));
}

QString AppLanguage::choiceIn(const QVariant& stored) {
    // A QVariant with a plain string would convert to a one-element list, so the type is checked
    // first: a stored text "de" counts as no choice, a stored list holding "de" gives "de".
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

QString AppLanguage::launched() const {
    // The optional tells "not asked yet" from an empty choice, so an empty result is kept too. The
    // first call has to come before set(), or the new choice would pass for the launched one.
    if (!m_launched) m_launched = current();
    return *m_launched;
}

QList<AppLanguage::Choice> AppLanguage::available() const {
    QList<Choice> choices;
    const QStringList files = QDir(m_catalogues).entryList({QStringLiteral("*.qm")}, QDir::Files);
    for (const QString& file : files) {
        const QString code = codeOfFile(file);
        if (code.isEmpty()) continue;
        // The translation table names its languages as their speakers do; Qt knows the others.
        QString name;
        for (const TargetLanguage& language : Translation::languages())
            if (language.code == code) name = language.nativeName;
        if (name.isEmpty()) {
            const QLocale locale(code);
            // QLocale turns a code it does not know into the C locale, which has no language name
            // to show.
            name = locale.language() == QLocale::C ? code : locale.nativeLanguageName();
        }
        choices.append({code, name});
    }
    std::sort(choices.begin(), choices.end(),
              [](const Choice& a, const Choice& b) { return a.code < b.code; });
    return choices;
}

InterfaceCatalogues::InterfaceCatalogues(const QString& choice, const QLocale& system, const QString& folder)
    : m_language(QStringLiteral("en")) {
    const auto install = [this](std::unique_ptr<QTranslator> translator) {
        QCoreApplication::installTranslator(translator.get());
        m_installed.push_back(std::move(translator));
    };
    auto english = std::make_unique<QTranslator>();
    if (english->load(cataloguePrefix + QStringLiteral("en"), folder)) install(std::move(english));

    auto chosen = std::make_unique<QTranslator>();
    // A choice names its file exactly, with no shortening of the name ("pt" for "pt-BR") as Qt would.
    const QString file = cataloguePrefix + QString(choice).replace(u'-', u'_');
    const bool loaded =
        (!choice.isEmpty() && chosen->load(file, folder, QStringLiteral(""))) ||
        chosen->load(system, QStringLiteral("quiblo-vazud"), QStringLiteral("_"), folder);
    if (!loaded) return;
    // Taken from the file that loaded, since the system's languages may lead to a shorter code:
    // de_AT with only quiblo-vazud_de.qm present gives "de".
    m_language = codeOfFile(QFileInfo(chosen->filePath()).fileName());
    // English is installed already.
    if (m_language != QLatin1String("en")) install(std::move(chosen));
}

// Runs before m_installed is destroyed, so the translators are still alive when the application
// lets go of them.
InterfaceCatalogues::~InterfaceCatalogues() {
    for (const std::unique_ptr<QTranslator>& translator : m_installed)
        QCoreApplication::removeTranslator(translator.get());
}
