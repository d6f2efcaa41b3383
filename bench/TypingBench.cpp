// Typing speed into a Qt line edit of another process. Needs a desktop with a window manager:
//   scripts/test-session build/dev/bench/bench_TypingBench
// Time per iteration is from the start of `insert` until the whole text has arrived in the line edit;
// insert_ms is the time `insert` itself took; lost counts characters that did not arrive as typed.
#include "../tests/support/TypingTarget.h"
#include "InsertionTarget.h"
#include "TextInserter.h"
#include "atspi/AtspiAccessibility.h"
#include "x11/X11WindowSystem.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextBoundaryFinder>

#include <benchmark/benchmark.h>

namespace {

// The first `count` grapheme clusters of `pattern` repeated.
QString repeated(const QString& pattern, int count) {
    QString text;
    int clusters = 0;
    while (clusters < count) {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, pattern);
        qsizetype start = 0;
        for (qsizetype end = finder.toNextBoundary(); end != -1 && clusters < count;
             end = finder.toNextBoundary(), ++clusters) {
            text += pattern.mid(start, end - start);
            start = end;
        }
    }
    return text;
}

int lostCharacters(const QString& expected, const QString& arrived) {
    const auto a = expected.toUcs4();
    const auto b = arrived.toUcs4();
    int same = 0;
    while (same < a.size() && same < b.size() && a[same] == b[same])
        ++same;
    return int(a.size()) - same;
}

void typeInto(benchmark::State& state, const QString& text) {
    auto windows = X11WindowSystem::open();
    if (!windows || !windows->hasXTest()) {
        state.SkipWithError("no X display with XTEST");
        return;
    }
    NullAccessibility accessibility;
    if (!waitForWindowManager()) {
        state.SkipWithError("no window manager");
        return;
    }
    TypingTarget app("bench");
    if (!app.started() || !waitForActive(*windows, app.window())) {
        state.SkipWithError("the line edit did not become active");
        return;
    }
    const auto target = InsertionTarget::capture(*windows, accessibility);
    TextInserter inserter(*windows, accessibility);
    double insertMilliseconds = 0;
    int lost = 0;
    for (auto _ : state) {
        app.clear();
        QElapsedTimer timer;
        timer.start();
        if (inserter.insert(text, *target).outcome != TextInserter::Outcome::typed) {
            state.SkipWithError("insert failed");
            return;
        }
        insertMilliseconds += double(timer.nsecsElapsed()) / 1e6;
        // Polling the helper costs a little; it is part of the measured arrival time.
        const QString arrived = app.waitForText(text, 5000);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        lost += lostCharacters(text, arrived);
    }
    state.counters["insert_ms"] = benchmark::Counter(insertMilliseconds, benchmark::Counter::kAvgIterations);
    state.counters["lost"] = lost;
    state.counters["characters"] = double(text.toUcs4().size());
}

void asciiText(benchmark::State& state) {
    typeInto(state, repeated(QStringLiteral("The quick brown fox jumps over the lazy dog, 12345! "), 500));
}
void mixedScripts(benchmark::State& state) {
    typeInto(state, repeated(QStringLiteral("Grüße aus Köln — Ελληνικά κείμενα, 日本語のテキスト 👍 "
                                            "Привет мир, 中文文本 “quoted” café € ß "),
                             500));
}

BENCHMARK(asciiText)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(mixedScripts)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
