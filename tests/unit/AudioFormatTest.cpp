/*
 * Checks the 44-byte WAV header put in front of raw PCM, byte for byte, and the largest length it
 * can describe. The header stores its sizes in 32-bit little-endian fields, so longer input must
 * be refused instead of wrapping around.
 */
#include "AudioFormat.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// Does not check the bounds: four bytes must be present from the offset on.
quint32 le32(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

TEST(AudioFormat, EmptyPCMIsTheBareHeader) {
    // The length is given because the text contains zero bytes, which would otherwise end it
    // early. It is split into pieces because "\x00data" in one literal would read "da" as further
    // hex digits. The first size is 0x24, or 36: the header without its first eight bytes.
    const QByteArray expected("RIFF\x24\x00\x00\x00"
                              "WAVEfmt "
                              "\x10\x00\x00\x00"
                              "\x01\x00\x01\x00"
                              "\xC0\x5D\x00\x00"
                              "\x80\xBB\x00\x00"
                              "\x02\x00\x10\x00"
                              "data\x00\x00\x00\x00",
                              44);
    EXPECT_EQ(AudioFormat::wav(QByteArray()), expected);
}

TEST(AudioFormat, PCMFollowsTheHeaderUnchanged) {
    QByteArray pcm(4800, '\0');
    for (int i = 0; i < pcm.size(); ++i)
        pcm[i] = char(i * 7);
    const std::optional<QByteArray> file = AudioFormat::wav(pcm);
    ASSERT_TRUE(file);
    ASSERT_EQ(file->size(), 4844);
    // 4800 bytes of audio plus the 36 header bytes that follow this field.
    EXPECT_EQ(le32(*file, 4), 4836u);
    EXPECT_EQ(le32(*file, 40), 4800u);
    EXPECT_EQ(file->sliced(44), pcm);
}

TEST(AudioFormat, LengthsTheSizeFieldsCannotHoldAreRefused) {
    const std::optional<QByteArray> largest = AudioFormat::wavHeader(AudioFormat::maxWavPCMLength);
    ASSERT_TRUE(largest);
    EXPECT_EQ(le32(*largest, 4), 0xFFFFFFFFu);
    // The largest audio length is 36 below the 32-bit maximum, which leaves the field at offset 4
    // exactly full.
    EXPECT_EQ(le32(*largest, 40), 0xFFFFFFDBu);

    // The third length would become 10 if cut to 32 bits, so the check has to be made on the full
    // 64-bit value.
    for (const qint64 length :
         {AudioFormat::maxWavPCMLength + 1, qint64(0xFFFFFFFF), qint64(0x100000000) + 10, qint64(-1)}) {
        EXPECT_FALSE(AudioFormat::wavHeader(length)) << length;
    }
}

} // namespace
