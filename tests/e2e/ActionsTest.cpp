#include "ApplicationService.h"
#include "DictationApp.h"
#include "Eventually.h"
#include "ExternalKeyboard.h"
#include "libsecret/KeychainStore.h"
#include "TypingTarget.h"
#include "x11/X11WindowSystem.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString finalText = QStringLiteral("Hello Anna, thanks for the message.");

QDBusMessage activateAction(const QString& name, const QVariantList& parameter = {}) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        ApplicationService::id(), ApplicationService::objectPath(ApplicationService::id()),
        QStringLiteral("org.freedesktop.Application"), QStringLiteral("ActivateAction"));
    call << name << QVariant(parameter)
         << QVariantMap{{QStringLiteral("activation-token"), QStringLiteral("t")}};
    return QDBusConnection::sessionBus().call(call, QDBus::Block, 10000);
}

struct Exit {
    bool finished = false;
    int code = -1;
    QString out;
    QString err;
};

// The app's command line as a compositor's binding runs it.
Exit command(const QStringList& arguments) {
    QProcess process;
    process.setProcessEnvironment(DictationApp::targetEnvironment());
    process.start(QStringLiteral(VAZUD_APP_PATH), arguments);
    Exit run;
    run.finished = process.waitForFinished(15000);
    if (!run.finished) {
        process.kill();
        process.waitForFinished(3000);
    }
    run.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

bool nameOwned() {
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(ApplicationService::id()).value();
}

// Audio appends the realtime connection of the `index`th dictation has received.
int appends(FakeOpenAI& server, qsizetype index) {
    const QList<FakeOpenAI::SocketRecord> sockets = server.sockets();
    if (index >= sockets.size()) return 0;
    int count = 0;
    for (const FakeOpenAI::Frame& frame : sockets[index].received)
        if (frame.data.contains("input_audio_buffer.append")) ++count;
    return count;
}

int transcriptionRequests(FakeOpenAI& server) {
    int count = 0;
    for (const FakeOpenAI::HttpRecord& request : server.requests())
        if (request.method == "POST" && request.target.startsWith("/v1/audio/transcriptions")) ++count;
    return count;
}

class Actions : public testing::Test {
protected:
    void SetUp() override {
        windows = X11WindowSystem::open();
        ASSERT_TRUE(windows) << "no X display";
        ASSERT_TRUE(waitForWindowManager());
    }

    static DictationApp::Options options() {
        DictationApp::Options options;
        options.server.transcription = finalText;
        return options;
    }

    // A line edit of another process that has the keyboard focus.
    std::unique_ptr<TypingTarget> field(const QString& title) {
        auto target = std::make_unique<TypingTarget>(title, DictationApp::targetEnvironment());
        EXPECT_TRUE(target->started());
        EXPECT_TRUE(waitForActive(*windows, target->window())) << title.toStdString() << " is not active";
        return target;
    }

    std::unique_ptr<X11WindowSystem> windows;
};

// Each action is taken by its name alone; any other name or a parameter is refused, and the app goes
// on. A start while a dictation runs changes nothing; cancel ends it.
TEST_F(Actions, TheBusTakesTheFourActionsByNameWithoutParameters) {
    DictationApp app(options());
    ASSERT_TRUE(app.start());

    struct Case {
        const char* name;
        QVariantList parameter;
        bool accepted;
    };
    const Case cases[] = {
        {"start-dictating", {}, true},
        {"start-translating", {}, true},
        {"finish", {true}, false},
        {"cancel", {QStringLiteral("now")}, false},
        {"Start-Dictating", {}, false},
        {"start_dictating", {}, false},
        {"", {}, false},
        {"dictate", {}, false},
        {"cancel", {}, true},
        {"finish", {}, true},
        {"cancel", {}, true},
    };
    for (const Case& c : cases) {
        const QDBusMessage reply = activateAction(QString::fromLatin1(c.name), c.parameter);
        if (c.accepted) {
            EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage)
                << c.name << ": " << reply.errorMessage().toStdString();
        } else {
            EXPECT_EQ(QDBusError(reply).type(), QDBusError::InvalidArgs)
                << c.name << " with " << c.parameter.size() << " parameters";
        }
        if (QByteArrayView(c.name) == "start-dictating") {
            ASSERT_TRUE(app.waitForCapsule()) << "start-dictating started nothing";
            ASSERT_EVENTUALLY_WITHIN(!app.server().sockets().isEmpty(), 20000);
        }
    }
    // Start-translating while dictating neither stacked nor toggled: one connection, ended by cancel.
    EXPECT_TRUE(app.waitForCapsuleGone());
    ASSERT_EVENTUALLY_WITHIN(app.server().sockets().first().ended, 15000);
    EXPECT_EQ(app.server().sockets().size(), 1);
    EXPECT_EQ(transcriptionRequests(app.server()), 0);
    EXPECT_TRUE(app.running());
}

// Bound to a compositor's press and release, --dictate and --finish type the final pass into the
// window focused at the press; --cancel or Esc end the next ones without typing, and a --finish after
// them finds nothing to finish.
TEST_F(Actions, SwitchesDictateFinishAndCancelInTheRunningCopy) {
    DictationApp app(options());
    ASSERT_TRUE(app.start());
    auto target = field(QStringLiteral("switches"));

    Exit run = command({QStringLiteral("--dictate")});
    ASSERT_TRUE(run.finished && run.code == 0) << run.err.toStdString();
    ASSERT_TRUE(app.waitForCapsule()) << "--dictate started nothing";
    // Enough audio for a final pass.
    ASSERT_EVENTUALLY_WITHIN(appends(app.server(), 0) >= 2, 20000);
    run = command({QStringLiteral("--finish")});
    ASSERT_TRUE(run.finished && run.code == 0) << run.err.toStdString();
    EXPECT_EQ(target->waitForText(finalText, 20000), finalText);
    EXPECT_TRUE(app.waitForCapsuleGone());
    EXPECT_EQ(transcriptionRequests(app.server()), 1);

    target->clear();
    ASSERT_EQ(command({QStringLiteral("--translate")}).code, 0);
    ASSERT_EVENTUALLY_WITHIN(appends(app.server(), 1) >= 2, 20000);
    ASSERT_EQ(command({QStringLiteral("--cancel")}).code, 0);
    EXPECT_TRUE(app.waitForCapsuleGone());
    ASSERT_EVENTUALLY_WITHIN(app.server().sockets()[1].ended, 15000);
    // Where the app reads the keyboard, Esc ends one the command line started, as it ends its own.
    ASSERT_EQ(command({QStringLiteral("--dictate")}).code, 0);
    ASSERT_EVENTUALLY_WITHIN(appends(app.server(), 2) >= 2, 20000);
    ASSERT_TRUE(DictationApp::tap(ExternalKeyboard::escape));
    EXPECT_TRUE(app.waitForCapsuleGone());
    ASSERT_EVENTUALLY_WITHIN(app.server().sockets()[2].ended, 15000);
    ASSERT_EQ(command({QStringLiteral("--finish")}).code, 0);
    EXPECT_EQ(transcriptionRequests(app.server()), 1) << "a cancelled dictation was finished";
    EXPECT_EQ(target->text(), QString());
    EXPECT_TRUE(app.running());
}

// Without a running copy, --dictate starts the app, which begins dictating once it is up.
TEST_F(Actions, DictateWithoutARunningCopyStartsTheAppAndDictates) {
    ASSERT_FALSE(nameOwned());
    FakeOpenAI server(options().server);
    ASSERT_FALSE(KeychainStore::application().write(QStringLiteral("sk-test")).has_value());
    auto target = field(QStringLiteral("cold start"));

    QTemporaryDir config;
    QProcess app;
    QProcessEnvironment environment = DictationApp::targetEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    app.setProcessEnvironment(environment);
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.start(QStringLiteral(VAZUD_APP_PATH),
              {QStringLiteral("--dictate"), QStringLiteral("-voiceAPIBase"), server.base(),
               QStringLiteral("-quibloOffline"), QStringLiteral("YES")});
    ASSERT_TRUE(app.waitForStarted(5000));
    ASSERT_EVENTUALLY_WITHIN(appends(server, 0) >= 2 || app.state() != QProcess::Running, 30000);
    ASSERT_EQ(app.state(), QProcess::Running) << "exit code " << app.exitCode();

    const Exit run = command({QStringLiteral("--finish")});
    EXPECT_TRUE(run.finished && run.code == 0) << run.err.toStdString();
    EXPECT_EQ(target->waitForText(finalText, 20000), finalText);
    EXPECT_EQ(app.state(), QProcess::Running);
    app.terminate();
    EXPECT_TRUE(app.waitForFinished(10000));
}

// With no copy running, --finish and --cancel leave at once and start nothing; a wrong switch says so
// on stderr and starts nothing either.
TEST_F(Actions, SwitchesWithoutARunningCopyStartNothing) {
    ASSERT_FALSE(nameOwned());
    struct Case {
        QStringList arguments;
        int code;
        const char* out;
        const char* err;
    };
    const Case cases[] = {
        {{QStringLiteral("--finish")}, 0, "", ""},
        {{QStringLiteral("--cancel")}, 0, "", ""},
        {{QStringLiteral("--dictat")}, 2, "", "--dictat"},
        {{QStringLiteral("--dictate"), QStringLiteral("--cancel")}, 2, "", "--dictate"},
        {{QStringLiteral("--help")}, 0, "--translate", ""},
    };
    for (const Case& c : cases) {
        const Exit run = command(c.arguments);
        const std::string arguments = c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.finished) << arguments;
        EXPECT_EQ(run.code, c.code) << arguments;
        EXPECT_TRUE(run.out.contains(QLatin1String(c.out))) << arguments << ": " << run.out.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(c.err))) << arguments << ": " << run.err.toStdString();
        EXPECT_FALSE(nameOwned()) << arguments;
    }
}

} // namespace
