#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

class PreferencesStore;

// The anonymous installation ID, the daily installation report and the links of the maker's website
// that belong to one installation.
namespace InstallPing {

// Where the report goes on the maker's website.
inline constexpr char endpoint[] = "/api/v1/installs";

// The files the machine identifier is read from, in order.
QStringList machineIDPaths();
// The first of `paths` that holds a non-empty identifier, trimmed and lower-cased; none when no file
// can be read or each is empty.
std::optional<QString> machineID(const QStringList& paths = machineIDPaths());

// A one-way code of the machine identifier in the form of a version-4 UUID (lower case, 8-4-4-4-12),
// so the ID says nothing about the machine; the same machine always gets the same ID.
QString installationID(const QString& product, const QString& machineID);

// A stored ID is acceptable when it is a UUID in its 36-character lower-case form.
bool isValid(const QString& text);

// This installation's ID: made from the machine identifier when there is one; otherwise the random ID
// stored as "installationNumber", which is created (and stored) when missing or unacceptable.
QString install(PreferencesStore& preferences, const std::optional<QString>& machineID);

// The UTC day of `date` as "2025-03-01".
QString day(const QDateTime& date);

// The report: a compact JSON object of five strings with its keys sorted.
QByteArray body(const QString& install, const QString& version, const QString& os);

// The language folder followed by "/" ("pt-br/"), or empty for English and untranslated languages.
QString sitePrefix(const QString& language);
// The suggest-a-feature page for this installation.
QUrl ideasURL(const QString& install, const QString& language, const QUrl& base);
// The page showing this installation's review.
QUrl reviewPageURL(const QString& install, const QString& language, const QUrl& base);

} // namespace InstallPing
