#include "FinalPass.h"
#include "ManualClock.h"

#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

OpenAIProblem problem(ProblemKind kind, std::optional<QString> detail = std::nullopt) {
    return OpenAIProblem{kind, std::nullopt, std::nullopt, std::move(detail)};
}

class FinalPassTest : public testing::Test {
protected:
    // Starts a run whose operation is left pending; the test finishes it through `finishOperation`.
    void start() {
        FinalPass::run(
            clock, FinalPass::timeout, &context,
            [this](QObject* attempt, std::function<void(FinalPass::Result)> done) {
                operationContext = attempt;
                finishOperation = std::move(done);
            },
            [this](FinalPass::Result result) { results << result; });
    }

    static void deleteLaterNow() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    ManualClock clock;
    QObject context;
    QPointer<QObject> operationContext;
    std::function<void(FinalPass::Result)> finishOperation;
    QList<FinalPass::Result> results;
};

TEST_F(FinalPassTest, OperationFirstGivesItsTrimmedTextAndStopsTheClock) {
    start();
    finishOperation(QStringLiteral("  Hello there.\n"));
    EXPECT_EQ(results, QList<FinalPass::Result>{QStringLiteral("Hello there.")});
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST_F(FinalPassTest, OperationFailureIsTheResultWithoutWaiting) {
    start();
    finishOperation(problem(ProblemKind::quota));
    EXPECT_EQ(results, QList<FinalPass::Result>{problem(ProblemKind::quota)});
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST_F(FinalPassTest, TimeLimitFirstGivesTimeoutAndCancelsTheOperation) {
    start();
    clock.advance(19999ms);
    EXPECT_TRUE(results.isEmpty());
    clock.advance(1ms);
    EXPECT_EQ(results, QList<FinalPass::Result>{problem(ProblemKind::network, QStringLiteral("timeout"))});
    deleteLaterNow();
    EXPECT_TRUE(operationContext.isNull());
}

TEST_F(FinalPassTest, NothingArrivesOnceTheCallerIsGone) {
    auto caller = std::make_unique<QObject>();
    FinalPass::run(
        clock, 20s, caller.get(), [this](QObject* attempt, auto) { operationContext = attempt; },
        [this](FinalPass::Result result) { results << result; });
    caller.reset();
    EXPECT_TRUE(operationContext.isNull());
    clock.advance(20s);
    EXPECT_TRUE(results.isEmpty());
}

} // namespace
