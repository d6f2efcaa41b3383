#include "SettingsModels.h"
#include "AboutLinks.h"
#include "AcknowledgementsModel.h"
#include "PrivacySettings.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>

namespace {

TEST(SettingsModels, QmlReadsTheEnumsByNameAndCannotCreateTheModels) {
    registerSettingsModels();
    QQmlEngine engine;

    QQmlComponent reads(&engine);
    reads.setData("import QtQml\nimport Vazud 1.0\nQtObject { property int review: AboutLinks.Review;"
                  " property int name: AcknowledgementsModel.NameRole }",
                  QUrl(QStringLiteral("qrc:/reads.qml")));
    std::unique_ptr<QObject> object(reads.create());
    ASSERT_TRUE(object) << reads.errorString().toStdString();
    EXPECT_EQ(object->property("review").toInt(), int(AboutLinks::Link::Review));
    EXPECT_EQ(object->property("name").toInt(), int(AcknowledgementsModel::NameRole));

    for (const char* type :
         {"OpenAISettings", "TranslateSettings", "PrivacySettings", "InstallCountSettingsSection",
          "AboutContent", "AcknowledgementsModel", "GeneralSettings"}) {
        QQmlComponent creates(&engine);
        creates.setData(QByteArray("import Vazud 1.0\n") + type + " {}",
                        QUrl(QStringLiteral("qrc:/creates.qml")));
        std::unique_ptr<QObject> made(creates.create());
        EXPECT_FALSE(made) << type;
        EXPECT_TRUE(creates.errorString().contains(QStringLiteral("made by the app"))) << type;
    }
}

TEST(PrivacySettings, NamesTheMakersWebsiteByItsHost) {
    const PrivacySettings page(QUrl(QStringLiteral("https://quiblo.example")));
    EXPECT_EQ(page.websiteTitle(), QStringLiteral("quiblo.example"));
    EXPECT_EQ(page.websiteText(),
              QStringLiteral("Your audio, your words and your API key never go to quiblo.example."));
    EXPECT_TRUE(page.keptText().contains(QStringLiteral("keyring")));
}

} // namespace
