#pragma once

#include <vector>

struct _XDisplay;

// A window property of 32-bit items (window ids, cardinals); empty when absent or of another type.
std::vector<unsigned long> windowProperty(_XDisplay* display, unsigned long window, const char* name,
                                          unsigned long type);
// The window EWMH names as active, 0 when none.
unsigned long netActiveWindow(_XDisplay* display);
// Whether the X keyboard focus is on the window or inside it. With the focus on none or "pointer root"
// keys go wherever the pointer is, so that does not count.
bool hasKeyboardFocus(_XDisplay* display, unsigned long window);
