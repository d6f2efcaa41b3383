#include "Preferences.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPoint>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <ostream>
#include <vector>

// Readable failure messages.
static void PrintTo(const QVariant& value, std::ostream* out) {
    QString text;
    QDebug(&text) << value;
    *out << text.toStdString();
}
static void PrintTo(const QJsonValue& value, std::ostream* out) {
    QString text;
    QDebug(&text) << value;
    *out << text.toStdString();
}

namespace {

const QStringList noArguments{QStringLiteral("quiblo-vazud")};

QByteArray readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

QJsonObject readJson(const QString& path) {
    return QJsonDocument::fromJson(readBytes(path)).object();
}

enum class Writer { saveFile, rename, inPlace };

// Writes the file the way another program would.
void writeAsAnotherProgram(const QString& path, const QByteArray& bytes, Writer writer = Writer::saveFile) {
    switch (writer) {
    case Writer::saveFile: {
        QSaveFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        ASSERT_TRUE(file.commit());
        break;
    }
    case Writer::rename: {
        const QString temporary = path + QStringLiteral(".new");
        QFile file(temporary);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        ASSERT_EQ(std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()),
                  0);
        break;
    }
    case Writer::inPlace: {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        break;
    }
    }
}

class PreferencesTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QStringList asideFiles() const {
        return QDir(QFileInfo(path).absolutePath())
            .entryList({QStringLiteral("preferences.json.corrupt-*")}, QDir::Files, QDir::Name);
    }
    QString folder() const { return QFileInfo(path).absolutePath(); }

    QTemporaryDir dir;
    // A folder that does not exist yet: the store creates it.
    QString path = dir.filePath(QStringLiteral("quiblo-vazud/preferences.json"));
};

TEST_F(PreferencesTest, ValuesKeepTheirTypeAcrossASaveAndALoad) {
    const QDateTime date(QDate(2024, 2, 29), QTime(23, 59, 58, 123), QTimeZone(5 * 3600));
    struct Case {
        const char* key;
        QVariant written;
        QVariant read;
    };
    const std::vector<Case> cases{
        {"string", QStringLiteral("Grüße ✓ 😀"), QStringLiteral("Grüße ✓ 😀")},
        {"emptyString", QString(""), QString("")},
        {"true", true, true},
        {"false", false, false},
        {"int", 42, qint64(42)},
        {"zero", qint64(0), qint64(0)},
        {"max", std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max()},
        {"min", std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::min()},
        {"unsigned", 7u, qint64(7)},
        {"wholeDouble", 1.0, 1.0},
        {"double", 0.1, 0.1},
        {"tiny", -2.5e-300, -2.5e-300},
        {"float", 0.5f, 0.5},
        {"date", date, date},
        {"bytes", QByteArray("\x00\xff\x01 text", 8), QByteArray("\x00\xff\x01 text", 8)},
        {"emptyBytes", QByteArray(), QByteArray()},
        {"list", QStringList{"a", "", "ü"}, QStringList{"a", "", "ü"}},
        {"emptyList", QStringList{}, QStringList{}},
    };
    {
        Preferences writer(path, noArguments);
        for (const Case& c : cases)
            writer.setValue(c.key, c.written);
    }
    Preferences reader(path, noArguments);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const QVariant read = reader.value(c.key);
        EXPECT_EQ(read.typeId(), c.read.typeId()) << read.typeName();
        EXPECT_EQ(read, c.read);
    }
    EXPECT_EQ(reader.value("date").toDateTime().toMSecsSinceEpoch(), date.toMSecsSinceEpoch());

    const QJsonObject json = readJson(path);
    EXPECT_EQ(json["string"], QJsonValue(QStringLiteral("Grüße ✓ 😀")));
    EXPECT_EQ(json["true"], QJsonValue(true));
    EXPECT_EQ(json["max"], QJsonValue(std::numeric_limits<qint64>::max()));
    EXPECT_EQ(json["wholeDouble"], QJsonValue(QJsonObject{{"double", 1.0}}));
    EXPECT_EQ(json["date"], QJsonValue(QJsonObject{{"date", "2024-02-29T18:59:58.123Z"}}));
    EXPECT_EQ(json["bytes"], QJsonValue(QJsonObject{{"data", "AP8BIHRleHQ="}}));
    EXPECT_EQ(json["list"], QJsonValue(QJsonArray{"a", "", "ü"}));
    // Owner, group and others; Qt's "user" bits only repeat the owner's for the file's owner.
    EXPECT_EQ((QFile::permissions(path) & 0x7077).toInt(),
              (QFileDevice::ReadOwner | QFileDevice::WriteOwner).toInt());
}

TEST_F(PreferencesTest, ReadsHandWrittenEntriesAndKeepsTheOnesItDoesNotUnderstand) {
    QDir().mkpath(folder());
    writeAsAnotherProgram(path, R"({
        "string": "x",
        "integer": 3,
        "wholeWithPoint": 3.0,
        "fraction": 2.5,
        "huge": 1e30,
        "taggedDouble": {"double": 2},
        "date": {"date": "2024-02-29T12:34:56.789Z"},
        "dateWithOffset": {"date": "2024-02-29T14:34:56.789+02:00"},
        "dateWithoutMilliseconds": {"date": "2024-02-29T12:34:56Z"},
        "bytes": {"data": "AAEC"},
        "list": ["a", "b"],
        "null": null,
        "badDate": {"date": "yesterday"},
        "badData": {"data": "not base64!"},
        "doubleAsText": {"double": "1"},
        "mixedList": ["a", 1],
        "otherObject": {"colour": "red", "alpha": 0.5},
        "extraTag": {"double": 1, "unit": "s"},
        "shadowedDefault": {"data": 5}
    })");
    Preferences prefs(path, noArguments);
    prefs.registerDefaults({{"shadowedDefault", "default"}});

    const QDateTime instant = QDateTime::fromMSecsSinceEpoch(1709210096789, QTimeZone::utc());
    const std::vector<std::pair<const char*, QVariant>> understood{
        {"string", QStringLiteral("x")},
        {"integer", qint64(3)},
        {"wholeWithPoint", qint64(3)},
        {"fraction", 2.5},
        {"huge", 1e30},
        {"taggedDouble", 2.0},
        {"date", instant},
        {"dateWithOffset", instant},
        {"dateWithoutMilliseconds", instant.addMSecs(-789)},
        {"bytes", QByteArray("\x00\x01\x02", 3)},
        {"list", QStringList{"a", "b"}},
        {"shadowedDefault", QStringLiteral("default")},
    };
    for (const auto& [key, expected] : understood) {
        SCOPED_TRACE(key);
        EXPECT_EQ(prefs.value(key).typeId(), expected.typeId()) << prefs.value(key).typeName();
        EXPECT_EQ(prefs.value(key), expected);
    }
    const QStringList notUnderstood{"null",      "badDate",     "badData", "doubleAsText",
                                    "mixedList", "otherObject", "extraTag"};
    for (const QString& key : notUnderstood)
        EXPECT_FALSE(prefs.value(key).isValid()) << key.toStdString();

    const QJsonObject before = readJson(path);
    prefs.setValue("string", "y");
    const QJsonObject after = readJson(path);
    EXPECT_EQ(after["string"], QJsonValue("y"));
    for (const QString& key : notUnderstood + QStringList{"shadowedDefault"}) {
        EXPECT_EQ(after[key], before[key]) << key.toStdString();
    }

    // Setting or removing such a key replaces the entry.
    prefs.setValue("otherObject", true);
    prefs.remove("badDate");
    EXPECT_EQ(readJson(path)["otherObject"], QJsonValue(true));
    EXPECT_FALSE(readJson(path).contains("badDate"));
}

TEST_F(PreferencesTest, IgnoresValuesTheFileCannotHold) {
    Preferences prefs(path, noArguments);
    QSignalSpy spy(&prefs, &PreferencesStore::changed);
    const std::vector<QVariant> unsupported{
        QPoint(1, 2),
        QVariantMap{{"a", 1}},
        QVariantList{"a"},
        std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::infinity(),
        std::numeric_limits<quint64>::max(),
        QDateTime(),
        QDateTime(QDate(12000, 1, 1), QTime(0, 0), QTimeZone::utc()),
    };
    for (const QVariant& value : unsupported)
        prefs.setValue("key", value);

    EXPECT_FALSE(prefs.value("key").isValid());
    EXPECT_EQ(spy.count(), 0);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(PreferencesTest, OwnWritesSignalExactlyOnce) {
    Preferences prefs(path, noArguments);
    QSignalSpy spy(&prefs, &PreferencesStore::changed);

    prefs.setValue("count", 1);
    EXPECT_EQ(spy.count(), 1);
    // The watcher sees the write too, but the values it reads are the ones in memory.
    EXPECT_FALSE(spy.wait(500));

    prefs.setValue("count", qint64(1));
    EXPECT_EQ(spy.count(), 1);
    const QByteArray unchanged = readBytes(path);

    // Same number, other type: a real change.
    prefs.setValue("count", 1.0);
    EXPECT_EQ(spy.count(), 2);
    EXPECT_NE(readBytes(path), unchanged);
    EXPECT_EQ(Preferences(path, noArguments).value("count").typeId(), QMetaType::Double);

    prefs.remove("count");
    EXPECT_EQ(spy.count(), 3);
    prefs.remove("count");
    prefs.remove("neverSet");
    EXPECT_EQ(spy.count(), 3);
    EXPECT_FALSE(readJson(path).contains("count"));

    // An invalid value removes the key.
    prefs.setValue("flag", true);
    prefs.setValue("flag", QVariant());
    EXPECT_EQ(spy.count(), 5);
    EXPECT_FALSE(prefs.value("flag").isValid());
    EXPECT_FALSE(spy.wait(500));
}

TEST_F(PreferencesTest, DefaultsAnswerReadsButAreNeverWritten) {
    {
        Preferences prefs(path, noArguments);
        prefs.registerDefaults({{"appearance", "system"}, {"showWords", false}, {"limit", 5}});
        EXPECT_EQ(prefs.value("appearance"), QVariant("system"));
        EXPECT_EQ(prefs.value("limit").typeId(), QMetaType::LongLong);
        EXPECT_FALSE(prefs.isTrue("showWords"));

        prefs.setValue("showWords", true);
        EXPECT_TRUE(prefs.isTrue("showWords"));
        prefs.setValue("other", "x");
        prefs.remove("showWords");
        EXPECT_EQ(prefs.value("showWords"), QVariant(false));
    }
    EXPECT_EQ(readJson(path), QJsonObject({{"other", "x"}}));
    Preferences next(path, noArguments);
    EXPECT_FALSE(next.value("appearance").isValid());
}

TEST_F(PreferencesTest, LaunchArgumentsWinForThisRunAndAreNotWritten) {
    const QStringList arguments{"/usr/bin/quiblo-vazud",
                                "-platform",
                                "offscreen",
                                "-reverse",
                                "-voiceAPIBase",
                                "http://127.0.0.1:9000",
                                "positional",
                                "-quibloOffline",
                                "NO",
                                "-quibloOffline",
                                "YES",
                                "--long",
                                "value",
                                "-offset",
                                "-5",
                                "-dangling"};
    {
        Preferences prefs(path, arguments);
        prefs.registerDefaults({{"voiceAPIBase", "https://api.openai.com"}});
        prefs.setValue("quibloOffline", false);

        EXPECT_EQ(prefs.value("voiceAPIBase"), QVariant("http://127.0.0.1:9000"));
        EXPECT_EQ(prefs.value("quibloOffline"), QVariant("YES"));
        EXPECT_EQ(prefs.value("offset"), QVariant("-5"));
        EXPECT_EQ(prefs.value("platform"), QVariant("offscreen"));
        EXPECT_FALSE(prefs.value("reverse").isValid());
        EXPECT_FALSE(prefs.value("-long").isValid());
        EXPECT_FALSE(prefs.value("long").isValid());
        EXPECT_FALSE(prefs.value("dangling").isValid());
        EXPECT_FALSE(prefs.value("positional").isValid());
    }
    EXPECT_EQ(readJson(path), QJsonObject({{"quibloOffline", false}}));
    EXPECT_EQ(Preferences(path, noArguments).value("quibloOffline"), QVariant(false));
}

class PreferencesExternalWriteTest : public PreferencesTest, public testing::WithParamInterface<Writer> {};

TEST_P(PreferencesExternalWriteTest, ChangeByAnotherProgramIsSignalledOnceAndReadable) {
    Preferences prefs(path, noArguments);
    prefs.setValue("theme", "dark");
    QSignalSpy spy(&prefs, &PreferencesStore::changed);

    writeAsAnotherProgram(path, R"({"theme": "light", "count": 2})", GetParam());
    ASSERT_TRUE(spy.wait(5000));
    EXPECT_EQ(prefs.value("theme"), QVariant("light"));
    EXPECT_EQ(prefs.value("count"), QVariant(qint64(2)));
    EXPECT_FALSE(spy.wait(500));
    EXPECT_EQ(spy.count(), 1);

    // A second change is seen as well: the watch survives the file being replaced.
    writeAsAnotherProgram(path, R"({"theme": "light", "count": 3})", GetParam());
    ASSERT_TRUE(spy.wait(5000));
    EXPECT_EQ(prefs.value("count"), QVariant(qint64(3)));

    // The same values written differently are no change.
    writeAsAnotherProgram(path, R"({"count":3,"theme":"light"})", GetParam());
    EXPECT_FALSE(spy.wait(500));
    EXPECT_EQ(spy.count(), 2);

    // The same number as another type is.
    writeAsAnotherProgram(path, R"({"count": {"double": 3}, "theme": "light"})", GetParam());
    ASSERT_TRUE(spy.wait(5000));
    EXPECT_EQ(prefs.value("count"), QVariant(3.0));
}

INSTANTIATE_TEST_SUITE_P(Writers, PreferencesExternalWriteTest,
                         testing::Values(Writer::saveFile, Writer::rename, Writer::inPlace),
                         [](const testing::TestParamInfo<Writer>& info) {
                             switch (info.param) {
                             case Writer::saveFile:
                                 return "saveFile";
                             case Writer::rename:
                                 return "rename";
                             case Writer::inPlace:
                                 return "inPlace";
                             }
                             return "unknown";
                         });

TEST_F(PreferencesTest, FileRemovedByAnotherProgramEmptiesTheStore) {
    Preferences prefs(path, noArguments);
    prefs.setValue("theme", "dark");
    QSignalSpy spy(&prefs, &PreferencesStore::changed);

    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(spy.wait(5000));
    EXPECT_FALSE(prefs.value("theme").isValid());
}

TEST_F(PreferencesTest, OwnWriteKeepsAChangeTheWatcherHasNotSeenYet) {
    Preferences prefs(path, noArguments);
    prefs.setValue("a", 1);
    QSignalSpy spy(&prefs, &PreferencesStore::changed);

    writeAsAnotherProgram(path, R"({"a": 1, "b": 2})");
    prefs.setValue("c", 3); // before the event loop has delivered the watcher's news

    EXPECT_EQ(readJson(path), QJsonObject({{"a", 1}, {"b", 2}, {"c", 3}}));
    EXPECT_EQ(prefs.value("b"), QVariant(qint64(2)));
    EXPECT_EQ(spy.count(), 2);
    EXPECT_FALSE(spy.wait(500));
}

TEST_F(PreferencesTest, DamagedFileIsSetAsideIntactAndTheStoreStartsEmpty) {
    const std::vector<QByteArray> damaged{"{\"theme\": \"dark\"", "[1, 2]", "\"text\"", "", "\xff\xfe{}"};
    for (const QByteArray& bytes : damaged) {
        SCOPED_TRACE(bytes.toStdString());
        QTemporaryDir caseDir;
        path = caseDir.filePath("preferences.json");
        writeAsAnotherProgram(path, bytes);

        Preferences prefs(path, noArguments);
        EXPECT_FALSE(prefs.value("theme").isValid());
        EXPECT_FALSE(QFile::exists(path));
        ASSERT_EQ(asideFiles().size(), 1);
        const QString aside = caseDir.filePath(asideFiles().first());
        EXPECT_EQ(readBytes(aside), bytes);

        prefs.setValue("theme", "light");
        EXPECT_EQ(readJson(path), QJsonObject({{"theme", "light"}}));
        EXPECT_EQ(readBytes(aside), bytes);
    }
}

TEST_F(PreferencesTest, ASecondDamagedFileDoesNotReplaceTheFirst) {
    QDir().mkpath(folder());
    writeAsAnotherProgram(path, "first");
    Preferences first(path, noArguments);
    writeAsAnotherProgram(path, "second");
    Preferences second(path, noArguments);

    const QStringList aside = asideFiles();
    ASSERT_EQ(aside.size(), 2);
    QList<QByteArray> contents{readBytes(QDir(folder()).filePath(aside[0])),
                               readBytes(QDir(folder()).filePath(aside[1]))};
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (QList<QByteArray>{"first", "second"}));
}

TEST_F(PreferencesTest, DamagedFileWrittenWhileRunningIsSetAside) {
    Preferences prefs(path, noArguments);
    prefs.setValue("theme", "dark");
    QSignalSpy spy(&prefs, &PreferencesStore::changed);

    writeAsAnotherProgram(path, "{oops");
    ASSERT_TRUE(spy.wait(5000));
    EXPECT_FALSE(prefs.value("theme").isValid());
    ASSERT_EQ(asideFiles().size(), 1);
    EXPECT_EQ(readBytes(QDir(folder()).filePath(asideFiles().first())), "{oops");
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(spy.wait(500));
}

TEST(PreferencesPathTest, DefaultPathIsInTheUsersConfigFolder) {
    QTemporaryDir config;
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const QString path = Preferences::defaultPath();
    if (saved.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", saved);
    }
    EXPECT_EQ(path, config.path() + "/quiblo-vazud/preferences.json");
}

} // namespace
