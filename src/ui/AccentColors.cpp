/*
 * Provides the app's accent colours as shared constants, each a name with two colour values. Each
 * function builds its colour on the first call and returns a reference to that same object from
 * then on, so callers may keep the reference while the program runs.
 */
#include "AccentColors.h"

namespace AppVariant {

const DynamicColor& accentColor() {
    static const DynamicColor color{QStringLiteral("VoiceAccent"), QColor(21, 93, 135),
                                    QColor(121, 186, 219)};
    return color;
}

const DynamicColor& accentTextColor() {
    static const DynamicColor color{QStringLiteral("VoiceAccentText"), QColor(18, 82, 121),
                                    QColor(154, 212, 239)};
    return color;
}

const DynamicColor& onAccentColor() {
    static const DynamicColor color{QStringLiteral("VoiceOnAccent"), QColor(255, 255, 255),
                                    QColor(16, 16, 16)};
    return color;
}

} // namespace AppVariant

namespace VoiceLook {

const DynamicColor& kitOnAccent() {
    // The same two values as onAccentColor but a separate object with its own name, so one can be
    // changed without touching the other.
    static const DynamicColor color{QStringLiteral("VoiceKitOnAccent"), QColor(255, 255, 255),
                                    QColor(16, 16, 16)};
    return color;
}

} // namespace VoiceLook
