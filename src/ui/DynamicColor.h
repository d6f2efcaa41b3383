#pragma once

#include <QColor>
#include <QString>

// A named colour with one value for light and one for dark appearance, resolved whenever it is drawn.
struct DynamicColor {
    QString name;
    QColor light;
    QColor dark;

    QColor resolved(bool isDark) const { return isDark ? dark : light; }
};
