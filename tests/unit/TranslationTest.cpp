#include "Translation.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

TEST(Translation, TargetMatchesCodesExactly) {
    EXPECT_EQ(Translation::target(QString("pt-BR")).englishName, "Brazilian Portuguese");
    EXPECT_EQ(Translation::target(QString("zh-Hant")).nativeName, u"繁體中文"_qs);
    for (const std::optional<QString>& code : {std::optional<QString>("pt-br"), std::optional<QString>("xx"),
                                               std::optional<QString>(""), std::optional<QString>()}) {
        EXPECT_EQ(Translation::target(code), (TargetLanguage{"el", "Greek", u"Ελληνικά"_qs}));
    }
    EXPECT_EQ(Translation::languages().size(), 11);
}

TEST(Translation, InstructionsNameTheTargetThreeTimes) {
    const QString english = Translation::instructions(Translation::target(QString("en")));
    EXPECT_EQ(english,
              u"You translate dictated speech. Translate the user's text faithfully into English, whatever "
              u"language it is in (if it is already English, return it unchanged). Keep names, numbers and "
              u"punctuation. Where English has a polite form of address, use it (in Greek the plural «εσείς» "
              u"form, in German «Sie», in French «vous»). Output only the translation, with no quotes, notes "
              u"or explanations."_qs);
    for (const TargetLanguage& language : Translation::languages()) {
        const QString text = Translation::instructions(language);
        EXPECT_TRUE(text.endsWith("explanations."));
        EXPECT_FALSE(text.contains("  "));
        const QString& name = language.englishName;
        EXPECT_TRUE(text.contains("faithfully into " + name + ", whatever")) << name.toStdString();
        EXPECT_TRUE(text.contains("(if it is already " + name + ", return")) << name.toStdString();
        EXPECT_TRUE(text.contains("Where " + name + " has a polite")) << name.toStdString();
    }
}

TEST(SpokenLanguage, ValidCodesAndPrompts) {
    EXPECT_TRUE(SpokenLanguage::valid("auto"));
    EXPECT_TRUE(SpokenLanguage::valid("pt-BR"));
    EXPECT_FALSE(SpokenLanguage::valid("pt-br"));
    EXPECT_FALSE(SpokenLanguage::valid("xx"));
    EXPECT_FALSE(SpokenLanguage::valid("Auto"));

    const QString english = SpokenLanguage::prompt("en");
    EXPECT_EQ(english,
              "Hi Anna, thanks for the update. Are you coming to the meeting tomorrow? Let me know.");
    EXPECT_EQ(SpokenLanguage::prompt("auto"), english);
    EXPECT_EQ(SpokenLanguage::prompt("xx"), english);
    // The French question mark takes a narrow no-break space, as French typography has it.
    EXPECT_TRUE(SpokenLanguage::prompt("fr").contains(u"demain\u202F?"_qs));
    EXPECT_EQ(SpokenLanguage::prompt("ja"),
              u"アンナさん、ご連絡ありがとうございます。明日の会議には来られますか？教えてください。"_qs);

    // Every language has a prompt of its own.
    QSet<QString> distinct;
    for (const TargetLanguage& language : Translation::languages())
        distinct.insert(SpokenLanguage::prompt(language.code));
    EXPECT_EQ(distinct.size(), 11);
}

} // namespace
