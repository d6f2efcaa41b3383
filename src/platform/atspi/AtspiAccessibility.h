#pragma once

#include "Accessibility.h"

// AT-SPI2: the focused element is looked up in the application's tree of accessibles, and text goes in
// through the element's editable-text interface.
class AtspiAccessibility : public Accessibility {
public:
    // Absent when the session has no accessibility bus.
    static std::unique_ptr<AtspiAccessibility> open();

    std::optional<AccessibleElement> focusedElement(qint32 pid) override;
    bool insertText(const AccessibleElement& element, const QString& text) override;

private:
    AtspiAccessibility() = default;
};
