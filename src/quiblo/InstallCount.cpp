#include "InstallCount.h"

#include "AppVariant.h"
#include "InstallPing.h"
#include "PreferencesStore.h"
#include "SystemVersion.h"
#include "Website.h"

#include <QPointer>

using namespace std::chrono_literals;

namespace {

const QString onKey = QStringLiteral("countInstallation");
const QString countedDayKey = QStringLiteral("installationCountedDay");

bool readOn(const PreferencesStore& preferences) {
    const QVariant value = preferences.value(onKey);
    return value.typeId() == QMetaType::Bool ? value.toBool() : true;
}

} // namespace

InstallCount::InstallCount(PreferencesStore& preferences, Clock& clock, QNetworkAccessManager& http,
                           const QUrl& base, bool mayCount, QObject* parent)
    : QObject(parent), m_preferences(preferences), m_clock(clock), m_base(base), m_mayCount(mayCount),
      m_on(readOn(preferences)) {
    transport = [this, &http](const QUrl& url, const WebsiteRequest::Options& request,
                              std::function<void(bool)> delivered) {
        WebsiteRequest::send(
            http, m_clock, url, request, this,
            [delivered = std::move(delivered)](std::optional<WebsiteRequest::Answer> answer) {
                // Whatever the status, the website has heard of this installation today.
                delivered(answer.has_value());
            });
    };
    // The switch may also change in another process or through settings sync.
    connect(&m_preferences, &PreferencesStore::changed, this, [this] {
        const bool on = readOn(m_preferences);
        if (on == m_on) return;
        m_on = on;
        emit isOnChanged();
    });
}

InstallCount::~InstallCount() = default;

bool InstallCount::isOn() const {
    return m_on;
}

void InstallCount::setOn(bool on) {
    m_preferences.setValue(onKey, on);
    if (on == m_on) return;
    m_on = on;
    emit isOnChanged();
}

QString InstallCount::install() const {
    return InstallPing::install(m_preferences, machineID());
}

void InstallCount::start() {
    if (!m_mayCount) return;
    const int schedule = ++m_schedule;
    m_nextLook = m_clock.wait(60s, this, [this, schedule] { look(schedule); });
}

void InstallCount::look(int schedule) {
    sendIfDue(m_clock.now(), [self = QPointer<InstallCount>(this), schedule] {
        // A look that finishes after the schedule was started again leaves the new schedule alone.
        if (!self || self->m_schedule != schedule) return;
        self->m_nextLook = self->m_clock.wait(3600s, self, [self, schedule] { self->look(schedule); });
    });
}

void InstallCount::sendIfDue(const QDateTime& now, std::function<void()> finished) {
    const QString today = InstallPing::day(now);
    if (!m_mayCount || !isOn() || m_sending || m_preferences.string(countedDayKey) == today) {
        if (finished) finished();
        return;
    }
    m_sending = true;
    WebsiteRequest::Options request;
    request.method = "POST";
    request.headers = {{"Content-Type", "application/json"}};
    request.body = InstallPing::body(install(), AppVariant::version(), SystemVersion::distribution());
    request.idleTimeout = 20s;
    const QUrl url(Website::origin(m_base) + QLatin1String(InstallPing::endpoint));
    transport(url, request, [self = QPointer<InstallCount>(this), today, finished](bool delivered) {
        if (!self) return;
        self->m_sending = false;
        // A failure leaves the day open; the next hourly look tries again.
        if (delivered) self->m_preferences.setValue(countedDayKey, today);
        if (finished) finished();
    });
}

QStringList InstallCountView::notes(const QString& host, bool isOn) {
    QStringList notes{
        //: Settings › Privacy: under Count this installation, followed by the website's host name
        //% "Once a day, Quiblo Vazud tells %1 that this installation is in use: the app version, the system "
        //% "version and a number made from this computer with a one-way code, so it says nothing about it. "
        //% "Nothing about you, your words or your audio."
        qtTrId("Settings_CountInstallationNote.linux").arg(host),
        //: Settings › General: under the installation ID
        //% "Use it to write a review on %1. It stands for this installation only and says nothing about you "
        //% "or your computer."
        qtTrId("Use it to write a review on %1. It stands for this installation only and says nothing about "
               "you or your computer.")
            .arg(host),
    };
    if (!isOn)
        //: Settings › General: under the installation ID while counting is off
        //% "Reviews on the website need Count this installation turned on."
        notes.append(qtTrId("Reviews on the website need Count this installation turned on."));
    return notes;
}
