// The real settings window in a process of its own, for tests that drive it from outside through the
// accessibility bus and the X server. Preferences live in $XDG_CONFIG_HOME as in the app.
//   stdin "show"            shows the window; prints "shown <X window id>"
//   stdin "show <section>"  the same with a section named as in the code ("openAI"); an unknown name
//                           prints "error unknown section"
//   stdin "about"           shows the About window; prints "shown <X window id>"
//   stdin "acknowledgements" the same for the acknowledgements window
//   stdin "review"          the same for the review window (the settings' and About's review buttons
//                           open it too); reviews go to QUIBLO_WEBSITE_BASE
//   stdin "grab review <file>" writes a picture of the review window (PNG), answered as "grab" is
//   stdin "grab <file>"     writes a picture of the window to <file> (PNG); prints "grabbed" or
//                           "error grab"
//   stdin "notice"          shows the window with the note the app gives on a desktop without a tray;
//                           prints "shown <X window id>"
//   stdin "keep-running"    the next time the updater asks the app to quit it does not, and the updater
//                           asks the user to restart after 1 s (not 10); prints "keeping running"
//   stdin "quit"            prints "bye" and ends
// The General page works on a real hotkey monitor, started as the app starts it; each of its commands is
// printed as "command <start|finish|cancel|abandon> <dictate|translate>" (for all but start, the action
// of the last start), so tests see what the mode and shortcut controls did. The appearance control
// prints "appearance <system|light|dark>" and switches the palette.
// Updates: the checker, the self-update and its progress window are built as in the app; "Update Now"
// installs into the per-user tree under $XDG_DATA_HOME as though this program were the one `current`
// holds, with SETTINGS_HOST_UPDATE_KEY (a minisign public key line) as the key built in. When the
// updater asks the app to quit, the host ends as the app does.
// Prints "ready" once it listens. "-appearance dark" on the command line gives the dark palette. Pages open
// web pages by printing "opened <url>" instead of starting a browser. The key lives in the session's real
// keyring; OpenAI is QUIBLO_VOICE_API_BASE and the maker's website QUIBLO_WEBSITE_BASE. Settings sync runs
// on the host's preferences as in the app, with its real folder chooser and question.
#include "AccentColors.h"
#include "AppLanguage.h"
#include "AppVariant.h"
#include "AppWindows.h"
#include "Appearance.h"
#include "AudioCapture.h"
#include "Clock.h"
#include "GeneralSettings.h"
#include "HotkeyMonitor.h"
#include "InstallCount.h"
#include "InstallTreeUpdater.h"
#include "KeyModel.h"
#include "LoginItem.h"
#include "MenuBar.h"
#include "NetworkThread.h"
#include "OpenAI.h"
#include "OpenAIClient.h"
#include "Permissions.h"
#include "PlatformLoader.h"
#include "Preferences.h"
#include "Review.h"
#include "SKColors.h"
#include "SelfUpdate.h"
#include "SelfUpdateWindow.h"
#include "SettingsKit.h"
#include "SettingsSync.h"
#include "SettingsWindow.h"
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
#include <QNetworkAccessManager>
#include <QProcess>
#include <QProcessEnvironment>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QWindow>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <utility>

namespace {

void reply(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

void printCommand(const ShortcutCommand& command, VoiceAction action) {
    const char* kinds[] = {"start", "finish", "cancel", "abandon"};
    reply(QStringLiteral("command %1 %2")
              .arg(QLatin1String(kinds[int(command.kind)]), action == VoiceAction::translate
                                                                ? QStringLiteral("translate")
                                                                : QStringLiteral("dictate")));
}

void printOpened(const QUrl& url) {
    reply(QStringLiteral("opened ") + url.toString());
}

// Takes the links the views open through QDesktopServices (the sidebar's coffee link).
class LinkPrinter : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl& url) { printOpened(url); }
};

// Everything the window needs, built as the app's start-up code builds it.
struct Host {
    explicit Host(const QStringList& arguments)
        : preferences(Preferences::defaultPath(), arguments),
          platform(PlatformLoader::load(QProcessEnvironment::systemEnvironment(), preferences,
                                        QDBusConnection::sessionBus())),
          keyModel(*platform.secrets),
          openAI(http, network, OpenAI::apiBase(preferences, QProcessEnvironment::systemEnvironment()),
                 Clock::system()),
          website(Website::base(QProcessEnvironment::systemEnvironment())),
          installCount(preferences, Clock::system(), http, website, false),
          review(preferences, Clock::system(), http, website),
          window(preferences, engine,
                 {keyModel,
                  openAI,
                  installCount,
                  review,
                  Clock::system(),
                  website,
                  QString(),
                  preferredLanguages(),
                  printOpened,
                  [](const QString& text) {
                      QGuiApplication::clipboard()->clear();
                      QGuiApplication::clipboard()->setText(text);
                  },
                  [this] { appWindows.showReview(); },
                  [] { reply(QStringLiteral("acknowledgements requested")); },
                  &permissions,
                  [this](const VoiceSettings& settings) { hotkeys.apply(settings); },
                  [this] { return hotkeys.start(); },
                  [this] { return hotkeys.start(); },
                  microphones,
                  LoginItem::forThisProcess(),
                  [](Appearance appearance) {
                      SKColors::shared().setDark(appearance == Appearance::dark);
                      reply(QStringLiteral("appearance ") + rawValue(appearance));
                  },
                  &sync,
                  &updates,
                  [this](const UpdateManifest& manifest) { selfUpdate.install(manifest); }}) {
        KeyModel::setShared(&keyModel);
        SettingsWindow::setShared(&window);
        // The app's colours; "appearance" dark or light picks the palette (the desktop's is not asked).
        SKColors::shared().setAccent(AppVariant::accentTextColor().light, AppVariant::accentTextColor().dark);
        SKColors::shared().setOnAccent(VoiceLook::kitOnAccent().light, VoiceLook::kitOnAccent().dark);
        SKColors::shared().setDark(appearanceFromRawValue(preferences.value(PreferenceKey::appearance)) ==
                                   Appearance::dark);
        for (const char* scheme : {"http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &links, "open");
        permissions.microphoneProbe = GeneralSettings::sourceProbe(microphones);
        permissions.accessibilityTrusted = [this] { return platform.windows->canType(); };
        hotkeys.apply(VoiceSettings::read(preferences));
        hotkeys.onCommand = [this](const ShortcutCommand& command) {
            if (command.kind == ShortcutCommand::Kind::start) lastAction = command.action;
            printCommand(command, lastAction);
            // The dictation's end does this in the app.
            if (command.kind != ShortcutCommand::Kind::start) hotkeys.tracker().reset();
        };
        hotkeys.start();
        SettingsSync::setShared(&sync);
        // Settings from the folder re-apply what the host has of them: the palette.
        const VoiceSettingsSync::Targets synced{
            [](Appearance value) { SKColors::shared().setDark(value == Appearance::dark); },
            [this](const VoiceSettings& settings) { hotkeys.apply(settings); }, [] {}};
        sync.start({QStringLiteral("voice"), SettingsWindow::appName(), AppVariant::version(),
                    VoiceSettingsSync::settings(preferences, preferredLanguages()),
                    [this, synced] { VoiceSettingsSync::apply(preferences, synced); }});
        window.onShow = [this] { sync.readIfNewer(); };
    }
    ~Host() {
        for (const char* scheme : {"http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        SettingsWindow::setShared(nullptr);
        SettingsSync::setShared(nullptr);
        KeyModel::setShared(nullptr);
    }

    Preferences preferences;
    PlatformServices platform;
    std::function<QList<Microphone>()> microphones{[this] { return platform.microphone->microphones(); }};
    KeyModel keyModel;
    QNetworkAccessManager http;
    NetworkThread network;
    OpenAIClient openAI;
    QUrl website;
    InstallCount installCount;
    Review review;
    SelfUpdate selfUpdate{[this](UpdaterDriver& driver) { return makeUpdater(driver); }, printOpened,
                          website.host()};
    UpdateAlertDialogs updateAlerts{
        website, [this](const UpdateManifest& manifest) { selfUpdate.install(manifest); }, printOpened};
    // No schedule: only "Check Now" asks the website.
    Updates updates{preferences,         Clock::system(),       http,        website, true,
                    AppVariant::build(), SystemVersion::libc(), updateAlerts};
    bool keepRunning = false;
    LinkPrinter links;
    Permissions permissions;
    HotkeyMonitor hotkeys{std::move(platform.keys)};
    VoiceAction lastAction = VoiceAction::dictate;
    SettingsSync sync{preferences, Clock::system()};
    SettingsKit::Engine engine;
    SettingsWindow window;
    // The auxiliary windows' links open nothing: their tests read only what the windows show.
    AppWindows appWindows{engine,
                          {website, QString(), [](const QUrl&) {}, [this] { window.show(); },
                           [this] { return preferences.isTrue(QStringLiteral("reviewSent")); }, &review}};
    SelfUpdateWindow selfUpdateWindow{engine, selfUpdate};

    std::unique_ptr<Updater> makeUpdater(UpdaterDriver& driver) {
        InstallTreeUpdater::Setup setup = InstallTreeUpdater::forThisProcess(QCoreApplication::arguments());
        const QByteArray key = qgetenv("SETTINGS_HOST_UPDATE_KEY");
        if (!key.isEmpty()) {
            setup.publicKey = key;
            setup.executable = setup.root + QStringLiteral("/current/bin/quiblo-vazud");
        }
        if (keepRunning) setup.quitGrace = std::chrono::seconds(1);
        // The new build's output stays off the command channel.
        setup.relaunchOutput = QProcess::nullDevice();
        auto updater = std::make_unique<InstallTreeUpdater>(driver, http, Clock::system(), setup);
        QObject::connect(
            updater.get(), &InstallTreeUpdater::quitRequested, qApp,
            [this] {
                if (std::exchange(keepRunning, false)) return;
                QCoreApplication::quit();
            },
            Qt::QueuedConnection);
        return updater;
    }
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quiblo Vazud"));
    QApplication::setQuitOnLastWindowClosed(false);

    // In the language the app would show, so that tests can look at the pages in other languages.
    const InterfaceCatalogues catalogues(
        AppLanguage::choiceIn(
            Preferences::peek(Preferences::defaultPath(), QString::fromLatin1(AppLanguage::preferenceKey))),
        QLocale::system());
    auto host = std::make_unique<Host>(QApplication::arguments());

    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        std::string raw;
        if (!std::getline(std::cin, raw)) {
            input.setEnabled(false);
            app.quit();
            return;
        }
        const QString line = QString::fromStdString(raw).trimmed();
        if (line == QLatin1String("quit")) {
            input.setEnabled(false);
            host.reset();
            reply(QStringLiteral("bye"));
            app.quit();
        } else if (line == QLatin1String("show")) {
            host->window.show();
            reply(QStringLiteral("shown %1").arg(host->window.window()->winId()));
        } else if (line.startsWith(QLatin1String("show "))) {
            const std::optional<SettingsSection> section = SettingsSections::fromName(line.mid(5).trimmed());
            if (!section) {
                reply(QStringLiteral("error unknown section"));
                return;
            }
            host->window.show(section);
            reply(QStringLiteral("shown %1").arg(host->window.window()->winId()));
        } else if (line == QLatin1String("notice")) {
            host->window.showNotice(MenuBar::noTrayHostNote());
            reply(QStringLiteral("shown %1").arg(host->window.window()->winId()));
        } else if (line == QLatin1String("about")) {
            host->appWindows.showAbout();
            reply(QStringLiteral("shown %1").arg(host->appWindows.window(AppWindows::aboutID)->winId()));
        } else if (line == QLatin1String("acknowledgements")) {
            host->appWindows.showAcknowledgements();
            reply(QStringLiteral("shown %1")
                      .arg(host->appWindows.window(AppWindows::acknowledgementsID)->winId()));
        } else if (line == QLatin1String("review")) {
            host->appWindows.showReview();
            reply(QStringLiteral("shown %1").arg(host->appWindows.window(AppWindows::reviewID)->winId()));
        } else if (line.startsWith(QLatin1String("grab review "))) {
            auto* view = qobject_cast<QQuickWindow*>(host->appWindows.window(AppWindows::reviewID));
            const bool saved = view && view->grabWindow().save(line.mid(12).trimmed(), "PNG");
            reply(saved ? QStringLiteral("grabbed") : QStringLiteral("error grab"));
        } else if (line == QLatin1String("keep-running")) {
            host->keepRunning = true;
            reply(QStringLiteral("keeping running"));
        } else if (line.startsWith(QLatin1String("grab "))) {
            auto* view = qobject_cast<QQuickWindow*>(host->window.window());
            const bool saved = view && view->grabWindow().save(line.mid(5).trimmed(), "PNG");
            reply(saved ? QStringLiteral("grabbed") : QStringLiteral("error grab"));
        } else {
            reply(QStringLiteral("error unknown command"));
        }
    });

    reply(QStringLiteral("ready"));
    return app.exec();
}

#include "main.moc"
