// The protocol code wayland-scanner generates, built with the rest of the library: C, in C++ with C
// linkage, after the headers that declare its interfaces extern (so that they keep external linkage).
#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-foreign-toplevel-management-unstable-v1-client-protocol.h"

// The generated definitions ask for hidden visibility, which the earlier extern declarations already
// settled.
#pragma GCC diagnostic ignored "-Wattributes"
extern "C" {
#include "virtual-keyboard-unstable-v1-protocol.c"
#include "wlr-foreign-toplevel-management-unstable-v1-protocol.c"
}
