#include "RealtimeMessages.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

TEST(RealtimeMessages, SessionUpdateIsCompactWithSortedKeys) {
    EXPECT_EQ(RealtimeMessages::sessionUpdate(QStringLiteral("gpt-live-transcribe")),
              QByteArray(R"({"session":{"audio":{"input":{"format":{"rate":24000,"type":"audio/pcm"},)"
                         R"("transcription":{"model":"gpt-live-transcribe"},"turn_detection":null}},)"
                         R"("type":"transcription"},"type":"session.update"})"));
}

TEST(RealtimeMessages, SessionUpdateEscapesTheModelName) {
    const QString model = QStringLiteral("a\"b\\c\nd");
    const QJsonObject message = QJsonDocument::fromJson(RealtimeMessages::sessionUpdate(model)).object();
    EXPECT_EQ(message[u"session"][u"audio"][u"input"][u"transcription"][u"model"].toString(), model);
}

struct AppendCase {
    QByteArray chunk;
    QByteArray audio;
};

class RealtimeMessagesAppend : public testing::TestWithParam<AppendCase> {};

TEST_P(RealtimeMessagesAppend, JoinsPrefixBase64AndSuffix) {
    EXPECT_EQ(RealtimeMessages::append(GetParam().chunk),
              R"({"type":"input_audio_buffer.append","audio":")" + GetParam().audio + R"("})");
}

INSTANTIATE_TEST_SUITE_P(Cases, RealtimeMessagesAppend,
                         testing::Values(AppendCase{QByteArray(), ""},
                                         AppendCase{QByteArray("\x01\x00", 2), "AQA="},
                                         AppendCase{QByteArray("\xff\xfe\xfd", 3), "//79"},
                                         AppendCase{QByteArray("\xfb\xff\x00\x80", 4), "+/8AgA=="}));

TEST(RealtimeMessages, AppendOfAFullChunkHasNoLineBreaks) {
    QByteArray chunk(4800, '\0');
    for (int i = 0; i < chunk.size(); ++i)
        chunk[i] = char(i * 7);
    const QByteArray message = RealtimeMessages::append(chunk);
    const QByteArray prefix = R"({"type":"input_audio_buffer.append","audio":")";
    ASSERT_TRUE(message.startsWith(prefix));
    ASSERT_TRUE(message.endsWith("\"}"));
    const QByteArray audio = message.mid(prefix.size(), message.size() - prefix.size() - 2);
    EXPECT_EQ(audio.size(), 6400);
    EXPECT_EQ(QByteArray::fromBase64(audio, QByteArray::AbortOnBase64DecodingErrors), chunk);
}

TEST(RealtimeMessages, CommitIsFixedText) {
    EXPECT_EQ(RealtimeMessages::commit(), QByteArray(R"({"type":"input_audio_buffer.commit"})"));
}

} // namespace
