/*
 * Covers the state behind the capsule: its phase, sound levels, words, translation, target and
 * problem, and the signals that tell a view about them. Setters stay silent when the value is
 * equal, while push() announces each new level. Whether the capsule is a card is derived from
 * phase, words, translation and showWords, with a signal of its own. The last tests cover the
 * static text helpers, which shorten by whole visible characters and not by UTF-16 units, so that
 * accents, emoji and flags are never split.
 */
#include "CapsuleModel.h"

#include <QSignalSpy>
#include <QTextBoundaryFinder>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using Phase = CapsuleModel::Phase;
using Signal = void (CapsuleModel::*)();

// Round brackets matter: they make nine entries of 0.0, where braces would make a list of the two
// numbers.
const QList<double> nineZeros(9, 0.0);

// Details left out stay absent, which the model tells apart from present but empty ones.
OpenAIProblem problem(ProblemKind kind, std::optional<int> status = std::nullopt,
                      std::optional<QString> code = std::nullopt,
                      std::optional<QString> detail = std::nullopt) {
    return {kind, status, code, detail};
}

// Counts characters as a reader sees them. The finder starts at position 0, so each boundary it
// reaches ends one character, and an empty text gives 0.
qsizetype graphemes(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

TEST(CapsuleModel, StartsHiddenAsAPillWithSilentLevelsAndTheFallbackTarget) {
    const CapsuleModel model;
    EXPECT_EQ(model.phase(), Phase::hidden);
    EXPECT_EQ(model.action(), VoiceAction::dictate);
    EXPECT_EQ(model.levels(), nineZeros);
    EXPECT_FALSE(model.showWords());
    EXPECT_TRUE(model.words().isEmpty());
    EXPECT_TRUE(model.translation().isEmpty());
    // The same target that Translation::target() gives when no language is chosen, as a later test
    // relies on.
    EXPECT_EQ(model.target(), (TargetLanguage{"el", "Greek", "Ελληνικά"}));
    EXPECT_FALSE(model.problem().has_value());
    EXPECT_TRUE(model.textToCopy().isEmpty());
    EXPECT_FALSE(model.isCard());
}

// Two writes to one property, together with the signal that must report them.
struct WriteCase {
    const char* name;
    Signal changed;
    std::function<void(CapsuleModel&)> first;
    std::function<void(CapsuleModel&)> second;
    // Notifications after both writes: 1 when the second write repeats an equal value.
    int expected;
};

TEST(CapsuleModel, WritesNotifyOnlyWhenTheValueChanges) {
    const TargetLanguage english{"en", "English", "English"};
    // Equality covers every field of a value. A present but empty code differs from an absent one,
    // so that pair notifies twice. Levels are compared after clamping: nine times 7.0 becomes nine
    // times 1.0, which equals the first write and stays silent.
    const WriteCase cases[] = {
        {"phase", &CapsuleModel::phaseChanged, [](auto& m) { m.setPhase(Phase::listening); },
         [](auto& m) { m.setPhase(Phase::listening); }, 1},
        {"phase again", &CapsuleModel::phaseChanged, [](auto& m) { m.setPhase(Phase::listening); },
         [](auto& m) { m.setPhase(Phase::finishing); }, 2},
        {"action", &CapsuleModel::actionChanged, [](auto& m) { m.setAction(VoiceAction::translate); },
         [](auto& m) { m.setAction(VoiceAction::translate); }, 1},
        {"levels", &CapsuleModel::levelsChanged,
         [](auto& m) {
             m.setLevels({0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9});
         },
         [](auto& m) {
             m.setLevels({0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9});
         },
         1},
        {"levels, last entry differs", &CapsuleModel::levelsChanged,
         [](auto& m) {
             m.setLevels({0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9});
         },
         [](auto& m) {
             // Only the ninth entry differs, so a comparison that stopped early would miss it.
             m.setLevels({0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 1.0});
         },
         2},
        {"levels equal once clamped", &CapsuleModel::levelsChanged,
         [](auto& m) { m.setLevels(QList<double>(9, 1.0)); },
         [](auto& m) { m.setLevels(QList<double>(9, 7.0)); }, 1},
        {"showWords", &CapsuleModel::showWordsChanged, [](auto& m) { m.setShowWords(true); },
         [](auto& m) { m.setShowWords(true); }, 1},
        {"words", &CapsuleModel::wordsChanged, [](auto& m) { m.setWords("hello"); },
         [](auto& m) { m.setWords(QString("hel") + "lo"); }, 1},
        {"words grow", &CapsuleModel::wordsChanged, [](auto& m) { m.setWords("hello"); },
         [](auto& m) { m.setWords("hello world"); }, 2},
        {"translation", &CapsuleModel::translationChanged, [](auto& m) { m.setTranslation("γεια"); },
         [](auto& m) { m.setTranslation("γεια"); }, 1},
        {"target", &CapsuleModel::targetChanged, [&](auto& m) { m.setTarget(english); },
         [&](auto& m) { m.setTarget(english); }, 1},
        {"target, native name differs", &CapsuleModel::targetChanged, [&](auto& m) { m.setTarget(english); },
         [&](auto& m) {
             // Only the capital of the native name changes, and that alone must count as a new
             // target.
             m.setTarget({"en", "English", "english"});
         },
         2},
        {"problem, all four fields equal", &CapsuleModel::problemChanged,
         [](auto& m) { m.setProblem(problem(ProblemKind::quota, 429, "insufficient_quota", "no credit")); },
         [](auto& m) { m.setProblem(problem(ProblemKind::quota, 429, "insufficient_quota", "no credit")); },
         1},
        {"problem, kind differs", &CapsuleModel::problemChanged,
         [](auto& m) { m.setProblem(problem(ProblemKind::quota, 429)); },
         [](auto& m) { m.setProblem(problem(ProblemKind::rateLimit, 429)); }, 2},
        {"problem, status absent vs present", &CapsuleModel::problemChanged,
         [](auto& m) { m.setProblem(problem(ProblemKind::server)); },
         [](auto& m) { m.setProblem(problem(ProblemKind::server, 500)); }, 2},
        {"problem, empty code vs absent", &CapsuleModel::problemChanged,
         [](auto& m) { m.setProblem(problem(ProblemKind::other, 400)); },
         [](auto& m) { m.setProblem(problem(ProblemKind::other, 400, QString())); }, 2},
        {"problem, detail differs", &CapsuleModel::problemChanged,
         [](auto& m) { m.setProblem(problem(ProblemKind::network, 0, std::nullopt, "timeout")); },
         [](auto& m) { m.setProblem(problem(ProblemKind::network, 0, std::nullopt, "offline")); }, 2},
        {"problem cleared", &CapsuleModel::problemChanged,
         [](auto& m) { m.setProblem(problem(ProblemKind::noKey)); },
         [](auto& m) { m.setProblem(std::nullopt); }, 2},
        {"textToCopy", &CapsuleModel::textToCopyChanged, [](auto& m) { m.setTextToCopy("heard"); },
         [](auto& m) { m.setTextToCopy("heard"); }, 1},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh model for each case, so the first write is always measured against the initial
        // values.
        CapsuleModel model;
        QSignalSpy spy(&model, c.changed);
        c.first(model);
        // The first write has to differ from the initial value, or the count would be 0 here.
        EXPECT_EQ(spy.count(), 1);
        c.second(model);
        EXPECT_EQ(spy.count(), c.expected);
    }
}

TEST(CapsuleModel, WritingTheInitialValuesNotifiesNothing) {
    CapsuleModel model;
    QSignalSpy spy(&model, &CapsuleModel::levelsChanged);
    QSignalSpy targetSpy(&model, &CapsuleModel::targetChanged);
    QSignalSpy problemSpy(&model, &CapsuleModel::problemChanged);
    QSignalSpy phaseSpy(&model, &CapsuleModel::phaseChanged);
    model.setLevels(nineZeros);
    // Asks for the fallback target by the same route the application would, and it must equal the
    // one the model starts with.
    model.setTarget(Translation::target(std::nullopt));
    model.setProblem(std::nullopt);
    model.setPhase(Phase::hidden);
    model.setWords(QString());
    // Resetting an untouched model is no change either.
    model.reset();
    EXPECT_EQ(spy.count() + targetSpy.count() + problemSpy.count() + phaseSpy.count(), 0);
}

TEST(CapsuleModel, PushClampsAppendsNewestLastAndAlwaysNotifies) {
    CapsuleModel model;
    QSignalSpy spy(&model, &CapsuleModel::levelsChanged);
    model.push(1.7);
    model.push(-0.2);
    model.push(std::numeric_limits<double>::quiet_NaN());
    model.push(std::numeric_limits<double>::infinity());
    model.push(-std::numeric_limits<double>::infinity());
    model.push(0.25);
    // Six pushes move six of the nine zeros out on the left. The rest reads as pushed: 1.7 becomes
    // 1, -0.2 and not-a-number become 0, infinity becomes 1, minus infinity 0, and 0.25 stays.
    EXPECT_EQ(model.levels(), (QList<double>{0, 0, 0, 1, 0, 0, 1, 0, 0.25}));
    EXPECT_EQ(spy.count(), 6);

    for (int i = 0; i < 10; ++i)
        model.push(0.5);
    EXPECT_EQ(model.levels(), QList<double>(9, 0.5));
    // The list is already full of 0.5, so this push leaves it equal and must still notify, unlike
    // setLevels(). That makes 6 + 10 + 1 = 17 signals.
    model.push(0.5);
    EXPECT_EQ(spy.count(), 17);
    EXPECT_EQ(model.levels().size(), 9);
}

TEST(CapsuleModel, PushDoesNotDisturbACopyHeldByAnObserver) {
    CapsuleModel model;
    model.push(0.5);
    // QList shares its data between copies, so push() has to detach before it changes anything, or
    // this earlier copy would change too.
    const QList<double> seen = model.levels();
    model.push(1.0);
    EXPECT_EQ(seen.last(), 0.5);
    EXPECT_EQ(model.levels().last(), 1.0);
}

TEST(CapsuleModel, WrittenLevelsKeepNineEntriesInRange) {
    CapsuleModel model;
    model.setLevels({0.5, 2.0});
    // A short list is padded with zeros on the left, which keeps the newest level last. 2.0 is
    // clamped to 1.
    EXPECT_EQ(model.levels(), (QList<double>{0, 0, 0, 0, 0, 0, 0, 0.5, 1}));
    model.setLevels({9, 8, 7, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, -1.0, 0.9});
    // Of twelve values the first three are dropped and the last nine kept, with -1.0 clamped to 0.
    EXPECT_EQ(model.levels(), (QList<double>{0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0, 0.9}));
    model.setLevels({});
    EXPECT_EQ(model.levels(), nineZeros);
}

struct CardCase {
    Phase phase;
    bool showWords;
    QString words;
    QString translation;
    bool expected;
};

TEST(CapsuleModel, IsCardForErrorsAndForShownWordsOfAVisibleRun) {
    // An error is a card whatever else is set. A hidden capsule never is, even with words. In the
    // other phases it takes showWords together with some words or some translation; either text is
    // enough.
    const CardCase cases[] = {
        {Phase::hidden, false, "", "", false},
        {Phase::listening, false, "hello", "", false},
        {Phase::listening, true, "", "", false},
        {Phase::listening, true, "hello", "", true},
        {Phase::hidden, true, "hello", "γεια", false},
        {Phase::finishing, true, "", "γεια", true},
        {Phase::finishing, false, "hello", "γεια", false},
        {Phase::error, false, "", "", true},
        {Phase::error, true, "", "", true},
    };
    for (const CardCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.phase) << c.showWords << c.words.toStdString() << "/"
                                        << c.translation.toStdString());
        CapsuleModel model;
        model.setShowWords(c.showWords);
        model.setWords(c.words);
        model.setTranslation(c.translation);
        model.setPhase(c.phase);
        EXPECT_EQ(model.isCard(), c.expected);
    }
}

TEST(CapsuleModel, IsCardNotifiesOnlyWhenItFlips) {
    CapsuleModel model;
    QSignalSpy spy(&model, &CapsuleModel::isCardChanged);
    model.setShowWords(true);
    model.setPhase(Phase::listening);
    // Showing words is on and the capsule is visible, but there is no text yet, so it remains a
    // pill.
    EXPECT_EQ(spy.count(), 0);
    model.setWords("hello");
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(model.isCard());
    model.setWords("hello world");
    model.setTranslation("γεια σου κόσμε");
    model.setPhase(Phase::error);
    // Turning the words off changes nothing here, because the error phase alone keeps it a card.
    model.setShowWords(false);
    EXPECT_EQ(spy.count(), 1);
    // Leaving the error with words switched off removes the last reason for a card, which is the
    // second flip.
    model.setPhase(Phase::finishing);
    EXPECT_EQ(spy.count(), 2);
    EXPECT_FALSE(model.isCard());
}

TEST(CapsuleModel, ResetClearsTheRunButKeepsActionTargetAndShowWords) {
    const TargetLanguage japanese{"ja", "Japanese", "日本語"};
    CapsuleModel model;
    model.setAction(VoiceAction::translate);
    model.setTarget(japanese);
    model.setShowWords(true);
    model.push(0.8);
    model.setWords("heard so far");
    model.setTranslation("聞こえた");
    model.setProblem(problem(ProblemKind::network, 0, std::nullopt, "timeout"));
    model.setTextToCopy("heard so far");
    model.setPhase(Phase::error);
    // Created after the setup, so it counts only what reset() causes.
    QSignalSpy cardSpy(&model, &CapsuleModel::isCardChanged);

    model.reset();

    EXPECT_EQ(model.phase(), Phase::hidden);
    EXPECT_EQ(model.levels(), nineZeros);
    EXPECT_TRUE(model.words().isEmpty());
    EXPECT_TRUE(model.translation().isEmpty());
    EXPECT_TRUE(model.textToCopy().isEmpty());
    EXPECT_FALSE(model.problem().has_value());
    EXPECT_FALSE(model.isCard());
    // Reset clears several values that isCard depends on, yet the flip from card to pill must be
    // reported once and not once per value.
    EXPECT_EQ(cardSpy.count(), 1);
    EXPECT_EQ(model.action(), VoiceAction::translate);
    EXPECT_EQ(model.target(), japanese);
    EXPECT_TRUE(model.showWords());
}

TEST(CapsuleModel, ViewFacingValuesFollowActionTargetAndProblem) {
    CapsuleModel model;
    EXPECT_FALSE(model.translating());
    EXPECT_EQ(model.targetNativeName(), "Ελληνικά");
    EXPECT_TRUE(model.problemMessage().isEmpty());
    // With no problem set, the settings are offered.
    EXPECT_TRUE(model.offersSettings());

    model.setAction(VoiceAction::translate);
    model.setTarget({"de", "German", "Deutsch"});
    EXPECT_TRUE(model.translating());
    EXPECT_EQ(model.targetNativeName(), "Deutsch");

    model.setProblem(problem(ProblemKind::noKey));
    // The message comes from the problem itself; the model returns it unchanged when it is short.
    EXPECT_EQ(model.problemMessage(), problem(ProblemKind::noKey).message());
    EXPECT_FALSE(model.problemMessage().isEmpty());
    EXPECT_TRUE(model.offersSettings());
    model.setProblem(problem(ProblemKind::cantType));
    // For this kind the settings button has to go away, while a missing key keeps it.
    EXPECT_FALSE(model.offersSettings());
}

TEST(CapsuleModel, ProblemMessageCutsALongCodeAndDetail) {
    // 36000 characters of plain ASCII, as a gateway might send in place of a short error.
    const QString page = QString("<p>Bad gateway</p>").repeated(2000);
    CapsuleModel model;

    model.setProblem(problem(ProblemKind::server, 502, std::nullopt, page));
    // The page is ASCII, so left() cuts at the same place as a count of visible characters. The
    // expected message is built from the shortened detail, so the test does not depend on the
    // wording around it.
    const QString shownDetail = page.left(CapsuleModel::detailCharacters) + QStringLiteral("\u2026");
    EXPECT_EQ(model.problemMessage(), problem(ProblemKind::server, 502, std::nullopt, shownDetail).message());
    // The model keeps the problem as it came.
    EXPECT_EQ(model.problem()->detail, page);

    // Here the page arrives as the code instead of the detail, and the same limit applies.
    model.setProblem(problem(ProblemKind::rateLimit, 429, page));
    EXPECT_EQ(model.problemMessage(), problem(ProblemKind::rateLimit, 429, shownDetail).message());

    // Short ones are shown whole.
    const auto gateway = problem(ProblemKind::server, 502, "bad_gateway", "Bad gateway");
    model.setProblem(gateway);
    EXPECT_EQ(model.problemMessage(), gateway.message());
}

TEST(CapsuleModel, FirstCharactersCutsAfterWholeGraphemeClusters) {
    // One visible character made of two code points and four UTF-16 units. Five of them take 20
    // units, yet still fit a limit of five.
    const QString wave = QStringLiteral("👋🏽");
    const QString accented = QStringLiteral("e\u0301");
    // The ellipsis comes on top of the limit, so "abcdef" cut to 5 shows five letters and the
    // mark. A text that fits exactly gets none.
    const struct {
        const char* name;
        QString text;
        int characters;
        QString expected;
    } cases[] = {
        {"empty", "", 5, ""},
        {"exactly the limit", "abcde", 5, "abcde"},
        {"one over", "abcdef", 5, "abcde…"},
        {"emoji with a modifier is one character", "abcd" + wave + "xyz", 5, "abcd" + wave + "…"},
        {"combining accent stays on its letter", "abcd" + accented + "xyz", 5, "abcd" + accented + "…"},
        {"short in characters, long in code units", wave.repeated(5), 5, wave.repeated(5)},
        {"zero", "abc", 0, "…"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CapsuleModel::firstCharacters(c.text, c.characters), c.expected);
    }
}

// Shared by both tables for lastLines(), which keeps the end of a text where firstCharacters()
// keeps the start.
struct CutCase {
    const char* name;
    QString text;
    int characters;
    QString expected;
};

TEST(CapsuleModel, LastLinesKeepsTheNewestWholeWords) {
    const QString ninety = QString("word ").repeated(18);
    // Four sentences of 45 characters and 12 more make 192. The last 90 start at position 102,
    // inside "brown", so the result begins after the next space, at "fox".
    const QString sentence =
        QString("The quick brown fox jumps over the lazy dog. ").repeated(4) + "Done now!!!!";
    ASSERT_EQ(sentence.size(), 192);
    // 120 characters without a space: there is no word to start at, so the tail is kept as it was
    // cut.
    const QString noSpaces = QString("abcdefghij").repeated(12);
    // A text that fits is returned whole. Otherwise the tail is taken and everything up to its
    // first space is dropped. For "abcdefgh " and 4 the tail is "fgh ", so nothing remains but the
    // ellipsis. For "abc defg" and 5 the tail starts with the space, and "defg" survives entire.
    const CutCase cases[] = {
        {"empty", "", 90, ""},
        {"shorter than the limit", "hello world", 90, "hello world"},
        {"exactly the limit", ninety, 90, ninety},
        {"long sentence", sentence, 90,
         "…fox jumps over the lazy dog. The quick brown fox jumps over the lazy dog. Done now!!!!"},
        {"no space in the tail", noSpaces, 90, "…" + noSpaces.right(90)},
        {"only space is the tail's last character", "abcdefgh ", 4, "…"},
        {"space right at the start of the tail", "abc defg", 5, "…defg"},
        {"zero characters", "abc", 0, "…"},
        {"negative count treated as zero", "abc", -5, "…"},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CapsuleModel::lastLines(c.text, c.characters), c.expected);
    }
}

TEST(CapsuleModel, LastLinesCountsAndCutsWholeGraphemeClusters) {
    const QString eAcute = "e\u0301";
    // Four emoji held together by three zero-width joiners: 11 UTF-16 units that count as one
    // character.
    const QString family = "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466";
    // A flag is a pair of regional indicators, so where a row of them is split depends on where
    // the pairing starts. One indicator off, and the end of one flag would join the start of the
    // next.
    const QString greece = "\U0001F1EC\U0001F1F7";
    const QString japan = "\U0001F1EF\U0001F1F5";
    const QString thumbsUp = "\U0001F44D\U0001F3FD";
    // Lies outside the 16-bit range, so it takes two UTF-16 units and would count double if units
    // were counted.
    const QString extensionB = "\U00020000";
    const QString han = QString("語").repeated(100);
    // Three conjoining letters that form a single Hangul syllable.
    const QString jamo = "\u1100\u1161\u11A8";
    // A space carrying a combining mark is not a place to break. In that case the nine-character
    // tail begins at the digit 9, passes over the marked space, and starts after the plain one, at
    // "def". In the Hangul case the 12-character tail begins with a space, so two whole words
    // remain.
    const CutCase cases[] = {
        {"combining accents count once", "ab" + eAcute.repeated(5), 7, "ab" + eAcute.repeated(5)},
        {"combining accents stay on their letter", "ab" + eAcute.repeated(5), 5, "…" + eAcute.repeated(5)},
        {"family and flag count once each", family + greece, 2, family + greece},
        {"flags pair up from the start", greece + japan + thumbsUp, 2, "…" + japan + thumbsUp},
        {"flags right after an emoji pair up", "\U0001F600" + greece + japan, 2, "…" + greece + japan},
        {"family is never split", "ok" + family + greece, 2, "…" + family + greece},
        {"space with a combining mark is no word break", "0123456789 \u0301abc def", 9, "…def"},
        {"Han text without spaces", han, 90, "…" + han.right(90)},
        {"supplementary Han counts once", extensionB.repeated(90), 90, extensionB.repeated(90)},
        {"supplementary Han cut by characters", extensionB.repeated(91), 90, "…" + extensionB.repeated(90)},
        {"Hangul words", "안녕하세요 반갑습니다 고맙습니다", 12, "…반갑습니다 고맙습니다"},
        {"conjoining jamo count once", jamo.repeated(3), 3, jamo.repeated(3)},
        {"conjoining jamo cut whole", jamo.repeated(3), 2, "…" + jamo.repeated(2)},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CapsuleModel::lastLines(c.text, c.characters), c.expected);
    }
}

TEST(CapsuleModel, LastLinesNeverExceedsTheBudgetPlusTheEllipsis) {
    // Mixes Greek, Japanese, an emoji family, flags and a combining accent, so that the different
    // cut sizes land among all of them.
    const QString mixed =
        QString(
            "Καλημέρα 👨‍👩‍👧 e\u0301té 日本語のテキスト 🇬🇷🇯🇵 done ")
            .repeated(6);
    // Even the largest budget is far below the length of the text, so an ellipsis is expected each
    // time.
    for (int characters : {0, 1, 5, 17, 40, 90}) {
        SCOPED_TRACE(characters);
        const QString cut = CapsuleModel::lastLines(mixed, characters);
        EXPECT_TRUE(cut.startsWith("…"));
        // The extra one is the ellipsis itself. Dropping a partial word may make the result
        // shorter than the budget.
        EXPECT_LE(graphemes(cut), characters + 1);
        // mid(1) removes the ellipsis, which is one UTF-16 unit. What follows must be an unchanged
        // end of the text.
        EXPECT_TRUE(mixed.endsWith(cut.mid(1)));
        // Counts the kept and the dropped part separately. A cut through the middle of a character
        // would leave a fragment on both sides, and the sum would come out larger than the whole.
        EXPECT_EQ(graphemes(cut.mid(1)) + graphemes(mixed.left(mixed.size() - cut.size() + 1)),
                  graphemes(mixed));
    }
}

} // namespace
