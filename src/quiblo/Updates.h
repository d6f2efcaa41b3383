#pragma once

#include "Clock.h"
#include "UpdateManifest.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class PreferencesStore;
class QNetworkAccessManager;
class UpdateAlerts;

// Whether a newer build exists. Reads the manifest on the maker's website when the user asks and, if
// the user allows it, about once a day; tells the user through `UpdateAlerts`. Main thread only.
class Updates : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasUpdate READ hasUpdate NOTIFY availableChanged)
    Q_PROPERTY(QString availableVersion READ availableVersion NOTIFY availableChanged)
    Q_PROPERTY(bool isChecking READ isChecking NOTIFY isCheckingChanged)
    Q_PROPERTY(QDateTime lastChecked READ lastChecked NOTIFY lastCheckedChanged)
    Q_PROPERTY(bool checksAutomatically READ checksAutomatically WRITE setChecksAutomatically NOTIFY
                   checksAutomaticallyChanged)

public:
    // The outcome of one request for the manifest.
    struct Fetched {
        // False when no usable answer came: no connection, a time-out, a status other than 200 or
        // 404, or a 200 whose body is not a manifest.
        bool succeeded = false;
        // The manifest; absent after a 404, which means there is none.
        std::optional<UpdateManifest> manifest;
    };

    // `runningBuild` and `system` (the C library's version) decide what counts as newer. When
    // `isOffline`, nothing is checked on a schedule; a check the user asks for still goes out.
    Updates(PreferencesStore& preferences, Clock& clock, QNetworkAccessManager& http, QUrl websiteBase,
            bool isOffline, qint64 runningBuild, std::array<int, 3> system, UpdateAlerts& alerts,
            QObject* parent = nullptr);
    ~Updates() override;

    // The start-up code makes the one checker of the app and hands it over here.
    static Updates& shared();
    static void setShared(Updates* updates);

    // The newer build the last successful check found.
    const std::optional<UpdateManifest>& available() const { return m_available; }
    bool hasUpdate() const { return m_available.has_value(); }
    QString availableVersion() const { return m_available ? m_available->version : QString(); }
    bool isChecking() const { return m_isChecking; }
    // When the last check of this run succeeded; invalid before that.
    QDateTime lastChecked() const { return m_lastChecked; }
    // Key "checkForUpdates"; on unless it holds false.
    bool checksAutomatically() const;
    void setChecksAutomatically(bool on);

    // The automatic schedule: a tick 60 s from now and then an hour after each tick ends. Starting
    // again replaces the schedule; offline there is none.
    void start();
    // One step of the schedule: a check once a day, and a critical update announced again every
    // four hours.
    void tick();
    // Does nothing while a check runs. Only a check the user asked for reports "up to date" or a
    // failure.
    Q_INVOKABLE void check(bool userInitiated);
    // The stored "checkForUpdates" may have been changed by someone else.
    void reloadSettings();

    // GET the manifest. `done` runs on the main thread, never from inside `fetch`, unless this object
    // is destroyed first.
    void fetch(std::function<void(Fetched)> done);

signals:
    void availableChanged();
    void isCheckingChanged();
    void lastCheckedChanged();
    void checksAutomaticallyChanged();

private:
    void scheduledTick(int generation);
    void runTick(std::function<void()> finished);
    void runCheck(bool userInitiated, std::function<void()> finished);
    void checked(bool userInitiated, const Fetched& fetched);
    bool shouldAnnounce(const UpdateManifest& manifest, bool checkedBefore) const;
    void announce(const UpdateManifest& manifest);
    void setAvailable(std::optional<UpdateManifest> manifest);
    void setChecking(bool checking);

    PreferencesStore& m_preferences;
    Clock& m_clock;
    QNetworkAccessManager& m_http;
    QUrl m_websiteBase;
    bool m_isOffline;
    qint64 m_runningBuild;
    std::array<int, 3> m_system;
    UpdateAlerts& m_alerts;

    std::optional<UpdateManifest> m_available;
    bool m_isChecking = false;
    QDateTime m_lastChecked;
    bool m_checkedSinceLaunch = false;
    std::unique_ptr<Clock::Wait> m_schedule;
    // A tick still running when the schedule is restarted must not continue the old one.
    int m_scheduleGeneration = 0;
};
