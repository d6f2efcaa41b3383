#include "pulse/PulseRecorder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <vector>

// Time from starting a recording to its first 100 ms chunk, on the session's default source. The
// virtual microphone of scripts/test-session follows in real time only while a low-latency client
// plays into its speaker (otherwise the speaker renders seconds ahead and the microphone gets
// bursts), so run it as:
//   scripts/test-session sh -c 'pacat -p -d vsink --latency-msec=20 --format=s16le --rate=24000
//       --channels=1 </dev/zero & sleep 3; build/dev/bench/bench_AudioRecorderStartBench'

namespace {

using Clock = std::chrono::steady_clock;

void startToFirstChunk(benchmark::State& state) {
    for (auto _ : state) {
        PulseRecorder recorder;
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
        state.counters["start_returns_ms"] =
            std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
        if (firstChunk.wait_for(std::chrono::seconds(3)) != std::future_status::ready) {
            state.SkipWithError("no chunk within 3 s");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(firstChunk.get() - begin).count());
        recorder.stop();
    }
}

double maximum(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

BENCHMARK(startToFirstChunk)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(40)
    ->ComputeStatistics("max", maximum)
    ->ReportAggregatesOnly(true);

} // namespace
