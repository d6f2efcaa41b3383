#include "AppDelegate.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quiblo Vazud"));
    // A tray utility: closing the settings or About window never quits.
    QApplication::setQuitOnLastWindowClosed(false);

    AppDelegate delegate(QApplication::arguments());
    QTimer::singleShot(0, &delegate, &AppDelegate::launch);
    return app.exec();
}
