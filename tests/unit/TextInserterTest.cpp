#include "TextInserter.h"
#include "FakeWindowSystem.h"
#include "InsertionTarget.h"

#include <QCoreApplication>

#include <functional>

#include <gtest/gtest.h>

namespace {

const QString family = QStringLiteral("👨‍👩‍👧‍👦"); // 11 UTF-16 units, one grapheme cluster

QList<qsizetype> sizes(const QStringList& pieces) {
    QList<qsizetype> result;
    for (const QString& piece : pieces)
        result.append(piece.size());
    return result;
}

struct ChunkCase {
    const char* name;
    QString text;
    QList<qsizetype> sizes;
};

class Chunks : public testing::TestWithParam<ChunkCase> {};

TEST_P(Chunks, KeepsGraphemesWholeWithinTwentyUnits) {
    const ChunkCase& c = GetParam();
    const QStringList pieces = TextInserter::chunks(c.text);
    EXPECT_EQ(sizes(pieces), c.sizes);
    EXPECT_EQ(pieces.join(QString()), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    TextInserter, Chunks,
    testing::Values(ChunkCase{"empty", QString(), {}}, ChunkCase{"ascii45", QString(45, u'a'), {20, 20, 5}},
                    ChunkCase{"exactly20", QString(20, u'x'), {20}}, ChunkCase{"family", family, {11}},
                    ChunkCase{"twoFamilies", family + family, {11, 11}},
                    // 15 + 11 would be 26: the emoji starts the next piece rather than being split.
                    ChunkCase{"emojiAfterText", QString(15, u'a') + family, {15, 11}},
                    // e + combining acute is one character of two units.
                    ChunkCase{"combiningAtEdge", QString(19, u'a') + QStringLiteral("e\u0301b"), {19, 3}},
                    // b with 21 combining marks is one cluster of 22 units: a piece of its own.
                    ChunkCase{
                        "longCluster", QStringLiteral("ab") + QString(21, QChar(0x0301)) + "c", {1, 22, 1}}),
    [](const testing::TestParamInfo<ChunkCase>& info) { return info.param.name; });

using O = TextInserter::Outcome;
using namespace std::chrono_literals;

class Insert : public testing::Test {
protected:
    Insert() {
        target.pid = 4242;
        target.window = 77;
        windows.active = ActiveWindow{4242, 77, QRect(10, 20, 300, 200)};
    }

    FakeWindowSystem windows;
    FakeAccessibility accessibility;
    // Modifiers held "for good" give up after this, not after the real 1.5 s.
    TextInserter inserter{windows, accessibility, 60ms};
    InsertionTarget target;
};

TEST_F(Insert, TypesPiecesInOrderIntoTheStillActiveTarget) {
    const QString text = QString(45, u'a');
    const auto result = inserter.insert(text, target);
    EXPECT_EQ(result.outcome, O::typed);
    EXPECT_EQ(result.untyped, QString());
    EXPECT_EQ(windows.typed.pieces, TextInserter::chunks(text));
    // Every piece is checked right before it goes out.
    EXPECT_EQ(windows.typed.checks, 3);
    EXPECT_EQ(windows.typed.finishes, 1);
    EXPECT_EQ(windows.sinkWindows, std::vector<quint64>{77});
}

TEST_F(Insert, EmptyTextIsTypedWithoutTouchingAnything) {
    windows.secureInput = true;
    windows.active.reset();
    EXPECT_EQ(inserter.insert(QString(), target).outcome, O::typed);
    EXPECT_TRUE(windows.typed.pieces.isEmpty());
    EXPECT_TRUE(windows.sinkWindows.empty());
}

// A keyboard grab and a focused password field both keep the text out of the target and out of the
// captured element.
TEST_F(Insert, SecureInputFailsWithoutPostingOrSettingText) {
    target.element = FakeAccessibility::element("field");
    accessibility.editable = {"field"};
    for (const bool grab : {true, false}) {
        windows.secureInput = grab;
        accessibility.password = !grab;
        for (const quint64 window : {78, 77}) {
            windows.active->window = window;
            const auto result = inserter.insert("hello", target);
            EXPECT_EQ(result.outcome, O::failed) << grab << window;
            EXPECT_EQ(result.untyped, "hello");
        }
    }
    EXPECT_TRUE(windows.typed.pieces.isEmpty());
    EXPECT_TRUE(accessibility.inserted.isEmpty());
}

TEST_F(Insert, GivenSinkReplacesTheWindowSystems) {
    RecordingKeySink sink;
    EXPECT_EQ(inserter.insert("hello", target, windows.active, &sink).outcome, O::typed);
    EXPECT_EQ(sink.pieces, QStringList{"hello"});
    EXPECT_TRUE(windows.sinkWindows.empty());
}

TEST_F(Insert, RefusingSinkOrNoWayToTypeFails) {
    RecordingKeySink refusing;
    refusing.refuseFrom = 1;
    const QString text = QString(20, u'a') + QString(25, u'b');
    const auto result = inserter.insert(text, target, windows.active, &refusing);
    EXPECT_EQ(result.outcome, O::failed);
    EXPECT_EQ(result.untyped, QString(25, u'b'));
    EXPECT_EQ(refusing.pieces.size(), 1);
    // The keymap is still put back.
    EXPECT_EQ(refusing.finishes, 1);

    windows.typing = false;
    EXPECT_EQ(inserter.insert("hello", target).outcome, O::failed);
}

// Keys on top of a held modifier would be capitals or shortcuts: typing waits for the user to let go,
// and gives up if they do not.
TEST_F(Insert, HeldModifiersAreWaitedForThenGiveUp) {
    windows.modifiersHeldFor = 3;
    EXPECT_EQ(inserter.insert("hello", target).outcome, O::typed);
    EXPECT_EQ(windows.typed.pieces, QStringList{"hello"});
    EXPECT_EQ(windows.modifierQueries, 4);

    windows.typed.pieces.clear();
    windows.modifiersHeldFor = -1;
    const auto result = inserter.insert("hello", target);
    EXPECT_EQ(result.outcome, O::failed);
    EXPECT_EQ(result.untyped, "hello");
    EXPECT_TRUE(windows.typed.pieces.isEmpty());
}

// Whatever changes between two pieces stops typing there; only what was not typed is left over.
struct BetweenCase {
    const char* name;
    std::function<void(FakeWindowSystem&, FakeAccessibility&)> change;
};

class ChangeBetweenPieces : public Insert, public testing::WithParamInterface<BetweenCase> {};

TEST_P(ChangeBetweenPieces, StopsThereAndLeavesTheRest) {
    const QString text = QString(20, u'a') + QString(20, u'b') + QString(20, u'c') + QStringLiteral("dd");
    windows.typed.beforeCheck = [this](int checks) {
        if (checks == 2) GetParam().change(windows, accessibility);
    };
    const auto result = inserter.insert(text, target);
    EXPECT_EQ(result.outcome, O::failed);
    EXPECT_EQ(windows.typed.pieces, (QStringList{QString(20, u'a'), QString(20, u'b')}));
    EXPECT_EQ(result.untyped, QString(20, u'c') + QStringLiteral("dd"));
    EXPECT_EQ(windows.typed.finishes, 1);
}

INSTANTIATE_TEST_SUITE_P(
    TextInserter, ChangeBetweenPieces,
    testing::Values(
        BetweenCase{"otherWindow", [](FakeWindowSystem& w, FakeAccessibility&) { w.active->window = 90; }},
        BetweenCase{"noWindow", [](FakeWindowSystem& w, FakeAccessibility&) { w.active.reset(); }},
        BetweenCase{"keyboardGrab", [](FakeWindowSystem& w, FakeAccessibility&) { w.secureInput = true; }},
        BetweenCase{"passwordField", [](FakeWindowSystem&, FakeAccessibility& a) { a.password = true; }},
        BetweenCase{"modifierHeld",
                    [](FakeWindowSystem& w, FakeAccessibility&) { w.modifiersHeldFor = -1; }}),
    [](const testing::TestParamInfo<BetweenCase>& info) { return info.param.name; });

// Whenever the active window is not the captured one, nothing is typed: the text goes only into the
// captured element, or nowhere.
struct SwitchCase {
    const char* name;
    std::optional<ActiveWindow> now;
    bool hasElement;
    bool elementTakesText;
    TextInserter::Outcome outcome;
};

class SwitchedAway : public Insert, public testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchedAway, UsesOnlyTheCapturedElement) {
    const SwitchCase& c = GetParam();
    windows.active = c.now;
    if (c.hasElement) target.element = FakeAccessibility::element("field");
    if (c.elementTakesText) accessibility.editable = {"field"};

    const auto result = inserter.insert("héllo", target);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.untyped, c.outcome == O::failed ? QStringLiteral("héllo") : QString());
    EXPECT_TRUE(windows.typed.pieces.isEmpty());
    EXPECT_TRUE(windows.sinkWindows.empty());
    EXPECT_EQ(accessibility.inserted,
              c.outcome == TextInserter::Outcome::inserted ? QStringList{"field: héllo"} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(
    TextInserter, SwitchedAway,
    testing::Values(SwitchCase{"otherProcess", ActiveWindow{5000, 90, {}}, true, true, O::inserted},
                    SwitchCase{"otherWindowSameProcess", ActiveWindow{4242, 90, {}}, true, true, O::inserted},
                    SwitchCase{"noActiveWindow", std::nullopt, true, true, O::inserted},
                    SwitchCase{"elementRefuses", ActiveWindow{5000, 90, {}}, true, false, O::failed},
                    SwitchCase{"noElement", ActiveWindow{5000, 90, {}}, false, false, O::failed},
                    SwitchCase{"noElementSameProcess", ActiveWindow{4242, 90, {}}, false, false, O::failed}),
    [](const testing::TestParamInfo<SwitchCase>& info) { return info.param.name; });

TEST(InsertionTargetCapture, TakesTheActiveWindowAndItsFocusedElement) {
    FakeWindowSystem windows;
    FakeAccessibility accessibility;
    windows.active = ActiveWindow{4242, 77, QRect(10, 20, 300, 200)};
    accessibility.focused = "field";

    const auto target = InsertionTarget::capture(windows, accessibility);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->pid, 4242);
    EXPECT_EQ(target->window, 77u);
    EXPECT_EQ(target->windowFrame, QRect(10, 20, 300, 200));
    ASSERT_TRUE(target->element);
    EXPECT_EQ(FakeAccessibility::nameOf(*target->element), "field");
    EXPECT_EQ(accessibility.asked, std::vector<qint32>{4242});

    accessibility.focused.reset();
    const auto withoutElement = InsertionTarget::capture(windows, accessibility);
    ASSERT_TRUE(withoutElement);
    EXPECT_FALSE(withoutElement->element);
}

TEST(InsertionTargetCapture, NoTargetWhenNothingOrThisProcessIsActive) {
    FakeWindowSystem windows;
    FakeAccessibility accessibility;
    accessibility.focused = "field";
    EXPECT_FALSE(InsertionTarget::capture(windows, accessibility));

    windows.active = ActiveWindow{qint32(QCoreApplication::applicationPid()), 5, {}};
    EXPECT_FALSE(InsertionTarget::capture(windows, accessibility));
    EXPECT_TRUE(accessibility.asked.empty());
}

} // namespace
