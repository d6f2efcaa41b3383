#include "RealtimeEvent.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using Event = RealtimeEvent;

struct ParseCase {
    const char* name;
    QByteArray text;
    std::optional<RealtimeEvent> expected;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.text.toStdString();
}

class RealtimeEventParseCase : public testing::TestWithParam<ParseCase> {};

TEST_P(RealtimeEventParseCase, ReadsEventOrNothing) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(RealtimeEvent::parseUtf8(c.text), c.expected);
    EXPECT_EQ(RealtimeEvent::parse(QString::fromUtf8(c.text)), c.expected);
}

const QString failedType = QStringLiteral("conversation.item.input_audio_transcription.failed");

INSTANTIATE_TEST_SUITE_P(
    Cases, RealtimeEventParseCase,
    testing::Values(
        ParseCase{
            "Delta",
            R"({"type":"conversation.item.input_audio_transcription.delta","item_id":"i1","delta":"Hel"})",
            Event{Event::Delta{"i1", "Hel"}}},
        ParseCase{"DeltaWithoutMembers", R"({"type":"conversation.item.input_audio_transcription.delta"})",
                  Event{Event::Delta{}}},
        ParseCase{"DeltaWithMistypedMembers",
                  R"({"type":"conversation.item.input_audio_transcription.delta","item_id":7,"delta":null})",
                  Event{Event::Delta{}}},
        ParseCase{"DeltaKeepsUnicode",
                  "{\"type\":\"conversation.item.input_audio_transcription.delta\",\"item_id\":\"i\","
                  "\"delta\":\"Gr\xc3\xbc\xc3\x9f \xf0\x9f\x98\x80\"}",
                  Event{Event::Delta{"i", QString::fromUtf8("Gr\xc3\xbc\xc3\x9f \xf0\x9f\x98\x80")}}},
        ParseCase{"Completed",
                  R"({"type":"conversation.item.input_audio_transcription.completed","item_id":"i2",)"
                  R"("transcript":"Hello there."})",
                  Event{Event::Completed{"i2", "Hello there."}}},
        ParseCase{"CompletedWithoutTranscript",
                  R"({"type":"conversation.item.input_audio_transcription.completed","item_id":"i2",)"
                  R"("transcript":["x"]})",
                  Event{Event::Completed{"i2", ""}}},
        ParseCase{"Committed",
                  R"({"type":"input_audio_buffer.committed","item_id":"i3","previous_item_id":null})",
                  Event{Event::Committed{"i3"}}},
        ParseCase{"FailedWithCodeAndMessage",
                  R"({"type":"conversation.item.input_audio_transcription.failed","item_id":"i4",)"
                  R"("error":{"code":"invalid_api_key","message":"Incorrect API key"}})",
                  Event{Event::ItemFailed{"i4", "invalid_api_key", "Incorrect API key"}}},
        ParseCase{"FailedWithoutError",
                  R"({"type":"conversation.item.input_audio_transcription.failed","item_id":"i5"})",
                  Event{Event::ItemFailed{"i5", std::nullopt, std::nullopt}}},
        ParseCase{"Error",
                  R"({"type":"error","error":{"type":"invalid_request_error","code":"rate_limit_exceeded",)"
                  R"("message":"Slow down"}})",
                  Event{Event::Error{"rate_limit_exceeded", "Slow down"}}},
        ParseCase{"ErrorTypeStandsInForCode", R"({"type":"error","error":{"type":"server_error"}})",
                  Event{Event::Error{"server_error", std::nullopt}}},
        ParseCase{"ErrorNullCodeFallsToType",
                  R"({"type":"error","error":{"code":null,"type":"server_error","message":5}})",
                  Event{Event::Error{"server_error", std::nullopt}}},
        ParseCase{"ErrorAsString", R"({"type":"error","error":"invalid_api_key"})",
                  Event{Event::Error{std::nullopt, std::nullopt}}},
        ParseCase{"ErrorAsArray", R"({"type":"error","error":[{"code":"x"}]})",
                  Event{Event::Error{std::nullopt, std::nullopt}}},
        ParseCase{"ErrorIgnoresItem", R"({"type":"error","item_id":"i6"})",
                  Event{Event::Error{std::nullopt, std::nullopt}}},
        ParseCase{"SessionUpdated", R"({"type":"transcription_session.updated","session":{}})",
                  Event{Event::Other{"transcription_session.updated"}}},
        ParseCase{"TypeIsCaseSensitive", R"({"type":"Error","error":{"code":"x"}})",
                  Event{Event::Other{"Error"}}},
        ParseCase{"NoType", R"({"item_id":"i7","delta":"x"})", Event{Event::Other{""}}},
        ParseCase{"NumericType", R"({"type":5})", Event{Event::Other{""}}},
        ParseCase{"NullType", R"({"type":null})", Event{Event::Other{""}}},
        ParseCase{"EmptyObject", " {} ", Event{Event::Other{""}}},
        ParseCase{"NotJson", "hello", std::nullopt}, ParseCase{"Empty", "", std::nullopt},
        ParseCase{"Array", R"([{"type":"error"}])", std::nullopt},
        ParseCase{"String", R"("error")", std::nullopt}, ParseCase{"Null", "null", std::nullopt},
        ParseCase{"Truncated", R"({"type":"conversation.item.input_audio_transcription.delta","delta":"He)",
                  std::nullopt},
        ParseCase{"TrailingGarbage", R"({"type":"error"}x)", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RealtimeEventParse, InvalidUtf8BytesGiveNoEvent) {
    EXPECT_EQ(RealtimeEvent::parseUtf8("{\"type\":\"error\",\"error\":{\"message\":\"bad \xff\"}}"),
              std::nullopt);
    EXPECT_EQ(RealtimeEvent::parseUtf8("{\"type\":\"input_audio_buffer.committed\",\"item_id\":\"\xc3\"}"),
              std::nullopt);
    // The JSON reader takes any byte after a backslash as that character.
    EXPECT_EQ(RealtimeEvent::parseUtf8("{\"type\":\"input_audio_buffer.committed\",\"item_id\":\"\\\xff\"}"),
              std::nullopt);
}

TEST(RealtimeEventParse, ReadsOnlyTheGivenBytes) {
    const QByteArray frame = R"({"type":"input_audio_buffer.committed","item_id":"a"}{"type":"error"})";
    EXPECT_EQ(RealtimeEvent::parseUtf8(QByteArrayView(frame).first(frame.indexOf('}') + 1)),
              Event{Event::Committed{"a"}});
}

} // namespace
