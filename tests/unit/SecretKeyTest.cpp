#include "SecretKey.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Mappings of this process that a core dump leaves out.
int undumpedMappings() {
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly)) return -1;
    int count = 0;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        if (!line.startsWith("VmFlags:")) continue;
        if (line.mid(8).split(' ').contains("dd")) ++count;
    }
    return count;
}

TEST(SecretKey, KeepsTheValueOutOfCoreDumpsAndWipesWhatItWasGiven) {
    const int before = undumpedMappings();
    ASSERT_GE(before, 0);
    QString given = QStringLiteral("sk-proj-0123456789abcdef");
    {
        SecretKey key;
        EXPECT_TRUE(key.isEmpty());
        key.assign(given);
        EXPECT_FALSE(key.isEmpty());
        EXPECT_EQ(key.reveal(), "sk-proj-0123456789abcdef");
        EXPECT_TRUE(given.isEmpty());
        EXPECT_EQ(undumpedMappings(), before + 1);

        key.clear();
        EXPECT_TRUE(key.isEmpty());
        EXPECT_EQ(key.reveal(), QString());
        EXPECT_EQ(undumpedMappings(), before);

        QString again = QStringLiteral("sk-second");
        key.assign(again);
        EXPECT_EQ(undumpedMappings(), before + 1);
    }
    EXPECT_EQ(undumpedMappings(), before) << "destroying it unmaps its page";
}

TEST(SecretKey, WipesOnlyStringsNoOneElseShares) {
    QString owned = QStringLiteral("secret");
    owned.detach();
    const QChar* data = owned.constData();
    SecretKey::wipe(owned);
    for (qsizetype i = 0; i < owned.size(); ++i)
        EXPECT_EQ(data[i], QChar(0));

    QString shared = QStringLiteral("secret");
    shared.detach();
    const QString other = shared;
    SecretKey::wipe(shared);
    EXPECT_EQ(other, "secret") << "a copy someone else holds is left alone";
}

} // namespace
