#pragma once

#include "KeyEventSink.h"

#include <QRect>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

// The window that has the keyboard focus on the desktop.
struct ActiveWindow {
    // 0 when the window does not say which process it belongs to.
    qint32 pid = 0;
    // The window system's own identifier; 0 when unknown.
    quint64 window = 0;
    // The window's outer frame in Qt's global coordinates (origin top-left, y downwards).
    std::optional<QRect> frame;

    bool operator==(const ActiveWindow&) const = default;
};

// The session's windows as far as typing into other applications needs them.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    // Key events can be synthesized at all (the typing permission of the settings).
    virtual bool canType() = 0;
    virtual std::optional<ActiveWindow> activeWindow() = 0;
    // The same without its frame, which may cost the window system further requests: what typing
    // checks before every burst of keys.
    virtual std::optional<ActiveWindow> activeWindowWithoutFrame() { return activeWindow(); }
    // Another client holds the keyboard (a password prompt, a screen locker): typed keys would go there.
    virtual bool secureInputActive() = 0;
    // The user holds Shift, Ctrl, Alt, Super, Meta or AltGr down now: synthesized keys would combine
    // with it (capitals, Ctrl+W).
    virtual bool modifiersHeld() = 0;
    // A sink that types into the given window while it stays active; absent when the session cannot
    // synthesize key events.
    virtual std::unique_ptr<KeyEventSink> keyEventSink(quint64 window) = 0;
    // Typing changes the keymap for a moment. A run that ended before changing it back left a record;
    // this undoes what the record names and is still as that run left it. Called once at start.
    virtual void restoreKeymapLeftovers() {}
};

// For sessions without windows the app can type into.
class NullWindowSystem : public WindowSystem {
public:
    explicit NullWindowSystem(QString reason = {}) : m_reason(std::move(reason)) {}
    const QString& reason() const { return m_reason; }

    bool canType() override { return false; }
    std::optional<ActiveWindow> activeWindow() override { return std::nullopt; }
    bool secureInputActive() override { return false; }
    bool modifiersHeld() override { return false; }
    std::unique_ptr<KeyEventSink> keyEventSink(quint64) override { return nullptr; }

private:
    QString m_reason;
};
