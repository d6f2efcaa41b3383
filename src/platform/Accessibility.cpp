#include "Accessibility.h"

#include "atspi/AtspiAccessibility.h"

std::unique_ptr<Accessibility> Accessibility::forSession() {
    if (qgetenv("QUIBLO_ACCESSIBILITY") != "none") {
        if (auto atspi = AtspiAccessibility::open()) return atspi;
    }
    return std::make_unique<NullAccessibility>();
}
