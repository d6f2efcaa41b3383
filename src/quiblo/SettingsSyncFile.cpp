/*
 * Reads and writes the JSON settings file that one app shares between systems. decode turns bytes
 * into a root object with an optional date, or into a ReadError; merged lays this app's values
 * over such a root; encode turns the result back into bytes. The functions keep no state and touch
 * no disk, so the caller does the file access and must hand merged the root it read, or the keys
 * of other writers are lost.
 */
#include "SettingsSyncFile.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>

#include <cmath>

namespace SettingsSyncFile {

QString subfolder(const QString& folder) {
    return QDir(folder).filePath(folderName);
}

QString path(const QString& folder, const QString& app) {
    return QDir(subfolder(folder)).filePath(app + QStringLiteral(".json"));
}

namespace {

// A JSON number with a whole value; 1.5 or a string "2" is not one.
std::optional<double> integer(const QJsonValue& value) {
    if (!value.isDouble()) return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::floor(number) != number) return std::nullopt;
    // Left as a double, so a huge whole number such as 1e30 still compares correctly with format;
    // converting it to int would overflow.
    return number;
}

QJsonObject objectOrEmpty(const QJsonValue& value) {
    return value.isObject() ? value.toObject() : QJsonObject();
}

void writeEntries(QJsonObject& into, const QJsonObject& entries) {
    for (auto it = entries.begin(); it != entries.end(); ++it)
        into.insert(it.key(), it.value());
}

} // namespace

std::optional<QDateTime> parseDate(const QString& text) {
    // Qt's ISO reader also takes dates without a time zone (read as local time) and other loose forms;
    // the file only ever holds full date-times with a zone.
    static const QRegularExpression form(
        QStringLiteral(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(\.\d{1,9})?(Z|[+-]\d{2}:\d{2})$)"));
    if (!form.match(text).hasMatch()) return std::nullopt;
    const QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
    // The pattern only checks digits, so 2025-13-40T00:00:00Z matches it and is turned away here.
    if (!date.isValid()) return std::nullopt;
    return date.toUTC();
}

QString formatDate(const QDateTime& date) {
    // Down to the whole second, also before 1970.
    const qint64 ms = date.toMSecsSinceEpoch();
    // Integer division rounds towards zero, so negative values are shifted first to round down: -1
    // ms gives -1000 / 1000 = -1, where -1 / 1000 would give 0; -1000 ms gives -1999 / 1000 = -1.
    const qint64 seconds = ms >= 0 ? ms / 1000 : (ms - 999) / 1000;
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(Qt::ISODate);
}

std::variant<Contents, ReadError> decode(const QByteArray& bytes, const QString& app) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return ReadError::unreadable;
    Contents contents{document.object(), std::nullopt};
    const QJsonValue owner = contents.root.value(QStringLiteral("app"));
    // A missing or non-string "app" is accepted. This comes before the format check, so another
    // app's file in a newer format reports otherApp.
    if (owner.isString() && owner.toString() != app) return ReadError::otherApp;
    const std::optional<double> version = integer(contents.root.value(QStringLiteral("format")));
    // A missing, fractional or non-numeric "format" passes, as does a lower one.
    if (version && *version > format) return ReadError::newerFormat;
    const QJsonValue modified = contents.root.value(QStringLiteral("modified"));
    if (modified.isString()) contents.modified = parseDate(modified.toString());
    return contents;
}

QJsonObject merged(QJsonObject root, const QString& app, const QJsonObject& shared, const QJsonObject& system,
                   const QDateTime& modified, const QString& version, const QString& syncID) {
    root.insert(QStringLiteral("format"), format);
    root.insert(QStringLiteral("app"), app);
    root.insert(QStringLiteral("modified"), formatDate(modified));

    // Nested objects come out of a QJsonObject as copies, so each is read, changed and inserted
    // back; without the insert the change would be lost. A value that is not an object is replaced
    // by a new one.
    QJsonObject writer = objectOrEmpty(root.value(QStringLiteral("writer")));
    writer.insert(QStringLiteral("system"), systemName);
    writer.insert(QStringLiteral("version"), version);
    writer.insert(QStringLiteral("sync_id"), syncID);
    root.insert(QStringLiteral("writer"), writer);

    QJsonObject settings = objectOrEmpty(root.value(QStringLiteral("settings")));
    // Overwrites key by key and removes nothing: stored {a:1, b:2} with shared {a:3} becomes {a:3,
    // b:2}.
    writeEntries(settings, shared);
    root.insert(QStringLiteral("settings"), settings);

    QJsonObject systems = objectOrEmpty(root.value(QStringLiteral("system_settings")));
    QJsonObject own = objectOrEmpty(systems.value(systemName));
    writeEntries(own, system);
    systems.insert(systemName, own);
    // An existing entry is left alone whatever it holds, since replacing it would wipe that
    // system's settings.
    for (const QString& other : otherSystems)
        if (!systems.contains(other)) systems.insert(other, QJsonObject());
    root.insert(QStringLiteral("system_settings"), systems);
    return root;
}

QByteArray encode(const QJsonObject& root) {
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace SettingsSyncFile
