#include "TranslateSettings.h"
#include "MemoryPreferences.h"
#include "Translation.h"
#include "VoiceSettings.h"

#include <QSignalSpy>
#include <QVariantMap>
#include <gtest/gtest.h>

namespace {

TEST(TranslateSettings, ListsTheTargetLanguagesInTheirOrder) {
    const QVariantList listed = TranslateSettings::languages();
    const QList<TargetLanguage>& table = Translation::languages();
    ASSERT_EQ(listed.size(), table.size());
    for (qsizetype i = 0; i < table.size(); ++i) {
        EXPECT_EQ(listed[i].toMap().value(QStringLiteral("name")).toString(), table[i].nativeName);
        EXPECT_EQ(listed[i].toMap().value(QStringLiteral("code")).toString(), table[i].code);
    }
}

TEST(TranslateSettings, SelectionFollowsTheStoredCodeOrTheDefault) {
    struct Case {
        QVariant stored;
        QStringList preferred;
        int index;
    };
    const Case cases[] = {
        {QVariant(), {QStringLiteral("en-US")}, 0}, // English speakers: Greek
        {QVariant(), {QStringLiteral("EN-GB"), QStringLiteral("de")}, 0},
        {QVariant(), {}, 0},
        {QVariant(), {QStringLiteral("de-DE"), QStringLiteral("en")}, 1}, // everyone else: English
        {QStringLiteral("pt-BR"), {QStringLiteral("en")}, 6},
        {QStringLiteral("zh-Hant"), {}, 10},
        {QStringLiteral("pt-br"), {}, -1},
        {QStringLiteral("xx"), {}, -1},
        {QStringLiteral(""), {}, -1},
        {true, {}, -1},
    };
    for (const Case& c : cases) {
        MemoryPreferences preferences;
        if (c.stored.isValid()) preferences.values.insert(PreferenceKey::translateTarget, c.stored);
        TranslateSettings page(preferences, c.preferred);
        EXPECT_EQ(page.currentIndex(), c.index) << c.stored.toString().toStdString();
    }
}

TEST(TranslateSettings, ChoosingStoresTheCodeAndOutsideChangesAreFollowed) {
    MemoryPreferences preferences;
    TranslateSettings page(preferences, {QStringLiteral("en")});
    QSignalSpy changed(&page, &TranslateSettings::currentIndexChanged);

    page.setCurrentIndex(3);
    EXPECT_EQ(preferences.values.value(PreferenceKey::translateTarget), QStringLiteral("fr"));
    EXPECT_EQ(page.currentIndex(), 3);
    EXPECT_EQ(changed.count(), 1);

    page.setCurrentIndex(-1);
    page.setCurrentIndex(11);
    EXPECT_EQ(preferences.values.value(PreferenceKey::translateTarget), QStringLiteral("fr"));
    EXPECT_EQ(changed.count(), 1);

    preferences.setValue(PreferenceKey::translateTarget, QStringLiteral("ja"));
    EXPECT_EQ(page.currentIndex(), 7);
    EXPECT_EQ(changed.count(), 2);
}

} // namespace
