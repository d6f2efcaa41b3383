#include "MemoryPreferences.h"
#include "OpenAI.h"
#include "Translation.h"

#include <QProcessEnvironment>
#include <QUuid>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

using Headers = QList<std::pair<QByteArray, QByteArray>>;

std::string text(const QUrl& url) {
    return url.toString(QUrl::FullyEncoded).toStdString();
}

TEST(OpenAIBase, ParseAPIBase) {
    struct Case {
        std::optional<QString> input;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"  http://localhost:8080//  ", "http://localhost:8080/"},
        {"\thttps://proxy.example/openai", "https://proxy.example/openai/"},
        {u"\u00A0https://[::1]:8443/\u3000"_qs, "https://[::1]:8443/"},
        {"https://api.example.com", "https://api.example.com/"},
        // Plain http only to this machine: the key would travel in the clear.
        {"http://127.0.0.1:8089", "http://127.0.0.1:8089/"},
        {"http://127.255.0.9/v1", "http://127.255.0.9/v1/"},
        {"http://[::1]:8089/", "http://[::1]:8089/"},
        {"http://LOCALHOST/", "http://localhost/"},
        // Addresses as they will be connected to, after QUrl writes them out in full.
        {"http://127.1:8089", "http://127.0.0.1:8089/"},
        {"http://[0:0:0:0:0:0:0:1]/", "http://[::1]/"},
        {"http://api.example.com/", std::nullopt},
        {"http://10.0.0.1:8089/", std::nullopt},
        {"http://128.0.0.1/", std::nullopt},
        {"http://127.0.0.1.example.com/", std::nullopt},
        {"http://localhost.example.com/", std::nullopt},
        {"http://[::2]/", std::nullopt},
        {"http://[::ffff:127.0.0.1]/", std::nullopt},
        {"http://127.0.0.256/", std::nullopt},
        // Nothing that every request would carry along besides the path.
        {"https://user:secret@api.example.com/", std::nullopt},
        {"https://user@api.example.com/", std::nullopt},
        {"http://user@127.0.0.1/", std::nullopt},
        {"https://api.example.com/?key=1", std::nullopt},
        {"https://api.example.com/v1?", std::nullopt},
        {"https://api.example.com/#part", std::nullopt},
        {"https://api.example.com/#", std::nullopt},
        // No control character, raw or percent-encoded, can reach a request line or header.
        {"https://api.example.com/a%0D%0AHost:%20evil/", std::nullopt},
        {"https://api.example.com/a%00b/", std::nullopt},
        {"https://api.example.com/a%7Fb/", std::nullopt},
        {"https://api.example.com/a\rb/", std::nullopt},
        {"https://api.exam\x01ple.com/", std::nullopt},
        {"https://api.example.com/a%20b/", "https://api.example.com/a%20b/"},
        // Line breaks are not trimmed, and no address holds one.
        {"https://api.example.com/\n", std::nullopt},
        {"\nhttps://api.example.com/", std::nullopt},
        {"ftp://files.example.com/", std::nullopt},
        {"HTTPS://api.example.com/", std::nullopt},
        {"localhost:8080", std::nullopt},
        {"http://", std::nullopt},
        {"http:///v1", std::nullopt},
        {"https://bad host/", std::nullopt},
        {"   ", std::nullopt},
        {"///", std::nullopt},
        {"", std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<QUrl> base = OpenAI::parseAPIBase(c.input);
        const std::string input = c.input ? c.input->toStdString() : "(none)";
        EXPECT_EQ(base ? std::optional(text(*base)) : std::nullopt, c.expected) << input;
    }
}

TEST(OpenAIBase, LaunchArgumentThenEnvironmentThenDefault) {
    struct Case {
        const char* name;
        QVariant argument;
        std::optional<QString> environment;
        std::string expected;
    };
    const Case cases[] = {
        {"nothing given", {}, std::nullopt, "https://api.openai.com/"},
        {"environment", {}, "http://127.0.0.1:9000", "http://127.0.0.1:9000/"},
        {"argument wins", QString("https://a.test:1/"), "https://b.test:2/", "https://a.test:1/"},
        {"unusable argument hides the environment", QString("ftp://a.test/"), "https://b.test:2/",
         "https://api.openai.com/"},
        {"remote http argument hides the environment", QString("http://a.test/"), "https://b.test:2/",
         "https://api.openai.com/"},
        {"empty argument hides the environment", QString(""), "https://b.test:2/", "https://api.openai.com/"},
        {"argument that is no string", QVariant(true), "https://b.test:2/", "https://b.test:2/"},
        {"unusable environment", {}, "not an address", "https://api.openai.com/"},
        {"empty environment", {}, "", "https://api.openai.com/"},
        {"stored value is no launch argument", {}, std::nullopt, "https://api.openai.com/"},
    };
    for (const Case& c : cases) {
        MemoryPreferences preferences;
        if (c.argument.isValid()) preferences.arguments.insert("voiceAPIBase", c.argument);
        preferences.values.insert("voiceAPIBase", "http://planted.test/");
        QProcessEnvironment environment;
        environment.insert("PATH", "/usr/bin");
        if (c.environment) environment.insert("QUIBLO_VOICE_API_BASE", *c.environment);
        EXPECT_EQ(text(OpenAI::apiBase(preferences, environment)), c.expected) << c.name;
    }
}

TEST(OpenAIRealtime, URLKeepsHostPortAndPath) {
    const std::pair<QUrl, std::string> cases[] = {
        {OpenAI::defaultAPIBase(), "wss://api.openai.com/v1/realtime?intent=transcription"},
        {QUrl("http://127.0.0.1:8080/"), "ws://127.0.0.1:8080/v1/realtime?intent=transcription"},
        {QUrl("https://gateway.test/proxy/"), "wss://gateway.test/proxy/v1/realtime?intent=transcription"},
        {QUrl("https://gateway.test/a%20b/?x=1"),
         "wss://gateway.test/a%20b/v1/realtime?intent=transcription"},
        {QUrl("//gateway.test/"), "wss://gateway.test/v1/realtime?intent=transcription"},
    };
    for (const auto& [base, expected] : cases)
        EXPECT_EQ(text(OpenAI::realtimeURL(base)), expected);
}

TEST(OpenAIRequests, RealtimeAndModelRequestsCarryOnlyTheKey) {
    const QUrl base("http://127.0.0.1:8080/proxy/");
    const HttpRequest realtime = OpenAI::realtimeRequest(base, "sk-test");
    EXPECT_EQ(text(realtime.url), "ws://127.0.0.1:8080/proxy/v1/realtime?intent=transcription");
    EXPECT_EQ(realtime.method, "GET");
    EXPECT_EQ(realtime.headers, (Headers{{"Authorization", "Bearer sk-test"}}));
    EXPECT_TRUE(realtime.body.isEmpty());
    EXPECT_EQ(realtime.timeout, 12s);

    const HttpRequest models = OpenAI::modelsRequest(base, "sk-test");
    EXPECT_EQ(text(models.url), "http://127.0.0.1:8080/proxy/v1/models");
    EXPECT_EQ(models.method, "GET");
    EXPECT_EQ(models.headers, (Headers{{"Authorization", "Bearer sk-test"}}));
    EXPECT_TRUE(models.body.isEmpty());
    EXPECT_EQ(models.timeout, 90s);
}

TEST(OpenAIRequests, TranscriptionBoundaryIsTheUpperCaseUuid) {
    EXPECT_EQ(OpenAI::transcriptionBoundary(QUuid("{0123abcd-89ab-cdef-0123-456789abcdef}")),
              "VoiceBoundary-0123ABCD-89AB-CDEF-0123-456789ABCDEF");
}

TEST(OpenAIRequests, TranscriptionBodyByteForByte) {
    // The audio holds a line break and the boundary's dashes to show it goes in untouched.
    const QByteArray wav("RIFF\r\n--\x00\xff", 10);
    const HttpRequest request =
        OpenAI::transcriptionRequest(OpenAI::defaultAPIBase(), "sk-test", wav, "pt-BR", "VoiceBoundary-B");
    EXPECT_EQ(text(request.url), "https://api.openai.com/v1/audio/transcriptions");
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.headers, (Headers{{"Authorization", "Bearer sk-test"},
                                        {"Content-Type", "multipart/form-data; boundary=VoiceBoundary-B"}}));
    EXPECT_EQ(request.timeout, 90s);
    const QByteArray expected = QByteArray("--VoiceBoundary-B\r\n"
                                           "Content-Disposition: form-data; name=\"model\"\r\n"
                                           "\r\n"
                                           "gpt-transcribe\r\n"
                                           "--VoiceBoundary-B\r\n"
                                           "Content-Disposition: form-data; name=\"languages[]\"\r\n"
                                           "\r\n"
                                           "pt\r\n"
                                           "--VoiceBoundary-B\r\n"
                                           "Content-Disposition: form-data; name=\"prompt\"\r\n"
                                           "\r\n"
                                           "Oi, Anna, obrigado pela mensagem. Voc\xC3\xAA vem \xC3\xA0 "
                                           "reuni\xC3\xA3o amanh\xC3\xA3? Me avise.\r\n"
                                           "--VoiceBoundary-B\r\n"
                                           "Content-Disposition: form-data; name=\"response_format\"\r\n"
                                           "\r\n"
                                           "json\r\n"
                                           "--VoiceBoundary-B\r\n"
                                           "Content-Disposition: form-data; name=\"file\"; "
                                           "filename=\"audio.wav\"\r\n"
                                           "Content-Type: audio/wav\r\n"
                                           "\r\n") +
                                wav +
                                QByteArray("\r\n"
                                           "--VoiceBoundary-B--\r\n");
    EXPECT_EQ(request.body, expected);
}

TEST(OpenAIRequests, TranscriptionLanguageField) {
    const QByteArray english =
        "Hi Anna, thanks for the update. Are you coming to the meeting tomorrow? Let me know.";
    struct Case {
        QString language;
        std::optional<QByteArray> field;
        QByteArray prompt;
    };
    const Case cases[] = {
        {"auto", std::nullopt, english},
        {"xx", std::nullopt, english},
        {"pt-br", std::nullopt, english},
        {"", std::nullopt, english},
        {"zh-Hant", "zh", SpokenLanguage::prompt("zh-Hant").toUtf8()},
        {"en", "en", english},
    };
    for (const Case& c : cases) {
        const QByteArray body =
            OpenAI::transcriptionRequest(OpenAI::defaultAPIBase(), "k", "", c.language, "B").body;
        const QByteArray name = "name=\"languages[]\"\r\n\r\n";
        if (c.field) {
            EXPECT_TRUE(body.contains(name + *c.field + "\r\n--B\r\n")) << c.language.toStdString();
        } else {
            EXPECT_FALSE(body.contains("languages[]")) << c.language.toStdString();
        }
        EXPECT_TRUE(body.contains("name=\"prompt\"\r\n\r\n" + c.prompt + "\r\n")) << c.language.toStdString();
    }
}

TEST(OpenAIRequests, TranslationBodyIsCompactWithSortedKeys) {
    const TargetLanguage german = Translation::target(QString("de"));
    const HttpRequest request =
        OpenAI::translationRequest(QUrl("http://127.0.0.1:9/"), "sk-test", u"Καλημέρα \"φίλε\"\n"_qs, german);
    EXPECT_EQ(text(request.url), "http://127.0.0.1:9/v1/responses");
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.headers,
              (Headers{{"Authorization", "Bearer sk-test"}, {"Content-Type", "application/json"}}));
    EXPECT_EQ(request.timeout, 90s);
    EXPECT_EQ(request.body,
              QByteArray("{\"input\":\"\xCE\x9A\xCE\xB1\xCE\xBB\xCE\xB7\xCE\xBC\xCE\xAD\xCF\x81\xCE\xB1 "
                         "\\\"\xCF\x86\xCE\xAF\xCE\xBB\xCE\xB5\\\"\\n\",\"instructions\":\"") +
                  Translation::instructions(german).toUtf8() +
                  QByteArray("\",\"model\":\"gpt-6-luna\",\"reasoning\":{\"effort\":\"none\"},"
                             "\"store\":false}"));
}

TEST(OpenAIReaders, ReadTranscription) {
    const std::pair<QByteArray, QString> cases[] = {
        {R"({"text":"Hello there.","usage":{}})", "Hello there."},
        {"{\"text\":\"Gr\xC3\xBC\xC3\x9F dich\"}", u"Grüß dich"_qs},
        {R"({"text":""})", ""},
        {R"([{"text":"list"}])", ""},
        {R"({"text":null})", ""},
        {R"({"text":42})", ""},
        {R"({"text":["a"]})", ""},
        {R"({"transcript":"a"})", ""},
        {R"({"text":"trunc)", ""},
        {"{\"text\":\"bad \xFF byte\"}", ""},
        {R"("text")", ""},
        {"", ""},
    };
    for (const auto& [data, expected] : cases)
        EXPECT_EQ(OpenAI::readTranscription(data), expected) << data.data();
}

TEST(OpenAIReaders, ReadOutput) {
    const std::pair<QByteArray, QString> cases[] = {
        {R"({"output":[{"type":"reasoning","summary":[]},
                       {"type":"message","content":[{"type":"output_text","text":"  Guten "},
                                                   {"type":"output_text","text":"Morgen.\n"}]}]})",
         "Guten Morgen."},
        {R"({"output":[{"type":"message","content":[{"type":"output_text","text":"a"}]},
                       {"type":"message","content":[{"type":"refusal","refusal":"no"},
                                                   {"type":"output_text","text":"b"}]}]})",
         "ab"},
        // Parts without usable text add nothing; a content that is no list of objects counts as empty.
        {R"({"output":[{"type":"message","content":[{"type":"output_text"},{"type":"output_text","text":7},
                                                   {"type":"output_text","text":"x"}]},
                       {"type":"message","content":"y"},
                       {"type":"message","content":[{"type":"output_text","text":"z"}, 1]},
                       {"type":"message"},
                       {"type":["message"],"content":[{"type":"output_text","text":"w"}]}]})",
         "x"},
        {R"({"id":"resp_1"})", ""},
        {R"({"output":{"type":"message"}})", ""},
        {R"({"output":null})", ""},
        // One element that is not an object spoils the whole list.
        {R"({"output":[{"type":"message","content":[{"type":"output_text","text":"a"}]}, "x"]})", ""},
        {R"([{"output":[]}])", ""},
        {R"({"output":[{"type":"message","content":[{"type":"output_text","text":"cut)", ""},
        {"{\"output\":[{\"type\":\"message\",\"content\":[{\"type\":\"output_text\",\"text\":\"\xC3\"}]}]}",
         ""},
        {"", ""},
    };
    for (const auto& [data, expected] : cases)
        EXPECT_EQ(OpenAI::readOutput(data), expected) << data.data();
}

} // namespace
