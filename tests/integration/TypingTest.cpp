#include "InsertionTarget.h"
#include "TextInserter.h"
#include "TypingTarget.h"
#include "atspi/AtspiAccessibility.h"
#include "x11/X11WindowSystem.h"
#include "x11/XTestKeySink.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

// After gtest, which has a type named None.
#include <X11/Xlib.h>

namespace {

using Outcome = TextInserter::Outcome;

const QString sample = QStringLiteral("héllo wörld — Ελληνικά 日本語 👍 ß €");

// Every keycode's keysyms, as clients see them.
std::vector<unsigned long> keyboardMapping() {
    Display* display = XOpenDisplay(nullptr);
    int minCode = 0;
    int maxCode = 0;
    XDisplayKeycodes(display, &minCode, &maxCode);
    int per = 0;
    KeySym* syms = XGetKeyboardMapping(display, KeyCode(minCode), maxCode - minCode + 1, &per);
    std::vector<unsigned long> mapping(syms, syms + (maxCode - minCode + 1) * per);
    XFree(syms);
    XCloseDisplay(display);
    return mapping;
}

bool setKeymap(const QString& layout) {
    return QProcess::execute("setxkbmap", {layout}) == 0;
}

class Typing : public testing::Test {
protected:
    void SetUp() override {
        windows = X11WindowSystem::open();
        ASSERT_TRUE(windows) << "no X display";
        ASSERT_TRUE(windows->hasXTest());
        ASSERT_TRUE(waitForWindowManager());
    }

    // The target as a dictation start would capture it, once the window manager has activated it.
    std::optional<InsertionTarget> captureWhenActive(const TypingTarget& app) {
        if (!app.started() || !waitForActive(*windows, app.window())) return std::nullopt;
        return InsertionTarget::capture(*windows, accessibility);
    }

    std::unique_ptr<X11WindowSystem> windows;
    NullAccessibility accessibility;
};

TEST_F(Typing, EveryScriptArrivesExactlyInALineEditAndTheKeymapIsRestored) {
    TypingTarget app("line edit");
    const auto target = captureWhenActive(app);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->pid, app.pid());
    EXPECT_EQ(target->window, app.window());
    ASSERT_TRUE(target->windowFrame);
    EXPECT_GE(target->windowFrame->width(), 600);

    const auto keymapBefore = keyboardMapping();
    TextInserter inserter(*windows, accessibility);
    for (const QString& text :
         {QStringLiteral("Hello, World! 1+1=2 (ok) ~`|\\\"'<>?"),
          QStringLiteral("Grüße aus Köln: Straße, Äpfel, 5 €"), QStringLiteral("Καλημέρα κόσμε, ΑΒΓ"),
          QStringLiteral("日本語のテキスト、中文，한국어"),
          QStringLiteral("👍 👨‍👩‍👧‍👦 🇩🇪 é"), sample}) {
        app.clear();
        EXPECT_EQ(inserter.insert(text, *target), Outcome::typed) << text.toStdString();
        EXPECT_EQ(app.waitForText(text).toStdString(), text.toStdString());
        EXPECT_EQ(keyboardMapping(), keymapBefore) << text.toStdString();
    }
}

TEST_F(Typing, GermanKeymapTypesTheSameText) {
    ASSERT_TRUE(setKeymap("de"));
    {
        TypingTarget app("german");
        const auto target = captureWhenActive(app);
        ASSERT_TRUE(target);
        const auto keymapBefore = keyboardMapping();
        TextInserter inserter(*windows, accessibility);
        const QString text = sample + QStringLiteral(" yz YZ @{[]}\\|~ äöü ÄÖÜ");
        EXPECT_EQ(inserter.insert(text, *target), Outcome::typed);
        EXPECT_EQ(app.waitForText(text).toStdString(), text.toStdString());
        EXPECT_EQ(keyboardMapping(), keymapBefore);
    }
    setKeymap("us");
}

TEST_F(Typing, XtermReceivesTheLine) {
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    QProcess xterm;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8");
    xterm.setProcessEnvironment(environment);
    xterm.start("xterm", {"-u8", "-e", "sh", "-c", "read line; printf %s \"$line\" > \"$0\"", out});
    ASSERT_TRUE(xterm.waitForStarted());

    QDeadlineTimer deadline(10000);
    std::optional<InsertionTarget> target;
    while (!deadline.hasExpired()) {
        target = InsertionTarget::capture(*windows, accessibility);
        if (target && target->pid == qint32(xterm.processId())) break;
        QThread::msleep(50);
    }
    ASSERT_TRUE(target && target->pid == qint32(xterm.processId())) << "xterm did not become active";

    TextInserter inserter(*windows, accessibility);
    EXPECT_EQ(inserter.insert(sample + "\n", *target), Outcome::typed);
    EXPECT_TRUE(xterm.waitForFinished(5000));
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()).toStdString(), sample.toStdString());
}

TEST_F(Typing, FocusMovedToAnotherWindowAfterCaptureTypesNothing) {
    TypingTarget first("captured");
    const auto target = captureWhenActive(first);
    ASSERT_TRUE(target);

    TypingTarget second("active now");
    ASSERT_TRUE(second.started());
    ASSERT_TRUE(waitForActive(*windows, second.window()));

    TextInserter inserter(*windows, accessibility);
    EXPECT_EQ(inserter.insert(sample, *target), Outcome::failed);
    QThread::msleep(300);
    EXPECT_EQ(second.text(), QString());
    EXPECT_EQ(first.text(), QString());
}

TEST_F(Typing, ClosedTargetWindowFailsAndTypesNowhere) {
    TypingTarget other("other");
    ASSERT_TRUE(other.started());
    ASSERT_TRUE(waitForActive(*windows, other.window()));
    auto closing = std::make_unique<TypingTarget>("closing");
    const auto target = captureWhenActive(*closing);
    ASSERT_TRUE(target);
    const quint64 closedWindow = closing->window();
    closing.reset();
    ASSERT_TRUE(waitForActive(*windows, 0, closedWindow));

    TextInserter inserter(*windows, accessibility);
    EXPECT_EQ(inserter.insert(sample, *target), Outcome::failed);
    // Even a sink made for the closed window before anything else notices types nothing.
    XTestKeySink sink(std::shared_ptr<_XDisplay>(XOpenDisplay(nullptr), [](Display* d) { XCloseDisplay(d); }),
                      closedWindow);
    sink.post(sample);
    EXPECT_FALSE(sink.finish());
    QThread::msleep(300);
    EXPECT_EQ(other.text(), QString());
}

TEST_F(Typing, ForeignKeyboardGrabCountsAsSecureInput) {
    TypingTarget app("behind a password prompt");
    const auto target = captureWhenActive(app);
    ASSERT_TRUE(target);
    EXPECT_FALSE(windows->secureInputActive());

    QProcess grab;
    grab.start(TypingTarget::helperPath(), {"--grab"});
    ASSERT_TRUE(grab.waitForReadyRead(5000));
    ASSERT_EQ(grab.readLine().trimmed(), "grabbed");

    TextInserter inserter(*windows, accessibility);
    EXPECT_TRUE(windows->secureInputActive());
    EXPECT_EQ(inserter.insert("secret", *target), Outcome::failed);
    grab.closeWriteChannel();
    ASSERT_TRUE(grab.waitForFinished(5000));

    QThread::msleep(300);
    EXPECT_EQ(app.text(), QString());
    // The probe's own grab is gone again: typing works.
    EXPECT_FALSE(windows->secureInputActive());
    EXPECT_EQ(inserter.insert("after", *target), Outcome::typed);
    EXPECT_EQ(app.waitForText("after"), "after");
}

TEST_F(Typing, KeymapChangedByTheUserWhileTypingIsNotClobbered) {
    ASSERT_TRUE(setKeymap("de"));
    const auto german = keyboardMapping();
    ASSERT_TRUE(setKeymap("us"));
    {
        TypingTarget app("keymap change");
        const auto target = captureWhenActive(app);
        ASSERT_TRUE(target);
        // Many distinct characters: several keymap changes with pauses in between.
        QString text;
        for (char32_t c = 0x4e00; c < 0x4e00 + 120; ++c)
            text += QString::fromUcs4(&c, 1);

        TextInserter inserter(*windows, accessibility);
        std::thread user([] {
            QThread::msleep(15);
            setKeymap("de");
        });
        const Outcome outcome = inserter.insert(text, *target);
        user.join();
        EXPECT_TRUE(outcome == Outcome::typed || outcome == Outcome::failed);
        // No keycode keeps one of our characters: the keymap is exactly the one the user loaded.
        EXPECT_EQ(keyboardMapping(), german);
    }
    setKeymap("us");
}

TEST_F(Typing, TextGoesIntoTheCapturedElementThroughAtspiAfterASwitch) {
    auto atspi = AtspiAccessibility::open();
    if (!atspi) GTEST_SKIP() << "no accessibility bus";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    TypingTarget first("accessible", environment);
    ASSERT_TRUE(first.started());
    ASSERT_TRUE(waitForActive(*windows, first.window()));
    std::optional<InsertionTarget> target;
    QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        target = InsertionTarget::capture(*windows, *atspi);
        if (target && target->element) break;
        QTest::qWait(100);
    }
    ASSERT_TRUE(target && target->element) << "the focused line edit was not found";

    TypingTarget second("active now");
    ASSERT_TRUE(waitForActive(*windows, second.window()));
    TextInserter inserter(*windows, *atspi);
    EXPECT_EQ(inserter.insert(sample, *target), Outcome::inserted);
    EXPECT_EQ(first.waitForText(sample).toStdString(), sample.toStdString());
    EXPECT_EQ(second.text(), QString());
}

TEST(TypingWithoutXTest, Fails) {
    QTemporaryDir dir;
    QProcess server;
    server.setStandardOutputFile(dir.filePath("display"));
    server.start("sh", {"-c", "exec Xvfb -displayfd 1 -extension XTEST -nolisten tcp 2>/dev/null"});
    ASSERT_TRUE(server.waitForStarted());
    QString display;
    QDeadlineTimer deadline(10000);
    while (display.isEmpty() && !deadline.hasExpired()) {
        QThread::msleep(50);
        QFile file(dir.filePath("display"));
        if (file.open(QIODevice::ReadOnly)) display = QString::fromUtf8(file.readAll()).trimmed();
    }
    ASSERT_FALSE(display.isEmpty());

    const QByteArray previous = qgetenv("DISPLAY");
    qputenv("DISPLAY", ":" + display.toUtf8());
    auto windows = X11WindowSystem::open();
    qputenv("DISPLAY", previous);
    ASSERT_TRUE(windows);
    EXPECT_FALSE(windows->hasXTest());

    NullAccessibility accessibility;
    TextInserter inserter(*windows, accessibility);
    InsertionTarget target;
    target.pid = 4242;
    target.window = 77;
    EXPECT_EQ(inserter.insert("hello", target, ActiveWindow{4242, 77, {}}), Outcome::failed);
    windows.reset();
    server.terminate();
    server.waitForFinished(5000);
}

} // namespace
