/*
 * Checks the parts from which an install ping is made. An identifier read from a file is hashed
 * into an ID shaped like a UUID; without one, a random ID is kept in the preferences and used
 * again. The ID then goes into a JSON body, and the day is worked out in UTC. Expected values are
 * written out in full where the result is fixed, while random IDs are checked by form and by
 * staying the same on the next call. The last test covers the notes shown to the user.
 */
#include "InstallPing.h"
#include "InstallCount.h"
#include "MemoryPreferences.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Expected IDs were computed outside the app: sha256sum of the prefix, product and identifier, then the
// version and variant bits set by hand.
TEST(InstallPing, InstallationIdIsAOneWayCodeInUuidForm) {
    const struct {
        QString machineID;
        QString id;
    } cases[] = {
        {"0123456789abcdef0123456789abcdef", "a4df9f3e-9446-4712-8a4e-d8ef480adf32"},
        {"5b1f0e2c9a8d4f7e8c6b3a2d1e0f9a8b", "9901b281-0553-4194-9e66-5b57fdd0398d"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InstallPing::installationID("voice", c.machineID), c.id);
        EXPECT_TRUE(InstallPing::isValid(c.id));
    }
    // The product name is part of the hashed text, so two products on one computer get different
    // IDs.
    EXPECT_NE(InstallPing::installationID("other", cases[0].machineID), cases[0].id);

    // The 4 that opens the third group is the version, and 8, 9, a or b opening the fourth is the
    // variant. A plain hash would fit both by chance once in 64 times, so 64 matches in a row show
    // that the bits are set.
    const QRegularExpression shape("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    for (int i = 0; i < 64; ++i) {
        const QString id = InstallPing::installationID("voice", QString::number(i));
        EXPECT_TRUE(shape.match(id).hasMatch()) << id.toStdString();
    }
}

TEST(InstallPing, OnlyLowerCaseUuidsAreValid) {
    // Only the form is checked, not the version bits, as the second case shows. A single capital
    // is enough to refuse an ID. Length alone does not decide: the case with a hyphen one place
    // too late also has 36 characters.
    const struct {
        QString text;
        bool valid;
    } cases[] = {
        {"3f2a9bc0-77de-4a1b-9c2d-0123456789ab", true},
        {"00000000-0000-0000-0000-000000000000", true},
        {"3F2A9BC0-77DE-4A1B-9C2D-0123456789AB", false},
        {"3f2a9bc0-77de-4a1b-9c2d-0123456789aB", false},
        {"{3f2a9bc0-77de-4a1b-9c2d-0123456789ab}", false},
        {"3f2a9bc077de4a1b9c2d0123456789ab", false},
        {"3f2a9bc0-77de-4a1b-9c2d-0123456789a", false},
        {"3f2a9bc0-77de-4a1b-9c2d-0123456789abc", false},
        {"3f2a9bc0-77de-4a1b-9c2d0-123456789ab", false},
        {"3f2a9bc0-77de-4a1b-9c2d-0123456789ag", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InstallPing::isValid(c.text), c.valid) << c.text.toStdString();
}

TEST(InstallPing, MachineIdComesFromTheFirstFileThatHasOne) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // ASSERT_TRUE returns from the function it stands in, so a failed open ends this lambda and
    // not the whole test.
    const auto write = [&](const QString& name, const QByteArray& contents) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    };
    // The spaces, the line break and the capitals must be gone from the result, so that the same
    // identifier gives the same hash however the file spells it.
    write("id", " 0123456789ABCDEF0123456789abcdef\n");
    write("other", "fedcba9876543210fedcba9876543210\n");
    write("blank", " \n\t\n");
    const QString missing = dir.filePath("missing");

    // The order of the list is the priority: both files hold an identifier and the first one wins.
    EXPECT_EQ(InstallPing::machineID({dir.filePath("id"), dir.filePath("other")}),
              "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(InstallPing::machineID({missing, dir.filePath("other")}), "fedcba9876543210fedcba9876543210");
    // A file with nothing but white space counts as having no identifier, and the search goes on
    // as it does for a missing file.
    EXPECT_EQ(InstallPing::machineID({dir.filePath("blank"), dir.filePath("other")}),
              "fedcba9876543210fedcba9876543210");
    EXPECT_EQ(InstallPing::machineID({missing, dir.filePath("blank")}), std::nullopt);
    // A folder cannot be read as a file.
    EXPECT_EQ(InstallPing::machineID({dir.path()}), std::nullopt);
}

TEST(InstallPing, InstallFallsBackToAStoredRandomIdOnlyWithoutMachineId) {
    MemoryPreferences preferences;
    preferences.values["installationNumber"] = "3f2a9bc0-77de-4a1b-9c2d-0123456789ab";
    // The machine identifier wins, and nothing is stored for it.
    EXPECT_EQ(InstallPing::install(preferences, QString("0123456789abcdef0123456789abcdef")),
              "a4df9f3e-9446-4712-8a4e-d8ef480adf32");
    // The call above left the stored ID alone. It is valid, so it comes back unchanged.
    EXPECT_EQ(InstallPing::install(preferences, std::nullopt), "3f2a9bc0-77de-4a1b-9c2d-0123456789ab");

    // An upper-case stored ID is refused and replaced by a new lower-case one, which then stays.
    preferences.values["installationNumber"] = "3F2A9BC0-77DE-4A1B-9C2D-0123456789AB";
    const QString replaced = InstallPing::install(preferences, std::nullopt);
    EXPECT_TRUE(InstallPing::isValid(replaced)) << replaced.toStdString();
    // The refused ID is not just turned into lower case; a new one is made.
    EXPECT_NE(replaced, "3f2a9bc0-77de-4a1b-9c2d-0123456789ab");
    EXPECT_EQ(preferences.values.value("installationNumber"), replaced);
    EXPECT_EQ(InstallPing::install(preferences, std::nullopt), replaced);

    // Missing, or not text: created once.
    MemoryPreferences empty;
    // A number is treated like a missing entry. The first call creates an ID and the second must
    // find it again.
    empty.values["installationNumber"] = 42;
    const QString created = InstallPing::install(empty, std::nullopt);
    EXPECT_TRUE(InstallPing::isValid(created));
    EXPECT_EQ(InstallPing::install(empty, std::nullopt), created);
}

TEST(InstallPing, DayIsTheUtcDate) {
    // The last millisecond of a day still belongs to it. West of Greenwich the shift goes the
    // other way: 22:00 at five hours behind UTC is 03:00 on the next day, which here also moves
    // the year to 2026. Years are padded to four digits, so 987 becomes 0987.
    const struct {
        QDateTime date;
        QString day;
    } cases[] = {
        {QDateTime(QDate(2025, 3, 1), QTime(0, 0), Qt::UTC), "2025-03-01"},
        {QDateTime(QDate(2025, 3, 1), QTime(23, 59, 59, 999), Qt::UTC), "2025-03-01"},
        // 01:30 two hours east of Greenwich is still the day before in UTC.
        {QDateTime(QDate(2025, 3, 2), QTime(1, 30), Qt::OffsetFromUTC, 2 * 3600), "2025-03-01"},
        {QDateTime(QDate(2025, 12, 31), QTime(22, 0), Qt::OffsetFromUTC, -5 * 3600), "2026-01-01"},
        {QDateTime(QDate(987, 6, 5), QTime(12, 0), Qt::UTC), "0987-06-05"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InstallPing::day(c.date), c.day) << c.date.toString(Qt::ISODate).toStdString();
}

// The arguments are ID, version and system, but the output follows the alphabet, so the system
// comes second. Text beyond ASCII is sent as plain UTF-8: ü becomes the bytes C3 BC. They stand in
// an ordinary literal because a raw string would not interpret the \x escapes.
TEST(InstallPing, BodyIsCompactJsonWithSortedKeys) {
    EXPECT_EQ(InstallPing::body("a4df9f3e-9446-4712-8a4e-d8ef480adf32", "1.2.0", "debian 12"),
              R"({"install":"a4df9f3e-9446-4712-8a4e-d8ef480adf32","os":"debian 12","platform":"linux",)"
              R"("product":"voice","version":"1.2.0"})");
    // Values are escaped as JSON strings; an empty version is still sent.
    EXPECT_EQ(InstallPing::body("x", "", "my \"os\" \\ ü"),
              QByteArray(R"({"install":"x","os":"my \"os\" \\ )") + "\xc3\xbc" +
                  R"(","platform":"linux","product":"voice","version":""})");
}

TEST(InstallCountView, NotesSpeakOfThisComputerAndNameTheHost) {
    // The texts are compared word for word, so a change of wording in the view has to be made here
    // too.
    const QStringList on = InstallCountView::notes("example.org", true);
    ASSERT_EQ(on.size(), 2);
    EXPECT_EQ(on[0],
              "Once a day, Quiblo Vazud tells example.org that this installation is in use: the app version, "
              "the system version and a number made from this computer with a one-way code, so it says "
              "nothing about it. Nothing about you, your words or your audio.");
    EXPECT_EQ(on[1], "Use it to write a review on example.org. It stands for this installation only and says "
                     "nothing about you or your computer.");
    // With counting off a third note follows, at index 2, saying what no longer works.
    const QStringList off = InstallCountView::notes("example.org", false);
    ASSERT_EQ(off.size(), 3);
    EXPECT_EQ(off[2], "Reviews on the website need Count this installation turned on.");
}

} // namespace
