/*
 * Checks that a stream of audio bytes is cut into chunks of 4800 bytes, with the remainder held
 * back until the recording stops. Each case feeds a known byte pattern in pieces of varying size,
 * compares the chunk sizes before and after finish(), and joins the chunks to compare them with
 * the input. After finish() the chunker takes nothing more. It also has to keep working when no
 * receiver is set.
 */
#include "AudioChunker.h"

#include <QByteArray>
#include <QList>

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

// At this rate a chunk of 4800 bytes holds a tenth of a second.
constexpr qsizetype bytesPerSecond = 48000;

// A fake source: distinct 16-bit samples, so any lost, doubled or reordered byte changes the result.
QByteArray ramp(qsizetype bytes) {
    QByteArray data(bytes, Qt::Uninitialized);
    // Bytes 0 to 3 become 0, 131, 7 and 138. The pattern repeats after 512 bytes, and 4800 is not
    // a multiple of that, so two neighbouring chunks that change places are noticed as well.
    for (qsizetype i = 0; i < bytes; ++i)
        data[i] = static_cast<char>((i / 2 * 7 + i % 2 * 131) & 0xff);
    return data;
}

struct Recording {
    QList<QByteArray> chunks;
    AudioChunker chunker;

    Recording() {
        // The callback keeps a pointer to this object, so a Recording must stay where it was made:
        // a copy's chunker would still append to the original's list.
        chunker.onChunk = [this](const QByteArray& chunk) { chunks.append(chunk); };
    }

    // Feeds `audio` in pieces of the given sizes, cycling through them as a sound server would.
    void feed(const QByteArray& audio, const std::vector<qsizetype>& pieces) {
        qsizetype offset = 0;
        for (size_t i = 0; offset < audio.size(); ++i) {
            // The last piece is trimmed to what is left. The pieces 1000, 3333, 1 and 7667 add up
            // to 12001, so for 12000 bytes the last one shrinks to 7666. The list must not be
            // empty and needs a size above zero, or the loop could not advance.
            const qsizetype size = std::min(pieces[i % pieces.size()], audio.size() - offset);
            chunker.append(audio.constData() + offset, size);
            offset += size;
        }
    }

    QList<qsizetype> sizes() const {
        QList<qsizetype> result;
        for (const auto& chunk : chunks)
            result.append(chunk.size());
        return result;
    }

    QByteArray joined() const {
        QByteArray result;
        for (const auto& chunk : chunks)
            result.append(chunk);
        return result;
    }
};

// The expected sizes are split in two: chunks given while audio arrives, and those that only
// finish() adds.
struct ChunkCase {
    std::string name;
    qsizetype audioBytes;
    std::vector<qsizetype> pieces;
    QList<qsizetype> beforeStop;
    QList<qsizetype> atStop;
};

class AudioChunkerCases : public testing::TestWithParam<ChunkCase> {};

TEST_P(AudioChunkerCases, CutsIntoWholeChunksThenFlushesTheRest) {
    const auto& c = GetParam();
    const QByteArray audio = ramp(c.audioBytes);
    Recording recording;

    recording.feed(audio, c.pieces);
    EXPECT_EQ(recording.sizes(), c.beforeStop);
    EXPECT_LT(recording.chunker.pendingSize(), AudioChunker::chunkSize);

    // Remembers how many chunks came before the stop, so that mid() below leaves only those
    // flushed by finish().
    const auto before = recording.chunks.size();
    recording.chunker.finish();
    EXPECT_EQ(recording.sizes().mid(before), c.atStop);
    EXPECT_EQ(recording.joined(), audio) << "bytes lost, doubled or out of order";
}

// A quarter of a second is 12000 bytes, which makes two chunks of 4800 and a rest of 2400 however
// it is fed. Each case name becomes part of a test name, so it must be unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(
    AudioChunker, AudioChunkerCases,
    testing::Values(
        ChunkCase{"QuarterSecondAtOnce", bytesPerSecond / 4, {bytesPerSecond / 4}, {4800, 4800}, {2400}},
        ChunkCase{"QuarterSecondInServerFragments", bytesPerSecond / 4, {2400}, {4800, 4800}, {2400}},
        ChunkCase{
            "QuarterSecondInOddPieces", bytesPerSecond / 4, {1000, 3333, 1, 7667}, {4800, 4800}, {2400}},
        ChunkCase{"OneSecondGivesTenChunks",
                  bytesPerSecond,
                  {1764},
                  {4800, 4800, 4800, 4800, 4800, 4800, 4800, 4800, 4800, 4800},
                  {}},
        ChunkCase{"ExactlyOneChunkLeavesNothingPending", 4800, {4799, 1}, {4800}, {}},
        ChunkCase{"ShortRecordingIsOneShortChunk", 10, {3}, {}, {10}},
        ChunkCase{"NothingRecorded", 0, {1}, {}, {}}),
    [](const testing::TestParamInfo<ChunkCase>& info) { return info.param.name; });

TEST(AudioChunker, GivesNoChunkOnceFinished) {
    Recording recording;
    recording.chunker.append(ramp(6000));
    recording.chunker.finish();
    ASSERT_EQ(recording.sizes(), (QList<qsizetype>{4800, 1200}));

    // These 10000 bytes would fill two more chunks, so the unchanged sizes show that late audio is
    // dropped.
    recording.chunker.append(ramp(10000));
    recording.chunker.finish();
    EXPECT_EQ(recording.sizes(), (QList<qsizetype>{4800, 1200}));
    EXPECT_TRUE(recording.chunker.isFinished());
    EXPECT_EQ(recording.chunker.pendingSize(), 0);
}

TEST(AudioChunker, WorksWithoutAReceiver) {
    AudioChunker chunker;
    chunker.append(ramp(12000));
    // Whole chunks are removed from the buffer even when nobody receives them: 12000 less two
    // chunks of 4800 leaves 2400.
    EXPECT_EQ(chunker.pendingSize(), 2400);
    chunker.finish();
    EXPECT_EQ(chunker.pendingSize(), 0);
}

} // namespace
