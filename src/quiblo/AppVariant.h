#pragma once

#include <QString>
#include <QVariant>

class PreferencesStore;

// The app's identity and the switches that change a whole run. Name, version, build number and rights
// notice are settings of the build (VAZUD_DISPLAY_NAME, the project version, VAZUD_BUILD_NUMBER,
// VAZUD_COPYRIGHT).
namespace AppVariant {

// "Quiblo Vazud" unless the build names the app otherwise.
QString name();
// The project version ("0.1.0"); may be empty.
QString version();
// The build number; 0 when the build set none or an invalid one.
qint64 build();
// The rights notice under the About views (VAZUD_COPYRIGHT); may be empty.
QString copyright();

// A decimal integer with an optional leading sign, digits only, that fits 64 bits; 0 for anything else.
qint64 buildNumber(const QString& text);

// Started with "-quibloOffline <value>" whose value reads as true: no update check and no installation
// count. Stored settings never count.
bool isOffline(const PreferencesStore& preferences);
// Text is true when, after leading white space, an optional sign and leading zeros, it begins with
// Y, y, T, t or a digit 1-9; a boolean is itself; anything else is false.
bool readsAsTrue(const QVariant& value);

} // namespace AppVariant
