#include "RealtimeMessages.h"

#include <benchmark/benchmark.h>

// One append message per 100 ms chunk of captured audio.
static void appendOneChunk(benchmark::State& state) {
    QByteArray chunk(4800, '\0');
    for (int i = 0; i < chunk.size(); ++i)
        chunk[i] = char(i * 31 + 7);
    for (auto _ : state) {
        QByteArray message = RealtimeMessages::append(chunk);
        benchmark::DoNotOptimize(message.data());
    }
    state.SetBytesProcessed(state.iterations() * chunk.size());
}
BENCHMARK(appendOneChunk);
