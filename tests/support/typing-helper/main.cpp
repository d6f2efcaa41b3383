// A window of another process for typing tests.
//   typing-helper [title]  shows a line edit; prints "ready <window id>", then answers commands on
//                          stdin: "text" prints "text:" and the line edit's text, "clear" empties it,
//                          "changed" prints "changed:" and the steady-clock time in nanoseconds of the
//                          text's last change (0 when it has not changed), "refocus" moves the
//                          focus away from the line edit and back.
//   typing-helper --grab   holds a keyboard grab, as a password prompt does, until stdin closes.
#include <QApplication>
#include <QLineEdit>
#include <QSocketNotifier>

#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

int holdGrab() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 1;
    const int status =
        XGrabKeyboard(display, DefaultRootWindow(display), False, GrabModeAsync, GrabModeAsync, CurrentTime);
    XSync(display, False);
    std::printf("%s\n", status == GrabSuccess ? "grabbed" : "refused");
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    XCloseDisplay(display);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--grab") return holdGrab();

    QApplication app(argc, argv);
    QLineEdit edit;
    edit.setWindowTitle(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("typing target"));
    edit.resize(600, 40);
    edit.show();
    edit.activateWindow();
    edit.setFocus();

    long long changedAt = 0;
    QObject::connect(&edit, &QLineEdit::textChanged, [&] {
        changedAt = std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    });

    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        std::string line;
        if (!std::getline(std::cin, line)) {
            app.quit();
            return;
        }
        if (line == "text") {
            std::printf("text:%s\n", edit.text().toUtf8().constData());
        } else if (line == "clear") {
            edit.clear();
            std::printf("ok\n");
        } else if (line == "refocus") {
            edit.clearFocus();
            edit.setFocus();
            std::printf("ok\n");
        } else if (line == "changed") {
            std::printf("changed:%lld\n", changedAt);
        }
        std::fflush(stdout);
    });

    std::printf("ready %llu\n", static_cast<unsigned long long>(edit.winId()));
    std::fflush(stdout);
    return app.exec();
}
