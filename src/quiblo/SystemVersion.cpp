/*
 * Finds out which Linux distribution and C library the process runs on. distribution tries its
 * candidate files in turn, taking ID and VERSION_ID through osReleaseValue, and falls back to a
 * fixed name; libc asks glibc itself. Nothing is cached, so each call looks again.
 */
#include "SystemVersion.h"

#include <QFile>
#include <QStringList>

#include <gnu/libc-version.h>

namespace {

// One value of an os-release file: KEY=value, the value possibly quoted with backslash escapes.
QString osReleaseValue(const QByteArray& contents, const QByteArray& key) {
    for (const QByteArray& rawLine : contents.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        // Matching from the line's start and including "=" keeps ID from picking up ID_LIKE= or
        // VERSION_ID=.
        if (!line.startsWith(key + '=')) continue;
        QByteArray value = line.mid(key.size() + 1);
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front()) {
            value = value.mid(1, value.size() - 2);
            QByteArray unescaped;
            for (qsizetype i = 0; i < value.size(); ++i) {
                // Drops the backslash and keeps the next character as it is; a lone backslash at
                // the end stays.
                if (value[i] == '\\' && i + 1 < value.size()) ++i;
                unescaped += value[i];
            }
            value = unescaped;
        }
        return QString::fromUtf8(value).simplified();
    }
    return {};
}

} // namespace

QString SystemVersion::distribution(const QString& path) {
    const QStringList candidates =
        path.isEmpty() ? QStringList{QStringLiteral("/etc/os-release"), QStringLiteral("/usr/lib/os-release")}
                       : QStringList{path};
    for (const QString& candidate : candidates) {
        QFile file(candidate);
        if (!file.open(QIODevice::ReadOnly)) continue;
        // Far more than any real os-release holds.
        const QByteArray contents = file.read(64 * 1024);
        const QString id = osReleaseValue(contents, "ID");
        // A file without an ID counts as unread, so the next candidate gets its turn.
        if (id.isEmpty()) continue;
        const QString version = osReleaseValue(contents, "VERSION_ID");
        return version.isEmpty() ? id : id + u' ' + version;
    }
    return QStringLiteral("linux");
}

std::array<int, 3> SystemVersion::libc() {
    std::array<int, 3> version{0, 0, 0};
    const QStringList parts = QString::fromLatin1(gnu_get_libc_version()).split(u'.');
    // A part that toInt cannot parse counts as 0, and parts after the third are ignored.
    for (qsizetype i = 0; i < parts.size() && i < 3; ++i)
        version[size_t(i)] = parts[i].toInt();
    return version;
}
