/*
 * Registers the models of the settings and About pages with QML under one module name and version,
 * so that views can use their types and enums while C++ keeps creating the instances.
 */
#include "SettingsModels.h"

#include "AboutContent.h"
#include "AboutLinks.h"
#include "AcknowledgementsModel.h"
#include "GeneralSettings.h"
#include "InstallCountSettingsSection.h"
#include "OpenAISettings.h"
#include "PrivacySettings.h"
#include "TranslateSettings.h"

#include <QQmlEngine>

void registerSettingsModels() {
    // Every window that shows these models asks; the types are registered once.
    static bool registered = false;
    // Later callers return here, so both the settings window and the update panel may call this in
    // either order.
    if (registered) return;
    registered = true;
    const char* const uri = "Vazud";
    const QString reason = QStringLiteral("made by the app and handed to the view");
    // An attempt to create one of these types in QML fails with `reason` as the error text.
    qmlRegisterUncreatableType<OpenAISettings>(uri, 1, 0, "OpenAISettings", reason);
    qmlRegisterUncreatableType<TranslateSettings>(uri, 1, 0, "TranslateSettings", reason);
    qmlRegisterUncreatableType<PrivacySettings>(uri, 1, 0, "PrivacySettings", reason);
    qmlRegisterUncreatableType<InstallCountSettingsSection>(uri, 1, 0, "InstallCountSettingsSection", reason);
    qmlRegisterUncreatableType<GeneralSettings>(uri, 1, 0, "GeneralSettings", reason);
    qmlRegisterUncreatableType<AboutContent>(uri, 1, 0, "AboutContent", reason);
    qmlRegisterUncreatableType<AcknowledgementsModel>(uri, 1, 0, "AcknowledgementsModel", reason);
    // Registers a meta object instead of an object type, which gives QML its enums under this
    // name.
    qmlRegisterUncreatableMetaObject(AboutLinks::staticMetaObject, uri, 1, 0, "AboutLinks", reason);
}
