#include "VoiceActivity.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <ostream>
#include <vector>

// Counts heap allocations made on this thread while armed, to prove that the per-chunk path stays off
// the heap. Counting happens at malloc, below both operator new and Qt's containers. Under
// AddressSanitizer the sanitizer owns malloc and reports each allocation through its hook instead.
namespace {
thread_local bool countAllocations = false;
thread_local long allocations = 0;

void noteAllocation() {
    if (countAllocations) ++allocations;
}
} // namespace

#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));

namespace {
void armAllocationCounter() {
    static const int installed = __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, std::size_t) { noteAllocation(); }, [](const volatile void*) {});
    ASSERT_NE(installed, 0);
}
} // namespace
#else
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);

void* malloc(std::size_t size) noexcept {
    noteAllocation();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    noteAllocation();
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) noexcept {
    noteAllocation();
    return __libc_realloc(p, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    noteAllocation();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    noteAllocation();
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
    void* p = __libc_memalign(alignment, size);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
void free(void* p) noexcept {
    __libc_free(p);
}
}

namespace {
void armAllocationCounter() {}
} // namespace
#endif

namespace {

constexpr int chunkSamples = 2400;

// A square wave of the given amplitude: every sample is +a or -a, so its power is exactly (a/32768)^2.
QByteArray square(int amplitude, int samples = chunkSamples) {
    QByteArray bytes;
    bytes.reserve(samples * 2);
    for (int i = 0; i < samples; ++i) {
        const auto s = static_cast<quint16>(static_cast<qint16>(i % 2 ? -amplitude : amplitude));
        bytes.append(char(s & 0xff));
        bytes.append(char(s >> 8));
    }
    return bytes;
}

QByteArray silence(int samples = chunkSamples) {
    return QByteArray(samples * 2, '\0');
}

// Level in dB of a square wave of the given amplitude.
double dBOf(int amplitude) {
    return 20.0 * std::log10(amplitude / 32768.0);
}

struct LevelCase {
    const char* name;
    QByteArray chunk;
    double level;
    double floor;
};

void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << c.name;
}

class VoiceActivityLevel : public testing::TestWithParam<LevelCase> {};

TEST_P(VoiceActivityLevel, MeasuresTheChunk) {
    const LevelCase& c = GetParam();
    VoiceActivity activity;
    EXPECT_FALSE(activity.feed(c.chunk));
    EXPECT_NEAR(activity.level, c.level, 1e-3);
    EXPECT_NEAR(activity.floor, c.floor, 1e-6);
}

QByteArray bytes(std::initializer_list<unsigned char> list) {
    QByteArray out;
    for (unsigned char b : list)
        out.append(char(b));
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VoiceActivityLevel,
    testing::Values(LevelCase{"SilenceShowsNothingAndDropsTheFloor", silence(), 0.0, -100.0},
                    LevelCase{"FullScaleShowsFull", square(32767), 1.0, -59.98},
                    LevelCase{"NegativeFullScaleCounts", bytes({0x00, 0x80, 0x00, 0x80}), 1.0, -59.98},
                    LevelCase{"MinusThirtyFiveShowsHalf", square(583), 0.5, -59.98},
                    // 256 little-endian; read the other way round it would be 1 and measure -90 dB.
                    LevelCase{"SamplesAreLittleEndian", bytes({0x00, 0x01}),
                              (20 * std::log10(256 / 32768.0) + 60) / 50, -59.98},
                    LevelCase{"TrailingOddByteIsIgnored", bytes({0x00, 0x00, 0xff}), 0.0, -100.0},
                    LevelCase{"BelowMinusSixtyShowsNothing", square(18), 0.0, dBOf(18)}),
    [](const testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.name); });

TEST(VoiceActivity, ChunkShorterThanOneSampleChangesNothing) {
    VoiceActivity activity;
    activity.feed(square(3000));
    const VoiceActivity before = activity;
    for (const QByteArray& chunk : {QByteArray(), bytes({0x7f})}) {
        EXPECT_FALSE(activity.feed(chunk));
        EXPECT_EQ(activity.level, before.level);
        EXPECT_EQ(activity.floor, before.floor);
        EXPECT_EQ(activity.turnMs, before.turnMs);
        EXPECT_EQ(activity.silenceMs, before.silenceMs);
        EXPECT_EQ(activity.speech, before.speech);
    }
}

// Runs of loud and quiet chunks, and the 1-based chunk numbers on which feed reports a turn end.
struct Stretch {
    bool loud;
    int chunks;
    int samples = chunkSamples;
};

struct TurnCase {
    const char* name;
    std::vector<Stretch> runs;
    std::vector<int> ends;
};

void PrintTo(const TurnCase& c, std::ostream* os) {
    *os << c.name;
}

class VoiceActivityTurns : public testing::TestWithParam<TurnCase> {};

TEST_P(VoiceActivityTurns, EndsTurns) {
    const TurnCase& c = GetParam();
    VoiceActivity activity;
    std::vector<int> ends;
    int number = 0;
    for (const Stretch& stretch : c.runs) {
        const QByteArray chunk = stretch.loud ? square(3000, stretch.samples) : silence(stretch.samples);
        for (int i = 0; i < stretch.chunks; ++i) {
            ++number;
            if (activity.feed(chunk)) {
                ends.push_back(number);
                EXPECT_FALSE(activity.speech);
                EXPECT_EQ(activity.silenceMs, 0);
                EXPECT_EQ(activity.turnMs, 0);
            }
        }
    }
    EXPECT_EQ(ends, c.ends);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VoiceActivityTurns,
    testing::Values(
        // The seventh quiet chunk brings the silence to 700 ms.
        TurnCase{"SpeechThenSilence", {{true, 5}, {false, 10}}, {12}},
        TurnCase{"OneLoudChunkIsATurn", {{true, 1}, {false, 7}}, {8}},
        TurnCase{"ShortPauseKeepsTheTurn", {{true, 3}, {false, 6}, {true, 2}, {false, 7}}, {18}},
        TurnCase{"QuietBeforeSpeechNeverEndsATurn", {{false, 299}}, {}},
        TurnCase{"QuietAloneEndsAtThirtySeconds", {{false, 300}}, {300}},
        TurnCase{"ContinuousSpeechEndsEveryThirtySeconds", {{true, 600}}, {300, 600}},
        TurnCase{"ForcedEndForgetsTheSpeech", {{true, 295}, {false, 5}, {false, 10}}, {300}},
        // 2,399 samples last 99 ms in whole milliseconds: seven such chunks are still short of 700.
        TurnCase{"DurationsAreWholeMilliseconds", {{true, 5}, {false, 8, 2399}}, {13}},
        TurnCase{"ShortChunksCountTheirOwnDuration", {{true, 10, 1200}, {false, 14, 1200}}, {24}}),
    [](const testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.name); });

TEST(VoiceActivity, FloorFollowsQuietAtOnceAndCreepsUpDuringSound) {
    VoiceActivity activity;
    activity.feed(square(10));
    EXPECT_NEAR(activity.floor, dBOf(10), 1e-9);
    for (int i = 0; i < 100; ++i)
        activity.feed(square(3000));
    EXPECT_NEAR(activity.floor, dBOf(10) + 2.0, 1e-9);
    // About -69.6 dB: above the old floor, below the crept one.
    activity.feed(square(11));
    EXPECT_NEAR(activity.floor, dBOf(11), 1e-9);
}

TEST(VoiceActivity, SteadyHumStopsCountingAsSpeechOnceTheFloorCatchesUp) {
    // The floor starts 13 dB under a -40 dB hum; after about 50 chunks of creep the hum is no longer
    // 12 dB above it, so it counts as quiet and the turn ends 700 ms later without any real silence.
    VoiceActivity activity;
    activity.floor = -53.0;
    const QByteArray hum = square(328);
    int ended = 0;
    for (int i = 1; i <= 100 && !ended; ++i) {
        if (activity.feed(hum)) ended = i;
        if (i == 45) {
            EXPECT_EQ(activity.silenceMs, 0);
        }
    }
    EXPECT_GE(ended, 56);
    EXPECT_LE(ended, 58);
}

TEST(VoiceActivity, QuietNeverFallsBelowTheAbsoluteThreshold) {
    // After total silence the floor is at -100 dB, yet a -55 dB murmur is still not speech.
    VoiceActivity activity;
    activity.feed(silence());
    for (int i = 0; i < 20; ++i)
        activity.feed(square(58));
    EXPECT_FALSE(activity.speech);
    EXPECT_EQ(activity.silenceMs, 2100);
}

TEST(VoiceActivity, FeedDoesNotAllocate) {
    const QByteArray speech = square(3000);
    const QByteArray quiet = silence();
    VoiceActivity activity;

    armAllocationCounter();

    // The counter must see both kinds of allocation, or a pass below would prove nothing.
    countAllocations = true;
    allocations = 0;
    ::operator delete(::operator new(64));
    countAllocations = false;
    ASSERT_GT(allocations, 0);
    countAllocations = true;
    allocations = 0;
    QByteArray grown = speech;
    grown.detach();
    countAllocations = false;
    ASSERT_GT(allocations, 0);

    countAllocations = true;
    allocations = 0;
    for (int i = 0; i < 400; ++i)
        activity.feed(i % 10 < 6 ? speech : quiet);
    activity.feed(QByteArrayView(speech).first(1));
    countAllocations = false;
    EXPECT_EQ(allocations, 0);
}

} // namespace
