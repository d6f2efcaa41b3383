#pragma once

#include "KeySource.h"
#include "KeyboardState.h"

#include <QHash>
#include <QString>

#include <linux/input.h>

#include <memory>
#include <unordered_map>

class QSocketNotifier;

// The keyboards of a session without X11 (Wayland, console), read from their evdev devices. Needs read
// access to /dev/input/event* (usually membership of the group "input"). Devices are only read, never
// grabbed, so every key still reaches the focused application. Keyboards plugged in later are picked up;
// one that is unplugged has its held keys released.
class EvdevKeySource : public KeySource {
    Q_OBJECT
public:
    explicit EvdevKeySource(const QString& directory = QStringLiteral("/dev/input"),
                            QObject* parent = nullptr);
    ~EvdevKeySource() override;

    // False when no keyboard device in the directory can be read.
    bool start() override;
    bool isRunning() const override { return m_running; }
    int keyboardCount() const { return static_cast<int>(m_devices.size()); }

    // One event of a device's stream. The live path reads through here as well.
    void process(int device, const input_event& event);
    // The device is gone: whatever it held is released.
    void deviceGone(int device, double time);
    // A device was opened while these keys were already down (its state when opened). Modifiers count
    // as held from now on, so a shortcut with Shift works and their release is seen, but nothing is
    // reported: a key held before we listened must not start a dictation.
    void deviceOpened(int device, const QList<int>& heldCodes, double time);

private:
    struct Device;

    void scan();
    bool open(const QString& path);
    void close(int device);
    void readDevice(int device);
    void readDirectoryChanges();

    QString m_directory;
    bool m_running = false;
    int m_nextId = 1;
    std::unordered_map<int, std::unique_ptr<Device>> m_devices;
    int m_inotify = -1;
    QSocketNotifier* m_inotifyNotifier = nullptr;
    KeyboardState m_state;
};
