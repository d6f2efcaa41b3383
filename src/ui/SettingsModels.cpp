#include "SettingsModels.h"

#include "AboutContent.h"
#include "AboutLinks.h"
#include "AcknowledgementsModel.h"
#include "InstallCountSettingsSection.h"
#include "OpenAISettings.h"
#include "PrivacySettings.h"
#include "SelfUpdateWindow.h"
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
    qmlRegisterUncreatableType<AboutContent>(uri, 1, 0, "AboutContent", reason);
    qmlRegisterUncreatableType<AcknowledgementsModel>(uri, 1, 0, "AcknowledgementsModel", reason);
    qmlRegisterUncreatableType<UpdateSettingsSection>(uri, 1, 0, "UpdateSettingsSection", reason);
    qmlRegisterUncreatableType<SelfUpdateWindow>(uri, 1, 0, "SelfUpdateWindow", reason);
    qmlRegisterUncreatableMetaObject(AboutLinks::staticMetaObject, uri, 1, 0, "AboutLinks", reason);
}
