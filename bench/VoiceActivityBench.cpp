#include "VoiceActivity.h"

#include <QByteArray>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

constexpr int chunkBytes = 4800;

// Voiced sound: a few harmonics under a syllable-rate envelope, with a little deterministic noise, so
// samples vary in sign and size as real speech does.
QByteArray speechLike() {
    QByteArray bytes(chunkBytes, Qt::Uninitialized);
    std::uint32_t noise = 12345;
    for (int i = 0; i < chunkBytes / 2; ++i) {
        const double t = i / 24000.0;
        const double envelope = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * 4 * t);
        const double voice = std::sin(2 * std::numbers::pi * 140 * t) +
                             0.5 * std::sin(2 * std::numbers::pi * 280 * t) +
                             0.25 * std::sin(2 * std::numbers::pi * 420 * t);
        noise = noise * 1664525u + 1013904223u;
        const double hiss = (static_cast<int>(noise >> 16) - 32768) / 32768.0 * 0.02;
        const auto sample = static_cast<std::int16_t>(std::lround(8000 * envelope * voice + 32767 * hiss));
        bytes[2 * i] = static_cast<char>(sample & 0xff);
        bytes[2 * i + 1] = static_cast<char>((sample >> 8) & 0xff);
    }
    return bytes;
}

void feed(benchmark::State& state, const QByteArray& chunk) {
    VoiceActivity activity;
    for (auto _ : state) {
        benchmark::DoNotOptimize(chunk.constData());
        benchmark::DoNotOptimize(activity.feed(chunk));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * chunk.size());
}

void BM_FeedSpeech(benchmark::State& state) {
    feed(state, speechLike());
}
void BM_FeedSilence(benchmark::State& state) {
    feed(state, QByteArray(chunkBytes, '\0'));
}

} // namespace

BENCHMARK(BM_FeedSpeech);
BENCHMARK(BM_FeedSilence);
