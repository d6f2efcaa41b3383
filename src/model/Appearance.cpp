#include "Appearance.h"

QString rawValue(Appearance appearance) {
    switch (appearance) {
    case Appearance::light:
        return QStringLiteral("light");
    case Appearance::dark:
        return QStringLiteral("dark");
    case Appearance::system:
        break;
    }
    return QStringLiteral("system");
}

Appearance appearanceFromRawValue(const QVariant& stored) {
    if (stored.typeId() != QMetaType::QString) return Appearance::system;
    const QString text = stored.toString();
    if (text == QLatin1String("light")) return Appearance::light;
    if (text == QLatin1String("dark")) return Appearance::dark;
    return Appearance::system;
}

QString title(Appearance appearance) {
    switch (appearance) {
    case Appearance::light:
        //: Appearance: light mode
        //% "Light"
        return qtTrId("Light");
    case Appearance::dark:
        //: Appearance: dark mode
        //% "Dark"
        return qtTrId("Dark");
    case Appearance::system:
        break;
    }
    //: Appearance: follow the system's light or dark mode
    //% "System"
    return qtTrId("System");
}
