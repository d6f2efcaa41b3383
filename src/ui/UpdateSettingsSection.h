#pragma once

#include "UpdateManifest.h"

#include <QLocale>
#include <QObject>
#include <QString>

#include <functional>

class Updates;

// The updates section of the General page: the automatic-checks switch, the status or the update that
// is available, and the buttons that check now or install it.
class UpdateSettingsSection : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool checksAutomatically READ checksAutomatically WRITE setChecksAutomatically NOTIFY
                   checksAutomaticallyChanged)
    Q_PROPERTY(bool hasUpdate READ hasUpdate NOTIFY hasUpdateChanged)
    Q_PROPERTY(bool isChecking READ isChecking NOTIFY isCheckingChanged)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString availableText READ availableText NOTIFY hasUpdateChanged)
    Q_PROPERTY(QString header READ header CONSTANT)
    Q_PROPERTY(QString switchTitle READ switchTitle CONSTANT)
    Q_PROPERTY(QString checkTitle READ checkTitle CONSTANT)
    Q_PROPERTY(QString installTitle READ installTitle CONSTANT)
    Q_PROPERTY(QString footnote READ footnote CONSTANT)

public:
    using Install = std::function<void(const UpdateManifest&)>;

    // `runningVersion` is this build's version; `host` the maker's website host name; `install` starts
    // installing a build; `locale` formats the time of the last check.
    UpdateSettingsSection(Updates& updates, QString runningVersion, QString host, Install install,
                          QLocale locale = QLocale(), QObject* parent = nullptr);

    bool checksAutomatically() const;
    void setChecksAutomatically(bool on);
    bool hasUpdate() const;
    bool isChecking() const;
    // Beside "Check Now" while no update is available.
    QString status() const;
    // In place of the status once a newer build is known.
    QString availableText() const;

    static QString header();
    static QString switchTitle();
    static QString checkTitle();
    static QString installTitle();
    QString footnote() const;

    // "Check Now": a check the user asked for, so its outcome is shown. Nothing while one runs.
    Q_INVOKABLE void checkNow();
    // "Update Now": installs the build that was found.
    Q_INVOKABLE void install();

signals:
    void checksAutomaticallyChanged();
    void hasUpdateChanged();
    void isCheckingChanged();
    void statusChanged();

private:
    Updates& m_updates;
    QString m_runningVersion;
    QString m_host;
    Install m_install;
    QLocale m_locale;
};
