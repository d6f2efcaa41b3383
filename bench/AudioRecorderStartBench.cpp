#include "AudioRecorder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <future>

namespace {

using Clock = std::chrono::steady_clock;

// Start of a recording to its first 100 ms chunk, on the session's default source. Run inside
// scripts/test-session, where that source is the virtual microphone.
void startToFirstChunk(benchmark::State& state) {
    double worst = 0;
    double startReturned = 0;
    for (auto _ : state) {
        AudioRecorder recorder;
        std::promise<Clock::time_point> first;
        bool seen = false;
        recorder.onChunk = [&](const QByteArray&) {
            if (!seen) first.set_value(Clock::now());
            seen = true;
        };
        auto firstChunk = first.get_future();
        const auto begin = Clock::now();
        if (const auto problem = recorder.start("")) {
            state.SkipWithError(problem->detail.value_or("start failed").toUtf8().constData());
            return;
        }
        startReturned += std::chrono::duration<double>(Clock::now() - begin).count();
        if (firstChunk.wait_for(std::chrono::seconds(3)) != std::future_status::ready) {
            state.SkipWithError("no chunk within 3 s");
            return;
        }
        const double seconds = std::chrono::duration<double>(firstChunk.get() - begin).count();
        worst = std::max(worst, seconds);
        state.SetIterationTime(seconds);
        recorder.stop();
    }
    state.counters["worst_ms"] = worst * 1000;
    state.counters["start_returns_ms"] = startReturned * 1000 / static_cast<double>(state.iterations());
}

BENCHMARK(startToFirstChunk)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
