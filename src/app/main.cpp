#include "KeyModel.h"
#include "KeychainStore.h"
#include "Preferences.h"
#include "VoiceSettings.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quiblo Vazud"));
    // A tray utility: closing the settings or About window never quits.
    QApplication::setQuitOnLastWindowClosed(false);

    Preferences preferences(Preferences::defaultPath(), QApplication::arguments());
    Defaults::registerDefaults(preferences, preferredLanguages());

    KeychainStore keychain = KeychainStore::application();
    KeyModel keyModel(keychain);
    KeyModel::setShared(&keyModel);

    return app.exec();
}
