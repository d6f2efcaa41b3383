#pragma once

#include "Accessibility.h"

// AT-SPI2: the focused element of each application is remembered from the focus events as they
// arrive, and text goes in through the element's editable-text interface.
class AtspiAccessibility : public Accessibility {
public:
    // Absent when the session has no accessibility bus.
    static std::unique_ptr<AtspiAccessibility> open();

    std::optional<AccessibleElement> focusedElement(qint32 pid) override;
    bool insertText(const AccessibleElement& element, const QString& text) override;
    bool passwordFocused() override;
    std::optional<qint32> focusedProcess() override;
    void followActiveProcess() override;

private:
    AtspiAccessibility() = default;
};
