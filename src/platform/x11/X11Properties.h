#pragma once

#include <vector>

struct _XDisplay;

// A window property of 32-bit items (window ids, cardinals); empty when absent or of another type.
std::vector<unsigned long> windowProperty(_XDisplay* display, unsigned long window, const char* name,
                                          unsigned long type);
// The window EWMH names as active, 0 when none.
unsigned long netActiveWindow(_XDisplay* display);
