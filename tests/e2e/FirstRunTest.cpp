#include "AtspiTree.h"
#include "DictationApp.h"
#include "VoiceSettings.h"
#include "libsecret/KeychainStore.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString settingsTitle = QStringLiteral("Vazud Settings");

// The built app started as the app menu starts it, with its preferences in `config`.
class Launch {
public:
    explicit Launch(const QString& config, const QString& display = {}) {
        QProcessEnvironment environment = DictationApp::targetEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        if (!display.isEmpty()) environment.insert(QStringLiteral("DISPLAY"), display);
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_process.start(QStringLiteral(VAZUD_APP_PATH),
                        {QStringLiteral("-quibloOffline"), QStringLiteral("YES")});
    }
    ~Launch() {
        m_process.terminate();
        m_process.waitForFinished(10000);
    }

    // Waits until the app has registered with the accessibility bus and its launch has run.
    std::optional<AtspiTree::Element> up() {
        if (!m_process.waitForStarted(5000)) return {};
        std::optional<AtspiTree::Element> application = AtspiTree::application(m_process.processId());
        // The launch steps run in the first turn of the event loop, after registration.
        if (application) QThread::msleep(500);
        return application;
    }
    bool running() const { return m_process.state() == QProcess::Running; }

private:
    QProcess m_process;
};

// The settings window is on screen within `milliseconds`, showing the section headed `heading` if given.
bool settingsShowing(const AtspiTree::Element& application, const QString& heading, int milliseconds) {
    return AtspiTree::waitUntil(
        [&] {
            for (const AtspiTree::Element& frame :
                 AtspiTree::findAll(application, QStringLiteral("frame"), settingsTitle)) {
                if (!frame.has(AtspiTree::State::showing)) continue;
                if (heading.isEmpty() ||
                    !AtspiTree::findAll(frame, QStringLiteral("heading"), heading).isEmpty())
                    return true;
            }
            return false;
        },
        milliseconds);
}

QJsonObject storedPreferences(const QString& config) {
    QFile file(config + QStringLiteral("/quiblo-vazud/preferences.json"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// A new user without a key lands on the OpenAI page once; later launches leave them be, and the
// registered defaults are never written as the user's values.
TEST(FirstRun, WithoutAKeyTheFirstLaunchOnlyOpensTheOpenAIPage) {
    ASSERT_TRUE(KeychainStore::application().remove());
    QTemporaryDir config;
    {
        Launch first(config.path());
        const std::optional<AtspiTree::Element> app = first.up();
        ASSERT_TRUE(app) << "the app did not come up";
        EXPECT_TRUE(settingsShowing(*app, QStringLiteral("OpenAI"), 10000));
        EXPECT_TRUE(first.running());
    }
    const QJsonObject stored = storedPreferences(config.path());
    EXPECT_EQ(stored.value(PreferenceKey::shownWelcome), QJsonValue(true));
    for (const QString& registered :
         {PreferenceKey::appearance, PreferenceKey::shortcutMode, PreferenceKey::dictateShortcut,
          PreferenceKey::translateShortcut, PreferenceKey::showWords, PreferenceKey::translateTarget,
          PreferenceKey::spokenLanguage})
        EXPECT_FALSE(stored.contains(registered)) << registered.toStdString();

    Launch second(config.path());
    const std::optional<AtspiTree::Element> app = second.up();
    ASSERT_TRUE(app) << "the app did not come up again";
    EXPECT_FALSE(settingsShowing(*app, {}, 3000)) << "the welcome came twice";
}

// With a key stored nothing opens, whatever the welcome flag says; with the test desktop's tray host
// the note about a missing tray stays unsaid too.
TEST(FirstRun, WithAKeyNoWindowOpens) {
    ASSERT_FALSE(KeychainStore::application().write(QStringLiteral("sk-test")));
    for (const bool shownWelcome : {false, true}) {
        QTemporaryDir config;
        if (shownWelcome) {
            QDir().mkpath(config.filePath(QStringLiteral("quiblo-vazud")));
            QFile file(config.filePath(QStringLiteral("quiblo-vazud/preferences.json")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(R"({"shownWelcome": true})");
        }
        Launch launch(config.path());
        const std::optional<AtspiTree::Element> app = launch.up();
        ASSERT_TRUE(app) << "the app did not come up";
        EXPECT_FALSE(settingsShowing(*app, {}, 7000)) << "shownWelcome " << shownWelcome;
        EXPECT_TRUE(launch.running());
        EXPECT_FALSE(storedPreferences(config.path()).value(PreferenceKey::shownWelcome) ==
                     QJsonValue(false));
    }
}

// An X server of its own with no tray host in it, as on a desktop that shows no tray icons.
class TraylessDisplay {
public:
    TraylessDisplay() {
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp")});
        if (m_server.waitForStarted(5000) && m_server.waitForReadyRead(10000))
            m_name = QStringLiteral(":") + QString::fromLatin1(m_server.readLine().trimmed());
    }
    ~TraylessDisplay() {
        m_server.terminate();
        m_server.waitForFinished(5000);
    }
    QString name() const { return m_name; }

private:
    QProcess m_server;
    QString m_name;
};

TEST(FirstRun, WithoutATrayHostTheSettingsWindowSaysOnceHowToGetTheMenuBack) {
    ASSERT_FALSE(KeychainStore::application().write(QStringLiteral("sk-test")));
    TraylessDisplay display;
    ASSERT_FALSE(display.name().isEmpty()) << "no X server of its own";
    QTemporaryDir config;
    {
        Launch first(config.path(), display.name());
        const std::optional<AtspiTree::Element> app = first.up();
        ASSERT_TRUE(app) << "the app did not come up";
        ASSERT_TRUE(settingsShowing(*app, {}, 20000)) << "nothing was said";
        const QList<AtspiTree::Element> notes = AtspiTree::findAll(*app, QStringLiteral("label"));
        const auto note = std::find_if(notes.begin(), notes.end(), [](const AtspiTree::Element& label) {
            return label.name().contains(QStringLiteral("no tray icons")) &&
                   label.name().contains(QStringLiteral("app menu"));
        });
        ASSERT_NE(note, notes.end()) << "the note is not in the window";
        EXPECT_TRUE(note->has(AtspiTree::State::showing));

        const std::optional<AtspiTree::Element> dismiss =
            AtspiTree::find(*app, QStringLiteral("push button"), QStringLiteral("Dismiss"));
        ASSERT_TRUE(dismiss);
        ASSERT_TRUE(dismiss->doAction());
        EXPECT_TRUE(AtspiTree::waitUntil([&] {
            for (const AtspiTree::Element& label : AtspiTree::findAll(*app, QStringLiteral("label")))
                if (label.name().contains(QStringLiteral("no tray icons")) &&
                    label.has(AtspiTree::State::showing))
                    return false;
            return true;
        })) << "Dismiss left the note";
        EXPECT_TRUE(first.running()) << "the app left without its tray";
    }
    EXPECT_EQ(storedPreferences(config.path()).value(PreferenceKey::shownTrayNote), QJsonValue(true));

    Launch second(config.path(), display.name());
    const std::optional<AtspiTree::Element> app = second.up();
    ASSERT_TRUE(app) << "the app did not come up again";
    EXPECT_FALSE(settingsShowing(*app, {}, 8000)) << "the note came twice";
}

} // namespace
