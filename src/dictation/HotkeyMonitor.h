#pragma once

#include "KeySource.h"
#include "ShortcutTracker.h"

#include <QObject>

#include <functional>
#include <memory>

struct VoiceSettings;

// Listens to the keyboard of the whole session, feeds the shortcut tracker and hands its commands on.
// Only listens: every key still reaches the focused application, Esc included.
class HotkeyMonitor : public QObject {
    Q_OBJECT
public:
    explicit HotkeyMonitor(std::unique_ptr<KeySource> source, QObject* parent = nullptr);
    ~HotkeyMonitor() override;

    // Takes the shortcuts and the mode; a running dictation is forgotten only when one of them changed.
    void apply(const VoiceSettings& settings);

    // Begins listening; true at once when already listening. False when the session lets nothing observe
    // the keyboard (on evdev: no keyboard device is readable), leaving everything as it was so that a
    // later call can try again. There is no stop: the monitor listens until the application quits.
    bool start();
    bool isRunning() const { return m_running; }

    // The controller's end resets it; a start from the menu sets its active action.
    ShortcutTracker& tracker() { return m_tracker; }
    const ShortcutTracker& tracker() const { return m_tracker; }
    KeySource& source() const { return *m_source; }

    std::function<void(ShortcutCommand)> onCommand;

private:
    void deliver(std::optional<ShortcutCommand> command);

    std::unique_ptr<KeySource> m_source;
    ShortcutTracker m_tracker;
    bool m_running = false;
};
