/*
 * Checks the reader of translation files and the comparison of a catalogue with the texts in the
 * code. Each test wraps its messages in a small TS document and passes it to CatalogueCheck::read,
 * which gives an empty result for input it cannot read. The parsed catalogue is then examined
 * directly or handed to problems() together with the parsed English texts, which gives one line
 * per faulty message. placeholders() is tested alone, on plain strings.
 */
#include "CatalogueCheck.h"

#include <gtest/gtest.h>

namespace {

// Puts the messages into one context with an empty name and closes the document after them. The
// messages must be well-formed themselves, unless a test wants the reading to fail.
QByteArray ts(const char* messages) {
    return QByteArray(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
)") + messages +
           "</context>\n</TS>\n";
}

// The code's texts, as lupdate extracts them: English sources, nothing translated.
const QByteArray code = ts(R"(
    <message id="Tray_Quit">
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Update_Available">
        <source>Vazud %1 is available. You have %2.</source>
        <extracomment>Update alert</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="Percent">
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
)");

} // namespace

TEST(CatalogueCheck, ReadsIdsSourcesAndWhetherEachIsTranslated) {
    const auto catalogue = CatalogueCheck::read(ts(R"(
    <message id="A &amp; B">
        <source>Fish &amp; chips</source>
        <translation>Fisch &amp; Pommes</translation>
    </message>
    <message id="B">
        <source>B</source>
        <translation type="unfinished">halb</translation>
    </message>
)"));
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(catalogue->language, QStringLiteral("de"));
    ASSERT_EQ(catalogue->messages.size(), 2);
    EXPECT_EQ(catalogue->messages[0].id, QStringLiteral("A & B"));
    EXPECT_EQ(catalogue->messages[0].source, QStringLiteral("Fish & chips"));
    EXPECT_EQ(catalogue->messages[0].translation, QStringLiteral("Fisch & Pommes"));
    // The type decides, not the text: the second message has the translation "halb" but is marked
    // unfinished, so it does not count as finished.
    EXPECT_TRUE(catalogue->messages[0].finished);
    EXPECT_FALSE(catalogue->messages[1].finished);

    // Well-formed XML with another root element is refused as well.
    EXPECT_FALSE(CatalogueCheck::read("<html></html>"));
    // The source element is still open when the closing context tag follows, so the parse fails.
    // The message begun before the error must not come back as a partial catalogue.
    EXPECT_FALSE(CatalogueCheck::read(ts("<message id=\"x\"><source>")));
}

TEST(CatalogueCheck, NamesEveryTextThatWouldShowWronglyOrInEnglish) {
    // A complete catalogue, then one message of it changed per case.
    const QByteArray quit =
        R"(<message id="Tray_Quit"><source>Quit</source><translation>Beenden</translation></message>)";
    const QByteArray update =
        R"(<message id="Update_Available"><source>Vazud %1 is available. You have %2.</source>
        <translation>Sie haben %2. Vazud %1 ist verfügbar.</translation></message>)";
    const QByteArray percent =
        R"(<message id="Percent"><source>%1 %</source><translation>%1 %</translation></message>)";
    struct Case {
        const char* name;
        QByteArray messages;
        QStringList problems;
    };
    // Each case changes one thing in a catalogue that otherwise has no problems. A translation of
    // a single space counts as missing, just like an unfinished or vanished one. In the
    // placeholder case both sides have two placeholders, so counting them would not find the
    // fault: %1 %1 has to be compared with %1 %2.
    const QList<Case> cases{
        {"complete, placeholders moved", quit + update + percent, {}},
        {"a text of the code missing", quit + percent, {"Update_Available: not in the catalogue"}},
        {"unfinished, empty and vanished",
         R"(<message id="Tray_Quit"><source>Quit</source>
              <translation type="unfinished">Beenden</translation></message>
            <message id="Update_Available"><source>Vazud %1 is available. You have %2.</source>
              <translation> </translation></message>
            <message id="Percent"><source>%1 %</source>
              <translation type="vanished">%1 %</translation></message>)",
         {"Tray_Quit: not translated yet", "Update_Available: not translated yet",
          "Percent: not translated yet"}},
        {"a placeholder lost for another",
         quit + R"(<message id="Update_Available"><source>Vazud %1 is available. You have %2.</source>
            <translation>Vazud %1 ist verfügbar (%1).</translation></message>)" +
             percent,
         {"Update_Available: placeholders %1 %1 where the English has %1 %2"}},
        {"the English changed since",
         R"(<message id="Tray_Quit"><source>Exit</source><translation>Beenden</translation></message>)" +
             update + percent,
         {"Tray_Quit: the English text changed since it was translated"}},
        {"a text the code no longer has",
         quit + update + percent +
             R"(<message id="Tray_Old"><source>Old</source><translation>Alt</translation></message>)",
         {"Tray_Old: no longer in the code"}},
    };
    const auto fromCode = CatalogueCheck::read(code);
    ASSERT_TRUE(fromCode);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto catalogue = CatalogueCheck::read(ts(c.messages.constData()));
        ASSERT_TRUE(catalogue);
        // The lists are compared in order, so the three untranslated messages must be reported as
        // Tray_Quit, Update_Available, Percent.
        EXPECT_EQ(CatalogueCheck::problems(*fromCode, *catalogue), c.problems);
    }
}

TEST(CatalogueCheck, PlaceholdersAreWhatArgFillsIn) {
    // The result is sorted and keeps duplicates: %1 occurs twice and is listed twice. Sorting lets
    // a translation move its placeholders, while keeping duplicates shows when one is used too
    // often or too seldom.
    EXPECT_EQ(CatalogueCheck::placeholders(QStringLiteral("%2 of %1, %L3 and %1")),
              (QStringList{"%1", "%1", "%2", "%L3"}));
    // A percent sign without a number after it is plain text, so a literal percentage needs no
    // counterpart in the translation.
    EXPECT_EQ(CatalogueCheck::placeholders(QStringLiteral("100 % sure, %%, %a")), QStringList());
}
