#pragma once

#include "Clock.h"
#include "Minisign.h"
#include "Updater.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QTemporaryDir;
class QThread;
class WebsiteRequest;

// Updates a per-user installation: $XDG_DATA_HOME/quiblo-vazud/ holding builds/<version>-<build>/
// trees and a `current` link that the launcher and the desktop entry go through. It downloads the
// manifest's archive and its minisign signature, checks the signature before anything is unpacked,
// unpacks into a staging folder beside the builds, points `current` at the new tree, keeps the old one,
// and relaunches the new build once this process has ended.
class InstallTreeUpdater : public QObject, public Updater {
    Q_OBJECT

public:
    struct Setup {
        // The installation folder ($XDG_DATA_HOME/quiblo-vazud).
        QString root;
        // The running program; it must lie inside the tree `current` points at.
        QString executable;
        // Given to the new build as it was given to this one (without the program).
        QStringList arguments;
        // The base64 line of the minisign public key update archives are signed with.
        QByteArray publicKey;
        // The relaunch waits for this process to end (0: it does not wait).
        qint64 waitForProcess = 0;
        // Where the relaunched program's output goes; empty: where this program's goes.
        QString relaunchOutput;
        // How long the app may take to quit before the user is asked to restart it.
        std::chrono::milliseconds quitGrace{10000};
        // The longest archive that is downloaded; a longer one, announced or arriving, is refused.
        qint64 maxArchiveBytes = defaultMaxArchiveBytes;
    };

    // An archive larger than this, packed or unpacked, is refused.
    static constexpr qint64 defaultMaxArchiveBytes = 256 * 1024 * 1024;
    static constexpr qint64 maxUnpackedBytes = 1024 * 1024 * 1024;

    // The running program's installation, its launch arguments and the key built in.
    static Setup forThisProcess(const QStringList& launchArguments);

    InstallTreeUpdater(UpdaterDriver& driver, QNetworkAccessManager& http, Clock& clock, Setup setup,
                       QObject* parent = nullptr);
    ~InstallTreeUpdater() override;

    QString start() override;
    void checkForUpdates(const UpdateManifest& manifest) override;

    // Unpacks a tar archive (compressed or not) into the existing empty folder `into`, refusing
    // absolute paths, "..", links that lead outside, device files, hard links and oversized contents.
    // Empty when it worked; otherwise why not (and `into` may hold part of the archive).
    static QString unpack(QByteArrayView archive, const QString& into);

signals:
    // The new build is in place and starts once this process ends: the app should quit now.
    void quitRequested();

private:
    void fail(const QString& error);
    void stop();
    void downloaded(const QByteArray& archive);
    void install(const QByteArray& archive, const QByteArray& signatureText);
    void switchTo(QTemporaryDir& staging);
    void askToQuit();

    UpdaterDriver& m_driver;
    QNetworkAccessManager& m_http;
    Clock& m_clock;
    Setup m_setup;
    std::optional<Minisign::PublicKey> m_key;
    std::optional<UpdateManifest> m_manifest;
    QPointer<WebsiteRequest> m_request;
    qint64 m_received = 0;
    std::unique_ptr<Clock::Wait> m_quitWait;
    QThread* m_worker = nullptr;
};
