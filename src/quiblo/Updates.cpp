#include "Updates.h"

#include "PreferencesStore.h"
#include "UpdateAlerts.h"
#include "UpdateAnnouncement.h"
#include "Website.h"
#include "WebsiteRequest.h"

using namespace std::chrono_literals;

namespace {

Updates* sharedUpdates = nullptr;

const QString checksAutomaticallyKey = QStringLiteral("checkForUpdates");
constexpr auto manifestPath = "/updates/voice-linux.json";
// A manifest is a few hundred bytes.
constexpr qint64 maxManifestBytes = 64 * 1024;

constexpr auto firstTickDelay = 60s;
constexpr auto tickInterval = 3600s;
constexpr qint64 checkIntervalSeconds = 23 * 3600 + 59 * 60;
constexpr qint64 criticalReminderSeconds = 4 * 3600;

} // namespace

Updates& Updates::shared() {
    Q_ASSERT(sharedUpdates);
    return *sharedUpdates;
}

void Updates::setShared(Updates* updates) {
    sharedUpdates = updates;
}

Updates::Updates(PreferencesStore& preferences, Clock& clock, QNetworkAccessManager& http, QUrl websiteBase,
                 bool isOffline, qint64 runningBuild, std::array<int, 3> system, UpdateAlerts& alerts,
                 QObject* parent)
    : QObject(parent), m_preferences(preferences), m_clock(clock), m_http(http),
      m_websiteBase(std::move(websiteBase)), m_isOffline(isOffline), m_runningBuild(runningBuild),
      m_system(system), m_alerts(alerts) {}

Updates::~Updates() {
    if (sharedUpdates == this) sharedUpdates = nullptr;
}

bool Updates::checksAutomatically() const {
    const QVariant value = m_preferences.value(checksAutomaticallyKey);
    return value.typeId() != QMetaType::Bool || value.toBool();
}

void Updates::setChecksAutomatically(bool on) {
    const bool before = checksAutomatically();
    m_preferences.setValue(checksAutomaticallyKey, on);
    if (before != on) emit checksAutomaticallyChanged();
}

void Updates::reloadSettings() {
    emit checksAutomaticallyChanged();
}

void Updates::start() {
    m_schedule.reset();
    const int generation = ++m_scheduleGeneration;
    if (m_isOffline) return;
    m_schedule = m_clock.wait(firstTickDelay, this, [this, generation] { scheduledTick(generation); });
}

void Updates::scheduledTick(int generation) {
    runTick([this, generation] {
        if (generation != m_scheduleGeneration) return;
        // The hour is counted from the end of the tick, as a check may take a while.
        m_schedule = m_clock.wait(tickInterval, this, [this, generation] { scheduledTick(generation); });
    });
}

void Updates::tick() {
    runTick({});
}

void Updates::runTick(std::function<void()> finished) {
    const auto finish = [&finished] {
        if (finished) finished();
    };
    if (!checksAutomatically()) return finish();

    const QDateTime now = m_clock.now();
    if (!m_lastChecked.isValid() || m_lastChecked.secsTo(now) >= checkIntervalSeconds)
        return runCheck(false, std::move(finished));

    // Between daily checks only a critical update is brought up again.
    if (m_available && m_available->critical) {
        const UpdateAnnouncement stored = UpdateAnnouncement::read(m_preferences);
        const auto& alert = stored.criticalAlert;
        if (!alert || alert->build != m_available->build ||
            alert->date.secsTo(now) >= criticalReminderSeconds) {
            const UpdateManifest manifest = *m_available;
            announce(manifest);
        }
    }
    finish();
}

void Updates::check(bool userInitiated) {
    runCheck(userInitiated, {});
}

void Updates::runCheck(bool userInitiated, std::function<void()> finished) {
    if (m_isChecking) {
        if (finished) finished();
        return;
    }
    setChecking(true);
    fetch([this, userInitiated, finished = std::move(finished)](Fetched fetched) {
        checked(userInitiated, fetched);
        if (finished) finished();
    });
}

void Updates::checked(bool userInitiated, const Fetched& fetched) {
    if (!fetched.succeeded) {
        // The next hourly tick tries again, as the last check's time stays as it was.
        if (userInitiated) m_alerts.checkFailed();
        setChecking(false);
        return;
    }

    const QDateTime now = m_clock.now();
    if (m_lastChecked != now) {
        m_lastChecked = now;
        emit lastCheckedChanged();
    }
    const bool checkedBefore = m_checkedSinceLaunch;
    m_checkedSinceLaunch = true;

    if (fetched.manifest && fetched.manifest->isNewer(m_runningBuild, m_system)) {
        const UpdateManifest manifest = *fetched.manifest;
        setAvailable(manifest);
        if (userInitiated || shouldAnnounce(manifest, checkedBefore)) announce(manifest);
    } else {
        setAvailable(std::nullopt);
        if (userInitiated) m_alerts.upToDate();
    }
    setChecking(false);
}

bool Updates::shouldAnnounce(const UpdateManifest& manifest, bool checkedBefore) const {
    const UpdateAnnouncement stored = UpdateAnnouncement::read(m_preferences);
    if (!manifest.critical) return stored.announcedBuild != manifest.build;
    // The first successful check of every run shows a critical update.
    if (!checkedBefore) return true;
    const auto& alert = stored.criticalAlert;
    return !alert || alert->build != manifest.build ||
           alert->date.secsTo(m_clock.now()) >= criticalReminderSeconds;
}

void Updates::announce(const UpdateManifest& manifest) {
    UpdateAnnouncement announcement = UpdateAnnouncement::read(m_preferences);
    announcement.announcedBuild = manifest.build;
    if (manifest.critical)
        announcement.criticalAlert = UpdateAnnouncement::CriticalAlert{manifest.build, m_clock.now()};
    announcement.write(m_preferences);
    m_alerts.available(manifest);
}

void Updates::fetch(std::function<void(Fetched)> done) {
    WebsiteRequest::Options options;
    options.headers = {{"User-Agent", "Quiblo Vazud"}};
    options.maxAnswerBytes = maxManifestBytes;
    const QUrl url(Website::origin(m_websiteBase) + QLatin1String(manifestPath));
    WebsiteRequest::send(m_http, m_clock, url, std::move(options), this,
                         [done = std::move(done)](std::optional<WebsiteRequest::Answer> answer) {
                             Fetched fetched;
                             if (!answer) return done(fetched);
                             if (answer->status == 200) {
                                 fetched.manifest = UpdateManifest::read(answer->body);
                                 fetched.succeeded = fetched.manifest.has_value();
                             } else if (answer->status == 404) {
                                 fetched.succeeded = true;
                             }
                             done(fetched);
                         });
}

void Updates::setAvailable(std::optional<UpdateManifest> manifest) {
    if (m_available == manifest) return;
    m_available = std::move(manifest);
    emit availableChanged();
}

void Updates::setChecking(bool checking) {
    if (m_isChecking == checking) return;
    m_isChecking = checking;
    emit isCheckingChanged();
}
