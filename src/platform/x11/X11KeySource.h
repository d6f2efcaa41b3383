#pragma once

#include "KeySource.h"
#include "KeyboardState.h"

#include <QByteArray>

#include <cstdint>

struct _XDisplay;
class QSocketNotifier;

// The keyboard of an X11 session through XInput2 raw key events on the root window. Raw events reach
// every client that asks, whatever window has the focus or holds a grab, and selecting them takes
// nothing away from anyone. Keys synthesized through XTest on the core keyboard, as the app types, are
// not the user's and are ignored. Uses its own connection, read from the Qt event loop.
class X11KeySource : public KeySource {
    Q_OBJECT
public:
    // An empty name means $DISPLAY.
    explicit X11KeySource(const QByteArray& displayName = {}, QObject* parent = nullptr);
    ~X11KeySource() override;

    // False when the display cannot be opened or has no XInput 2.
    bool start() override;
    bool isRunning() const override { return m_display != nullptr; }

    // One raw event: the X keycode, whether it is a press, the XIKeyRepeat flag, the server time in
    // milliseconds. The live path reads through here as well.
    void process(int device, int keycode, bool press, bool repeatFlag, unsigned long serverTime);

private:
    void readEvents();
    double seconds(unsigned long serverTime);

    QByteArray m_displayName;
    _XDisplay* m_display = nullptr;
    int m_xiOpcode = 0;
    // The core keyboard's XTest device, whose keys are ignored; 0 when there is none.
    int m_ownTyping = 0;
    QSocketNotifier* m_notifier = nullptr;
    KeyboardState m_state;
    // Server time is 32-bit milliseconds and wraps after 49 days.
    unsigned long m_lastTime = 0;
    std::uint64_t m_wraps = 0;
};
