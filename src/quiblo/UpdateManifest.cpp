#include "UpdateManifest.h"

#include "AppVariant.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

namespace {

// A real manifest is a few hundred bytes; anything far larger is not one.
constexpr qsizetype maxManifestBytes = 64 * 1024;

// An absolute web address. The links are opened in the browser or downloaded, so a manifest must not
// be able to point at local files or other handlers of the desktop.
std::optional<QUrl> webAddress(const QJsonValue& value) {
    if (!value.isString()) return std::nullopt;
    const QUrl url(value.toString(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
    if (url.scheme() != u"https" && url.scheme() != u"http") return std::nullopt;
    return url;
}

// A whole number that fits 64 bits. JSON has one number type, so 12.0 is 12; 12.5 and 1e30 are not
// build numbers.
std::optional<qint64> integer(const QJsonValue& value) {
    if (!value.isDouble()) return std::nullopt;
    const qint64 number = value.toInteger(0);
    if (number != value.toInteger(1)) return std::nullopt;
    return number;
}

bool isAbsent(const QJsonValue& value) {
    return value.isUndefined() || value.isNull();
}

} // namespace

std::optional<UpdateManifest> UpdateManifest::read(const QByteArray& json) {
    if (json.size() > maxManifestBytes) return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    const QJsonObject object = document.object();

    UpdateManifest manifest;
    const QJsonValue version = object.value(u"version");
    if (!version.isString()) return std::nullopt;
    manifest.version = version.toString();

    const std::optional<qint64> build = integer(object.value(u"build"));
    if (!build) return std::nullopt;
    manifest.build = *build;

    const std::optional<QUrl> download = webAddress(object.value(u"download"));
    if (!download) return std::nullopt;
    manifest.download = *download;

    // Optional keys may be missing or null; present, they must be right.
    const QJsonValue file = object.value(u"file");
    if (!isAbsent(file)) {
        manifest.file = webAddress(file);
        if (!manifest.file) return std::nullopt;
    }
    const QJsonValue notes = object.value(u"notes");
    if (!isAbsent(notes)) {
        manifest.notes = webAddress(notes);
        if (!manifest.notes) return std::nullopt;
    }
    const QJsonValue critical = object.value(u"critical");
    if (!isAbsent(critical)) {
        if (!critical.isBool()) return std::nullopt;
        manifest.critical = critical.toBool();
    }
    const QJsonValue minimumOS = object.value(u"minimum_os");
    if (!isAbsent(minimumOS)) {
        if (!minimumOS.isString()) return std::nullopt;
        manifest.minimumOS = minimumOS.toString();
    }
    return manifest;
}

bool UpdateManifest::isNewer(qint64 runningBuild, const std::array<int, 3>& system) const {
    if (build <= runningBuild) return false;
    if (!minimumOS) return true;

    // "14.x" is 14.0.0: a part that is not a plain number counts as 0, missing parts too.
    std::array<qint64, 3> minimum{0, 0, 0};
    const QStringList parts = minimumOS->split(u'.', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size() && i < 3; ++i)
        minimum[size_t(i)] = AppVariant::buildNumber(parts[i]);
    const std::array<qint64, 3> running{system[0], system[1], system[2]};
    return running >= minimum;
}
