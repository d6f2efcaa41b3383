#pragma once

#include "Clock.h"
#include "InstallPing.h"
#include "WebsiteRequest.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class PreferencesStore;
class QNetworkAccessManager;

// Tells the maker's website, at most once per UTC day, that this installation is in use: its anonymous
// ID, the product and platform, the app version and the system version, nothing else. The user can
// switch it off; an offline run never counts.
class InstallCount : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isOn READ isOn WRITE setOn NOTIFY isOnChanged)
    Q_PROPERTY(QString install READ install CONSTANT)

public:
    // Sends a report to `url`; calls `delivered` once, with true when any HTTP answer came.
    using Transport = std::function<void(const QUrl& url, const WebsiteRequest::Options& request,
                                         std::function<void(bool delivered)> delivered)>;

    // `mayCount` is false for an offline run: nothing is ever sent then.
    InstallCount(PreferencesStore& preferences, Clock& clock, QNetworkAccessManager& http, const QUrl& base,
                 bool mayCount, QObject* parent = nullptr);
    ~InstallCount() override;

    // Posts through a WebsiteRequest; replaced by tests.
    Transport transport;
    // The machine identifier; replaced by tests.
    std::function<std::optional<QString>()> machineID = [] { return InstallPing::machineID(); };

    bool mayCount() const { return m_mayCount; }
    QUrl base() const { return m_base; }

    bool isOn() const;
    void setOn(bool on);

    QString install() const;

    // The first look comes 60 s from now, then one an hour after each look has finished. Starting again
    // replaces the schedule.
    void start();

    // Sends the report unless this UTC day of `now` is already counted, counting is off, or a report is
    // on its way. `finished` runs when nothing is sent or once the report is answered or has failed.
    void sendIfDue(const QDateTime& now, std::function<void()> finished = {});

signals:
    void isOnChanged();

private:
    void look(int schedule);

    PreferencesStore& m_preferences;
    Clock& m_clock;
    QUrl m_base;
    bool m_mayCount;
    bool m_on;
    bool m_sending = false;
    // Counts the starts, so that only the latest schedule plans further looks.
    int m_schedule = 0;
    std::unique_ptr<Clock::Wait> m_nextLook;
};

// What the settings say under the installation ID.
namespace InstallCountView {

// The footnotes in their order; the last one only while counting is off. `host` is the maker's website
// host name.
QStringList notes(const QString& host, bool isOn);

} // namespace InstallCountView
