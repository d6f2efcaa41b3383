#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <array>
#include <optional>

// What the maker's website says about the newest build: the small JSON file the update check reads.
struct UpdateManifest {
    // Shown to the user, for example "1.4".
    QString version;
    // Compared with the running build.
    qint64 build = 0;
    // Where the new build can be downloaded by hand.
    QUrl download;
    // The new build's archive itself, when the website names it.
    std::optional<QUrl> file;
    // The release notes page.
    std::optional<QUrl> notes;
    // The release fixes an important problem.
    bool critical = false;
    // The oldest system the build runs on, as dot-separated numbers (on Linux: the C library).
    std::optional<QString> minimumOS;

    friend bool operator==(const UpdateManifest&, const UpdateManifest&) = default;

    // Absent for anything but a JSON object with every required key of the right type and valid URLs.
    static std::optional<UpdateManifest> read(const QByteArray& json);

    // A build newer than `runningBuild` that runs on `system` (major, minor, patch).
    bool isNewer(qint64 runningBuild, const std::array<int, 3>& system) const;

    // The link for a manual download: `file` when the website names it, otherwise `download`.
    QUrl fallback() const { return file.value_or(download); }
};
