#pragma once

// Include after Qt's headers: Xlib defines macros (None, Bool, KeyPress) that clash with Qt's names.

#include "BenchStats.h"
#include "ExternalKeyboard.h"

#include <cstring>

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
