#include "ExternalKeyboard.h"

#include <X11/Xlib.h>
#include <X11/extensions/XInput.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>

#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// The master device of the test's own keyboard, apart from the core keyboard the app types with.
constexpr char masterName[] = "quiblo test";

// The XTest keyboard of our master, or 0.
int userXTestKeyboard(Display* display) {
    const std::string wanted = std::string(masterName) + " XTEST keyboard";
    int count = 0;
    XIDeviceInfo* devices = XIQueryDevice(display, XIAllDevices, &count);
    int found = 0;
    for (int i = 0; i < count; ++i) {
        if (devices[i].use == XISlaveKeyboard && wanted == devices[i].name) found = devices[i].deviceid;
    }
    XIFreeDeviceInfo(devices);
    return found;
}

int ensureUserKeyboard(Display* display) {
    if (const int found = userXTestKeyboard(display)) return found;
    XIAddMasterInfo add{};
    add.type = XIAddMaster;
    add.name = const_cast<char*>(masterName);
    add.send_core = True;
    add.enable = True;
    XIChangeHierarchy(display, reinterpret_cast<XIAnyHierarchyChangeInfo*>(&add), 1);
    XSync(display, False);
    return userXTestKeyboard(display);
}

} // namespace

// Sent from this process over a connection of its own. A forked child would have to allocate, and in a
// process with threads (the sanitizers' allocator among them) it can wait forever for a lock that a
// thread held at the fork.
bool ExternalKeyboard::send(const std::vector<Key>& keys, int gapMs) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    const int id = ensureUserKeyboard(display);
    XDevice* device = id != 0 ? XOpenDevice(display, XID(id)) : nullptr;
    if (!device) {
        XCloseDisplay(display);
        return false;
    }
    for (const Key& key : keys) {
        XTestFakeDeviceKeyEvent(display, device, static_cast<unsigned>(key.keycode), key.press ? True : False,
                                nullptr, 0, CurrentTime);
        XSync(display, False);
        usleep(static_cast<useconds_t>(gapMs) * 1000);
    }
    XCloseDevice(display, device);
    XCloseDisplay(display);
    return true;
}

bool ExternalKeyboard::sendOnCoreKeyboard(const std::vector<Key>& keys) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    for (const Key& key : keys)
        XTestFakeKeyEvent(display, static_cast<unsigned>(key.keycode), key.press ? True : False, CurrentTime);
    XSync(display, False);
    XCloseDisplay(display);
    return true;
}
