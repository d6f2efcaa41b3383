#pragma once

#include "UpdateManifest.h"

#include <QString>

#include <functional>

// What the updater reports while it finds, downloads, verifies and installs a new build, and the
// questions it asks. The user interface implements it; every call comes on the main thread.
class UpdaterDriver {
public:
    enum class Choice { install, skip };

    virtual ~UpdaterDriver() = default;

    // Whether the updater may look for updates on its own (it may not; the update check decides).
    virtual bool allowsAutomaticChecks() = 0;
    // A check the user asked for started; `cancel` stops it.
    virtual void checkStarted(std::function<void()> cancel) = 0;
    virtual Choice updateFound(const UpdateManifest& manifest) = 0;
    // No update was found, or the updater failed; `acknowledge` tells it the user was told.
    virtual void updateFailed(const QString& error, std::function<void()> acknowledge) = 0;
    // The download started; `cancel` stops it.
    virtual void downloadStarted(std::function<void()> cancel) = 0;
    virtual void downloadExpectedLength(quint64 bytes) = 0;
    virtual void downloadReceived(quint64 bytes) = 0;
    virtual void extractionStarted() = 0;
    virtual void extractionProgress(double fraction) = 0;
    virtual Choice readyToInstall() = 0;
    // The new build is in place. `retryTerminate` asks the app to quit again when it has not yet.
    virtual void installing(bool applicationTerminated, std::function<void()> retryTerminate) = 0;
    virtual void installedAndRelaunched(std::function<void()> acknowledge) = 0;
    virtual void bringToFront() = 0;
    virtual void dismiss() = 0;
};

// Something that installs a new build of the running app and reports through an UpdaterDriver.
class Updater {
public:
    virtual ~Updater() = default;
    // Empty when the updater can work for the running app; otherwise why it cannot.
    virtual QString start() = 0;
    // Looks for the build `manifest` offers, as if the user had asked.
    virtual void checkForUpdates(const UpdateManifest& manifest) = 0;
};
