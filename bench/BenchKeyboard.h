#pragma once

// Include after Qt's headers: Xlib defines macros (None, Bool, KeyPress) that clash with Qt's names.

#include "BenchStats.h"
#include "ExternalKeyboard.h"

#include <atomic>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

#include <poll.h>

#include <X11/Xlib.h>
#include <X11/extensions/XInput.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>

// The shortcut key as the user's own keyboard sends it, timed where the X server has it. The app does
// not hear keys synthesised on the core keyboard (it types with that one), so these go through the XTest
// device of the master keyboard that ExternalKeyboard adds; unlike ExternalKeyboard::send, the device
// stays open, so that a key costs one round trip and no connection set-up.
class BenchKeyboard {
public:
    static constexpr unsigned rightAlt = 108;

    BenchKeyboard() {
        // Adds the master keyboard when it is not there yet.
        if (!ExternalKeyboard::send({}, 0)) return;
        m_display = XOpenDisplay(nullptr);
        if (!m_display) return;
        int count = 0;
        XIDeviceInfo* devices = XIQueryDevice(m_display, XIAllDevices, &count);
        for (int i = 0; i < count && !m_device; ++i) {
            if (devices[i].use == XISlaveKeyboard &&
                std::strcmp(devices[i].name, "quiblo test XTEST keyboard") == 0)
                m_device = XOpenDevice(m_display, XID(devices[i].deviceid));
        }
        XIFreeDeviceInfo(devices);
    }
    ~BenchKeyboard() {
        if (m_device) XCloseDevice(m_display, m_device);
        if (m_display) XCloseDisplay(m_display);
    }
    BenchKeyboard(const BenchKeyboard&) = delete;
    BenchKeyboard& operator=(const BenchKeyboard&) = delete;

    bool ready() const { return m_device != nullptr; }

    // The moment the server had processed the key.
    BenchStats::Clock::time_point send(bool press, unsigned keycode = rightAlt) {
        XTestFakeDeviceKeyEvent(m_display, m_device, keycode, press ? True : False, nullptr, 0, CurrentTime);
        XSync(m_display, False);
        return BenchStats::Clock::now();
    }

private:
    Display* m_display = nullptr;
    XDevice* m_device = nullptr;
};

// When the X server handed out the keys synthesised on the core keyboard's XTest device, which only the
// app types with: read on a connection and thread of its own, so that the time is the server's moment
// give or take a wake-up, not the target's once it has drawn them.
class CoreXTestKeys {
public:
    CoreXTestKeys() {
        m_display = XOpenDisplay(nullptr);
        int event = 0;
        int error = 0;
        if (!m_display || !XQueryExtension(m_display, "XInputExtension", &m_opcode, &event, &error)) return;
        int count = 0;
        XIDeviceInfo* devices = XIQueryDevice(m_display, XIAllDevices, &count);
        for (int i = 0; i < count; ++i) {
            if (devices[i].use == XISlaveKeyboard &&
                std::strcmp(devices[i].name, "Virtual core XTEST keyboard") == 0)
                m_device = devices[i].deviceid;
        }
        XIFreeDeviceInfo(devices);
        unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
        XISetMask(bits, XI_RawKeyPress);
        XISetMask(bits, XI_RawKeyRelease);
        XIEventMask mask{XIAllDevices, int(sizeof bits), bits};
        XISelectEvents(m_display, DefaultRootWindow(m_display), &mask, 1);
        XSync(m_display, False);
        m_reader = std::thread([this] { read(); });
    }
    ~CoreXTestKeys() {
        m_stop = true;
        if (m_reader.joinable()) m_reader.join();
        if (m_display) XCloseDisplay(m_display);
    }
    CoreXTestKeys(const CoreXTestKeys&) = delete;
    CoreXTestKeys& operator=(const CoreXTestKeys&) = delete;

    bool ready() const { return m_device != 0; }
    // The last key event handed out at or after `since`.
    std::optional<BenchStats::Clock::time_point> lastSince(BenchStats::Clock::time_point since) {
        std::lock_guard lock(m_mutex);
        if (m_last < since) return std::nullopt;
        return m_last;
    }

private:
    void read() {
        while (!m_stop) {
            pollfd connection{ConnectionNumber(m_display), POLLIN, 0};
            if (!XPending(m_display)) poll(&connection, 1, 50);
            while (XPending(m_display)) {
                XEvent event;
                XNextEvent(m_display, &event);
                const auto now = BenchStats::Clock::now();
                XGenericEventCookie* cookie = &event.xcookie;
                if (cookie->type != GenericEvent || cookie->extension != m_opcode ||
                    !XGetEventData(m_display, cookie))
                    continue;
                if (static_cast<const XIRawEvent*>(cookie->data)->sourceid == m_device) {
                    std::lock_guard lock(m_mutex);
                    m_last = now;
                }
                XFreeEventData(m_display, cookie);
            }
        }
    }

    Display* m_display = nullptr;
    int m_opcode = 0;
    int m_device = 0;
    std::atomic<bool> m_stop = false;
    std::thread m_reader;
    std::mutex m_mutex;
    BenchStats::Clock::time_point m_last{};
};
