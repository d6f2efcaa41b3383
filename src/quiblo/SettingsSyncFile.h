#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// The shared settings file: one JSON object per app in the "Quiblo Settings" subfolder of a folder the
// user chose. The maker's apps on other systems read and write the same file, so every key this app
// does not own survives a rewrite. This app is the "linux" system.
namespace SettingsSyncFile {

inline const QString folderName = QStringLiteral("Quiblo Settings");
// The system this app writes as, and whose "system_settings" entry it owns.
inline const QString systemName = QStringLiteral("linux");
// Entries of the other systems that every write makes sure exist.
inline const QStringList otherSystems = {QStringLiteral("mac"), QStringLiteral("windows")};
// The newest format this app understands and writes.
constexpr int format = 1;

// The "Quiblo Settings" subfolder of `folder`.
QString subfolder(const QString& folder);
// "<folder>/Quiblo Settings/<app>.json"
QString path(const QString& folder, const QString& app);

enum class ReadError { unreadable, otherApp, newerFormat };

struct Contents {
    QJsonObject root;
    // Absent when "modified" is missing or not an internet date-time.
    std::optional<QDateTime> modified;
};

// Never accepts part of a file: anything but a JSON object, another app's file or a newer format is an error.
std::variant<Contents, ReadError> decode(const QByteArray& bytes, const QString& app);

// An internet date-time in UTC ("2025-03-01T09:30:00Z", fractional seconds and offsets allowed).
std::optional<QDateTime> parseDate(const QString& text);
// UTC, whole seconds, "Z".
QString formatDate(const QDateTime& date);

// `root` with this app's values and identity written over it; every other key stays as it was.
QJsonObject merged(QJsonObject root, const QString& app, const QJsonObject& shared, const QJsonObject& system,
                   const QDateTime& modified, const QString& version, const QString& syncID);

// Pretty-printed, keys sorted, "/" not escaped.
QByteArray encode(const QJsonObject& root);

} // namespace SettingsSyncFile
