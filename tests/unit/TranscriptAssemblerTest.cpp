#include "TranscriptAssembler.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

// One realtime event as the controller would feed it; the releases it produced are gathered by step.
struct Step {
    enum Kind { delta, completed, committed, failed } kind;
    QString item;
    QString text = {};
};

struct OrderCase {
    const char* name;
    std::vector<Step> steps;
    // What each step released, one list per step.
    std::vector<QStringList> released;
    QString live;
    bool allReleased;
};

void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

QStringList feed(TranscriptAssembler& assembler, const Step& step) {
    switch (step.kind) {
    case Step::delta:
        assembler.delta(step.item, step.text);
        return {};
    case Step::completed:
        return assembler.completed(step.item, step.text);
    case Step::committed:
        assembler.committed(step.item);
        return {};
    case Step::failed:
        return assembler.itemFailed(step.item);
    }
    return {};
}

class TranscriptAssemblerOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(TranscriptAssemblerOrder, ReleasesInOrderOfFirstAppearance) {
    const OrderCase& c = GetParam();
    TranscriptAssembler assembler;
    ASSERT_EQ(c.steps.size(), c.released.size());
    for (size_t i = 0; i < c.steps.size(); ++i)
        EXPECT_EQ(feed(assembler, c.steps[i]), c.released[i]) << "step " << i;
    EXPECT_EQ(assembler.live(), c.live);
    EXPECT_EQ(assembler.liveTail(1000), c.live);
    EXPECT_EQ(assembler.allReleased(), c.allReleased);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TranscriptAssemblerOrder,
    testing::Values(
        OrderCase{"LateItemHoldsBackLaterOne",
                  {{Step::committed, "A"},
                   {Step::committed, "B"},
                   {Step::completed, "B", "world"},
                   {Step::completed, "A", "Hello"}},
                  {{}, {}, {}, {"Hello", "world"}},
                  "",
                  true},
        OrderCase{"FailedItemUnblocksNextWithoutOutput",
                  {{Step::committed, "A"},
                   {Step::committed, "B"},
                   {Step::failed, "A"},
                   {Step::completed, "B", "b"}},
                  {{}, {}, {}, {"b"}},
                  "",
                  true},
        OrderCase{"FailureReleasesWhatWaitedBehindIt",
                  {{Step::committed, "A"}, {Step::completed, "B", "b"}, {Step::failed, "A"}},
                  {{}, {}, {"b"}},
                  "",
                  true},
        OrderCase{"BlankTranscriptIsSkipped",
                  {{Step::committed, "A"},
                   {Step::committed, "B"},
                   {Step::completed, "B", "next"},
                   {Step::completed, "A", "  \n\t "}},
                  {{}, {}, {}, {"next"}},
                  "",
                  true},
        OrderCase{
            "TranscriptIsReleasedUntrimmed", {{Step::completed, "A", " Hello "}}, {{" Hello "}}, "", true},
        OrderCase{"FailureAfterCompletionStillSkipsTheItem",
                  {{Step::committed, "A"},
                   {Step::committed, "B"},
                   {Step::completed, "B", "b"},
                   {Step::failed, "B"},
                   {Step::completed, "A", "a"}},
                  {{}, {}, {}, {}, {"a"}},
                  "",
                  true},
        OrderCase{"DeltaOfUnseenIdJoinsTheEnd",
                  {{Step::committed, "A"},
                   {Step::delta, "Z", "new"},
                   {Step::delta, "Z", " words"},
                   {Step::completed, "A", "a"}},
                  {{}, {}, {}, {"a"}},
                  "new words",
                  false},
        OrderCase{"UnseenIdInDeltaHoldsBackItsSuccessors",
                  {{Step::delta, "Z", "z"}, {Step::completed, "A", "a"}},
                  {{}, {}},
                  "z a",
                  false},
        OrderCase{"LiveShowsPendingFinalsAndDeltasButNotFailures",
                  {{Step::committed, "W"},
                   {Step::completed, "A", "Hi"},
                   {Step::delta, "B", " the "},
                   {Step::delta, "C", "x"},
                   {Step::failed, "C"},
                   {Step::delta, "D", "\n"}},
                  {{}, {}, {}, {}, {}, {}},
                  "Hi the",
                  false},
        OrderCase{"DeltasSplitAroundSpacesKeepTheirInnerSpaces",
                  {{Step::delta, "A", " \nhel"},
                   {Step::delta, "A", "lo "},
                   {Step::delta, "A", " "},
                   {Step::delta, "A", " world\t"},
                   {Step::delta, "B", "  "}},
                  {{}, {}, {}, {}, {}},
                  "hello   world",
                  false},
        OrderCase{"FinalReplacesTheDeltasOfItsItem",
                  {{Step::committed, "W"}, {Step::delta, "A", "helo"}, {Step::completed, "A", " Hello. "}},
                  {{}, {}, {}},
                  "Hello.",
                  false},
        OrderCase{"SecondCompletionOfReleasedItemReleasesNothing",
                  {{Step::completed, "A", "a"}, {Step::completed, "A", "again"}},
                  {{"a"}, {}},
                  "",
                  true}),
    [](const testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

// The capsule shows the tail while the words stream in, one small delta at a time.
TEST(TranscriptAssembler, TailIsTheEndOfTheLiveTextDuringAFlood) {
    TranscriptAssembler assembler;
    assembler.committed("W");
    assembler.delta("A", "first item");
    QString expected;
    for (int i = 0; i < 20000; ++i) {
        const QString delta = i % 5 == 4 ? QStringLiteral(" ") : QString(QChar(u'a' + i % 26));
        assembler.delta("B", delta);
        expected += delta;
        if (i % 1000 == 0 || i == 19999) {
            const QString live = assembler.live();
            ASSERT_EQ(live, "first item " + expected.trimmed());
            ASSERT_EQ(assembler.liveTail(50), live.right(50)) << i;
        }
    }
    // A tail long enough for several items keeps their separating spaces.
    assembler.completed("B", "b");
    EXPECT_EQ(assembler.liveTail(12), "first item b");
    EXPECT_EQ(assembler.liveTail(3), "m b");
}

} // namespace
