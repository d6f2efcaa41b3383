#pragma once

#include <QDateTime>

#include <optional>

class PreferencesStore;

// Which update the user was last told about, so that an ordinary update is announced once and a
// critical one again after a while. Kept in the preferences so that it survives a relaunch.
struct UpdateAnnouncement {
    struct CriticalAlert {
        qint64 build = 0;
        QDateTime date;

        friend bool operator==(const CriticalAlert&, const CriticalAlert&) = default;
    };

    // The build of the last update announced; 0 when none was.
    qint64 announcedBuild = 0;
    // The last alert about a critical update; present only when its date is stored.
    std::optional<CriticalAlert> criticalAlert;

    friend bool operator==(const UpdateAnnouncement&, const UpdateAnnouncement&) = default;

    static UpdateAnnouncement read(const PreferencesStore& preferences);
    // An absent critical alert removes both of its keys.
    void write(PreferencesStore& preferences) const;
};
