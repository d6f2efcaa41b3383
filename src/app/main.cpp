#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quiblo Vazud"));
    QApplication::setOrganizationName(QStringLiteral("Quiblo"));
    // A tray utility: closing the settings or About window never quits.
    QApplication::setQuitOnLastWindowClosed(false);
    return app.exec();
}
