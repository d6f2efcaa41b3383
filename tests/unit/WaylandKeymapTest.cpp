#include "wayland/WaylandKeymap.h"
#include "wayland/WaylandWindowSystem.h"

#include <QList>
#include <QString>

#include <xkbcommon/xkbcommon-keysyms.h>
#include <xkbcommon/xkbcommon.h>

#include <memory>
#include <set>

#include <gtest/gtest.h>

namespace {

struct Typed {
    QString text;
    // Distinct keys of each batch.
    std::vector<std::size_t> keysPerBatch;
    bool keycodesInRange = true;
};

// What a client reading each keymap as xkbcommon does would see from the batch's keys, with no
// modifier state.
Typed typedText(const std::vector<WaylandKeymap::Batch>& batches) {
    Typed typed;
    std::unique_ptr<xkb_context, decltype(&xkb_context_unref)> context(
        xkb_context_new(XKB_CONTEXT_NO_DEFAULT_INCLUDES), xkb_context_unref);
    for (const auto& batch : batches) {
        EXPECT_TRUE(batch.keymap.endsWith('\0'));
        std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)> keymap(
            xkb_keymap_new_from_string(context.get(), batch.keymap.constData(), XKB_KEYMAP_FORMAT_TEXT_V1,
                                       XKB_KEYMAP_COMPILE_NO_FLAGS),
            xkb_keymap_unref);
        if (!keymap) {
            ADD_FAILURE() << "keymap does not compile:\n" << batch.keymap.constData();
            return typed;
        }
        std::unique_ptr<xkb_state, decltype(&xkb_state_unref)> state(xkb_state_new(keymap.get()),
                                                                     xkb_state_unref);
        std::set<quint32> distinct(batch.keys.begin(), batch.keys.end());
        typed.keysPerBatch.push_back(distinct.size());
        for (const quint32 key : batch.keys) {
            const xkb_keycode_t code = key + 8;
            if (code < 9 || code > 255) typed.keycodesInRange = false;
            const xkb_keysym_t sym = xkb_state_key_get_one_sym(state.get(), code);
            if (sym == XKB_KEY_Return)
                typed.text += u'\n';
            else if (sym == XKB_KEY_Tab)
                typed.text += u'\t';
            else if (const char32_t c = xkb_state_key_get_utf32(state.get(), code); c != 0)
                typed.text += QString::fromUcs4(&c, 1);
            else
                typed.text += u'?';
        }
    }
    return typed;
}

struct KeymapCase {
    const char* name;
    QString text;
    QString expected;
};

class WaylandKeymapText : public testing::TestWithParam<KeymapCase> {};

TEST_P(WaylandKeymapText, TypesExactlyTheTextWithOneKeymap) {
    const KeymapCase& c = GetParam();
    const auto batches = WaylandKeymap::batches(c.text);
    ASSERT_EQ(batches.size(), 1u);
    const Typed typed = typedText(batches);
    EXPECT_EQ(typed.text, c.expected);
    EXPECT_TRUE(typed.keycodesInRange);
    // One key per distinct character.
    const auto ucs4 = c.expected.toUcs4();
    EXPECT_EQ(typed.keysPerBatch.at(0), std::set<uint>(ucs4.begin(), ucs4.end()).size());
}

INSTANTIATE_TEST_SUITE_P(
    WaylandKeymap, WaylandKeymapText,
    testing::Values(KeymapCase{"ascii", QStringLiteral("Hello, world! 42 {x} ~`|\\"),
                               QStringLiteral("Hello, world! 42 {x} ~`|\\")},
                    KeymapCase{"accents", QStringLiteral("Grüße, café — naïve Ærø"),
                               QStringLiteral("Grüße, café — naïve Ærø")},
                    KeymapCase{"greek", QStringLiteral("Ελληνικά ΑΩ"), QStringLiteral("Ελληνικά ΑΩ")},
                    KeymapCase{"cjk", QStringLiteral("日本語の文章、中文。한국어"),
                               QStringLiteral("日本語の文章、中文。한국어")},
                    // Several code points per grapheme: a family joined by ZWJs, a skin tone, a variation
                    // selector, a flag of two regional indicators.
                    KeymapCase{"emoji", QStringLiteral("👨‍👩‍👧‍👦👍🏽❤️🇬🇷"),
                               QStringLiteral("👨‍👩‍👧‍👦👍🏽❤️🇬🇷")},
                    KeymapCase{"linesAndTabs", QStringLiteral("a\tb\nc\r\n"), QStringLiteral("a\tb\nc\n\n")},
                    KeymapCase{"controlsLeftOut", QStringLiteral("a\u0001b\u007fc\u0085d"),
                               QStringLiteral("abcd")}),
    [](const testing::TestParamInfo<KeymapCase>& info) { return std::string(info.param.name); });

TEST(WaylandKeymap, NothingToTypeGivesNoKeymap) {
    EXPECT_TRUE(WaylandKeymap::batches(QString()).empty());
    EXPECT_TRUE(WaylandKeymap::batches(QStringLiteral("\u0001\u001b")).empty());
}

TEST(WaylandKeymap, SplitsAtTheKeycodeLimitAndReusesKeysForRepeats) {
    // 300 distinct CJK ideographs, each twice: the first 247 fill one keymap.
    QString distinct;
    for (char32_t c = 0x4e00; c < 0x4e00 + 300; ++c)
        distinct += QString::fromUcs4(&c, 1);
    const QString text = distinct + distinct;
    const auto batches = WaylandKeymap::batches(text);
    const Typed typed = typedText(batches);
    EXPECT_EQ(typed.text, text);
    EXPECT_TRUE(typed.keycodesInRange);
    // The second keymap holds the 53 left over and, once the text starts again, the first 194.
    EXPECT_EQ(typed.keysPerBatch, (std::vector<std::size_t>{247, 247, 106}));

    const auto small = WaylandKeymap::batches(QStringLiteral("abcabdd"), 3);
    ASSERT_EQ(small.size(), 2u);
    EXPECT_EQ(small[0].keys.size(), 5u);
    EXPECT_EQ(typedText(small).text, QStringLiteral("abcabdd"));
    EXPECT_EQ(typedText(small).keysPerBatch, (std::vector<std::size_t>{3, 1}));
}

TEST(WaylandWindowSystem, UnavailableWithoutACompositorAndSaysWhy) {
    const QByteArray saved = qgetenv("WAYLAND_DISPLAY");
    qputenv("WAYLAND_DISPLAY", "/nonexistent/wayland-0");
    QString unavailable;
    EXPECT_EQ(WaylandWindowSystem::open(&unavailable), nullptr);
    EXPECT_FALSE(unavailable.isEmpty());
    if (saved.isNull())
        qunsetenv("WAYLAND_DISPLAY");
    else
        qputenv("WAYLAND_DISPLAY", saved);
}

} // namespace
