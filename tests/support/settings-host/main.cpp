// The real settings window in a process of its own, for tests that drive it from outside through the
// accessibility bus and the X server. Preferences live in $XDG_CONFIG_HOME as in the app.
//   stdin "show"            shows the window; prints "shown <X window id>"
//   stdin "show <section>"  the same with a section named as in the code ("openAI"); an unknown name
//                           prints "error unknown section"
//   stdin "about"           shows the About window; prints "shown <X window id>"
//   stdin "acknowledgements" the same for the acknowledgements window
//   stdin "grab <file>"     writes a picture of the window to <file> (PNG); prints "grabbed" or
//                           "error grab"
//   stdin "keep-running"    the next time the updater asks the app to quit it does not, and the updater
//                           asks the user to restart after 1 s (not 10); prints "keeping running"
//   stdin "quit"            prints "bye" and ends
// Updates: the checker, the self-update and its progress window are built as in the app; "Update Now"
// installs into the per-user tree under $XDG_DATA_HOME as though this program were the one `current`
// holds, with SETTINGS_HOST_UPDATE_KEY (a minisign public key line) as the key built in. When the
// updater asks the app to quit, the host ends as the app does.
// Prints "ready" once it listens. "-appearance dark" on the command line gives the dark palette. Pages open
// web pages by printing "opened <url>" instead of starting a browser. The key lives in the session's real
// keyring; OpenAI is QUIBLO_VOICE_API_BASE and the maker's website QUIBLO_WEBSITE_BASE.
#include "AccentColors.h"
#include "AppVariant.h"
#include "AppWindows.h"
#include "Appearance.h"
#include "Clock.h"
#include "InstallCount.h"
#include "InstallTreeUpdater.h"
#include "KeyModel.h"
#include "KeychainStore.h"
#include "NetworkThread.h"
#include "OpenAI.h"
#include "OpenAIClient.h"
#include "Preferences.h"
#include "Review.h"
#include "SKColors.h"
#include "SelfUpdate.h"
#include "SelfUpdateWindow.h"
#include "SettingsWindow.h"
#include "SystemVersion.h"
#include "UpdateAlerts.h"
#include "Updates.h"
#include "VoiceSettings.h"
#include "Website.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QProcessEnvironment>
#include <QQmlEngine>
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
        : preferences(Preferences::defaultPath(), arguments), keychain(KeychainStore::application()),
          keyModel(keychain),
          openAI(http, network, OpenAI::apiBase(preferences, QProcessEnvironment::systemEnvironment()),
                 Clock::system()),
          website(Website::base(QProcessEnvironment::systemEnvironment())),
          installCount(preferences, Clock::system(), http, website, false),
          review(preferences, Clock::system(), http, website),
          window(preferences, engine,
                 {keyModel, openAI, installCount, review, Clock::system(), website, QString(),
                  preferredLanguages(), printOpened,
                  [](const QString& text) {
                      QGuiApplication::clipboard()->clear();
                      QGuiApplication::clipboard()->setText(text);
                  },
                  [] { reply(QStringLiteral("review requested")); },
                  [] { reply(QStringLiteral("acknowledgements requested")); }, &updates,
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
    }
    ~Host() {
        for (const char* scheme : {"http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        SettingsWindow::setShared(nullptr);
        KeyModel::setShared(nullptr);
    }

    Preferences preferences;
    KeychainStore keychain;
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
    QQmlEngine engine;
    SettingsWindow window;
    // The auxiliary windows' links open nothing: their tests read only what the windows show.
    AppWindows appWindows{engine,
                          {Website::defaultBase(), QString(), [](const QUrl&) {}, [this] { window.show(); },
                           [this] { return installCount.install(); },
                           [this] { return preferences.isTrue(QStringLiteral("reviewSent")); }}};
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
        } else if (line == QLatin1String("about")) {
            host->appWindows.showAbout();
            reply(QStringLiteral("shown %1").arg(host->appWindows.window(AppWindows::aboutID)->winId()));
        } else if (line == QLatin1String("acknowledgements")) {
            host->appWindows.showAcknowledgements();
            reply(QStringLiteral("shown %1")
                      .arg(host->appWindows.window(AppWindows::acknowledgementsID)->winId()));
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
