#include "AppDelegate.h"
#include "AppLanguage.h"
#include "AppVariant.h"
#include "ApplicationService.h"
#include "CommandLine.h"
#include "PlatformLoader.h"
#include "Preferences.h"

#include <QApplication>
#include <QDBusConnection>
#include <QIcon>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

void onTerminationSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

void handleTermination(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void tell(FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    if (!text.endsWith(u'\n')) std::fputc('\n', stream);
}

QString unreachable() {
    //: Command line: the running app could not be reached, or refused the action
    //% "Could not hand the action to the running Quiblo Vazud."
    return qtTrId("CommandLine_NotHandedOver");
}

// The interface language the user chose. The running copy owns the preferences file: only look.
QString chosenLanguage() {
    return AppLanguage::choiceIn(
        Preferences::peek(Preferences::defaultPath(), QString::fromLatin1(AppLanguage::preferenceKey)));
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine command = CommandLine::parse(arguments);
    if (command.kind == CommandLine::Kind::version) {
        // Tells which build this is, without a display; the installer and the updater's tests read it.
        std::printf("%s %s (%lld)\n", AppVariant::name().toUtf8().constData(),
                    AppVariant::version().toUtf8().constData(), static_cast<long long>(AppVariant::build()));
        return 0;
    }

    // What the command line says, it says in the interface's language, and needs no display for it.
    // Finishing or cancelling concerns a running copy only: without one there is nothing to finish.
    using Action = ApplicationService::Action;
    if (command.kind == CommandLine::Kind::help || command.kind == CommandLine::Kind::wrong ||
        command.action == Action::finish || command.action == Action::cancel) {
        QCoreApplication client(argc, argv);
        const InterfaceCatalogues catalogues(chosenLanguage(), QLocale::system());
        if (command.kind == CommandLine::Kind::help) {
            tell(stdout, CommandLine::help());
            return 0;
        }
        if (command.kind == CommandLine::Kind::wrong) {
            tell(stderr, command.problem());
            return 2;
        }
        switch (ApplicationService::send(QDBusConnection::sessionBus(), *command.action)) {
        case ApplicationService::Sent::delivered:
        case ApplicationService::Sent::noCopy:
            return 0;
        case ApplicationService::Sent::failed:
            tell(stderr, unreachable());
            return 1;
        }
    }

    // The only Qt Quick surface is the small capsule. A GPU driver would stay resident for the rest of
    // the run (about 90 MB with Mesa) to draw a few bars; the software renderer costs a fraction of
    // that. QT_QUICK_BACKEND still chooses otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    const QProcessEnvironment session = QProcessEnvironment::systemEnvironment();
    PlatformLoader::prepareQt(session);
    QApplication app(argc, argv);
    PlatformLoader::releaseQt(session);
    QApplication::setApplicationName(QStringLiteral("Quiblo Vazud"));
    // Chosen on the General page; a new choice shows from the next start.
    const InterfaceCatalogues catalogues(chosenLanguage(), QLocale::system());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quiblo-vazud.svg")));
    // The installed desktop entry's name, by which desktops group the app's windows under its icon.
    QApplication::setDesktopFileName(QStringLiteral(VAZUD_APP_ID));
    // A tray utility: closing the settings or About window never quits.
    QApplication::setQuitOnLastWindowClosed(false);

    // One copy per session: a second launch (the app menu, autostart) opens the running one's settings,
    // or hands it the action it was given, and leaves before it builds anything that listens to keys or
    // types. Without a session bus the app runs on its own.
    ApplicationService service(QDBusConnection::sessionBus());
    switch (service.start(QProcessEnvironment::systemEnvironment(), 10000, command.action)) {
    case ApplicationService::Start::handedOver:
        return 0;
    case ApplicationService::Start::ownerUnresponsive:
        if (command.action) tell(stderr, unreachable());
        return 1;
    case ApplicationService::Start::owner:
    case ApplicationService::Start::withoutBus:
        break;
    }

    // SIGTERM (logout, kill) and SIGINT end the event loop rather than the process, so that everything
    // is torn down in order and nothing typing changed outlives the app. A second signal while that
    // runs ends the process at once.
    std::unique_ptr<QSocketNotifier> termination;
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        termination = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
        QObject::connect(termination.get(), &QSocketNotifier::activated, &app, [] {
            char bytes[16];
            while (::read(signalPipe[0], bytes, sizeof(bytes)) > 0) {
            }
            handleTermination(SIG_DFL);
            QCoreApplication::quit();
        });
        handleTermination(onTerminationSignal);
    }

    AppDelegate delegate(CommandLine::withoutSwitches(QApplication::arguments()), catalogues.language());
    service.setOnActivate([&delegate](const QByteArray& token) { delegate.activate(token); });
    // Actions wait for the start-up to finish, the one this launch was given first, as a copy started by
    // the bus for an action would run it.
    QTimer::singleShot(0, &delegate, [&delegate, &service, action = command.action] {
        delegate.launch();
        if (action) delegate.perform(*action);
        service.setOnAction([&delegate](ApplicationService::Action next) { delegate.perform(next); });
    });
    return app.exec();
}
