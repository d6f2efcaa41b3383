// The shared settings file as another computer, another system or a newer version may leave it. A file
// that reads must survive a merge: every key this app does not write keeps its value, and the merged
// file reads back as this app's, with the stamp it was given.
#include "FuzzSupport.h"
#include "SettingsSyncFile.h"

#include <QJsonObject>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString app = QStringLiteral("voice");
    const auto first = SettingsSyncFile::decode(bytesOf(data, size), app);
    const auto* contents = std::get_if<SettingsSyncFile::Contents>(&first);
    if (!contents) return 0;

    const QDateTime stamp = QDateTime::fromSecsSinceEpoch(1'740'821'400, Qt::UTC);
    const QJsonObject merged = SettingsSyncFile::merged(
        contents->root, app, QJsonObject{{QStringLiteral("appearance"), QStringLiteral("dark")}}, {}, stamp,
        QStringLiteral("1.0"), QStringLiteral("ID"));
    static const QStringList written = {QStringLiteral("format"),   QStringLiteral("app"),
                                        QStringLiteral("modified"), QStringLiteral("writer"),
                                        QStringLiteral("settings"), QStringLiteral("system_settings")};
    for (auto it = contents->root.begin(); it != contents->root.end(); ++it)
        if (!written.contains(it.key())) FUZZ_CHECK(merged.value(it.key()) == it.value());

    const auto second = SettingsSyncFile::decode(SettingsSyncFile::encode(merged), app);
    const auto* reread = std::get_if<SettingsSyncFile::Contents>(&second);
    FUZZ_CHECK(reread);
    FUZZ_CHECK(reread->root == merged);
    FUZZ_CHECK(reread->modified == stamp);
    return 0;
}
