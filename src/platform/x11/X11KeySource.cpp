#include "X11KeySource.h"

#include <QSocketNotifier>

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

#include <cstring>

namespace {
// X keycodes are evdev codes shifted by the 8 codes the core protocol reserves.
constexpr int xKeycodeOffset = 8;

// The slave keyboard through which XTestFakeKeyEvent types on the core keyboard: the app's own typing
// comes from there. 0 when the server has none.
int coreXTestKeyboard(Display* display) {
    int count = 0;
    XIDeviceInfo* devices = XIQueryDevice(display, XIAllDevices, &count);
    if (!devices) return 0;
    int core = 0;
    for (int i = 0; i < count; ++i) {
        if (devices[i].use == XIMasterKeyboard && std::strcmp(devices[i].name, "Virtual core keyboard") == 0)
            core = devices[i].deviceid;
    }
    int xtest = 0;
    for (int i = 0; i < count && core != 0; ++i) {
        if (devices[i].use == XISlaveKeyboard && devices[i].attachment == core &&
            std::strstr(devices[i].name, "XTEST") != nullptr)
            xtest = devices[i].deviceid;
    }
    XIFreeDeviceInfo(devices);
    return xtest;
}
} // namespace

X11KeySource::X11KeySource(const QByteArray& displayName, QObject* parent)
    : KeySource(parent), m_displayName(displayName) {}

X11KeySource::~X11KeySource() {
    delete m_notifier;
    if (m_display) XCloseDisplay(m_display);
}

bool X11KeySource::start() {
    if (m_display) return true;
    Display* display = XOpenDisplay(m_displayName.isEmpty() ? nullptr : m_displayName.constData());
    if (!display) return false;

    int opcode = 0, event = 0, error = 0;
    int major = 2, minor = 2;
    // Announcing 2.1 or later makes the server deliver raw events even while another client grabs the
    // keyboard.
    if (!XQueryExtension(display, "XInputExtension", &opcode, &event, &error) ||
        XIQueryVersion(display, &major, &minor) != Success || major < 2) {
        XCloseDisplay(display);
        return false;
    }

    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_RawKeyPress);
    XISetMask(bits, XI_RawKeyRelease);
    // Devices come and go (and are renumbered with them): find the XTest keyboard again then.
    unsigned char hierarchyBits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(hierarchyBits, XI_HierarchyChanged);
    XIEventMask masks[2];
    masks[0].deviceid = XIAllMasterDevices;
    masks[0].mask_len = sizeof(bits);
    masks[0].mask = bits;
    masks[1].deviceid = XIAllDevices;
    masks[1].mask_len = sizeof(hierarchyBits);
    masks[1].mask = hierarchyBits;
    XISelectEvents(display, DefaultRootWindow(display), masks, 2);
    m_ownTyping = coreXTestKeyboard(display);
    XSync(display, False);

    m_display = display;
    m_xiOpcode = opcode;
    m_notifier = new QSocketNotifier(ConnectionNumber(display), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &X11KeySource::readEvents);
    // XSync may already have queued events that the socket will not announce again.
    readEvents();
    return true;
}

void X11KeySource::readEvents() {
    while (m_display && XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        XGenericEventCookie* cookie = &event.xcookie;
        if (cookie->type != GenericEvent || cookie->extension != m_xiOpcode) continue;
        if (!XGetEventData(m_display, cookie)) continue;
        if (cookie->evtype == XI_HierarchyChanged) {
            m_ownTyping = coreXTestKeyboard(m_display);
        } else if (cookie->evtype == XI_RawKeyPress || cookie->evtype == XI_RawKeyRelease) {
            const auto* raw = static_cast<const XIRawEvent*>(cookie->data);
            // The app types through XTest on the core keyboard: its own keys must not abandon or cancel
            // a dictation. Other programs typing through XTest on that keyboard (xdotool) go unheard
            // with them.
            if (m_ownTyping != 0 && raw->sourceid == m_ownTyping) {
                XFreeEventData(m_display, cookie);
                continue;
            }
            process(raw->sourceid ? raw->sourceid : raw->deviceid, raw->detail,
                    cookie->evtype == XI_RawKeyPress, (raw->flags & XIKeyRepeat) != 0, raw->time);
        }
        XFreeEventData(m_display, cookie);
    }
}

void X11KeySource::process(int device, int keycode, bool press, bool repeatFlag, unsigned long serverTime) {
    const KeyTransition transition =
        !press ? KeyTransition::release : (repeatFlag ? KeyTransition::repeat : KeyTransition::press);
    if (auto r = m_state.handle(device, keycode - xKeycodeOffset, transition, seconds(serverTime)))
        report(*r);
}

double X11KeySource::seconds(unsigned long serverTime) {
    serverTime &= 0xffffffffUL;
    if (serverTime < m_lastTime && m_lastTime - serverTime > 0x80000000UL) ++m_wraps;
    m_lastTime = serverTime;
    return static_cast<double>((m_wraps << 32) + serverTime) / 1000.0;
}
