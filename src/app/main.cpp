#include "AppDelegate.h"

#include <QApplication>
#include <QQuickWindow>
#include <QTimer>

int main(int argc, char** argv) {
    // The only Qt Quick surface is the small capsule. A GPU driver would stay resident for the rest of
    // the run (about 90 MB with Mesa) to draw a few bars; the software renderer costs a fraction of
    // that. QT_QUICK_BACKEND still chooses otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quiblo Vazud"));
    // A tray utility: closing the settings or About window never quits.
    QApplication::setQuitOnLastWindowClosed(false);

    AppDelegate delegate(QApplication::arguments());
    QTimer::singleShot(0, &delegate, &AppDelegate::launch);
    return app.exec();
}
