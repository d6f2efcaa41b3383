#include "SettingsModels.h"

#include "AboutContent.h"
#include "AboutLinks.h"
#include "AcknowledgementsModel.h"
#include "GeneralSettings.h"
#include "InstallCountSettingsSection.h"
#include "OpenAISettings.h"
#include "PrivacySettings.h"
#include "ReviewSettingsSection.h"
#include "ReviewWindowModel.h"
#include "SelfUpdateWindow.h"
#include "SyncSettingsGroup.h"
#include "TranslateSettings.h"
#include "UpdateSettingsSection.h"

#include <QQmlEngine>

void registerSettingsModels() {
    // Every window that shows these models asks; the types are registered once.
    static bool registered = false;
    if (registered) return;
    registered = true;
    const char* const uri = "Vazud";
    const QString reason = QStringLiteral("made by the app and handed to the view");
    qmlRegisterUncreatableType<OpenAISettings>(uri, 1, 0, "OpenAISettings", reason);
    qmlRegisterUncreatableType<TranslateSettings>(uri, 1, 0, "TranslateSettings", reason);
    qmlRegisterUncreatableType<PrivacySettings>(uri, 1, 0, "PrivacySettings", reason);
    qmlRegisterUncreatableType<InstallCountSettingsSection>(uri, 1, 0, "InstallCountSettingsSection", reason);
    qmlRegisterUncreatableType<GeneralSettings>(uri, 1, 0, "GeneralSettings", reason);
    qmlRegisterUncreatableType<AboutContent>(uri, 1, 0, "AboutContent", reason);
    qmlRegisterUncreatableType<ReviewSettingsSection>(uri, 1, 0, "ReviewSettingsSection", reason);
    qmlRegisterUncreatableType<ReviewWindowModel>(uri, 1, 0, "ReviewWindowModel", reason);
    qmlRegisterUncreatableType<AcknowledgementsModel>(uri, 1, 0, "AcknowledgementsModel", reason);
    // The QML group of the same name is the view; its model goes by another name in QML.
    qmlRegisterUncreatableType<SyncSettingsGroup>(uri, 1, 0, "SyncSettingsModel", reason);
    qmlRegisterUncreatableType<UpdateSettingsSection>(uri, 1, 0, "UpdateSettingsSection", reason);
    qmlRegisterUncreatableType<SelfUpdateWindow>(uri, 1, 0, "SelfUpdateWindow", reason);
    qmlRegisterUncreatableMetaObject(AboutLinks::staticMetaObject, uri, 1, 0, "AboutLinks", reason);
}
