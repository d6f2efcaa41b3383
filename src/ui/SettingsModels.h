#pragma once

// Makes the settings pages' models and the About views' models known to QML (module Vazud 1.0) as
// types that QML reads but never creates, so views compare enum values by name.
void registerSettingsModels();
