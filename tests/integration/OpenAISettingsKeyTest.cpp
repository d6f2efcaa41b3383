#include "FakeOpenAI.h"
#include "FakeSecretStore.h"
#include "KeyModel.h"
#include "ManualClock.h"
#include "NetworkThread.h"
#include "OpenAIClient.h"
#include "OpenAIProblem.h"
#include "OpenAISettings.h"

#include <QNetworkAccessManager>
#include <QTest>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

const QString goodKey = QStringLiteral("sk-good-0123456789abcdefghij");

// The key test of the OpenAI page against a local server that speaks OpenAI's protocols.
class OpenAISettingsKeyTest : public testing::Test {
protected:
    static FakeOpenAI::Options accepting() {
        FakeOpenAI::Options options;
        options.key = goodKey;
        return options;
    }
    std::unique_ptr<OpenAISettings> makePage() {
        return std::make_unique<OpenAISettings>(model, client, nullptr);
    }
    static bool finished(const OpenAISettings& page) {
        return QTest::qWaitFor([&] { return !page.testing(); }, 20000);
    }

    FakeOpenAI fake{accepting()};
    FakeSecretStore store;
    KeyModel model{store};
    ManualClock clock;
    QNetworkAccessManager http;
    NetworkThread realtime;
    OpenAIClient client{http, realtime, QUrl(fake.base()), clock};
};

TEST_F(OpenAISettingsKeyTest, ATypedKeyIsTestedTrimmedAndNotStored) {
    auto page = makePage();
    page->setEntry(QStringLiteral("  ") + goodKey + QStringLiteral("\n"));
    page->test();
    EXPECT_TRUE(page->testing());
    EXPECT_FALSE(page->canTest());
    EXPECT_EQ(page->result(), QStringLiteral("Testing the key with OpenAI…"));

    ASSERT_TRUE(finished(*page));
    EXPECT_EQ(page->result(),
              QStringLiteral("The key works: OpenAI accepted it and realtime transcription is ready."));
    EXPECT_FALSE(page->resultIsProblem());
    EXPECT_TRUE(page->canTest());
    EXPECT_EQ(fake.requests().value(0).authorization, "Bearer " + goodKey.toUtf8());
    EXPECT_EQ(store.writes, 0);
    EXPECT_FALSE(page->hasKey());
}

TEST_F(OpenAISettingsKeyTest, WithAnEmptyFieldTheStoredKeyIsTestedAndARefusalShown) {
    const QString refused = QStringLiteral("sk-refused-0123456789abcdefgh");
    store.value = refused;
    KeyModel stored(store);
    OpenAISettings page(stored, client, nullptr);
    page.test();
    ASSERT_TRUE(finished(page));
    const OpenAIProblem badKey{ProblemKind::badKey, 401, QStringLiteral("invalid_api_key")};
    EXPECT_EQ(page.result().toStdString(), badKey.message().toStdString());
    EXPECT_TRUE(page.resultIsProblem());
    EXPECT_EQ(fake.requests().value(0).authorization, "Bearer " + refused.toUtf8());
    EXPECT_EQ(store.value, refused);
}

TEST_F(OpenAISettingsKeyTest, APageClosedDuringTheTestIsNeverCalledBack) {
    FakeOpenAI::HttpAnswer slow;
    slow.delay = 500ms;
    fake.setAnswer("/v1/models", slow);
    auto page = makePage();
    page->setEntry(goodKey);
    page->test();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fake.requests().isEmpty(); }, 20000));
    page.reset();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const FakeOpenAI::HttpRecord request = fake.requests().value(0);
            return request.answered || request.abandoned;
        },
        20000));

    // Whatever the first test left behind has come and gone by the time a second one finishes.
    auto next = makePage();
    next->setEntry(goodKey);
    next->test();
    ASSERT_TRUE(finished(*next));
    EXPECT_FALSE(next->resultIsProblem());
}

} // namespace
