#pragma once

#include "DynamicColor.h"

// The app's accent colours (all sRGB, opaque).
namespace AppVariant {

// Behind selected text; the capsule's level bars.
const DynamicColor& accentColor();
// Links, the capsule's translate label and card texts, the settings kit's accent.
const DynamicColor& accentTextColor();
// Selected text on the accent colour.
const DynamicColor& onAccentColor();

} // namespace AppVariant

namespace VoiceLook {

// Text and symbols on the settings kit's accent.
const DynamicColor& kitOnAccent();

} // namespace VoiceLook
