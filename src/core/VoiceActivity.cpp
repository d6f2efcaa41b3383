#include "VoiceActivity.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
constexpr int sampleRate = 24000;
constexpr int minTurnMs = 400;
constexpr int endSilenceMs = 700;
constexpr int maxTurnMs = 30000;
} // namespace

bool VoiceActivity::feed(QByteArrayView chunk) {
    const qsizetype n = chunk.size() / 2;
    if (n == 0) return false;

    // Squares of 16-bit samples sum exactly in 64 bits for any chunk that fits in memory.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(chunk.data());
    std::uint64_t sumSquares = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const auto sample = static_cast<std::int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
        const std::int64_t s = sample;
        sumSquares += static_cast<std::uint64_t>(s * s);
    }
    const double power = static_cast<double>(sumSquares) / (static_cast<double>(n) * 32768.0 * 32768.0);
    const double dB = 10.0 * std::log10(std::max(power, 1e-10));

    level = std::clamp((dB + 60.0) / 50.0, 0.0, 1.0);
    floor = dB < floor ? dB : floor + 0.02;

    const int ms = static_cast<int>(static_cast<std::int64_t>(n) * 1000 / sampleRate);
    turnMs += ms;

    if (dB > std::max(floor + 12.0, -50.0)) {
        speech = true;
        silenceMs = 0;
    } else {
        silenceMs += ms;
        if (speech && turnMs >= minTurnMs && silenceMs >= endSilenceMs) {
            endTurn();
            return true;
        }
    }
    if (turnMs >= maxTurnMs) {
        endTurn();
        return true;
    }
    return false;
}
