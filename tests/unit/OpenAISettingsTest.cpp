#include "OpenAISettings.h"
#include "FakeSecretStore.h"
#include "KeyModel.h"
#include "ManualClock.h"
#include "NetworkThread.h"
#include "OpenAIClient.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

const QString goodKey = QStringLiteral("sk-proj-abcdefghijklmnopqrstuvwxyz0123");

// Nothing here reaches the key test's request; the client only has to exist.
class OpenAISettingsTest : public testing::Test {
protected:
    std::unique_ptr<OpenAISettings> makePage() {
        return std::make_unique<OpenAISettings>(model(), client,
                                                [this](const QUrl& url) { opened.append(url); });
    }
    KeyModel& model() {
        if (!keyModel) keyModel = std::make_unique<KeyModel>(store);
        return *keyModel;
    }

    FakeSecretStore store;
    std::unique_ptr<KeyModel> keyModel;
    ManualClock clock;
    QNetworkAccessManager http;
    NetworkThread realtime;
    OpenAIClient client{http, realtime, QUrl(QStringLiteral("http://127.0.0.1:9/")), clock};
    QList<QUrl> opened;
};

TEST_F(OpenAISettingsTest, SaveStoresOnlyWhatLooksLikeAKey) {
    const QString looksWrong =
        QStringLiteral("This doesn't look like an OpenAI API key. It starts with sk-.");
    struct Case {
        QString entry;
        QString result;
        bool isProblem;
        int writes;
    };
    const Case cases[] = {
        {QString(), QString(), false, 0}, // nothing typed: nothing happens, not even a message
        {QStringLiteral("   "), looksWrong, true, 0},
        {QStringLiteral("sk-short"), looksWrong, true, 0},
        {QStringLiteral("sk-abc def-0123456789012345"), looksWrong, true, 0},
        {QStringLiteral("  ") + goodKey + QStringLiteral("\n"), QStringLiteral("Key saved."), false, 1},
    };
    for (const Case& c : cases) {
        store = FakeSecretStore();
        keyModel.reset();
        auto page = makePage();
        page->setEntry(c.entry);
        EXPECT_EQ(page->canSave(), !c.entry.isEmpty());
        page->save();
        SCOPED_TRACE(c.entry.toStdString());
        EXPECT_EQ(page->result(), c.result);
        EXPECT_EQ(page->resultIsProblem(), c.isProblem);
        EXPECT_EQ(store.writes, c.writes);
        // A refused entry stays for the user to mend; a stored one leaves the field.
        EXPECT_EQ(page->entry(), c.writes ? QString() : c.entry);
    }
    EXPECT_EQ(store.value, goodKey);
}

TEST_F(OpenAISettingsTest, AfterSavingTheRowShowsTheMaskedKeyAndRemoveIsEnabled) {
    auto page = makePage();
    EXPECT_EQ(page->keySub(),
              QStringLiteral("No key saved yet. Kept in your desktop keyring on this computer."));
    EXPECT_FALSE(page->canRemove());
    QSignalSpy keySub(page.get(), &OpenAISettings::keySubChanged);
    QSignalSpy canRemove(page.get(), &OpenAISettings::hasKeyChanged);
    QSignalSpy canSave(page.get(), &OpenAISettings::canSaveChanged);

    page->setEntry(goodKey);
    page->save();

    EXPECT_EQ(page->keySub(), QStringLiteral("A key is saved. sk-••••••••0123\n"
                                             "Kept in your desktop keyring on this computer."));
    EXPECT_EQ(page->maskedKey(), QStringLiteral("sk-••••••••0123"));
    EXPECT_TRUE(page->canRemove());
    EXPECT_FALSE(page->canSave());
    EXPECT_EQ(keySub.count(), 1);
    EXPECT_EQ(canRemove.count(), 1);
    EXPECT_EQ(canSave.count(), 2); // enabled by typing, disabled by the emptied field
}

TEST_F(OpenAISettingsTest, AKeyringThatRefusesTheKeySaysWhyAndKeepsTheEntry) {
    store.writeStatus = -2;
    auto page = makePage();
    page->setEntry(goodKey);
    page->save();
    EXPECT_EQ(page->result(),
              QStringLiteral("The key couldn't be saved: The keyring refused it (error -2)."));
    EXPECT_TRUE(page->resultIsProblem());
    EXPECT_EQ(page->entry(), goodKey);
    EXPECT_FALSE(page->hasKey());
}

TEST_F(OpenAISettingsTest, TestKeyNeedsATypedOrAStoredKey) {
    auto page = makePage();
    EXPECT_FALSE(page->canTest());
    page->test();
    EXPECT_FALSE(page->testing());

    // Only spaces: the button is enabled (the field is not empty) but there is nothing to test.
    page->setEntry(QStringLiteral("   "));
    EXPECT_TRUE(page->canTest());
    page->test();
    EXPECT_FALSE(page->testing());
    EXPECT_EQ(page->result(), QString());

    store.value = goodKey;
    KeyModel stored(store);
    OpenAISettings withStoredKey(stored, client, nullptr);
    EXPECT_TRUE(withStoredKey.canTest());
}

TEST_F(OpenAISettingsTest, RemoveDisablesTestAndRemoveButKeepsTheEntry) {
    store.value = goodKey;
    auto page = makePage();
    EXPECT_TRUE(page->canTest());
    page->setEntry(QStringLiteral("sk-half"));
    page->remove();
    EXPECT_EQ(page->result(), QStringLiteral("Key removed."));
    EXPECT_FALSE(page->resultIsProblem());
    EXPECT_EQ(page->entry(), QStringLiteral("sk-half"));
    EXPECT_FALSE(page->canRemove());
    EXPECT_EQ(store.value, std::nullopt);

    QSignalSpy canTest(page.get(), &OpenAISettings::canTestChanged);
    page->setEntry(QString());
    EXPECT_FALSE(page->canTest());
    EXPECT_EQ(canTest.count(), 1);
}

TEST_F(OpenAISettingsTest, ARemoveTheKeyringRefusesIsReportedNotClaimed) {
    store.value = goodKey;
    store.removeSucceeds = false;
    auto page = makePage();
    page->remove();
    EXPECT_NE(page->result(), QStringLiteral("Key removed."));
    EXPECT_FALSE(page->result().isEmpty());
    EXPECT_TRUE(page->resultIsProblem());
    EXPECT_TRUE(page->hasKey());
    EXPECT_TRUE(page->canRemove());
}

TEST_F(OpenAISettingsTest, TheLinkOpensOpenAIsKeysPage) {
    auto page = makePage();
    EXPECT_EQ(page->getKeyTitle(), QStringLiteral("Get an API key at platform.openai.com"));
    EXPECT_EQ(page->placeholder(), QStringLiteral("sk-…"));
    page->openKeysPage();
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://platform.openai.com/api-keys"))});
}

} // namespace
