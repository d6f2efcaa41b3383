#include "TranscriptJoiner.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

struct JoinCase {
    const char* name;
    QString before;
    QString piece;
    QString appended;
};

void PrintTo(const JoinCase& c, std::ostream* os) {
    *os << c.name;
}

class TranscriptJoinerSpacing : public testing::TestWithParam<JoinCase> {};

TEST_P(TranscriptJoinerSpacing, AppendsWithTheRightSpace) {
    const JoinCase& c = GetParam();
    TranscriptJoiner joiner;
    joiner.add(c.before);
    ASSERT_EQ(joiner.text(), TranscriptJoiner::normalize(c.before));
    EXPECT_EQ(joiner.add(c.piece), c.appended);
    EXPECT_EQ(joiner.text(), TranscriptJoiner::normalize(c.before) + c.appended);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TranscriptJoinerSpacing,
    testing::Values(JoinCase{"FirstPieceIsNormalized", "", "  hello   world ", "hello world"},
                    JoinCase{"WordsGetASpace", "Hi", "Ok", " Ok"},
                    JoinCase{"CommaAttaches", "hello world", ", again", ", again"},
                    JoinCase{"EllipsisAttaches", "well", "\u2026 no", "\u2026 no"},
                    JoinCase{"NoSpaceAfterIdeographicFullStop", "\u4F60\u597D\u3002", "again", "again"},
                    JoinCase{"NoSpaceAfterFullwidthQuestionMark", "\u597D\uFF1F", "\u6211", "\u6211"},
                    JoinCase{"SpaceAfterAsciiFullStop", "Done.", "Next", " Next"},
                    JoinCase{"ClosingCornerBracketAttaches", "\u300C\u306F\u3044", "\u300D", "\u300D"},
                    JoinCase{"OpeningBracketGetsASpace", "word", "(aside)", " (aside)"},
                    JoinCase{"LineBreaksAndTabsOnlyAddNothing", "Hi", "\n\t", ""},
                    JoinCase{"UnicodeLineBreaksCollapse", "a", "b\u2028\u2029\u0085c\r\nd", " b c d"},
                    JoinCase{"NoBreakSpaceCollapses", "", "a\u00A0\u3000b", "a b"},
                    // U+0600 joins what follows it into its cluster, white space included.
                    JoinCase{"SpaceInsideAClusterCollapses", "", "5\u0600\u202Fx\u0600 ", "5\u0600 x\u0600"},
                    // Whole characters are compared: a full stop with a combining mark is not a full stop.
                    JoinCase{"MarkedFullStopGetsASpace", "Hi", ".\u0301", " .\u0301"},
                    JoinCase{"MarkedSentenceEndIsNoSentenceEnd", "\u597D\u3002\u0301", "x", " x"},
                    JoinCase{"MarkArrivingAloneJoinsTheSentenceEnd", "\u597D\u3002", "\u0301", "\u0301"},
                    JoinCase{"EmojiBeforeWordGetsASpace", "Nice \U0001F44D\U0001F3FD", "ok", " ok"},
                    JoinCase{"PunctuationAfterEmojiAttaches", "\U0001F600", "!", "!"}),
    [](const testing::TestParamInfo<JoinCase>& info) { return std::string(info.param.name); });

TEST(TranscriptJoiner, EveryAttachingCharacterTakesNoSpace) {
    const std::vector<char16_t> attaching{
        u'.',      u',',      u';',      u':',      u'!',      u'?',      u')',      u']',
        u'}',      u'%',      u'\u2026', u'\u3002', u'\uFF0C', u'\uFF01', u'\uFF1F', u'\u3001',
        u'\uFF61', u'\uFF0E', u'\u300D', u'\u300F', u'\uFF09', u'\u3011', u'\u3015', u'\u3009',
        u'\u300B', u'\u3017', u'\u3019', u'\u301B', u'\uFF3D', u'\uFF5D', u'\uFF63',
    };
    for (char16_t c : attaching) {
        TranscriptJoiner joiner;
        joiner.add("word");
        const QString piece(QChar{c});
        EXPECT_EQ(joiner.add(piece), piece) << "U+" << std::hex << int(c);
    }
}

TEST(TranscriptJoiner, EverySentenceEndSuppressesTheNextSpace) {
    for (char16_t c : {u'\u3002', u'\uFF01', u'\uFF1F', u'\uFF61', u'\uFF0E'}) {
        TranscriptJoiner joiner;
        joiner.add(QStringLiteral("\u6587") + QChar{c});
        EXPECT_EQ(joiner.add("next"), "next") << "U+" << std::hex << int(c);
    }
}

TEST(TranscriptJoiner, EmptyPieceLeavesTextUntouched) {
    TranscriptJoiner joiner;
    EXPECT_EQ(joiner.add(" \n "), "");
    EXPECT_TRUE(joiner.text().isEmpty());
    joiner.add("one");
    joiner.add("two");
    EXPECT_EQ(joiner.add(""), "");
    EXPECT_EQ(joiner.text(), "one two");
}

TEST(TranscriptJoiner, SpacingFollowsTheLastCharacterAfterManyPieces) {
    TranscriptJoiner joiner;
    for (int i = 0; i < 1000; ++i)
        joiner.add("word");
    EXPECT_EQ(joiner.add("\u597D\u3002"), " \u597D\u3002");
    EXPECT_EQ(joiner.add("x"), "x");
    EXPECT_EQ(joiner.add("\u3002"), "\u3002");
    EXPECT_EQ(joiner.add("\u0301"), "\u0301");
    EXPECT_EQ(joiner.add("y"), " y") << "a sentence end carrying a mark is no sentence end";
}

} // namespace
