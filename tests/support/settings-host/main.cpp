// The real settings window in a process of its own, for tests that drive it from outside through the
// accessibility bus and the X server. Preferences live in $XDG_CONFIG_HOME as in the app.
//   stdin "show"            shows the window; prints "shown <X window id>"
//   stdin "show <section>"  the same with a section named as in the code ("openAI"); an unknown name
//                           prints "error unknown section"
//   stdin "about"           shows the About window; prints "shown <X window id>"
//   stdin "acknowledgements" the same for the acknowledgements window
//   stdin "quit"            prints "bye" and ends
// Prints "ready" once it listens.
#include "AppWindows.h"
#include "InstallPing.h"
#include "Preferences.h"
#include "SettingsWindow.h"
#include "Website.h"

#include <QApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QWindow>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace {

// Everything the window needs, built as the app's start-up code builds it. Collaborators of the pages
// go here too.
struct Host {
    explicit Host(const QStringList& arguments)
        : preferences(Preferences::defaultPath(), arguments), window(preferences, engine) {
        SettingsWindow::setShared(&window);
    }
    ~Host() { SettingsWindow::setShared(nullptr); }

    Preferences preferences;
    QQmlEngine engine;
    SettingsWindow window;
    // Links go to a URL opener that opens nothing: the tests never leave the session.
    AppWindows appWindows{engine,
                          {Website::defaultBase(), QString(), [](const QUrl&) {}, [this] { window.show(); },
                           [this] { return InstallPing::install(preferences, InstallPing::machineID()); },
                           [this] { return preferences.isTrue(QStringLiteral("reviewSent")); }}};
};

void reply(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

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
        } else {
            reply(QStringLiteral("error unknown command"));
        }
    });

    reply(QStringLiteral("ready"));
    return app.exec();
}
