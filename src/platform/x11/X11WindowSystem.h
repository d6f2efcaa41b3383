#pragma once

#include "WindowSystem.h"

#include <QStringList>

#include <memory>
#include <vector>

struct _XDisplay;

// EWMH's active window, a foreign keyboard grab as secure input, and XTest for typing. Uses a
// connection of its own, apart from Qt's.
class X11WindowSystem : public WindowSystem {
public:
    // Absent when no display can be opened.
    static std::unique_ptr<X11WindowSystem> open();

    bool canType() override { return hasXTest_; }
    std::optional<ActiveWindow> activeWindow() override;
    std::optional<ActiveWindow> activeWindowWithoutFrame() override;
    bool secureInputActive() override;
    bool modifiersHeld() override;
    void restoreKeymapLeftovers() override;
    std::unique_ptr<KeyEventSink> keyEventSink(quint64 window) override;

    bool hasXTest() const { return hasXTest_; }
    // Whether typed keys would reach the window now.
    bool hasKeyboardFocus(quint64 window);
    // The window's WM_CLASS (instance name, then class name); empty when it has none or is gone.
    QStringList windowClass(quint64 window);
    // The top-level windows the window manager manages (_NET_CLIENT_LIST).
    std::vector<quint64> clientWindows();

private:
    explicit X11WindowSystem(std::shared_ptr<_XDisplay> display);
    std::optional<ActiveWindow> activeWindow(bool withFrame);

    std::shared_ptr<_XDisplay> display_;
    bool hasXTest_ = false;
};
