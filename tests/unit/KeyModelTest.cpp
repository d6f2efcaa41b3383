#include "KeyModel.h"
#include "APIKey.h"
#include "FakeSecretStore.h"
#include "MemoryStore.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

const QString b(u"\u2022"_qs);

QString bullets(int count) {
    return b.repeated(count);
}

TEST(APIKey, Masking) {
    const QString longKey = "sk-proj-" + QString(39, u'x') + "A1b2";
    ASSERT_EQ(longKey.size(), 51);
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"sk-1234567", bullets(10)},
        {"sk-12345678", "sk-" + bullets(8) + "5678"},
        {longKey, "sk-" + bullets(8) + "A1b2"},
        // Characters as seen: a flag is one, and is never cut in half.
        {u"sk-\U0001F1EC\U0001F1F7abcde"_qs, bullets(9)},
        {u"sk-abcdefg\U0001F1EC\U0001F1F7xyz"_qs, "sk-" + bullets(8) + u"\U0001F1EC\U0001F1F7xyz"_qs},
    };
    for (const auto& [key, expected] : cases)
        EXPECT_EQ(APIKey::masked(key), expected) << key.toStdString();
}

TEST(APIKey, LooksValid) {
    const QString twenty(20, u'a');
    const std::pair<QString, bool> cases[] = {
        {"sk-" + twenty.first(19), false},
        {"sk-" + twenty, true},
        {"  sk-" + twenty + "\n", true},
        {"sk-" + twenty.first(10) + " " + twenty.first(10), false},
        {"sk-" + twenty.first(10) + "\t" + twenty.first(10), false},
        {"sk-" + twenty.first(10) + u"\u00A0"_qs + twenty.first(10), false},
        {"SK-" + twenty, false},
        {"pk-" + twenty, false},
        {twenty + twenty, false},
        {"", false},
        // 22 characters as seen, though more code units.
        {u"sk-"_qs + twenty.first(18) + u"\U0001F511"_qs, false},
    };
    for (const auto& [key, expected] : cases)
        EXPECT_EQ(APIKey::looksValid(key), expected) << key.toStdString();
}

TEST(APIKey, FitsHeaderOnlyAsPrintableAscii) {
    const std::pair<QString, bool> cases[] = {
        {"sk-proj-AZaz09_-", true},
        {"", true},
        {"sk-with space~", true},
        {"sk-line\n", false},
        {"sk-a\r\nX-Injected: yes", false},
        {"sk-tab\t", false},
        {"sk-nul" + QString(QChar(0)), false},
        {"sk-del\x7f", false},
        {u"sk-next-line\u0085"_qs, false},
        {u"sk-\u00e9"_qs, false},
        {u"sk-\U0001F511"_qs, false},
    };
    for (const auto& [key, expected] : cases)
        EXPECT_EQ(APIKey::fitsHeader(key), expected) << key.toStdString();
}

TEST(KeyModel, ReadsTheStoreOnce) {
    MemoryStore empty;
    const KeyModel fresh(empty);
    EXPECT_FALSE(fresh.hasKey());
    EXPECT_EQ(fresh.maskedKey(), "");

    MemoryStore stored;
    stored.value = "sk-abcdefghijklmnopqrstuvwxyz";
    const KeyModel model(stored);
    EXPECT_TRUE(model.hasKey());
    EXPECT_EQ(model.maskedKey(), "sk-" + bullets(8) + "wxyz");
    EXPECT_EQ(&model.store(), &stored);

    MemoryStore blank;
    blank.value = "";
    EXPECT_TRUE(KeyModel(blank).hasKey());
}

TEST(KeyModel, SaveStoresTheTrimmedKeyAndNotifiesOnChange) {
    MemoryStore store;
    KeyModel model(store);
    QSignalSpy hasKeySpy(&model, &KeyModel::hasKeyChanged);
    QSignalSpy maskedSpy(&model, &KeyModel::maskedKeyChanged);
    QString maskedSeenOnHasKey;
    QObject::connect(&model, &KeyModel::hasKeyChanged, [&] { maskedSeenOnHasKey = model.maskedKey(); });

    const QString key = "sk-abcdefghijklmnopqrstuvwxyz";
    EXPECT_EQ(model.save("  " + key + " \n"), std::nullopt);
    EXPECT_EQ(store.value, key);
    EXPECT_TRUE(model.hasKey());
    EXPECT_EQ(model.maskedKey(), "sk-" + bullets(8) + "wxyz");
    EXPECT_EQ(maskedSeenOnHasKey, model.maskedKey());
    EXPECT_EQ(hasKeySpy.count(), 1);
    EXPECT_EQ(maskedSpy.count(), 1);

    EXPECT_EQ(model.save(key), std::nullopt);
    EXPECT_EQ(hasKeySpy.count(), 1);
    EXPECT_EQ(maskedSpy.count(), 1);

    EXPECT_EQ(model.save("sk-abcdefghijklmnopqrstuvw00"), std::nullopt);
    EXPECT_EQ(hasKeySpy.count(), 1);
    EXPECT_EQ(maskedSpy.count(), 2);
}

TEST(KeyModel, SavingOnlyWhitespaceChangesNothing) {
    FakeSecretStore store;
    KeyModel model(store);
    QSignalSpy hasKeySpy(&model, &KeyModel::hasKeyChanged);
    EXPECT_EQ(model.save(" \t\n "), std::nullopt);
    EXPECT_EQ(store.writes, 0);
    EXPECT_FALSE(model.hasKey());
    EXPECT_EQ(hasKeySpy.count(), 0);
}

TEST(KeyModel, RefusedWriteKeepsTheOldKeyAndNamesTheStatusOnly) {
    for (const qint32 status : {-25293, 5}) {
        FakeSecretStore store;
        store.value = "sk-oldoldoldoldoldoldold1";
        KeyModel model(store);
        const QString maskedBefore = model.maskedKey();
        QSignalSpy maskedSpy(&model, &KeyModel::maskedKeyChanged);
        store.writeStatus = status;

        const QString key = "sk-newnewnewnewnewnewnew2";
        const std::optional<QString> message = model.save(key);
        ASSERT_TRUE(message);
        EXPECT_EQ(*message, QString("The keyring refused it (error %1).").arg(status));
        EXPECT_FALSE(message->contains("sk-"));
        EXPECT_EQ(store.value, "sk-oldoldoldoldoldoldold1");
        EXPECT_TRUE(model.hasKey());
        EXPECT_EQ(model.maskedKey(), maskedBefore);
        EXPECT_EQ(maskedSpy.count(), 0);
    }
}

TEST(KeyModel, Removal) {
    MemoryStore store;
    KeyModel model(store);
    ASSERT_EQ(model.save("sk-abcdefghijklmnopqrstuvwxyz"), std::nullopt);
    QSignalSpy hasKeySpy(&model, &KeyModel::hasKeyChanged);
    QSignalSpy maskedSpy(&model, &KeyModel::maskedKeyChanged);

    EXPECT_TRUE(model.remove());
    EXPECT_EQ(store.value, std::nullopt);
    EXPECT_FALSE(model.hasKey());
    EXPECT_EQ(model.maskedKey(), "");
    EXPECT_TRUE(model.remove());
    EXPECT_EQ(hasKeySpy.count(), 1);
    EXPECT_EQ(maskedSpy.count(), 1);
}

TEST(KeyModel, RefusedRemovalStillShowsTheKey) {
    FakeSecretStore store;
    store.value = "sk-abcdefghijklmnopqrstuvwxyz";
    KeyModel model(store);
    QSignalSpy hasKeySpy(&model, &KeyModel::hasKeyChanged);
    store.removeSucceeds = false;

    EXPECT_FALSE(model.remove());
    EXPECT_TRUE(store.value);
    EXPECT_TRUE(model.hasKey());
    EXPECT_EQ(model.maskedKey(), "sk-" + bullets(8) + "wxyz");
    EXPECT_EQ(hasKeySpy.count(), 0);
}

} // namespace
