/*
 * Checks which interface languages the app offers and which catalogue a run shows. The first test
 * sets the list that AppLanguage finds against the translation table. The second builds
 * InterfaceCatalogues from a stored choice and a system locale, looks up one text to see whether a
 * translation is really in use, and looks again once the object is gone.
 */
#include "AppLanguage.h"
#include "MemoryPreferences.h"
#include "Translation.h"

#include <gtest/gtest.h>

#include <algorithm>

// Readable failure messages.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Looked up on each call, so the result follows the translators installed at that moment.
QString showWordsTitle() {
    return qtTrId("Settings_ShowWords");
}

// qtTrId gives back the id when no translator knows it, so a match with this text also shows that
// an English text is loaded.
const QString english = QStringLiteral("Show words while speaking");

} // namespace

TEST(AppLanguage, TheAppShipsACatalogueForEveryLanguageOfTheTranslationTable) {
    MemoryPreferences store;
    QList<AppLanguage::Choice> expected;
    for (const TargetLanguage& language : Translation::languages())
        expected.append({language.code, language.nativeName});
    // available() is expected in order of code, whatever order the table has.
    std::sort(expected.begin(), expected.end(),
              [](const AppLanguage::Choice& a, const AppLanguage::Choice& b) { return a.code < b.code; });
    EXPECT_EQ(AppLanguage(store).available(), expected);
}

TEST(InterfaceCatalogues, ShowTheChosenLanguageOrTheSystemsFirstOneThatHasACatalogue) {
    struct Case {
        const char* name;
        QString choice;
        QLocale system;
        QString shown;
    };
    const QList<Case> cases{
        {"the system's language", "", QLocale(QStringLiteral("de_DE")), "de"},
        {"a region falls back to its language", "", QLocale(QStringLiteral("fr_CA")), "fr"},
        {"Brazilian Portuguese", "", QLocale(QStringLiteral("pt_BR")), "pt-BR"},
        {"Portuguese of Portugal has no catalogue", "", QLocale(QStringLiteral("pt_PT")), "en"},
        {"Taiwan reads Traditional Chinese", "", QLocale(QStringLiteral("zh_TW")), "zh-Hant"},
        {"China reads Simplified Chinese", "", QLocale(QStringLiteral("zh_CN")), "zh-Hans"},
        {"a language without a catalogue", "", QLocale(QStringLiteral("nl_NL")), "en"},
        {"no language at all", "", QLocale::c(), "en"},
        {"English", "", QLocale(QStringLiteral("en_GB")), "en"},
        {"the choice wins over the system", "el", QLocale(QStringLiteral("de_DE")), "el"},
        {"a choice with a script", "zh-Hant", QLocale(QStringLiteral("en_US")), "zh-Hant"},
        {"a choice with a region", "pt-BR", QLocale(QStringLiteral("en_US")), "pt-BR"},
        {"a choice without a catalogue follows the system", "xx", QLocale(QStringLiteral("ja_JP")), "ja"},
        {"choosing Portuguese is not choosing Brazil", "pt", QLocale::c(), "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The inner block ends the object's life before the last check of the case, which
            // needs its translators gone.
            const InterfaceCatalogues catalogues(c.choice, c.system);
            EXPECT_EQ(catalogues.language(), c.shown);
            // The right language() is not enough: the text has to change with it, so a catalogue
            // that is named but not loaded fails here.
            if (c.shown == QLatin1String("en"))
                EXPECT_EQ(showWordsTitle(), english);
            else
                EXPECT_NE(showWordsTitle(), english);
        }
        EXPECT_EQ(showWordsTitle(), english) << "the catalogues stayed after their run";
    }
}
