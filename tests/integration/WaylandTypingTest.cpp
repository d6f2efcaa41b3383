// Typing into real clients of a headless sway: Wayland ones through the virtual keyboard, XWayland ones
// through XTest on XWayland's display.
#include "Accessibility.h"
#include "Eventually.h"
#include "ExternalKeyboard.h"
#include "InsertionTarget.h"
#include "SwaySession.h"
#include "TextInserter.h"
#include "TypingTarget.h"
#include "wayland/WaylandWindowSystem.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString everyScript = QStringLiteral(
    "Grüße — Ελληνικά 日本語 👍🏽 👨‍👩‍👧 and plain ASCII: {x} = 1 "
    "+ 1;\tdone\n");

QString contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A foot terminal that writes what it is typed to a file, byte for byte (raw mode, Return as a line
// feed), once it has said it is ready.
class Terminal {
public:
    Terminal(SwaySession& sway, const QString& appId)
        : m_appId(appId), m_file(sway.folder() + "/" + appId + ".typed"), m_ready(m_file + ".ready") {
        m_process.setProcessEnvironment(sway.environment());
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.start(
            "foot",
            {"--app-id", appId, "--title", appId, "sh", "-c",
             QString("stty raw -echo icrnl; : > '%1'; : > '%2'; exec cat >> '%1'").arg(m_file, m_ready)});
    }
    ~Terminal() {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    bool ready() const { return QFile::exists(m_ready); }
    QString typed() const { return contents(m_file); }
    const QString& appId() const { return m_appId; }

private:
    QString m_appId;
    QString m_file;
    QString m_ready;
    QProcess m_process;
};

// Types each piece through another sink, and first runs `before` with the piece's index.
class SinkWithHook : public KeyEventSink {
public:
    SinkWithHook(std::unique_ptr<KeyEventSink> sink, std::function<void(int)> before)
        : m_sink(std::move(sink)), m_before(std::move(before)) {}
    bool post(const QString& piece, const Check& mayType) override {
        m_before(m_count++);
        return m_sink->post(piece, mayType);
    }
    void finish() override { m_sink->finish(); }

private:
    std::unique_ptr<KeyEventSink> m_sink;
    std::function<void(int)> m_before;
    int m_count = 0;
};

class WaylandTyping : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (SwaySession::installed()) s_sway = new SwaySession;
    }
    static void TearDownTestSuite() {
        delete s_sway;
        s_sway = nullptr;
    }

    void SetUp() override {
        if (!SwaySession::installed())
            GTEST_SKIP() << "sway is not installed (scripts/install-deps installs it)";
        ASSERT_TRUE(s_sway->started()) << s_sway->log().toStdString();
        // On a Wayland session DISPLAY names XWayland's display, not the test session's X server.
        const QString xwayland = s_sway->xDisplay();
        ASSERT_FALSE(xwayland.isEmpty()) << s_sway->log().toStdString();
        m_display = qgetenv("DISPLAY");
        qputenv("DISPLAY", xwayland.toUtf8());
        qputenv("WAYLAND_DISPLAY", s_sway->waylandDisplay().toUtf8());
        QString unavailable;
        m_windows = WaylandWindowSystem::open(&unavailable);
        ASSERT_TRUE(m_windows) << unavailable.toStdString();
    }
    void TearDown() override {
        m_windows.reset();
        qunsetenv("WAYLAND_DISPLAY");
        qputenv("DISPLAY", m_display);
    }

    SwaySession& sway() { return *s_sway; }

    // Waits until the compositor has focused the window and tells us so.
    std::optional<InsertionTarget> focusedTarget(const QString& appId) {
        if (!QTest::qWaitFor([&] { return sway().isFocused(appId); }, 20000)) return std::nullopt;
        return InsertionTarget::captureWindow(*m_windows);
    }

    // A line edit on XWayland.
    QProcessEnvironment xwaylandClient() {
        QProcessEnvironment environment = sway().environment();
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("DISPLAY", sway().xDisplay());
        environment.remove("WAYLAND_DISPLAY");
        return environment;
    }

    static inline SwaySession* s_sway = nullptr;
    QByteArray m_display;
    std::unique_ptr<WindowSystem> m_windows;
    NullAccessibility m_accessibility;
};

TEST_F(WaylandTyping, TypesEveryScriptExactlyIntoATerminal) {
    Terminal terminal(sway(), "vazud-terminal");
    ASSERT_EVENTUALLY_WITHIN(terminal.ready(), 20000);
    const auto target = focusedTarget(terminal.appId());
    ASSERT_TRUE(target);
    EXPECT_NE(target->window, 0u);
    EXPECT_EQ(target->pid, 0);
    EXPECT_FALSE(target->windowFrame);

    TextInserter inserter(*m_windows, m_accessibility);
    const auto result = inserter.insert(everyScript, *target);
    EXPECT_EQ(result.outcome, TextInserter::Outcome::typed) << result.untyped.toStdString();
    ASSERT_EVENTUALLY(terminal.typed() == everyScript);
    EXPECT_EQ(terminal.typed(), everyScript);
}

TEST_F(WaylandTyping, TypesIntoAQtLineEditAndNeverIntoOwnWindows) {
    QProcessEnvironment environment = sway().environment();
    environment.insert("QT_QPA_PLATFORM", "wayland");
    environment.remove("DISPLAY");
    TypingTarget edit("vazud-line-edit", environment);
    ASSERT_TRUE(edit.started());
    const auto target = focusedTarget("typing-helper");
    ASSERT_TRUE(target);

    // No line breaks: a line edit has one line.
    const QString text = everyScript.trimmed().replace('\t', ' ');
    TextInserter inserter(*m_windows, m_accessibility);
    EXPECT_EQ(inserter.insert(text, *target).outcome, TextInserter::Outcome::typed);
    EXPECT_EQ(edit.waitForText(text, 10000), text);

    // The same window, were it one of this app's: the app's desktop file name is its Wayland app id.
    const QString desktopFileName = QGuiApplication::desktopFileName();
    const auto restore = qScopeGuard([&] { QGuiApplication::setDesktopFileName(desktopFileName); });
    QGuiApplication::setDesktopFileName("typing-helper");
    const auto own = m_windows->activeWindow();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->pid, qint32(QCoreApplication::applicationPid()));
    EXPECT_FALSE(InsertionTarget::captureWindow(*m_windows));
}

TEST_F(WaylandTyping, OwnXWaylandWindowsAreKnownByTheirClass) {
    TypingTarget edit("vazud-xwayland", xwaylandClient());
    ASSERT_TRUE(edit.started());
    ASSERT_TRUE(QTest::qWaitFor([&] { return sway().isFocused("typing-helper"); }, 20000));
    const auto other = m_windows->activeWindow();
    ASSERT_TRUE(other);
    // An X window names its process.
    EXPECT_EQ(other->pid, edit.pid());

    // Qt names an X11 window's class after the application name.
    const QString name = QCoreApplication::applicationName();
    const auto restore = qScopeGuard([&] { QCoreApplication::setApplicationName(name); });
    QCoreApplication::setApplicationName("typing-helper");
    const auto own = m_windows->activeWindow();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->pid, qint32(QCoreApplication::applicationPid()));
}

TEST_F(WaylandTyping, StopsWhenTheFocusMovesToAnotherWindow) {
    Terminal other(sway(), "vazud-other");
    ASSERT_EVENTUALLY_WITHIN(other.ready(), 20000);
    Terminal terminal(sway(), "vazud-target");
    ASSERT_EVENTUALLY_WITHIN(terminal.ready(), 20000);
    const auto target = focusedTarget(terminal.appId());
    ASSERT_TRUE(target);

    const QString first = QStringLiteral("first twenty units. ");
    const QString rest = QStringLiteral("the rest must stay untyped");
    auto sink = SinkWithHook(m_windows->keyEventSink(target->window), [&](int piece) {
        if (piece == 1) sway().command("[app_id=vazud-other] focus");
    });
    TextInserter inserter(*m_windows, m_accessibility);
    const auto result = inserter.insert(first + rest, *target, &sink);
    EXPECT_EQ(result.outcome, TextInserter::Outcome::failed);
    EXPECT_EQ(result.untyped, rest);
    ASSERT_EVENTUALLY(terminal.typed() == first);

    // Keys reach a client in order: once a marker typed after them has arrived, nothing else came.
    const auto now = InsertionTarget::captureWindow(*m_windows);
    ASSERT_TRUE(now);
    EXPECT_NE(now->window, target->window);
    EXPECT_EQ(inserter.insert(QStringLiteral("."), *now).outcome, TextInserter::Outcome::typed);
    ASSERT_EVENTUALLY(other.typed() == QStringLiteral("."));
    EXPECT_EQ(terminal.typed(), first);
}

TEST_F(WaylandTyping, TypesEveryScriptExactlyIntoAnXWaylandLineEdit) {
    TypingTarget edit("vazud-xwayland-edit", xwaylandClient());
    ASSERT_TRUE(edit.started());
    const auto target = focusedTarget("typing-helper");
    ASSERT_TRUE(target);
    EXPECT_EQ(target->window >> 32, edit.window());
    EXPECT_EQ(target->pid, edit.pid());

    const QString text = QStringLiteral("Grüße — Ελληνικά 日本語 👍🏽");
    TextInserter inserter(*m_windows, m_accessibility);
    const auto result = inserter.insert(text, *target);
    EXPECT_EQ(result.outcome, TextInserter::Outcome::typed) << result.untyped.toStdString();
    EXPECT_EQ(edit.waitForText(text, 10000), text);
}

// XTest keys combine with the keys XWayland holds down: a held Shift would type capitals.
TEST_F(WaylandTyping, ShiftHeldOnXWaylandTypesNothing) {
    using namespace std::chrono_literals;
    TypingTarget edit("vazud-xwayland-shift", xwaylandClient());
    ASSERT_TRUE(edit.started());
    const auto target = focusedTarget("typing-helper");
    ASSERT_TRUE(target);

    TextInserter inserter(*m_windows, m_accessibility, 300ms);
    ASSERT_TRUE(ExternalKeyboard::sendOnCoreKeyboard({{ExternalKeyboard::shiftL, true}}));
    const auto release = qScopeGuard([] {
        ExternalKeyboard::sendOnCoreKeyboard({{ExternalKeyboard::shiftL, false}});
    });
    EXPECT_TRUE(m_windows->modifiersHeld());
    const auto result = inserter.insert(QStringLiteral("quit now"), *target);
    EXPECT_EQ(result.outcome, TextInserter::Outcome::failed);
    EXPECT_EQ(result.untyped, QStringLiteral("quit now"));

    ASSERT_TRUE(ExternalKeyboard::sendOnCoreKeyboard({{ExternalKeyboard::shiftL, false}}));
    EXPECT_FALSE(m_windows->modifiersHeld());
    EXPECT_EQ(inserter.insert(QStringLiteral("ok"), *target).outcome, TextInserter::Outcome::typed);
    EXPECT_EQ(edit.waitForText(QStringLiteral("ok"), 10000), QStringLiteral("ok"));
}

// Where it cannot be told whether the focused window is on XWayland, nothing is a target.
TEST_F(WaylandTyping, NoActiveWindowWhenXWaylandIsUnreachableOrAnXClientCouldBeTheFocus) {
    Terminal terminal(sway(), "typing-helper");
    ASSERT_EVENTUALLY_WITHIN(terminal.ready(), 20000);
    ASSERT_TRUE(focusedTarget(terminal.appId()));

    // A Wayland window with an X client's class: XWayland may not have been told of its focus yet.
    TypingTarget edit("vazud-same-class", xwaylandClient());
    ASSERT_TRUE(edit.started());
    ASSERT_TRUE(QTest::qWaitFor([&] { return sway().isFocused("typing-helper"); }, 20000));
    ASSERT_TRUE(m_windows->activeWindow());
    ASSERT_TRUE(sway().command("[app_id=typing-helper] focus"));
    ASSERT_EVENTUALLY(!m_windows->activeWindow());

    // Without that X client the terminal is a target again, but not when X cannot be asked.
    edit.stop();
    ASSERT_EVENTUALLY(m_windows->activeWindow().has_value());
    qputenv("DISPLAY", ":4242");
    QString unavailable;
    const auto unreachable = WaylandWindowSystem::open(&unavailable);
    ASSERT_TRUE(unreachable) << unavailable.toStdString();
    EXPECT_FALSE(unreachable->activeWindow());
    EXPECT_FALSE(unreachable->keyEventSink(quint64(1) << 32));
}

// The focus moves between an XWayland and a Wayland window before the second piece, either way.
TEST_F(WaylandTyping, FocusMovingBetweenXWaylandAndWaylandTypesNothingInTheOther) {
    for (const bool fromXWayland : {true, false}) {
        SCOPED_TRACE(fromXWayland ? "from XWayland" : "from Wayland");
        Terminal terminal(sway(), "vazud-mixed-terminal");
        ASSERT_EVENTUALLY_WITHIN(terminal.ready(), 20000);
        ASSERT_TRUE(QTest::qWaitFor([&] { return sway().isFocused(terminal.appId()); }, 20000));
        TypingTarget edit("vazud-mixed-edit", xwaylandClient());
        ASSERT_TRUE(edit.started());
        ASSERT_TRUE(QTest::qWaitFor([&] { return sway().isFocused("typing-helper"); }, 20000));
        if (!fromXWayland) {
            ASSERT_TRUE(sway().command("[app_id=vazud-mixed-terminal] focus"));
        }
        const auto target = focusedTarget(fromXWayland ? "typing-helper" : terminal.appId());
        ASSERT_TRUE(target);
        EXPECT_EQ(target->window >> 32 != 0, fromXWayland);

        const QString first = QStringLiteral("first twenty units. ");
        const QString rest = QStringLiteral("the rest must stay untyped");
        const QString other = fromXWayland ? QStringLiteral("[app_id=vazud-mixed-terminal] focus")
                                           : QStringLiteral("[class=typing-helper] focus");
        auto sink = SinkWithHook(m_windows->keyEventSink(target->window), [&](int piece) {
            if (piece == 1) sway().command(other);
        });
        TextInserter inserter(*m_windows, m_accessibility);
        const auto result = inserter.insert(first + rest, *target, &sink);
        EXPECT_EQ(result.outcome, TextInserter::Outcome::failed);
        EXPECT_EQ(result.untyped, rest);

        // A marker typed into the window that now has the focus arrives after anything typed before.
        const auto now = InsertionTarget::captureWindow(*m_windows);
        ASSERT_TRUE(now);
        EXPECT_EQ(now->window >> 32 == 0, fromXWayland);
        EXPECT_EQ(inserter.insert(QStringLiteral("."), *now).outcome, TextInserter::Outcome::typed);
        if (fromXWayland) {
            ASSERT_EVENTUALLY(terminal.typed() == QStringLiteral("."));
            EXPECT_EQ(edit.waitForText(first, 10000), first);
        } else {
            EXPECT_EQ(edit.waitForText(QStringLiteral("."), 10000), QStringLiteral("."));
            ASSERT_EVENTUALLY(terminal.typed() == first);
        }
        EXPECT_EQ(edit.text(), fromXWayland ? first : QStringLiteral("."));
        EXPECT_EQ(terminal.typed(), fromXWayland ? QStringLiteral(".") : first);
    }
}

} // namespace
