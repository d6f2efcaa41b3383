#include "portal/RemoteDesktopWindowSystem.h"

#include <gtest/gtest.h>

namespace {

using Keys = std::vector<std::pair<quint32, bool>>;

Keys pressAndRelease(std::initializer_list<quint32> keysyms) {
    Keys keys;
    for (quint32 keysym : keysyms) {
        keys.emplace_back(keysym, true);
        keys.emplace_back(keysym, false);
    }
    return keys;
}

TEST(RemoteDesktopKeys, LineBreaksAndTabsAreKeysAndOtherControlsAreLeftOut) {
    const struct {
        QString text;
        Keys keys;
    } cases[] = {
        {"a\r\nb", pressAndRelease({'a', 0xff0d, 'b'})},
        {"a\rb\n", pressAndRelease({'a', 0xff0d, 'b', 0xff0d})},
        {"\ta", pressAndRelease({0xff09, 'a'})},
        {QStringLiteral("a\bb\x7f") + QChar(0x1b), pressAndRelease({'a', 'b'})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RemoteDesktopWindowSystem::keyEvents(c.text), c.keys) << c.text.toStdString();
    }
}

} // namespace
