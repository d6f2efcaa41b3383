#include "AppDelegate.h"

#include "AccentColors.h"
#include "Accessibility.h"
#include "AppVariant.h"
#include "AppWindows.h"
#include "AppearanceModel.h"
#include "AudioCapture.h"
#include "CoffeeLink.h"
#include "DesktopAppearance.h"
#include "DictationController.h"
#include "GeneralSettings.h"
#include "HotkeyMonitor.h"
#include "InstallCount.h"
#include "InstallTreeUpdater.h"
#include "KeyModel.h"
#include "LoginItem.h"
#include "NetworkThread.h"
#include "OpenAI.h"
#include "OpenAIClient.h"
#include "Permissions.h"
#include "Preferences.h"
#include "Review.h"
#include "SKColors.h"
#include "SelfUpdate.h"
#include "SelfUpdateWindow.h"
#include "SettingsSync.h"
#include "SettingsWindow.h"
#include "SuggestFeature.h"
#include "SystemVersion.h"
#include "UpdateAlerts.h"
#include "Updates.h"
#include "VoiceSettings.h"
#include "VoiceSettingsSync.h"
#include "Website.h"
#include "WindowSystem.h"

#include <QApplication>
#include <QClipboard>
#include <QDBusConnection>
#include <QDesktopServices>
#include <QLocale>
#include <QProcessEnvironment>
#include <QSystemTrayIcon>
#include <QTimer>

using namespace std::chrono_literals;

namespace {
constexpr auto trayHostGrace = 5s;
}

AppDelegate::AppDelegate(const QStringList& arguments, const QString& interfaceLanguage, QObject* parent)
    : QObject(parent), preferences(std::make_unique<Preferences>(Preferences::defaultPath(), arguments)),
      platform(PlatformLoader::load(QProcessEnvironment::systemEnvironment(), *preferences,
                                    QDBusConnection::sessionBus())),
      keyModel(std::make_unique<KeyModel>(*platform.secrets)), permissions(std::make_unique<Permissions>()),
      pagePermissions(std::make_unique<Permissions>()), network(std::make_unique<NetworkThread>()) {
    KeyModel::setShared(keyModel.get());
    WindowSystem& windows = *platform.windows;
    // Before anything can type: keys a previous run left remapped when it was killed go back first.
    windows.restoreKeymapLeftovers();
    permissions->accessibilityTrusted = [&windows] { return windows.canType(); };
    pagePermissions->accessibilityTrusted = permissions->accessibilityTrusted;
    OpenAIClient::useSystemProxy();
    // The API base is fixed for the whole run, so that a key never follows a later change of it.
    openAI = std::make_unique<OpenAIClient>(
        http, *network, OpenAI::apiBase(*preferences, QProcessEnvironment::systemEnvironment()),
        Clock::system());
    appearance = std::make_unique<AppearanceModel>(*platform.appearance);
    hotkeys = std::make_unique<HotkeyMonitor>(std::move(platform.keys));
    AudioCapture& microphone = *platform.microphone;
    const auto microphones = [&microphone] { return microphone.microphones(); };
    pagePermissions->microphoneProbe = GeneralSettings::sourceProbe(microphones);
    dictation = std::make_unique<DictationController>(DictationController::Services{
        *preferences, keyModel->store(), *permissions, windows, *platform.accessibility, *openAI, *network,
        Clock::system(), &hotkeys->tracker(), [&microphone] { return microphone.recorder(); }});
    DictationController::setShared(dictation.get());

    // The maker's website: one origin for the whole run; an offline run never reports or checks by
    // itself.
    const QUrl website = Website::base(QProcessEnvironment::systemEnvironment());
    const bool offline = AppVariant::isOffline(*preferences);
    const auto openURL = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    selfUpdate = std::make_unique<SelfUpdate>(
        [this, arguments](UpdaterDriver& driver) {
            auto updater = std::make_unique<InstallTreeUpdater>(
                driver, http, Clock::system(), InstallTreeUpdater::forThisProcess(arguments));
            QObject::connect(updater.get(), &InstallTreeUpdater::quitRequested, qApp, &QCoreApplication::quit,
                             Qt::QueuedConnection);
            return updater;
        },
        openURL, website.host());
    updateAlerts = std::make_unique<UpdateAlertDialogs>(
        website, [this](const UpdateManifest& manifest) { selfUpdate->install(manifest); }, openURL);
    updates = std::make_unique<Updates>(*preferences, Clock::system(), http, website, offline,
                                        AppVariant::build(), SystemVersion::libc(), *updateAlerts);
    Updates::setShared(updates.get());
    installCount = std::make_unique<InstallCount>(*preferences, Clock::system(), http, website, !offline);
    review = std::make_unique<Review>(*preferences, Clock::system(), http, website);
    settingsSync = std::make_unique<SettingsSync>(*preferences, Clock::system());
    SettingsSync::setShared(settingsSync.get());
    // The kit's accent is the app's before any window opens; light and dark follow the appearance.
    SKColors::shared().setAccent(AppVariant::accentTextColor().light, AppVariant::accentTextColor().dark);
    SKColors::shared().setOnAccent(VoiceLook::kitOnAccent().light, VoiceLook::kitOnAccent().dark);
    appWindows = std::make_unique<AppWindows>(
        qmlEngine,
        AppWindows::Services{website, interfaceLanguage, openURL, [this] { settingsWindow->show(); },
                             [this] { return review->reviewSent(); }, review.get()});
    settingsWindow = std::make_unique<SettingsWindow>(
        *preferences, qmlEngine,
        SettingsWindow::Services{
            *keyModel, *openAI, *installCount, *review, Clock::system(), website, interfaceLanguage,
            preferredLanguages(), openURL,
            [](const QString& text) {
                QClipboard* clipboard = QGuiApplication::clipboard();
                clipboard->clear();
                clipboard->setText(text);
            },
            [this] { appWindows->showReview(); }, [this] { appWindows->showAcknowledgements(); },
            pagePermissions.get(), [this](const VoiceSettings& settings) { hotkeys->apply(settings); },
            [this] { return hotkeys->start(); },
            // Keys are readable when the monitor listens; asking it also retries.
            [this] { return hotkeys->start(); }, microphones, LoginItem::forThisProcess(),
            [this](Appearance value) { appearance->apply(value); }, settingsSync.get(), updates.get(),
            [this](const UpdateManifest& manifest) { selfUpdate->install(manifest); }});
    SettingsWindow::setShared(settingsWindow.get());
    m_selfUpdateWindow = std::make_unique<SelfUpdateWindow>(qmlEngine, *selfUpdate);
    // The window coming forward is the app becoming active: a newer shared settings file is read then.
    settingsWindow->onShow = [] { SettingsSync::shared().readIfNewer(); };
    dictation->capsule().onOpenSettings = [this] { settingsWindow->show(SettingsSection::openAI); };
    m_menuActions = {
        [this] { return dictation->running(); },
        [this] { return updates->available() ? std::optional(updates->availableVersion()) : std::nullopt; },
        [this] { return review->reviewSent(); },
        [this](VoiceAction action) { dictation->startFromMenu(action); },
        [this] { dictation->finish(); },
        [this] { settingsWindow->show(); },
        [this] { updates->check(true); },
        [this] {
            if (const std::optional<UpdateManifest> manifest = updates->available())
                updateAlerts->available(*manifest);
        },
        [website, interfaceLanguage, openURL] {
            openURL(Website::url(Website::Page::whatsNew, interfaceLanguage, website));
        },
        [this] { appWindows->showReview(); },
        [this, interfaceLanguage, openURL] {
            SuggestFeature::open(*installCount, interfaceLanguage, openURL);
        },
        [website, interfaceLanguage, openURL] { openURL(CoffeeLink::url(interfaceLanguage, website)); },
        [this] { appWindows->showAbout(); },
        [] { QCoreApplication::quit(); }};
}

AppDelegate::~AppDelegate() {
    menuBar.reset();
    appWindows.reset();
    SettingsWindow::setShared(nullptr);
    // Its frame is written to the preferences as it goes.
    settingsWindow.reset();
    SettingsSync::setShared(nullptr);
    Updates::setShared(nullptr);
    DictationController::setShared(nullptr);
    KeyModel::setShared(nullptr);
}

void AppDelegate::launch() {
    Defaults::registerDefaults(*preferences, preferredLanguages());

    appearance->apply(appearanceFromRawValue(preferences->value(PreferenceKey::appearance)));
    applyAppearance();
    QObject::connect(appearance.get(), &AppearanceModel::darkChanged, this, &AppDelegate::applyAppearance);
    QObject::connect(appearance.get(), &AppearanceModel::reduceMotionChanged, this,
                     &AppDelegate::applyAppearance);

    menuBar = std::make_unique<MenuBar>(m_menuActions, *platform.appearance);

    updates->start();
    installCount->start();
    VoiceSettingsSync::Targets synced{[this](Appearance value) { appearance->apply(value); },
                                      [this](const VoiceSettings& settings) { hotkeys->apply(settings); },
                                      [this] { updates->reloadSettings(); }};
    QString shortName = AppVariant::name();
    if (shortName.startsWith(QLatin1String("Quiblo "))) shortName.remove(0, 7);
    settingsSync->start({QStringLiteral("voice"), shortName, AppVariant::version(),
                         VoiceSettingsSync::settings(*preferences, preferredLanguages()),
                         [this, synced] { VoiceSettingsSync::apply(*preferences, synced); }});

    hotkeys->apply(VoiceSettings::read(*preferences));
    DictationController* controller = dictation.get();
    hotkeys->onCommand = [controller](const ShortcutCommand& command) {
        switch (command.kind) {
        case ShortcutCommand::Kind::start:
            controller->start(command.action);
            break;
        case ShortcutCommand::Kind::finish:
            controller->finish();
            break;
        case ShortcutCommand::Kind::cancel:
            controller->cancel(0.1);
            break;
        case ShortcutCommand::Kind::abandon:
            controller->cancel(0);
            break;
        }
    };
    permissions->askAccessibilityOnce(*preferences);
    // Without a readable keyboard the monitor stays off; the settings page can try again.
    hotkeys->start();

    QObject::connect(preferences.get(), &Preferences::changed, this, [this] {
        hotkeys->apply(VoiceSettings::read(*preferences));
        appearance->apply(appearanceFromRawValue(preferences->value(PreferenceKey::appearance)));
    });

    // A new user lands where the API key goes: once per installation, and never once a key is stored.
    if (!keyModel->hasKey() && !preferences->isTrue(PreferenceKey::shownWelcome)) {
        preferences->setValue(PreferenceKey::shownWelcome, true);
        settingsWindow->show(SettingsSection::openAI);
    }

    // Without a tray the menu is out of reach: say once how to get it back. A panel started at the same
    // sign-in may come up a little after the app, so its tray gets a moment before it counts as absent.
    QTimer::singleShot(trayHostGrace, this, [this] {
        if (QSystemTrayIcon::isSystemTrayAvailable() || preferences->isTrue(PreferenceKey::shownTrayNote))
            return;
        preferences->setValue(PreferenceKey::shownTrayNote, true);
        settingsWindow->showNotice(MenuBar::noTrayHostNote());
    });
}

void AppDelegate::activate(const QByteArray& activationToken) {
    settingsWindow->show(std::nullopt, activationToken);
}

void AppDelegate::perform(ApplicationService::Action action) {
    using Action = ApplicationService::Action;
    if (action == Action::finish) {
        dictation->finish();
    } else if (action == Action::cancel) {
        dictation->cancel(0.1);
    } else if (!dictation->running()) {
        // Taken like a press: the window focused now is the target, and Esc or the shortcut end it like
        // one the keyboard started. A binding that repeats while held finds it running and does nothing.
        const VoiceAction voice =
            action == Action::startDictating ? VoiceAction::dictate : VoiceAction::translate;
        hotkeys->tracker().active = voice;
        dictation->start(voice);
    }
}

void AppDelegate::applyAppearance() {
    SKColors::shared().setDark(appearance->dark());
    SKColors::shared().setReduceMotion(appearance->reduceMotion());
    CapsuleController& capsule = dictation->capsule();
    capsule.setDark(appearance->dark());
    capsule.setReduceMotion(appearance->reduceMotion());
    capsule.setAccentColor(appearance->accent());
    capsule.setAccentTextColor(appearance->accentText());
}
