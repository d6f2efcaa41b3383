#include "KeyReportRecorder.h"
#include "Shortcut.h"
#include "evdev/EvdevKeySource.h"
#include "x11/X11KeySource.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <linux/input.h>
#include <vector>

namespace {

// X keycodes of a PC keyboard under the evdev rules.
constexpr int xShiftL = 50, xShiftR = 62, xControlL = 37, xControlR = 105, xAltL = 64, xAltR = 108,
              xSuperL = 133, xSuperR = 134, xEscape = 9, xA = 38, xCapsLock = 66;

constexpr std::uint64_t shiftL = 0x20002, shiftR = 0x20004, controlL = 0x40001, controlR = 0x42000,
                        optionL = 0x80020, optionR = 0x80040, commandL = 0x100008, commandR = 0x100010;

struct XKey {
    int keycode;
    bool press;
    bool repeatFlag = false;
};

struct FlagCase {
    const char* name;
    std::vector<XKey> keys;
    QList<KeyReport> expected;
};

class X11FlagWords : public testing::TestWithParam<FlagCase> {};

TEST_P(X11FlagWords, RebuildTheModifierWordFromTheHeldKeys) {
    X11KeySource source(":0");
    KeyReportRecorder recorder(source);
    for (const XKey& k : GetParam().keys)
        source.process(3, k.keycode, k.press, k.repeatFlag, 0);
    EXPECT_EQ(recorder.reports, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, X11FlagWords,
    testing::Values(
        FlagCase{"RightAltIsRightOption",
                 {{xAltR, true}, {xAltR, false}},
                 {flagsReport(VirtualKey::rightOption, optionR), flagsReport(VirtualKey::rightOption, 0)}},
        FlagCase{"RightSuperIsRightCommand",
                 {{xSuperR, true}, {xSuperR, false}},
                 {flagsReport(VirtualKey::rightCommand, commandR), flagsReport(VirtualKey::rightCommand, 0)}},
        FlagCase{"RightCtrlIsRightControl",
                 {{xControlR, true}, {xControlR, false}},
                 {flagsReport(VirtualKey::rightControl, controlR), flagsReport(VirtualKey::rightControl, 0)}},
        FlagCase{"ShiftThenRightAlt",
                 {{xShiftL, true}, {xAltR, true}, {xShiftL, false}, {xAltR, false}},
                 {flagsReport(56, shiftL), flagsReport(VirtualKey::rightOption, shiftL | optionR),
                  flagsReport(56, optionR), flagsReport(VirtualKey::rightOption, 0)}},
        FlagCase{"BothAltKeysShareTheOptionBit",
                 {{xAltL, true}, {xAltR, true}, {xAltL, false}, {xAltR, false}},
                 {flagsReport(58, optionL), flagsReport(VirtualKey::rightOption, optionL | optionR),
                  flagsReport(58, optionR), flagsReport(VirtualKey::rightOption, 0)}},
        FlagCase{"ShiftStaysWhileTheOtherShiftIsHeld",
                 {{xShiftL, true}, {xShiftR, true}, {xShiftL, false}},
                 {flagsReport(56, shiftL), flagsReport(60, shiftL | shiftR), flagsReport(56, shiftR)}},
        FlagCase{"LeftHandModifiersSetTheirOwnBits",
                 {{xSuperL, true}, {xControlL, true}, {xAltR, true}},
                 {flagsReport(55, commandL), flagsReport(59, commandL | controlL),
                  flagsReport(VirtualKey::rightOption, commandL | controlL | optionR)}},
        FlagCase{"EscIsKeyCode53AndNeverAModifier",
                 {{xEscape, true}, {xEscape, false}},
                 {keyDownReport(VirtualKey::escape)}},
        FlagCase{"LetterIsAnOrdinaryKeyDown", {{xA, true}, {xA, false}}, {keyDownReport(0x8000 | KEY_A)}},
        FlagCase{"CapsLockIsAModifierChangeWithoutBits",
                 {{xCapsLock, true}, {xCapsLock, false}},
                 {flagsReport(57, 0), flagsReport(57, 0)}},
        FlagCase{"PressOfAHeldKeyIsARepeat",
                 {{xA, true}, {xA, true}, {xA, false}, {xA, true}},
                 {keyDownReport(0x8000 | KEY_A), keyDownReport(0x8000 | KEY_A, true),
                  keyDownReport(0x8000 | KEY_A)}},
        FlagCase{"RepeatFlagMarksARepeat", {{xA, true, true}}, {keyDownReport(0x8000 | KEY_A, true)}},
        FlagCase{"RepeatedModifierChangesNothing",
                 {{xAltR, true}, {xAltR, true}, {xAltR, true, true}},
                 {flagsReport(VirtualKey::rightOption, optionR)}},
        FlagCase{"ReleaseOfAKeyNeverSeenDownIsIgnored", {{xAltR, false}, {xA, false}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(X11KeySource, ServerMillisecondsBecomeSecondsAcrossTheWrap) {
    X11KeySource source(":0");
    KeyReportRecorder recorder(source);
    source.process(3, xAltR, true, false, 10500);
    source.process(3, xAltR, false, false, 0xffffff00UL);
    source.process(3, xAltR, true, false, 0x100);
    const QList<KeyReport> reports = recorder.take();
    ASSERT_EQ(reports.size(), 3);
    EXPECT_DOUBLE_EQ(reports[0].time, 10.5);
    EXPECT_NEAR(reports[2].time - reports[1].time, 0.512, 1e-6);
}

TEST(X11KeySource, NoDisplayMeansNoStart) {
    X11KeySource source(":9876");
    EXPECT_FALSE(source.start());
    EXPECT_FALSE(source.isRunning());
}

input_event ev(int sec, int usec, int type, int code, int value) {
    input_event e{};
    e.input_event_sec = sec;
    e.input_event_usec = usec;
    e.type = static_cast<__u16>(type);
    e.code = static_cast<__u16>(code);
    e.value = value;
    return e;
}

void replay(EvdevKeySource& source, int device, const std::vector<input_event>& events) {
    for (const input_event& e : events)
        source.process(device, e);
}

// As read from a USB keyboard: scan code, key, report; auto-repeat as value 2.
TEST(EvdevKeySource, RecordedStreamOfShiftRightAltAndARepeatedLetter) {
    EvdevKeySource source("/nonexistent");
    KeyReportRecorder recorder(source);
    replay(source, 1,
           {
               ev(100, 0, EV_MSC, MSC_SCAN, 0x700e1),
               ev(100, 0, EV_KEY, KEY_LEFTSHIFT, 1),
               ev(100, 0, EV_SYN, 0, 0),
               ev(100, 250000, EV_MSC, MSC_SCAN, 0x700e6),
               ev(100, 250000, EV_KEY, KEY_RIGHTALT, 1),
               ev(100, 250000, EV_SYN, 0, 0),
               ev(100, 300000, EV_KEY, KEY_LEFTSHIFT, 2),
               ev(100, 300000, EV_SYN, 0, 0),
               ev(101, 0, EV_KEY, KEY_Q, 1),
               ev(101, 0, EV_SYN, 0, 0),
               ev(101, 500000, EV_KEY, KEY_Q, 2),
               ev(101, 533000, EV_KEY, KEY_Q, 2),
               ev(101, 600000, EV_KEY, KEY_Q, 0),
               ev(102, 0, EV_KEY, BTN_LEFT, 1),
               ev(102, 0, EV_KEY, BTN_LEFT, 0),
               ev(102, 100000, EV_KEY, KEY_RIGHTALT, 0),
               ev(102, 200000, EV_KEY, KEY_LEFTSHIFT, 0),
               ev(102, 200000, EV_SYN, 0, 0),
           });
    const QList<KeyReport> expected = {
        flagsReport(56, shiftL, 100.0),
        flagsReport(VirtualKey::rightOption, shiftL | optionR, 100.25),
        keyDownReport(0x8000 | KEY_Q, false, 101.0),
        keyDownReport(0x8000 | KEY_Q, true, 101.5),
        keyDownReport(0x8000 | KEY_Q, true, 101.533),
        flagsReport(VirtualKey::rightOption, shiftL, 102.1),
        flagsReport(56, 0, 102.2),
    };
    EXPECT_EQ(recorder.reports, expected);
}

TEST(EvdevKeySource, AModifierStaysDownWhileAnyKeyboardHoldsIt) {
    EvdevKeySource source("/nonexistent");
    KeyReportRecorder recorder(source);
    replay(source, 1, {ev(1, 0, EV_KEY, KEY_RIGHTMETA, 1)});
    replay(source, 2, {ev(2, 0, EV_KEY, KEY_RIGHTMETA, 1), ev(3, 0, EV_KEY, KEY_RIGHTMETA, 0)});
    replay(source, 1, {ev(4, 0, EV_KEY, KEY_RIGHTMETA, 0)});
    EXPECT_EQ(recorder.reports, (QList<KeyReport>{flagsReport(VirtualKey::rightCommand, commandR, 1),
                                                  flagsReport(VirtualKey::rightCommand, 0, 4)}));
}

// A keyboard opened (at start, plugged in, or newly readable) while the user holds keys: a held
// Shift still makes Shift+Right Alt, but a held trigger does not start anything until pressed anew.
TEST(EvdevKeySource, KeysHeldWhenTheDeviceOpensCountWithoutBeingReported) {
    EvdevKeySource source("/nonexistent");
    KeyReportRecorder recorder(source);
    source.deviceOpened(1, {KEY_LEFTSHIFT, KEY_RIGHTALT, KEY_A}, 1.0);
    EXPECT_TRUE(recorder.take().isEmpty());

    replay(source, 1,
           {ev(2, 0, EV_KEY, KEY_RIGHTALT, 0), ev(3, 0, EV_KEY, KEY_RIGHTALT, 1), ev(4, 0, EV_KEY, KEY_A, 0),
            ev(5, 0, EV_KEY, KEY_ESC, 1), ev(5, 100000, EV_KEY, KEY_ESC, 0),
            ev(6, 0, EV_KEY, KEY_LEFTSHIFT, 0)});
    EXPECT_EQ(recorder.take(), (QList<KeyReport>{
                                   flagsReport(VirtualKey::rightOption, shiftL, 2.0),
                                   flagsReport(VirtualKey::rightOption, shiftL | optionR, 3.0),
                                   keyDownReport(VirtualKey::escape, false, 5.0),
                                   flagsReport(56, optionR, 6.0),
                               }));
}

TEST(EvdevKeySource, UnpluggedKeyboardReleasesWhatItHeld) {
    EvdevKeySource source("/nonexistent");
    KeyReportRecorder recorder(source);
    replay(source, 1, {ev(1, 0, EV_KEY, KEY_RIGHTCTRL, 1), ev(1, 0, EV_KEY, KEY_A, 1)});
    replay(source, 2, {ev(1, 0, EV_KEY, KEY_LEFTSHIFT, 1)});
    recorder.take();

    source.deviceGone(1, 5.0);
    EXPECT_EQ(recorder.take(), (QList<KeyReport>{flagsReport(VirtualKey::rightControl, shiftL, 5.0)}));
    // The keys are gone for good: a late event of the same device cannot release them twice.
    replay(source, 1, {ev(6, 0, EV_KEY, KEY_RIGHTCTRL, 0), ev(6, 0, EV_KEY, KEY_A, 0)});
    EXPECT_TRUE(recorder.take().isEmpty());
    source.deviceGone(1, 7.0);
    EXPECT_TRUE(recorder.take().isEmpty());
}

TEST(EvdevKeySource, DoesNotStartWithoutAReadableKeyboard) {
    QTemporaryDir empty;
    QTemporaryDir notDevices;
    QFile file(notDevices.filePath("event0"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a device");
    file.close();

    for (const QString& directory : {empty.path(), notDevices.path(), QStringLiteral("/nonexistent/input")}) {
        EvdevKeySource source(directory);
        EXPECT_FALSE(source.start()) << directory.toStdString();
        EXPECT_FALSE(source.isRunning());
        EXPECT_EQ(source.keyboardCount(), 0);
    }
}

} // namespace
