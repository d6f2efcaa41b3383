#include "ApplicationService.h"
#include "AtspiTree.h"
#include "DictationApp.h"
#include "Eventually.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

const QString interfaceName = QStringLiteral("org.freedesktop.Application");
const QString settingsTitle = QStringLiteral("Vazud Settings");

// Processes of this build's app in the session, whoever started them.
int appProcesses() {
    const QString app = QFileInfo(QStringLiteral(VAZUD_APP_PATH)).canonicalFilePath();
    int count = 0;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numeric = false;
        entry.toInt(&numeric);
        if (numeric && QFileInfo(QStringLiteral("/proc/%1/exe").arg(entry)).canonicalFilePath() == app)
            ++count;
    }
    return count;
}

bool settingsShowing(qint64 pid) {
    const std::optional<AtspiTree::Element> application = AtspiTree::application(pid);
    if (!application) return false;
    return AtspiTree::waitUntil([&] {
        for (const AtspiTree::Element& frame :
             AtspiTree::findAll(*application, QStringLiteral("frame"), settingsTitle))
            if (frame.has(AtspiTree::State::showing)) return true;
        return false;
    });
}

QDBusMessage callApp(const QString& method, const QVariantList& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        ApplicationService::id(), ApplicationService::objectPath(ApplicationService::id()), interfaceName,
        method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().call(call, QDBus::Block, 10000);
}

std::unique_ptr<QProcess> launch(const QString& config) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = DictationApp::targetEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(QStringLiteral(VAZUD_APP_PATH), {QStringLiteral("-quibloOffline"), QStringLiteral("YES")});
    return process;
}

TEST(SingleInstance, SecondLaunchOpensTheFirstOnesSettingsAndExits) {
    DictationApp first;
    ASSERT_TRUE(first.start());
    ASSERT_EQ(appProcesses(), 1);

    QTemporaryDir config;
    const std::unique_ptr<QProcess> second = launch(config.path());
    ASSERT_TRUE(second->waitForStarted(5000));
    ASSERT_TRUE(second->waitForFinished(15000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);

    EXPECT_TRUE(settingsShowing(first.pid()));
    EXPECT_TRUE(first.running());
    EXPECT_EQ(appProcesses(), 1);
}

TEST(SingleInstance, LaunchesAtTheSameTimeLeaveOneProcess) {
    QTemporaryDir config;
    std::array<std::unique_ptr<QProcess>, 2> launches{launch(config.path()), launch(config.path())};
    for (const auto& process : launches)
        ASSERT_TRUE(process->waitForStarted(5000));

    // The one that lost the name hands over and leaves; the other stays.
    ASSERT_EVENTUALLY_WITHIN(
        launches[0]->state() == QProcess::NotRunning || launches[1]->state() == QProcess::NotRunning, 30000);
    const int gone = launches[0]->state() == QProcess::NotRunning ? 0 : 1;
    EXPECT_EQ(launches[gone]->exitCode(), 0);
    EXPECT_FALSE(launches[1 - gone]->waitForFinished(2000));
    EXPECT_EQ(appProcesses(), 1);

    // Once it quits, the name is free for the next launch.
    launches[1 - gone]->terminate();
    ASSERT_TRUE(launches[1 - gone]->waitForFinished(10000));
    const std::unique_ptr<QProcess> next = launch(config.path());
    ASSERT_TRUE(next->waitForStarted(5000));
    EXPECT_FALSE(next->waitForFinished(3000)) << "exit code " << next->exitCode();
    next->terminate();
    EXPECT_TRUE(next->waitForFinished(10000));
}

TEST(SingleInstance, BusCallsAreCheckedAndActivateOpensSettings) {
    DictationApp app;
    ASSERT_TRUE(app.start());

    struct Refused {
        const char* method;
        QVariantList arguments;
        QDBusError::ErrorType error;
    };
    const QVariantMap noData;
    const Refused refused[] = {
        {"Activate", {QStringLiteral("not a dictionary")}, QDBusError::UnknownMethod},
        {"Activate", {}, QDBusError::UnknownMethod},
        {"ActivateAction", {QStringLiteral("quit"), QVariantList{}, noData}, QDBusError::InvalidArgs},
        {"ActivateAction", {QString(100000, u'x'), QVariantList{}, noData}, QDBusError::InvalidArgs},
        {"Open", {QStringList{QStringLiteral("file:///etc/passwd")}, noData}, QDBusError::NotSupported},
    };
    for (const Refused& call : refused) {
        const QDBusMessage reply = callApp(QString::fromLatin1(call.method), call.arguments);
        EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage) << call.method;
        EXPECT_EQ(QDBusError(reply).type(), call.error)
            << call.method << ": " << reply.errorMessage().toStdString();
    }
    ASSERT_TRUE(app.running());

    // A token of the wrong type is ignored, not refused: the window still comes.
    const QVariantMap oddData{{QStringLiteral("activation-token"), 42},
                              {QStringLiteral("desktop-startup-id"), QStringLiteral("bad\nid")}};
    const QDBusMessage reply = callApp(QStringLiteral("Activate"), {oddData});
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    EXPECT_TRUE(settingsShowing(app.pid()));
    EXPECT_TRUE(app.running());
}

TEST(SingleInstance, ActivationTokenComesFromWellFormedPlatformData) {
    const QString activation = QStringLiteral("activation-token");
    const QString startup = QStringLiteral("desktop-startup-id");
    struct Case {
        QVariantMap data;
        QByteArray token;
    };
    const Case cases[] = {
        {{}, {}},
        {{{startup, QStringLiteral("openbox-12-TIME42")}}, "openbox-12-TIME42"},
        {{{activation, QStringLiteral("tok")}, {startup, QStringLiteral("id")}}, "tok"},
        {{{activation, 7}, {startup, QStringLiteral("id")}}, "id"},
        {{{activation, QStringLiteral("a\nb")}}, {}},
        {{{activation, QStringLiteral("caf\u00e9")}}, {}},
        {{{activation, QString(2000, u'a')}}, {}},
        {{{activation, QByteArray("bytes")}}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ApplicationService::activationToken(c.data), c.token)
            << c.data.keys().join(u',').toStdString();

    QProcessEnvironment environment;
    environment.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), QStringLiteral("x\ty"));
    environment.insert(QStringLiteral("DESKTOP_STARTUP_ID"), QStringLiteral("sid"));
    EXPECT_EQ(ApplicationService::platformData(environment), (QVariantMap{{startup, QStringLiteral("sid")}}));
    EXPECT_EQ(ApplicationService::objectPath(QStringLiteral("com.brenk.Quiblo-Vazud")),
              QStringLiteral("/com/brenk/Quiblo_Vazud"));
}

} // namespace
