#pragma once

#include "ApplicationService.h"
#include "MenuBar.h"
#include "PlatformLoader.h"
#include "SettingsKit.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QStringList>

#include <memory>

class AppWindows;
class AppearanceModel;
class DictationController;
class HotkeyMonitor;
class InstallCount;
class KeyModel;
class NetworkThread;
class OpenAIClient;
class Permissions;
class Preferences;
class Review;
class SelfUpdate;
class SelfUpdateWindow;
class SettingsSync;
class SettingsWindow;
class UpdateAlertDialogs;
class Updates;

// The composition root: builds the process-wide instances once, hands each its collaborators, and
// runs the launch steps in their fixed order. Lives for the whole process.
class AppDelegate : public QObject {
    Q_OBJECT

public:
    // `interfaceLanguage`: the language the interface is shown in (BCP 47), which website links carry.
    AppDelegate(const QStringList& arguments, const QString& interfaceLanguage, QObject* parent = nullptr);
    ~AppDelegate() override;

    // Runs once the event loop is up.
    void launch();
    // The app was started again: its settings window comes forward on the section it shows.
    void activate(const QByteArray& activationToken);
    // An action from the session bus or the command line, as the shortcut would do it.
    void perform(ApplicationService::Action action);

private:
    void applyAppearance();

    std::unique_ptr<Preferences> preferences;
    PlatformServices platform;
    std::unique_ptr<KeyModel> keyModel;
    std::unique_ptr<Permissions> permissions;
    // The General page's: it probes for a microphone, which a dictation must not wait for.
    std::unique_ptr<Permissions> pagePermissions;
    std::unique_ptr<NetworkThread> network;
    QNetworkAccessManager http;
    std::unique_ptr<OpenAIClient> openAI;
    std::unique_ptr<AppearanceModel> appearance;
    std::unique_ptr<HotkeyMonitor> hotkeys;
    std::unique_ptr<DictationController> dictation;
    std::unique_ptr<SelfUpdate> selfUpdate;
    std::unique_ptr<UpdateAlertDialogs> updateAlerts;
    std::unique_ptr<Updates> updates;
    std::unique_ptr<InstallCount> installCount;
    std::unique_ptr<Review> review;
    std::unique_ptr<SettingsSync> settingsSync;
    // One engine for every settings-like window, so they share registrations and the palette.
    SettingsKit::Engine qmlEngine;
    std::unique_ptr<SettingsWindow> settingsWindow;
    std::unique_ptr<AppWindows> appWindows;
    std::unique_ptr<SelfUpdateWindow> m_selfUpdateWindow;
    // What the tray menu reads and does; the tray icon itself appears at launch.
    MenuBar::Actions m_menuActions;
    std::unique_ptr<MenuBar> menuBar;
};
