#include "EvdevKeySource.h"

#include <QDir>
#include <QFile>
#include <QSocketNotifier>

#include <libevdev/libevdev.h>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

struct EvdevKeySource::Device {
    QString path;
    int fd = -1;
    libevdev* evdev = nullptr;
    QSocketNotifier* notifier = nullptr;

    ~Device() {
        // The device may go away while its own notifier is delivering.
        if (notifier) {
            notifier->setEnabled(false);
            notifier->deleteLater();
        }
        if (evdev) libevdev_free(evdev);
        if (fd >= 0) ::close(fd);
    }
};

namespace {

double monotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Keys that matter to the shortcuts; a device with none of them (power button, media keys, mouse) is
// not a keyboard here.
bool isKeyboard(const libevdev* evdev) {
    if (!libevdev_has_event_type(evdev, EV_KEY)) return false;
    for (int code : {KEY_ESC, KEY_LEFTSHIFT, KEY_RIGHTSHIFT, KEY_LEFTCTRL, KEY_RIGHTCTRL, KEY_LEFTALT,
                     KEY_RIGHTALT, KEY_LEFTMETA, KEY_RIGHTMETA}) {
        if (libevdev_has_event_code(evdev, EV_KEY, code)) return true;
    }
    return false;
}

// Mouse and joystick buttons share the key event type; a click is not a key press.
bool isKeyboardKey(int code) {
    return code < BTN_MISC || (code >= KEY_OK && code < BTN_DPAD_UP) ||
           (code > BTN_DPAD_RIGHT && code < BTN_TRIGGER_HAPPY);
}

} // namespace

EvdevKeySource::EvdevKeySource(const QString& directory, QObject* parent)
    : KeySource(parent), m_directory(directory) {}

EvdevKeySource::~EvdevKeySource() {
    m_devices.clear();
    delete m_inotifyNotifier;
    if (m_inotify >= 0) ::close(m_inotify);
}

bool EvdevKeySource::start() {
    if (m_running) return true;
    // Watch before the first scan, so that a keyboard appearing in between is not missed.
    m_inotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_inotify >= 0 && inotify_add_watch(m_inotify, QFile::encodeName(m_directory).constData(),
                                            IN_CREATE | IN_ATTRIB | IN_DELETE) < 0) {
        ::close(m_inotify);
        m_inotify = -1;
    }
    scan();
    if (m_devices.empty()) {
        if (m_inotify >= 0) ::close(m_inotify);
        m_inotify = -1;
        return false;
    }
    if (m_inotify >= 0) {
        m_inotifyNotifier = new QSocketNotifier(m_inotify, QSocketNotifier::Read, this);
        connect(m_inotifyNotifier, &QSocketNotifier::activated, this, &EvdevKeySource::readDirectoryChanges);
    }
    m_running = true;
    return true;
}

void EvdevKeySource::scan() {
    const QStringList names =
        QDir(m_directory).entryList({QStringLiteral("event*")}, QDir::System | QDir::Files);
    for (const QString& name : names) {
        const QString path = m_directory + QLatin1Char('/') + name;
        bool known = false;
        for (const auto& [id, device] : m_devices)
            known = known || device->path == path;
        if (!known) open(path);
    }
}

bool EvdevKeySource::open(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    auto device = std::make_unique<Device>();
    device->path = path;
    device->fd = fd;
    if (libevdev_new_from_fd(fd, &device->evdev) < 0) {
        device->evdev = nullptr;
        return false;
    }
    if (!isKeyboard(device->evdev)) return false;
    // Event times then come from the same clock as a tap's length, immune to clock changes.
    libevdev_set_clock_id(device->evdev, CLOCK_MONOTONIC);

    const int id = m_nextId++;
    QList<int> held;
    for (int code = 0; code <= KEY_MAX; ++code) {
        if (libevdev_get_event_value(device->evdev, EV_KEY, static_cast<unsigned>(code)) == 1)
            held.append(code);
    }
    deviceOpened(id, held, monotonicSeconds());
    device->notifier = new QSocketNotifier(fd, QSocketNotifier::Read);
    connect(device->notifier, &QSocketNotifier::activated, this, [this, id] { readDevice(id); });
    m_devices.emplace(id, std::move(device));
    return true;
}

void EvdevKeySource::close(int device) {
    m_devices.erase(device);
}

void EvdevKeySource::readDevice(int device) {
    auto it = m_devices.find(device);
    if (it == m_devices.end()) return;
    libevdev* evdev = it->second->evdev;
    input_event event{};
    int rc = 0;
    for (;;) {
        rc = libevdev_next_event(evdev, LIBEVDEV_READ_FLAG_NORMAL, &event);
        if (rc == LIBEVDEV_READ_STATUS_SUCCESS) {
            process(device, event);
        } else if (rc == LIBEVDEV_READ_STATUS_SYNC) {
            // Events were dropped; libevdev replays the difference between its state and the device's.
            while (rc == LIBEVDEV_READ_STATUS_SYNC) {
                rc = libevdev_next_event(evdev, LIBEVDEV_READ_FLAG_SYNC, &event);
                if (rc == LIBEVDEV_READ_STATUS_SYNC) process(device, event);
            }
            if (rc != -EAGAIN) break;
        } else {
            break;
        }
    }
    if (rc == -EAGAIN) return;
    // Unplugged (ENODEV) or broken: forget it; a node that comes back is opened afresh.
    deviceGone(device, monotonicSeconds());
}

void EvdevKeySource::process(int device, const input_event& event) {
    if (event.type != EV_KEY || !isKeyboardKey(event.code)) return;
    KeyTransition transition;
    switch (event.value) {
    case 0:
        transition = KeyTransition::release;
        break;
    case 1:
        transition = KeyTransition::press;
        break;
    case 2:
        transition = KeyTransition::repeat;
        break;
    default:
        return;
    }
    const double time =
        static_cast<double>(event.input_event_sec) + static_cast<double>(event.input_event_usec) / 1e6;
    if (auto r = m_state.handle(device, event.code, transition, time)) report(*r);
}

void EvdevKeySource::deviceOpened(int device, const QList<int>& heldCodes, double time) {
    for (int code : heldCodes) {
        if (KeyboardState::isModifier(code)) m_state.handle(device, code, KeyTransition::press, time);
    }
}

void EvdevKeySource::deviceGone(int device, double time) {
    close(device);
    for (const KeyReport& r : m_state.releaseDevice(device, time))
        report(r);
}

void EvdevKeySource::readDirectoryChanges() {
    alignas(inotify_event) char buffer[4096];
    bool added = false;
    QStringList removed;
    for (;;) {
        const ssize_t n = ::read(m_inotify, buffer, sizeof(buffer));
        if (n <= 0) break;
        for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->mask & IN_DELETE && event->len > 0)
                removed.append(m_directory + QLatin1Char('/') + QFile::decodeName(event->name));
            else
                added = true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    // An unplugged keyboard usually also fails its next read; whichever comes first releases its keys.
    for (const QString& path : removed) {
        for (const auto& [id, device] : m_devices) {
            if (device->path == path) {
                deviceGone(id, monotonicSeconds());
                break;
            }
        }
    }
    // New nodes, and nodes that just became readable (udev sets their access after creating them).
    if (added) scan();
}
