#include "ExternalKeyboard.h"
#include "InsertionTarget.h"
#include "TextInserter.h"
#include "TypingTarget.h"
#include "X11Probe.h"
#include "atspi/AtspiAccessibility.h"
#include "x11/KeymapRecord.h"
#include "x11/X11WindowSystem.h"
#include "x11/XTestKeySink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

#include <signal.h>

// After gtest, which has a type named None.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace {

using Outcome = TextInserter::Outcome;
using K = ExternalKeyboard;
using namespace std::chrono_literals;

// Mixes accented Latin, Greek, Japanese, an emoji outside the 16-bit range and symbols, so a us
// keymap has no key for much of it. It holds no backslash, and no blank at either end, which the
// shell's plain read in the xterm test would swallow.
const QString sample = QStringLiteral("héllo wörld — Ελληνικά 日本語 👍 ß €");

// More characters than the keymap has spare keys for, each of them typed again later, some soon and
// some late: keys are lent again in the middle of the text, which must not garble what came before.
QString manyCharacters() {
    QString text;
    for (int round = 0; round < 3; ++round) {
        for (char16_t c = 0x4e00 + 7 * round; c < 0x4e00 + 60 + 7 * round; ++c) {
            text += QChar(c);
            if (c % 9 == 0) text += u' ';
        }
    }
    return text;
}

// Our own connection, as the app's window system has one.
std::shared_ptr<_XDisplay> openDisplay() {
    // A shared_ptr runs its deleter even for a null pointer it was given, and XOpenDisplay returns
    // null when it can't connect, hence the check before closing.
    return std::shared_ptr<_XDisplay>(XOpenDisplay(nullptr), [](Display* d) {
        if (d) XCloseDisplay(d);
    });
}

// A modifier held on the core keyboard for as long as it lives (or until released).
class HeldKey {
public:
    // When the press could not be sent, held_ stays false and no release is sent later for a key
    // that never went down.
    explicit HeldKey(int keycode) : keycode_(keycode) { held_ = K::sendOnCoreKeyboard({{keycode_, true}}); }
    ~HeldKey() { release(); }
    bool held() const { return held_; }
    void release() {
        // The flag is cleared before the key-up goes out, so an explicit release followed by the
        // destructor sends a single key-up.
        if (std::exchange(held_, false)) K::sendOnCoreKeyboard({{keycode_, false}});
    }

private:
    int keycode_;
    bool held_ = false;
};

// The real sink, with something happening on the desktop right before one burst's check.
class InterruptedSink : public KeyEventSink {
public:
    InterruptedSink(std::unique_ptr<KeyEventSink> sink, int burst, std::function<void()> between)
        : sink_(std::move(sink)), burst_(burst), between_(std::move(between)) {}
    bool post(const QString& piece, const Check& mayType) override {
        return sink_->post(piece, [&] {
            if (bursts_++ == burst_) between_();
            return mayType();
        });
    }
    void prepare(const QString& text) override { sink_->prepare(text); }
    void finish() override { sink_->finish(); }

private:
    std::unique_ptr<KeyEventSink> sink_;
    int burst_;
    std::function<void()> between_;
    int bursts_ = 0;
};

// Loads the layout for the whole display and waits for setxkbmap to end. A program that could not
// be started or crashed gives a negative result and so counts as failure too.
bool setKeymap(const QString& layout) {
    return QProcess::execute("setxkbmap", {layout}) == 0;
}

class Typing : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so the tests may use `windows`
        // without a null check.
        windows = X11WindowSystem::open();
        ASSERT_TRUE(windows) << "no X display";
        ASSERT_TRUE(windows->hasXTest());
        ASSERT_TRUE(waitForWindowManager());
    }

    // The target as a dictation start would capture it, once the window manager has activated it.
    std::optional<InsertionTarget> captureWhenActive(const TypingTarget& app) {
        // Gives nullopt both for a program that did not start and for a window that never became
        // active; callers assert on the result before they use it.
        if (!app.started() || !waitForActive(*windows, app.window())) return std::nullopt;
        return InsertionTarget::capture(*windows, accessibility);
    }

    std::unique_ptr<X11WindowSystem> windows;
    // Stands in for the accessibility bus, so that the text has to go through key events and a
    // success reads `typed`, not `inserted`.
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

    const auto keymapBefore = X11Probe().keyboardMapping();
    TextInserter inserter(*windows, accessibility);
    for (const QString& text :
         {QStringLiteral("Hello, World! 1+1=2 (ok) ~`|\\\"'<>?"),
          QStringLiteral("Grüße aus Köln: Straße, Äpfel, 5 €"), QStringLiteral("Καλημέρα κόσμε, ΑΒΓ"),
          QStringLiteral("日本語のテキスト、中文，한국어"),
          QStringLiteral("👍 👨‍👩‍👧‍👦 🇩🇪 é"), sample, manyCharacters()}) {
        app.clear();
        EXPECT_EQ(inserter.insert(text, *target).outcome, Outcome::typed) << text.toStdString();
        EXPECT_EQ(app.waitForText(text).toStdString(), text.toStdString());
        EXPECT_EQ(X11Probe().keyboardMapping(), keymapBefore) << text.toStdString();
    }
}

// More new characters than two levels of the unused keycodes hold: the third-level shift gives them
// room, so the keymap changes once to lend the keys and once to give them back.
TEST_F(Typing, ASentenceOfNewCharactersChangesTheKeymapOnceAndBack) {
    TypingTarget app("one change");
    const auto target = captureWhenActive(app);
    ASSERT_TRUE(target);
    X11Probe x11;
    const int unused = x11.unusedKeycodes();
    ASSERT_GE(unused, 3);
    QString text;
    for (int i = 0; i < 2 * unused + 1; ++i)
        text += QChar(char16_t(0xac00 + 3 * i));
    x11.keyboardMappingChanges();
    TextInserter inserter(*windows, accessibility);
    EXPECT_EQ(inserter.insert(text, *target).outcome, Outcome::typed);
    EXPECT_EQ(app.waitForText(text).toStdString(), text.toStdString());
    EXPECT_EQ(x11.keyboardMappingChanges(), 2);
}

// The keymap is read once per text and again when the server announces a change. A layout loaded, or
// another group locked, right before a burst goes out must not leave that burst typed with the old one.
TEST_F(Typing, KeymapOrGroupSwitchedRightBeforeABurstTypesItExactly) {
    // y and z trade places in the German layout, and an ASCII text lends no keys: only the server's
    // announcement can tell the sink.
    const QString text = QStringLiteral("zany yaks zigzag lazily, yes: zyzzyva quiz");
    ASSERT_GE(TextInserter::chunks(text).size(), 3);
    const auto lockSecondGroup = [] {
        Display* display = XOpenDisplay(nullptr);
        ASSERT_TRUE(display);
        XkbLockGroup(display, XkbUseCoreKbd, 1);
        XSync(display, False);
        XCloseDisplay(display);
    };
    struct Case {
        const char* name;
        QStringList layout;
        std::function<void()> between;
    };
    const Case cases[] = {
        {"layout loaded", {"us"}, [] { ASSERT_TRUE(setKeymap("de")); }},
        {"group locked", {"-layout", "us,de"}, lockSecondGroup},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(QProcess::execute("setxkbmap", c.layout), 0) << c.name;
        {
            TypingTarget app(c.name);
            const auto target = captureWhenActive(app);
            ASSERT_TRUE(target) << c.name;
            InterruptedSink sink(windows->keyEventSink(target->window), 1, c.between);
            TextInserter inserter(*windows, accessibility);
            EXPECT_EQ(inserter.insert(text, *target, windows->activeWindow(), &sink).outcome, Outcome::typed)
                << c.name;
            EXPECT_EQ(app.waitForText(text).toStdString(), text.toStdString()) << c.name;
        }
        setKeymap("us");
    }
}

TEST_F(Typing, GermanKeymapTypesTheSameText) {
    ASSERT_TRUE(setKeymap("de"));
    {
        TypingTarget app("german");
        const auto target = captureWhenActive(app);
        ASSERT_TRUE(target);
        const auto keymapBefore = X11Probe().keyboardMapping();
        TextInserter inserter(*windows, accessibility);
        const QString text = sample + QStringLiteral(" yz YZ @{[]}\\|~ äöü ÄÖÜ");
        EXPECT_EQ(inserter.insert(text, *target).outcome, Outcome::typed);
        EXPECT_EQ(app.waitForText(text).toStdString(), text.toStdString());
        EXPECT_EQ(X11Probe().keyboardMapping(), keymapBefore);
    }
    // The target and the inserter are gone by now; the layout outlives them and the following
    // tests count on us.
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

    // xterm reads a changed keymap only when it next looks a key up.
    const QString line = sample + manyCharacters();
    TextInserter inserter(*windows, accessibility);
    EXPECT_EQ(inserter.insert(line + "\n", *target).outcome, Outcome::typed);
    EXPECT_TRUE(xterm.waitForFinished(5000));
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()).toStdString(), line.toStdString());
}

TEST_F(Typing, FocusMovedToAnotherWindowAfterCaptureTypesNothing) {
    TypingTarget first("captured");
    const auto target = captureWhenActive(first);
    ASSERT_TRUE(target);

    TypingTarget second("active now");
    ASSERT_TRUE(second.started());
    ASSERT_TRUE(waitForActive(*windows, second.window()));

    TextInserter inserter(*windows, accessibility);
    EXPECT_EQ(inserter.insert(sample, *target).outcome, Outcome::failed);
    // Text that must not come gives nothing to wait for; the pause leaves time for stray key
    // events to show up.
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
    // Saved now, because the object that knows the window is destroyed on the next line.
    const quint64 closedWindow = closing->window();
    closing.reset();
    ASSERT_TRUE(waitForActive(*windows, 0, closedWindow));

    TextInserter inserter(*windows, accessibility);
    EXPECT_EQ(inserter.insert(sample, *target).outcome, Outcome::failed);
    // Even a sink made for the closed window before anything else notices types nothing.
    XTestKeySink sink(std::shared_ptr<_XDisplay>(XOpenDisplay(nullptr), [](Display* d) { XCloseDisplay(d); }),
                      closedWindow);
    // The check passed in agrees to everything, so the refusal has to come from the sink itself.
    EXPECT_FALSE(sink.post(sample, [] { return true; }));
    sink.finish();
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
    // The helper's line is the signal that it holds the grab; going on earlier would race with it.
    ASSERT_EQ(grab.readLine().trimmed(), "grabbed");

    TextInserter inserter(*windows, accessibility);
    EXPECT_TRUE(windows->secureInputActive());
    EXPECT_EQ(inserter.insert("secret", *target).outcome, Outcome::failed);
    // End of input is what lets the helper finish, and its grab goes with it.
    grab.closeWriteChannel();
    ASSERT_TRUE(grab.waitForFinished(5000));

    QThread::msleep(300);
    EXPECT_EQ(app.text(), QString());
    // The probe's own grab is gone again: typing works.
    EXPECT_FALSE(windows->secureInputActive());
    // The target captured before the grab is used again: a refused insertion doesn't use it up.
    EXPECT_EQ(inserter.insert("after", *target).outcome, Outcome::typed);
    EXPECT_EQ(app.waitForText("after"), "after");
}

TEST_F(Typing, KeymapChangedByTheUserWhileTypingIsNotClobbered) {
    ASSERT_TRUE(setKeymap("de"));
    // The German mapping is read once up front, as the state the keymap must end in, and us is
    // loaded again before typing starts.
    const auto german = X11Probe().keyboardMapping();
    ASSERT_TRUE(setKeymap("us"));
    {
        TypingTarget app("keymap change");
        const auto target = captureWhenActive(app);
        ASSERT_TRUE(target);
        // Many distinct characters: several keymap changes with pauses in between.
        QString text;
        // Gives U+4E00 to U+4E77, 120 ideographs without a key of their own on a us layout.
        for (char32_t c = 0x4e00; c < 0x4e00 + 120; ++c)
            text += QString::fromUcs4(&c, 1);

        TextInserter inserter(*windows, accessibility);
        // Changes the layout from a second thread while insert is busy on this one; the short
        // pause lets typing begin first.
        std::thread user([] {
            QThread::msleep(15);
            setKeymap("de");
        });
        const Outcome outcome = inserter.insert(text, *target).outcome;
        // Joined before the keymap is read, so that setxkbmap is done even when insert returned
        // sooner.
        user.join();
        // Where the change falls in the typing depends on timing, so both outcomes are allowed;
        // the keymap afterwards is the firm expectation.
        EXPECT_TRUE(outcome == Outcome::typed || outcome == Outcome::failed);
        // No keycode keeps one of our characters: the keymap is exactly the one the user loaded.
        EXPECT_EQ(X11Probe().keyboardMapping(), german);
    }
    setKeymap("us");
}

TEST_F(Typing, TextGoesIntoTheCapturedElementThroughAtspiAfterASwitch) {
    auto atspi = AtspiAccessibility::open();
    if (!atspi) GTEST_SKIP() << "no accessibility bus";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Makes a Qt program offer its accessible tree even when no screen reader is running.
    environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    TypingTarget first("accessible", environment);
    ASSERT_TRUE(first.started());
    ASSERT_TRUE(waitForActive(*windows, first.window()));
    // Capturing before the focus is tracked would give a target without an element, and the text
    // could then reach only the active window.
    ASSERT_TRUE(waitForTrackedFocus(*atspi, first)) << "the focused line edit was not found";
    const std::optional<InsertionTarget> target = InsertionTarget::capture(*windows, *atspi);
    ASSERT_TRUE(target && target->element);

    TypingTarget second("active now");
    ASSERT_TRUE(waitForActive(*windows, second.window()));
    TextInserter inserter(*windows, *atspi);
    // `inserted` instead of `typed`: the text went in through the captured element while the other
    // window kept the focus.
    EXPECT_EQ(inserter.insert(sample, *target).outcome, Outcome::inserted);
    EXPECT_EQ(first.waitForText(sample).toStdString(), sample.toStdString());
    EXPECT_EQ(second.text(), QString());
}

// A modifier the user still holds would turn the text into capitals or shortcuts: nothing is typed
// and all of it is left for the copy card.
struct HeldCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    int keycode;
};

class HeldModifier : public Typing, public testing::WithParamInterface<HeldCase> {};

TEST_P(HeldModifier, TypesNothingWhileItStaysDown) {
    TypingTarget app("held modifier");
    const auto target = captureWhenActive(app);
    ASSERT_TRUE(target);
    // With Shift down on a us keymap this would arrive as "QUIT NOW !", and with Ctrl its letters
    // would be shortcuts.
    const QString text = QStringLiteral("quit now 1");
    TextInserter inserter(*windows, accessibility, 300ms);
    {
        // The inner scope releases the key before the checks below, which expect no modifier to be
        // down.
        HeldKey key(GetParam().keycode);
        ASSERT_TRUE(key.held());
        // Makes sure the server reports the modifier before the insertion, which would otherwise
        // prove nothing.
        ASSERT_TRUE(windows->modifiersHeld());
        const auto result = inserter.insert(text, *target);
        EXPECT_EQ(result.outcome, Outcome::failed);
        EXPECT_EQ(result.untyped, text);
    }
    EXPECT_FALSE(windows->modifiersHeld());
    QThread::msleep(300);
    EXPECT_EQ(app.text(), QString());
}

// A case runs under a name such as Typing/HeldModifier.TypesNothingWhileItStaysDown/shift.
INSTANTIATE_TEST_SUITE_P(Typing, HeldModifier,
                         testing::Values(HeldCase{"shift", K::shiftL}, HeldCase{"ctrl", K::controlL},
                                         HeldCase{"alt", K::altL}, HeldCase{"rightAlt", K::altR}),
                         [](const testing::TestParamInfo<HeldCase>& info) { return info.param.name; });

TEST_F(Typing, ShiftReleasedWithinTheWaitTypesTheTextExactly) {
    TypingTarget app("shift released");
    const auto target = captureWhenActive(app);
    ASSERT_TRUE(target);
    const QString text = QStringLiteral("Hello world, 1+1=2 ü");
    HeldKey shift(K::shiftL);
    ASSERT_TRUE(shift.held());
    // insert starts with Shift down and has to outlast these 300 ms before it types.
    std::thread user([&] {
        QThread::msleep(300);
        shift.release();
    });
    TextInserter inserter(*windows, accessibility);
    const auto result = inserter.insert(text, *target);
    // Also keeps the two threads apart: the destructor of `shift` looks at the same flag as the
    // release in the thread.
    user.join();
    EXPECT_EQ(result.outcome, Outcome::typed);
    EXPECT_EQ(app.waitForText(text).toStdString(), text.toStdString());
}

// The desktop changes while a long text is typed: typing stops at the next burst, what arrived is
// exactly the bursts before, and only the rest is reported as untyped.
TEST_F(Typing, FocusChangeOrGrabBetweenBurstsLeavesOnlyTheRest) {
    const QString text = sample + QStringLiteral(" | ") + sample + QStringLiteral(" | ") + sample;
    // Split with the inserter's own function, one piece to a burst. Stopping before check 2,
    // counted from zero, means pieces 0 and 1 arrive and the rest starts at piece 2; at least four
    // pieces leave two or more untyped.
    const QStringList pieces = TextInserter::chunks(text);
    ASSERT_GE(pieces.size(), 4);
    const QString typed = pieces.mid(0, 2).join(QString());
    const QString rest = pieces.mid(2).join(QString());

    for (const bool grab : {false, true}) {
        // Mapped first, so that the window manager is done activating it before the target comes.
        TypingTarget other("comes in between");
        ASSERT_TRUE(other.started());
        ASSERT_TRUE(waitForActive(*windows, other.window()));
        TypingTarget app("interrupted");
        const auto target = captureWhenActive(app);
        ASSERT_TRUE(target);
        X11Probe probe;
        // Lives outside the callback because a QProcess kills its program when destroyed, and the
        // grab must last until the results are checked.
        QProcess grabber;

        InterruptedSink sink(windows->keyEventSink(target->window), 2, [&] {
            if (grab) {
                grabber.start(TypingTarget::helperPath(), {"--grab"});
                // A failed assertion in here leaves only the callback; insert carries on and the
                // test is marked as failed.
                ASSERT_TRUE(grabber.waitForReadyRead(5000));
                ASSERT_EQ(grabber.readLine().trimmed(), "grabbed");
            } else {
                probe.activate(other.window());
                // The check that follows must find the other window active already, so the
                // callback waits for the window manager.
                ASSERT_TRUE(waitForActive(*windows, other.window()));
            }
        });
        TextInserter inserter(*windows, accessibility);
        const auto result = inserter.insert(text, *target, windows->activeWindow(), &sink);
        EXPECT_EQ(result.outcome, Outcome::failed) << grab;
        EXPECT_EQ(result.untyped.toStdString(), rest.toStdString()) << grab;
        EXPECT_EQ(app.waitForText(typed).toStdString(), typed.toStdString()) << grab;
        if (grab) {
            grabber.closeWriteChannel();
            ASSERT_TRUE(grabber.waitForFinished(5000));
        }
        // waitForText can be satisfied before a late key event comes in, so both windows are read
        // again after a pause.
        QThread::msleep(200);
        EXPECT_EQ(other.text(), QString()) << grab;
        EXPECT_EQ(app.text().toStdString(), typed.toStdString()) << grab;
    }
}

// While keycodes are remapped a record names them, so that a killed run can be undone; once typing is
// done the record, the root window selection and anything it queued are gone.
TEST_F(Typing, RemappedKeysAreRecordedOnlyWhileTheyLast) {
    TypingTarget app("recorded");
    const auto target = captureWhenActive(app);
    ASSERT_TRUE(target);
    // The sink gets this connection instead of its own, since the event mask and the queue looked
    // at below exist per connection.
    auto display = openDisplay();
    const KeymapRecord record(QString::fromLocal8Bit(DisplayString(display.get())));
    ASSERT_FALSE(QFile::exists(record.path()));

    const QString text = QStringLiteral("日本語のテキスト、中文，한국어 Ελληνικά");
    const auto keymapBefore = X11Probe().keyboardMapping();
    KeymapRecord::Contents during;
    // Burst 1 is the second check: the first piece has been typed by then, and its characters
    // needed remapped keys.
    InterruptedSink sink(std::make_unique<XTestKeySink>(display, target->window), 1,
                         [&] { during = record.read(); });
    TextInserter inserter(*windows, accessibility);
    EXPECT_EQ(inserter.insert(text, *target, windows->activeWindow(), &sink).outcome, Outcome::typed);
    EXPECT_EQ(app.waitForText(text).toStdString(), text.toStdString());

    EXPECT_EQ(during.pid, QCoreApplication::applicationPid());
    ASSERT_FALSE(during.remapped.empty());
    // Keysyms for characters from U+0100 up are 0x1000000 plus the code point: 日, U+65E5, is
    // 0x10065e5.
    EXPECT_GE(during.remapped.begin()->second, 0x1000100ul);
    EXPECT_FALSE(QFile::exists(record.path()));
    EXPECT_EQ(X11Probe().keyboardMapping(), keymapBefore);

    // The target answered pings on the root window; that selection is undone.
    Display* ours = display.get();
    XWindowAttributes root{};
    ASSERT_TRUE(XGetWindowAttributes(ours, DefaultRootWindow(ours), &root));
    // your_event_mask covers only the asking client, so the query must go through the connection
    // the sink used.
    EXPECT_EQ(root.your_event_mask, 0);
    // A new window is what would send events to a selection left on the root window.
    TypingTarget later("another window");
    ASSERT_TRUE(later.started());
    // The round trip brings in whatever the server has sent, and False keeps it queued so that it
    // can be counted.
    XSync(ours, False);
    EXPECT_EQ(XEventsQueued(ours, QueuedAlready), 0);
}

// What a killed run left: keycodes that still hold its keysyms are emptied at the next start, the
// others were changed since and are left alone; a record of a run still going is not touched.
TEST_F(Typing, LeftoversOfAnEndedRunAreRestored) {
    auto display = openDisplay();
    Display* d = display.get();
    const auto before = X11Probe().keyboardMapping();
    int minCode = 0;
    int maxCode = 0;
    XDisplayKeycodes(d, &minCode, &maxCode);
    // The mapping is one flat list with a row of equal length for each keycode: 1736 entries for
    // keycodes 8 to 255, 248 of them, make rows of 7.
    const int per = int(before.size()) / (maxCode - minCode + 1);
    std::vector<int> empty;
    // Looks from the top for two keycodes with wholly empty rows, so the test overwrites no key in
    // use.
    for (int code = maxCode; code > 8 && empty.size() < 2; --code) {
        const auto first = before.begin() + (code - minCode) * per;
        if (std::all_of(first, first + per, [](unsigned long sym) { return sym == 0; }))
            empty.push_back(code);
    }
    ASSERT_EQ(empty.size(), 2u);
    auto setKey = [&](int code, KeySym sym) {
        // The sync makes the server take the change before the probe reads the keymap over another
        // connection.
        XChangeKeyboardMapping(d, code, 1, &sym, 1);
        XSync(d, False);
    };
    // Matches the keysym the record below names for this keycode, so it counts as a leftover. The
    // second keycode gets 4e03 where the record says 4e02.
    setKey(empty[0], 0x1004e01);
    // Loaded by the user after the run remapped it.
    setKey(empty[1], 0x1004e03);

    const KeymapRecord record(QString::fromLocal8Bit(DisplayString(d)));
    auto writeRecord = [&](qint64 pid) {
        QDir().mkpath(QFileInfo(record.path()).path());
        // The file is closed when the lambda returns, so the record is complete on disk before
        // restoreLeftovers looks for it.
        QFile file(record.path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QStringLiteral("quiblo-vazud keymap 1\npid %1\n%2 1004e01\n%3 1004e02\n")
                       .arg(pid)
                       .arg(empty[0])
                       .arg(empty[1])
                       .toUtf8());
    };

    QProcess running;
    // Any live process will do as the run still going; this one only has to outlast the first
    // restore.
    running.start("sleep", {"30"});
    ASSERT_TRUE(running.waitForStarted());
    writeRecord(running.processId());
    XTestKeySink::restoreLeftovers(d);
    EXPECT_TRUE(QFile::exists(record.path()));
    EXPECT_EQ(record.read().remapped.size(), 2u);
    // Read before the kill, because QProcess reports 0 once the process has ended.
    const qint64 ended = running.processId();
    running.kill();
    // Waiting also reaps the child; until then its process id would still exist.
    ASSERT_TRUE(running.waitForFinished(5000));

    writeRecord(ended);
    XTestKeySink::restoreLeftovers(d);
    EXPECT_FALSE(QFile::exists(record.path()));
    const auto after = X11Probe().keyboardMapping();
    // Index of the first keysym in the keycode's row: with rows of 7 from keycode 8, keycode 250
    // starts at 242 * 7 = 1694.
    EXPECT_EQ(after[(empty[0] - minCode) * per], 0ul);
    EXPECT_EQ(after[(empty[1] - minCode) * per], 0x1004e03ul);

    // Clears the key that was rightly left alone, so the whole keymap can be compared with the
    // start.
    setKey(empty[1], 0);
    EXPECT_EQ(X11Probe().keyboardMapping(), before);
}

TEST(TypingWithoutXTest, Fails) {
    QTemporaryDir dir;
    QProcess server;
    server.setStandardOutputFile(dir.filePath("display"));
    // The server picks a free display number and writes it to its standard output, which is the
    // file. exec puts it in the shell's place, so terminate reaches the server itself.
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
    // Only open needs the other display, for instance ":99"; the variable is put back at once so
    // that later tests connect to the usual one.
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
    // The active window passed in agrees with the made-up target, so a mismatch of windows can't
    // be the reason for the failure.
    EXPECT_EQ(inserter.insert("hello", target, ActiveWindow{4242, 77, {}}).outcome, Outcome::failed);
    // Closed before the server goes away: by default Xlib ends the whole process when it finds its
    // connection broken.
    windows.reset();
    server.terminate();
    server.waitForFinished(5000);
}

} // namespace
