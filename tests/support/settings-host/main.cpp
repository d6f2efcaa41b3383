// The real settings window in a process of its own, for tests that drive it from outside through the
// accessibility bus and the X server. Preferences live in $XDG_CONFIG_HOME as in the app.
//   stdin "show"            shows the window; prints "shown <X window id>"
//   stdin "show <section>"  the same with a section named as in the code ("openAI"); an unknown name
//                           prints "error unknown section"
//   stdin "about"           shows the About window; prints "shown <X window id>"
//   stdin "acknowledgements" the same for the acknowledgements window
//   stdin "grab <file>"     writes a picture of the window to <file> (PNG); prints "grabbed" or
//                           "error grab"
//   stdin "quit"            prints "bye" and ends
// The General page works on a real hotkey monitor, started as the app starts it; each of its commands is
// printed as "command <start|finish|cancel|abandon> <dictate|translate>" (for all but start, the action
// of the last start), so tests see what the mode and shortcut controls did. The appearance control
// prints "appearance <system|light|dark>" and switches the palette.
// Prints "ready" once it listens. "-appearance dark" on the command line gives the dark palette. Pages open
// web pages by printing "opened <url>" instead of starting a browser. The key lives in the session's real
// keyring; OpenAI is QUIBLO_VOICE_API_BASE and the maker's website QUIBLO_WEBSITE_BASE.
#include "AccentColors.h"
#include "AppWindows.h"
#include "Appearance.h"
#include "AudioRecorder.h"
#include "Clock.h"
#include "GeneralSettings.h"
#include "HotkeyMonitor.h"
#include "InstallCount.h"
#include "KeyModel.h"
#include "KeychainStore.h"
#include "LoginItem.h"
#include "NetworkThread.h"
#include "OpenAI.h"
#include "OpenAIClient.h"
#include "Permissions.h"
#include "Preferences.h"
#include "Review.h"
#include "SKColors.h"
#include "SettingsWindow.h"
#include "VoiceSettings.h"
#include "Website.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QProcessEnvironment>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QWindow>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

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
                  [] { reply(QStringLiteral("acknowledgements requested")); }, &permissions,
                  [this](const VoiceSettings& settings) { hotkeys.apply(settings); },
                  [this] { return hotkeys.start(); }, [this] { return hotkeys.start(); },
                  &AudioRecorder::microphones, LoginItem::forThisProcess(),
                  [](Appearance appearance) {
                      SKColors::shared().setDark(appearance == Appearance::dark);
                      reply(QStringLiteral("appearance ") + rawValue(appearance));
                  }}) {
        KeyModel::setShared(&keyModel);
        SettingsWindow::setShared(&window);
        // The app's colours; "appearance" dark or light picks the palette (the desktop's is not asked).
        SKColors::shared().setAccent(AppVariant::accentTextColor().light, AppVariant::accentTextColor().dark);
        SKColors::shared().setOnAccent(VoiceLook::kitOnAccent().light, VoiceLook::kitOnAccent().dark);
        SKColors::shared().setDark(appearanceFromRawValue(preferences.value(PreferenceKey::appearance)) ==
                                   Appearance::dark);
        for (const char* scheme : {"http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &links, "open");
        permissions.microphoneProbe = GeneralSettings::sourceProbe(&AudioRecorder::microphones);
        hotkeys.apply(VoiceSettings::read(preferences));
        hotkeys.onCommand = [this](const ShortcutCommand& command) {
            if (command.kind == ShortcutCommand::Kind::start) lastAction = command.action;
            printCommand(command, lastAction);
            // The dictation's end does this in the app.
            if (command.kind != ShortcutCommand::Kind::start) hotkeys.tracker().reset();
        };
        hotkeys.start();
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
    LinkPrinter links;
    Permissions permissions;
    HotkeyMonitor hotkeys;
    VoiceAction lastAction = VoiceAction::dictate;
    QQmlEngine engine;
    SettingsWindow window;
    // The auxiliary windows' links open nothing: their tests read only what the windows show.
    AppWindows appWindows{engine,
                          {Website::defaultBase(), QString(), [](const QUrl&) {}, [this] { window.show(); },
                           [this] { return installCount.install(); },
                           [this] { return preferences.isTrue(QStringLiteral("reviewSent")); }}};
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
