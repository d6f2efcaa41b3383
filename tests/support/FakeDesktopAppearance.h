#pragma once

#include "DesktopAppearance.h"

// A desktop whose colour scheme and animation switch the test sets.
class FakeDesktopAppearance : public DesktopAppearance {
public:
    using DesktopAppearance::DesktopAppearance;

    ColorScheme colorScheme() const override { return scheme; }
    std::optional<bool> animationsEnabled() const override { return animations; }

    void set(ColorScheme newScheme, std::optional<bool> newAnimations = std::nullopt) {
        scheme = newScheme;
        animations = newAnimations;
        emit changed();
    }

    ColorScheme scheme = ColorScheme::noPreference;
    std::optional<bool> animations;
};
